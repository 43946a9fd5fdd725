// SNORKE's folder: the hangman game's font, library (backgrounds, arrows,
// the closing picture, tune and samples), its three animations, the word
// list "WOORDEN.LST" and the gallows settings "SNORKE.INI".
#include <string>

#include "tools/art/snorke_art.h"
#include "tools/tree/programs.h"
#include "tools/tree/shared_data.h"
#include "tools/writers/flic_writer.h"
#include "tools/writers/midi_writer.h"
#include "tools/writers/pci_writer.h"
#include "tools/writers/pcx_writer.h"
#include "tools/writers/section_writer.h"
#include "tools/writers/voc_writer.h"

namespace {

void add_library(FgiLibrary& lib) {
  const Artwork start = snorke_start(), galgbg = snorke_galgbg();
  lib.add("START.PCX", pcx_write(start.image, start.palette));
  lib.add("GALGBG.PCX", pcx_write(galgbg.image, galgbg.palette));
  add_closing_picture(lib);
  for (const auto& [name, picture] : snorke_ui_pictures()) lib.add(name, pci_write(picture));
  lib.add("SNORKE.MID", midi_write(snorke_tune()));
  // The gallows settings take their sample names from this same list, so each name in SNORKE.INI
  // has its entry in the library.
  for (const GallowsSample& s : snorke_gallows_samples()) lib.add(s.name, voc_write(s.sound));
  lib.add("HYSYS2.VOC", voc_write(snorke_win_sample()));
  add_click_samples(lib, {"BUTUP.VOC", "BUTDN.VOC"});
}

// Builds one section: first a line with all stop frames, then a line for each sample with its
// start, end and name. Stops 10 and 20 and a sample from 3 to 9 would give "10, 20" and then "3,
// 9, " with the name. The stops line is put in before the loop, so it stays first.
std::string gallows_settings() {
  std::string stops;
  for (int frame : snorke_stop_frames()) stops += (stops.empty() ? "" : ", ") + std::to_string(frame);
  Section animation{"Animatie", {stops}};
  for (const GallowsSample& s : snorke_gallows_samples())
    animation.lines.push_back(std::to_string(s.start) + ", " + std::to_string(s.end) + ", " + s.name);
  return sections_write({animation});
}

// The first section lists the categories, and each one names a further section with its words. A
// new category needs both, spelled the same. Some words hold a space, a hyphen, an apostrophe or a
// small letter, so the list also exercises characters other than capitals.
std::string word_list() {
  return sections_write({
      {"CATEGORIE", {"Dieren", "Eten", "In huis", "Plaatsen"}},
      {"Dieren", {"KAT", "HOND", "OLIFANT", "GIRAF", "KONIJN", "SCHILDPAD", "ZEBRA", "EEKHOORN"}},
      {"Eten", {"APPEL", "BANAAN", "PANNENKOEK", "PATAT", "DROP-VETER", "BOTERHAM", "HAGELSLAG"}},
      {"In huis", {"TAFEL", "STOEL", "BED", "WASMACHINE", "KOFFIEZETAPPARAAT", "IJSKAST", "KAPSTOK"}},
      {"Plaatsen", {"DEN HAAG", "AMSTERDAM", "ROTTERDAM", "UTRECHT", "'s-HERTOGENBOSCH", "GRONINGEN"}},
  });
}

}  // namespace

// The animations, word list and settings become loose files in the program's folder, beside the
// library and not inside it.
void build_snorke(ProgramDir& dir) {
  add_fonts(dir, {"SNORKE.FGF"});
  add_library(dir.library());
  dir.add_file("INTRO.FLI", flic_write(snorke_intro()));
  dir.add_file("SNORKE.FLI", flic_write(snorke_gallows()));
  dir.add_file("EINDE.FLI", flic_write(snorke_win()));
  dir.add_file("WOORDEN.LST", word_list());
  dir.add_file("SNORKE.INI", gallows_settings());
}
