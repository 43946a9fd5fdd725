// SNORKE's folder: the hangman game's font, library and files.
#include "tools/tree/programs.h"
#include "tools/tree/shared_data.h"

void build_snorke(ProgramDir& dir) {
  add_fonts(dir, {"SNORKE.FGF"});
  add_click_samples(dir.library(), {"BUTUP.VOC", "BUTDN.VOC"});
  add_closing_picture(dir.library());
}
