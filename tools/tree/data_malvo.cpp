// MALVO's folder: the colouring book's font, library (the launcher's
// pictures, the screens, icons and thumbnails, samples and tunes), the nine
// line drawings with their outline files on the disc, and the program files
// of the series' other programs that the launcher looks for.
#include "tools/art/launcher_art.h"
#include "tools/art/malvo_art.h"
#include "tools/tree/programs.h"
#include "tools/tree/shared_data.h"
#include "tools/writers/gif_writer.h"
#include "tools/writers/midi_writer.h"
#include "tools/writers/pci_writer.h"
#include "tools/writers/pcx_writer.h"
#include "tools/writers/voc_writer.h"

namespace {

constexpr const char* DISC_PICTURES = "D/KELVORA/WUMBEL/MALVO/";

// The fixed colours 0-15, which a GIF's palette brings when it is shown.
Palette sixteen_colours() {
  Palette p = fixed_palette();
  for (int i = 0; i < 16; ++i) p.set(i, p.entries[static_cast<size_t>(i)]);
  return p;
}

void add_screens(FgiLibrary& lib) {
  lib.add("KL_FRAM.PCX", pcx_write_planar16(malvo_frame()));
  lib.add("INTRO16.PCX", pcx_write_planar16(malvo_intro()));
  lib.add("PAL.PCX", pcx_write_planar16(malvo_palette()));
  lib.add("NOPAL.PCX", pcx_write_planar16(malvo_no_palette()));
  lib.add("SAVE!.PCX", pcx_write_planar16(malvo_saving()));
  for (const auto& [name, icon] : malvo_icons()) lib.add(name, pci_write(icon));
}

void add_drawings(ProgramDir& dir) {
  const Palette palette = sixteen_colours();
  for (int n = 1; n <= MALVO_DRAWINGS; ++n) {
    const Canvas drawing = malvo_drawing(n);
    const std::string name = "TEKEN" + std::to_string(n);
    dir.library().add(name + ".PCI", pci_write(malvo_thumbnail(drawing)));
    dir.tree().write(DISC_PICTURES + name + ".GIF", gif_write(drawing, palette));
    dir.tree().write(DISC_PICTURES + name + ".EPF", malvo_outline_file(drawing));
  }
}

void add_sounds(FgiLibrary& lib) {
  add_click_samples(lib, {"BUTDN.VOC", "BUTUP.VOC"});
  for (const auto& [name, sound] : malvo_samples()) lib.add(name, voc_write(sound));
  lib.add("MALVO.MID", midi_write(malvo_tune()));
}

}  // namespace

void build_malvo(ProgramDir& dir) {
  add_fonts(dir, {"JUPPO16.FGF"});
  FgiLibrary& lib = dir.library();
  add_launcher_entries(lib);
  add_screens(lib);
  add_drawings(dir);
  add_sounds(lib);
  for (const char* sibling : {"PIFT", "GNORL"})
    dir.tree().write(std::string("P/") + sibling + "/" + sibling + ".EXE", program_stub(sibling) + "\n");
}
