// WOBRAN's folder: the box-pushing puzzle's font, library and files.
#include "tools/tree/programs.h"
#include "tools/tree/shared_data.h"

void build_wobran(ProgramDir& dir) {
  add_fonts(dir, {"WOBRAN.FGF"});
  add_click_samples(dir.library(), {"BUTUP.VOC", "BUTDN.VOC"});
  add_closing_picture(dir.library());
}
