// FEZEL's folder: the garden game's fonts, library and files.
#include "tools/tree/programs.h"
#include "tools/tree/shared_data.h"

void build_fezel(ProgramDir& dir) {
  add_fonts(dir, {"fezel.fgf", "speldisk.fgf"});
  add_click_samples(dir.library(), {"BUTUP.VOC", "BUTDN.VOC"});
  add_closing_picture(dir.library());
}
