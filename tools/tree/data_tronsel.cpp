// TRONSEL's folder: the courier game's fonts, library and files.
#include "tools/tree/programs.h"
#include "tools/tree/shared_data.h"

void build_tronsel(ProgramDir& dir) {
  add_fonts(dir, {"TRONSEL.FGF", "MEDIUM.FGF", "KLEIN.FGF", "JUPPO16.FGF"});
  add_click_samples(dir.library(), {"BUTTON.VOC"});
}
