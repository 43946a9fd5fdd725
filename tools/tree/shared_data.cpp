/*
 * Makes the data that several program folders have in common and the full sample set of GAMELIB.
 * The add_ functions either put an entry into a library in memory or write a file through
 * ProgramDir, so a library reaches the disk only when its bytes are taken. Click samples and fonts
 * are stored under names put through upper(). The series drive and the test settings get their
 * text from the same two settings functions.
 */
#include "tools/tree/shared_data.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "tools/art/fonts.h"
#include "tools/art/shared_pictures.h"
#include "tools/art/synth.h"
#include "tools/art/tunes.h"
#include "tools/writers/cmf_writer.h"
#include "tools/writers/gif_writer.h"
#include "tools/writers/grid_writer.h"
#include "tools/writers/ico_writer.h"
#include "tools/writers/midi_writer.h"
#include "tools/writers/pci_writer.h"
#include "tools/writers/pcx_writer.h"
#include "tools/writers/section_writer.h"
#include "tools/writers/voc_writer.h"
#include "tools/writers/wav_writer.h"

namespace {

std::string upper(std::string s) {
  // toupper expects the value of an unsigned char; a negative char passed straight on would be
  // undefined behaviour.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

void add_sample_pictures(FgiLibrary& lib) {
  Artwork background = test_background();
  lib.add("TEST.PCX", pcx_write(background.image, background.palette));
  lib.add("TEST16.PCX", pcx_write_planar16(test_colour_bars()));
  lib.add("SPRITE.PCI", pci_write(test_sprite()));
  Artwork flag = test_flag();
  lib.add("FLAG.PCI", pci_write(flag.image, flag.palette, 80, 16));
  lib.add("SMILE.PCC", pcx_write(test_sprite(), fixed_palette()));
}

void add_sample_sounds(FgiLibrary& lib) {
  add_click_samples(lib, {"BUTDN.VOC", "BUTUP.VOC", "BUTTON.VOC"});
  lib.add("CHIME.VOC", voc_write(synth_chime({880, 1320, 1760}, 0.8)));
  Sound pop = synth_pop(900, 200, 0.12);
  lib.add("POP.WAV", wav_write(pop));
  Sound jingle = synth_jingle({72, 76, 79, 84}, 0.15);
  // The middle part has no samples, only the number 1111, so the entry mixes both kinds of part.
  lib.add("JINGLE.VOC", voc_write({VocPart{jingle.samples, 0}, VocPart{{}, 1111}, VocPart{pop.samples, 0}}, SYNTH_RATE));
  lib.add("THEME.MID", midi_write(tune_series_theme()));
  lib.add("THEME.CMF", cmf_write(tune_series_theme()));
  lib.add("FANFARE.MID", midi_write(tune_fanfare()));
}

ByteGridData sample_grid() {
  ByteGridData grid{44, 100, std::vector<uint8_t>(4400, 0)};
  // Edge cells are 1; inside, blocks of 11 rows by 25 columns take 0, 1 or 2 in diagonal steps.
  // Row 12, column 60 gives (1 + 2) % 3 = 0.
  for (int r = 0; r < 44; ++r)
    for (int c = 0; c < 100; ++c)
      grid.cells[static_cast<size_t>(r * 100 + c)] = static_cast<uint8_t>(r == 0 || c == 0 || r == 43 || c == 99 ? 1 : (r / 11 + c / 25) % 3);
  return grid;
}

void add_sample_files(ProgramDir& dir) {
  dir.add_file("HOUSE.ICO", ico_write(test_house()));
  Artwork background = test_background();
  dir.add_file("TEST.GIF", gif_write(background.image, background.palette));
  dir.add_file("TEST.PCX", pcx_write(background.image, background.palette));
  dir.add_file("BALL.FLI", flic_write(bouncing_ball(FlicKind::fli)));
  dir.add_file("BALL.FLC", flic_write(bouncing_ball(FlicKind::flc)));
  dir.add_file("TEST.MAP", map_write(sample_grid()));
  dir.add_file("TEST.HI", highscore_write({{"FEZEL", 500}, {"WUBBY", 400}, {"MOPSIE", 300}, {"KNOPPY", 200}, {"SPEKKY", 100}}));
  // The second section has a line with leading blanks and an empty line, two cases that a trimming
  // or line-skipping reader would get wrong.
  dir.add_file("TEST.LST", sections_write({{"Kleuren", {"rood", "groen", "blauw"}}, {"Dieren", {"mol", "  egel", ""}}}));
}

}  // namespace

std::vector<uint8_t> click_sample(const std::string& name) {
  // Upper case first, so "butup.voc" finds its sample too; an unknown name throws.
  const std::string n = upper(name);
  if (n == "BUTDN.VOC") return voc_write(synth_click(700, 45));
  if (n == "BUTUP.VOC") return voc_write(synth_click(1200, 35));
  if (n == "BUTTON.VOC") return voc_write(synth_jingle({84, 91}, 0.04));
  throw std::invalid_argument("no click sample \"" + name + "\"");
}

void add_click_samples(FgiLibrary& library, const std::vector<std::string>& names) {
  // A name given twice, in whatever case, makes add() throw, since the library compares names
  // ignoring case.
  for (const std::string& n : names) library.add(upper(n), click_sample(n));
}

void add_closing_picture(FgiLibrary& library) {
  Artwork art = closing_picture();
  library.add("KELVORA.PCX", pcx_write(art.image, art.palette));
}

void add_fonts(ProgramDir& dir, const std::vector<std::string>& names) {
  // The font lookup gets the name as the caller wrote it; only the stored file's name is changed.
  for (const std::string& n : names) dir.add_file(upper(n), font_file_named(n));
}

void add_check_boxes(ProgramDir& dir) {
  const Palette fixed = fixed_palette();
  // The first flag is the check mark, the second the pressed state, as in the file names: UNCHKDN
  // is false, true.
  dir.add_file("UNCHKUP.PCC", pcx_write(check_box_picture(false, false), fixed));
  dir.add_file("UNCHKDN.PCC", pcx_write(check_box_picture(false, true), fixed));
  dir.add_file("CHECKUP.PCC", pcx_write(check_box_picture(true, false), fixed));
  dir.add_file("CHECKDN.PCC", pcx_write(check_box_picture(true, true), fixed));
}

std::string series_settings_sound() { return settings_write(SoundDevice::soundblaster, SoundDevice::soundblaster, DISC_DRIVE); }
std::string series_settings_silent() { return settings_write(SoundDevice::none, SoundDevice::none, DISC_DRIVE); }

void build_series_drive(DataTree& tree) { tree.write("C/KELVORA/WUMBEL/WUMBEL.SYS", series_settings_sound()); }

void build_disc(DataTree& tree) { tree.make_dir("D/KELVORA/WUMBEL"); }

void build_gamelib(DataTree& tree) {
  ProgramDir dir(tree, "GAMELIB");
  std::vector<std::string> fonts;
  // Taken from the font table, so a font added there lands in GAMELIB without a change here.
  for (const NamedFont& f : program_fonts()) fonts.push_back(f.name);
  add_fonts(dir, fonts);
  add_check_boxes(dir);
  add_sample_pictures(dir.library());
  add_sample_sounds(dir.library());
  add_closing_picture(dir.library());
  add_sample_files(dir);
  // Comes after the last library entry, as bytes() packs what the library holds at this moment.
  // finish() is not called for this folder, so it gets no program file.
  dir.add_file("GAMELIB.FGI", dir.library().bytes());
}

void build_test_settings(DataTree& tree) {
  tree.write("T/SETTINGS/GEEN.SYS", series_settings_silent());
  tree.write("T/SETTINGS/SOUND.SYS", series_settings_sound());
}
