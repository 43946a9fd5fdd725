// FEZEL's folder: the garden game's fonts, library (backgrounds, interface
// pictures, sprites, samples and tunes), the garden map and level files for
// the tests ("LEVELS5.LVL" five records, "LEVELS6.LVL" six with comments
// and castle 2, "LEVELBAD.LVL" a line of fourteen numbers).
#include "tools/art/fezel_art.h"
#include "tools/tree/programs.h"
#include "tools/tree/shared_data.h"
#include "tools/writers/grid_writer.h"
#include "tools/writers/midi_writer.h"
#include "tools/writers/pci_writer.h"
#include "tools/writers/pcx_writer.h"
#include "tools/writers/voc_writer.h"

namespace {

constexpr int MAP_ROWS = 44, MAP_COLUMNS = 100;

// Starts with all cells 0 and paints the blocks in list order, so where two overlap the later one
// wins. Block edges are inclusive, and cells are stored row by row: row 2, column 5 is cell 2 *
// 100 + 5 = 205. A block outside 44 by 100 would write past the cells.
std::vector<uint8_t> garden_map() {
  ByteGridData grid{MAP_ROWS, MAP_COLUMNS, std::vector<uint8_t>(MAP_ROWS * MAP_COLUMNS, 0)};
  for (const MapBlock& b : fezel_map_blocks())
    for (int r = b.top; r <= b.bottom; ++r)
      for (int c = b.left; c <= b.right; ++c) grid.cells[static_cast<size_t>(r * MAP_COLUMNS + c)] = b.value;
  return map_write(grid);
}

void add_backgrounds(FgiLibrary& lib) {
  const std::pair<const char*, Artwork> pictures[] = {
      {"FRAME.PCX", fezel_frame()}, {"LOGO.PCX", fezel_logo()},         {"INTRO.PCX", fezel_intro()},
      {"CASTLE1.PCX", fezel_castle(1)}, {"CASTLE2.PCX", fezel_castle(2)},
  };
  for (const auto& [name, art] : pictures) lib.add(name, pcx_write(art.image, art.palette));
}

void add_sounds(FgiLibrary& lib) {
  for (const auto& [name, sound] : fezel_samples()) lib.add(name, voc_write(sound));
  add_click_samples(lib, {"BUTUP.VOC", "BUTDN.VOC"});
  for (const auto& [name, tune] : fezel_tunes()) lib.add(name, midi_write(tune));
}

// Fifteen numbers: two, then three groups of four, then the castle. Here only the first group is
// filled; the two written-out records in LEVELS6.LVL fill the second and the third.
const char* const LEVEL_RECORD = "90 30 2 1 2 20 0 0 0 0 0 0 0 0 2\r\n";

std::string level_lines(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += LEVEL_RECORD;
  return text;
}

void add_level_files(ProgramDir& dir) {
  dir.add_file("LEVELS5.LVL", "; five levels: too few, the game keeps its own\r\n" + level_lines(5));
  // 2 + 2 + 2 records make the six, with comment lines before, between and after them.
  dir.add_file("LEVELS6.LVL",
               "; six short levels in the second garden\r\n" + level_lines(2) +
                   "; mushrooms and weeds\r\n"
                   "90 30 0 0 0 0 2 1 2 20 0 0 0 0 2\r\n"
                   "90 30 0 0 0 0 0 0 0 0 2 1 2 20 2\r\n" +
                   level_lines(2) + "; the end\r\n");
  // One good record, the bad one, then five good ones. Six good records remain around the fault,
  // so a reader can't reject this file merely for having too few.
  dir.add_file("LEVELBAD.LVL", "; the third line lacks its castle\r\n" + level_lines(1) +
                                   "90 30 2 1 2 20 0 0 0 0 0 0 0 0\r\n" + level_lines(5));
}

}  // namespace

// Fills the folder's library in memory and writes the loose files at once; the library itself
// reaches the disc in ProgramDir::finish.
void build_fezel(ProgramDir& dir) {
  add_fonts(dir, {"fezel.fgf", "speldisk.fgf"});
  FgiLibrary& lib = dir.library();
  add_backgrounds(lib);
  add_closing_picture(lib);
  for (const auto& [name, picture] : fezel_ui_pictures()) lib.add(name, pci_write(picture));
  for (const auto& [name, sprite] : fezel_sprites()) lib.add(name, pci_write(sprite));
  add_sounds(lib);
  dir.add_file("FEZEL.MAP", garden_map());
  add_level_files(dir);
}
