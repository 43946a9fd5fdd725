// MALVO's folder: the colouring book's font, library and files.
#include "tools/tree/programs.h"
#include "tools/tree/shared_data.h"

void build_malvo(ProgramDir& dir) {
  add_fonts(dir, {"JUPPO16.FGF"});
  add_click_samples(dir.library(), {"BUTDN.VOC", "BUTUP.VOC"});
}
