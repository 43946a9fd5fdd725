// The garden game's sample data as the builder writes it: every picture,
// sprite, sample and tune the game names, the pools' limits, the pictures'
// palettes and the map with the cells the intros use free.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "support/sample_data.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes read_file(const std::string& name) {
  const std::string bytes = program_data("FEZEL", name);
  return Bytes(bytes.begin(), bytes.end());
}

// Walks through the library from entry to entry: a header of 128 bytes that starts with the
// null-ended name, then the data. The walk stops when less than a header is left.
std::map<std::string, Bytes> library() {
  const Bytes d = read_file("FEZEL.FGI");
  std::map<std::string, Bytes> entries;
  size_t i = 0;
  while (i + 128 <= d.size()) {
    const std::string name(reinterpret_cast<const char*>(&d[i]));
    // The four size bytes are not in plain order: the highest comes first, at 15, followed by the
    // lowest, the second and the third. Bytes 00 34 12 00 make 0x1234.
    const uint32_t size = (uint32_t{d[i + 15]} << 24) | d[i + 16] | (uint32_t{d[i + 17]} << 8) |
                          (uint32_t{d[i + 18]} << 16);
    entries[name] = Bytes(d.begin() + static_cast<long>(i + 128), d.begin() + static_cast<long>(i + 128 + size));
    i += 128 + size;
  }
  return entries;
}

// Reads the low byte first. The caller sees to it that at + 1 lies within b.
uint16_t word(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

// Names without their extension; the check below adds .PCI.
const char* const SPRITES[] = {
    "H1", "H2", "H3", "R1", "R2", "R3", "R4", "R5", "R6", "F1", "F2", "F3", "F4", "F5", "C1", "C3", "C4", "C5",
    "C6", "C7", "MOLE-0", "MOLE-1", "MOLE-2", "MOLE-3", "MOLE-4A", "MOLE-4B", "MOLE-5A", "MOLE-5B", "MOLE-6",
    "MUSHR1", "MUSHR2", "MUSHR3", "MUSHR4A", "MUSHR4B", "MUSHR4C", "MUSHR5A", "MUSHR5B", "MUSHR5C", "MUSHR6A",
    "MUSHR6B", "MUSHR6C", "MUSHR7A", "MUSHR7B", "MUSHR7C", "WEED1", "WEED2", "WEED3", "WEED4", "WEED5", "WEED6",
    "WEED7", "WEED8", "WEED9", "STAR-Y-1", "STAR-Y-2", "STAR-Y-3", "STAR-Y-4", "STAR-Y-5", "STAR-Y-6",
    "STAR-Y-7", "POK", "WOOSH", "SNAP", "STAR-Y", "STAR-R", "STAR-B", "Q1", "Q2", "LEVEL1-A", "KBOOM1",
    "KBOOM2", "LEVEL2-A", "LEVEL3-A", "COMITE"};
const char* const INTERFACE[] = {"EINDE", "OPNIEUW", "PAUZE", "VERDER", "1", "2", "BUTUU",
                                 "BUTUD", "BUTDU", "BUTDD", "SCORE", "HAND"};
const char* const SAMPLES[] = {"CUT.VOC", "EXPLODE.VOC", "HAMMER1.VOC", "HAMMER2.VOC", "LIGHT.VOC",
                               "MUSHROOM.VOC", "BOING.VOC", "BUTUP.VOC", "BUTDN.VOC"};
const char* const TUNES[] = {"INTRO.MID", "LEVEL.MID", "KRAK.MID"};

}  // namespace

TEST(FezelData, SpritesAndInterfacePicturesAreClearPciWithoutPalette) {
  const auto lib = library();
  // An ASSERT that fails in here leaves only the lambda, so the remaining pictures are still
  // checked.
  auto check = [&](const std::string& base, bool fixed_only) {
    SCOPED_TRACE(base);
    const auto it = lib.find(base + ".PCI");
    ASSERT_NE(it, lib.end());
    const Bytes& b = it->second;
    ASSERT_GT(b.size(), 20u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[2])), "PCI1.0");
    EXPECT_EQ(b[19], 0) << "palette count";
    const uint16_t rows = word(b, 9), width = word(b, 11);
    // After 20 bytes of header comes one byte a pixel, without compression: 10 rows of 24 pixels
    // make 260 bytes.
    ASSERT_EQ(b.size(), 20u + size_t{rows} * width);
    // Colour 0 is the clear one. A picture needs at least one drawn pixel, and also a clear one
    // unless it is SCORE.
    bool clear = false, drawn = false;
    uint8_t highest = 0;
    for (size_t i = 20; i < b.size(); ++i) {
      clear |= b[i] == 0;
      drawn |= b[i] != 0;
      highest = std::max(highest, b[i]);
    }
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(clear || base == "SCORE");
    // Interface pictures have to stay within colours 0 to 79; for sprites any colour will do.
    EXPECT_TRUE(!fixed_only || highest < 80) << int{highest};
  };
  for (const char* s : SPRITES) check(s, false);
  for (const char* s : INTERFACE) check(s, true);
  // The gardener fits his 3 by 8 cells (24 pixels) sideways.
  EXPECT_EQ(word(lib.at("R1.PCI"), 11), 24);
}

TEST(FezelData, BackgroundsAndPools) {
  const auto lib = library();
  struct Picture {
    const char* name;
    uint16_t width, height;
  };
  const Picture pictures[] = {{"FRAME.PCX", 320, 240}, {"LOGO.PCX", 320, 160}, {"INTRO.PCX", 320, 160},
                              {"CASTLE1.PCX", 320, 160}, {"CASTLE2.PCX", 320, 160}, {"KELVORA.PCX", 320, 240}};
  for (const Picture& p : pictures) {
    SCOPED_TRACE(p.name);
    // Comes before lib.at, which throws when the name is missing.
    ASSERT_TRUE(lib.count(p.name));
    const Bytes& b = lib.at(p.name);
    // A PCX header holds the first and the last column and row, both included, so 0 and 319 make a
    // width of 320.
    EXPECT_EQ(word(b, 8) - word(b, 4) + 1, p.width);
    EXPECT_EQ(word(b, 10) - word(b, 6) + 1, p.height);
  }
  size_t samples = 0, tunes = 0;
  for (const char* s : SAMPLES) {
    ASSERT_TRUE(lib.count(s)) << s;
    samples += lib.at(s).size();
  }
  for (const char* t : TUNES) {
    ASSERT_TRUE(lib.count(t)) << t;
    tunes += lib.at(t).size();
  }
  // The limits apply to the files of a kind added together, not to each one, so a longer sample
  // takes room from the others.
  EXPECT_LT(samples, 24000u);
  EXPECT_LT(tunes, 18000u);
}

TEST(FezelData, MapIsTheGardenWithTheIntroCellsFree) {
  const Bytes map = read_file("FEZEL.MAP");
  // Two words give the rows and columns, then follows one byte a cell, row by row: 4 + 4400 bytes.
  ASSERT_EQ(map.size(), 4u + 44 * 100);
  EXPECT_EQ(word(map, 0), 44);
  EXPECT_EQ(word(map, 2), 100);
  // Row 18, column 20 is at byte 4 + 1800 + 20 = 1824.
  auto cell = [&](int r, int c) { return map[4 + static_cast<size_t>(r * 100 + c)]; };
  int blocked = 0;
  for (int r = 0; r < 44; ++r)
    for (int c = 0; c < 100; ++c) blocked += cell(r, c) != 0;
  // A map of only zeros would pass all the region checks below, so some cell has to be blocked.
  EXPECT_GT(blocked, 0);
  // The gardeners of the intros and their walks, the mole, the mushroom and
  // the weed, each with room around it.
  const int regions[][4] = {{18, 20, 28, 62}, {18, 76, 28, 86}, {28, 16, 38, 26}};
  for (const auto& g : regions)
    for (int r = g[0]; r <= g[2]; ++r)
      for (int c = g[1]; c <= g[3]; ++c) EXPECT_EQ(cell(r, c), 0) << r << "," << c;
}

TEST(FezelData, LevelFixtures) {
  // Counts a line at its line feed, so text after the last one is left out. A semicolon anywhere
  // makes the line a comment; any other line is a record, even a blank one.
  auto lines = [](const Bytes& b) {
    int records = 0, comments = 0;
    std::string line;
    for (uint8_t ch : b) {
      if (ch != '\n') {
        line += static_cast<char>(ch);
        continue;
      }
      (line.find(';') != std::string::npos ? comments : records) += 1;
      line.clear();
    }
    return std::pair{records, comments};
  };
  EXPECT_EQ(lines(read_file("LEVELS5.LVL")).first, 5);
  const auto six = lines(read_file("LEVELS6.LVL"));
  EXPECT_EQ(six.first, 6);
  EXPECT_GE(six.second, 2);
  EXPECT_EQ(lines(read_file("LEVELBAD.LVL")).first, 7);
}
