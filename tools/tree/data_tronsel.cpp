// TRONSEL's folder: the courier game's fonts, the atlas "TRONSEL.LST" and
// the library with the atlas's maps and their button pictures, the screens,
// the interface pictures, the samples and the tune, and the series
// launcher's entries.
#include "tools/art/launcher_art.h"
#include "tools/art/tronsel_art.h"
#include "tools/tree/programs.h"
#include "tools/tree/shared_data.h"
#include "tools/writers/midi_writer.h"
#include "tools/writers/pci_writer.h"
#include "tools/writers/pcx_writer.h"
#include "tools/writers/voc_writer.h"

void build_tronsel(ProgramDir& dir) {
  add_fonts(dir, {"TRONSEL.FGF", "MEDIUM.FGF", "KLEIN.FGF", "JUPPO16.FGF"});
  FgiLibrary& lib = dir.library();
  BorderFile borders;
  TronselAtlas atlas = tronsel_atlas(borders);
  dir.add_file("TRONSEL.LST", atlas.file);
  for (const auto& [name, map] : atlas.maps) lib.add(name, pcx_write_planar16(map));
  for (const auto& [name, picture] : atlas.buttons) lib.add(name, pci_write(picture));
  for (const auto& [name, screen] : tronsel_screens(atlas.world_map())) lib.add(name, pcx_write_planar16(screen));
  for (const auto& [name, picture] : tronsel_ui_pictures()) lib.add(name, pci_write(picture));
  add_click_samples(lib, {"BUTTON.VOC"});
  for (const auto& [name, sound] : tronsel_samples()) lib.add(name, voc_write(sound));
  lib.add("TRONSEL.MID", midi_write(tronsel_tune()));
  add_launcher_entries(lib);
}
