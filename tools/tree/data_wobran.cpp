// WOBRAN's folder: the box-pushing puzzle's font, its library (frame,
// background, closing picture, the bar's and the board's pictures, the
// mover's poses and the music) and the level file with its 86 levels.
#include "tools/art/wobran_art.h"
#include "tools/tree/programs.h"
#include "tools/tree/shared_data.h"
#include "tools/writers/midi_writer.h"
#include "tools/writers/pci_writer.h"
#include "tools/writers/pcx_writer.h"
#include "tools/writers/wobran_level_writer.h"

void build_wobran(ProgramDir& dir) {
  add_fonts(dir, {"WOBRAN.FGF"});
  FgiLibrary& lib = dir.library();
  const Artwork frame = wobran_frame();
  lib.add("FRAME.PCX", pcx_write(frame.image, frame.palette));
  const Artwork background = wobran_background();
  lib.add("VERHBACK.PCX", pcx_write(background.image, background.palette));
  add_closing_picture(lib);
  for (const auto& [name, picture] : wobran_ui_pictures()) lib.add(name, pci_write(picture));
  for (const auto& [name, picture] : wobran_board_pictures()) lib.add(name, pci_write(picture));
  add_click_samples(lib, {"BUTUP.VOC", "BUTDN.VOC"});
  lib.add("WOBRAN.MID", midi_write(wobran_tune()));
  dir.add_file("WOBRAN.LVL", wobran_level_file(wobran_levels()));
}
