// MALVO's folder: the colouring book's font, library and files.
#include "tools/art/launcher_art.h"
#include "tools/tree/programs.h"
#include "tools/tree/shared_data.h"

void build_malvo(ProgramDir& dir) {
  add_fonts(dir, {"JUPPO16.FGF"});
  FgiLibrary& lib = dir.library();
  add_launcher_entries(lib);
  add_click_samples(lib, {"BUTDN.VOC", "BUTUP.VOC"});
}
