// Resource libraries through the platform's directory parser, and the
// program fonts through the font reader.
#include <gtest/gtest.h>

#include "platform/dos/lib_directory.h"
#include "platform/fgf_format.h"
#include "tools/art/fonts.h"
#include "tools/writers/fgi_writer.h"

namespace {

// Writes libraries and fonts in memory and reads them back with the platform's own parsers, so
// that both sides have to agree on the layout. Library tests compare offsets, sizes and names.
// Font tests run once for each entry of program_fonts() and look at the ink of single glyphs.
TEST(FgiWriter, EntriesAreFoundWithTheirSizesAndData) {
  FgiLibrary lib;
  lib.add("ONE.VOC", {1, 2, 3});
  lib.add("EMPTY.PCX", {});
  lib.add("BIG.MID", std::vector<uint8_t>(70000, 9));
  lib.add("LAST.PCI", {7});
  std::vector<uint8_t> file = lib.bytes();
  ASSERT_EQ(file.size(), 4 * FGI_ENTRY_HEADER_SIZE + 3 + 70000 + 1);
  // Offsets point at headers: 131 = 128 + 3 and 259 = 131 + 128 + 0, so an empty entry still takes
  // a header. The names asked for show that case and a leading path do not matter.
  struct { const char* asked; uint32_t size; uint32_t offset; } table[] = {
      {"one.voc", 3, 0},
      {"EMPTY.PCX", 0, 131},
      {"C:\\GAMES\\big.mid", 70000, 259},
      {"LAST.PCI", 1, 259 + 128 + 70000},
  };
  for (auto row : table) {
    LibEntry e;
    ASSERT_TRUE(lib_find_in(file.data(), file.size(), row.asked, e)) << row.asked;
    EXPECT_EQ(e.size, row.size) << row.asked;
    EXPECT_EQ(e.offset, row.offset) << row.asked;
  }
  LibEntry e;
  EXPECT_FALSE(lib_find_in(file.data(), file.size(), "NONE.VOC", e));
  EXPECT_EQ(file[259 + 128 + 70000 + 128], 7);
}

TEST(FgiWriter, SizeBytesAreInTheLibraryOrder) {
  // The highest byte comes first and the other three follow from low to high: 0x12345678 is stored
  // as 12 78 56 34, and 10000 = 0x2710 as 00 10 27 00.
  struct { uint32_t size; uint8_t b15, b16, b17, b18; } table[] = {
      {10000, 0x00, 0x10, 0x27, 0x00}, {0x12345678, 0x12, 0x78, 0x56, 0x34}, {0, 0, 0, 0, 0}};
  for (auto row : table) {
    std::vector<uint8_t> h = fgi_header("X.PCX", row.size);
    EXPECT_EQ(h[15], row.b15);
    EXPECT_EQ(h[16], row.b16);
    EXPECT_EQ(h[17], row.b17);
    EXPECT_EQ(h[18], row.b18);
    EXPECT_EQ(lib_parse_header(h.data(), 0).size, row.size);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(h.data())), "X.PCX");
  }
}

TEST(FgiWriter, RefusesBadAndDoubleNames) {
  // A valid name has one to eight characters, then optionally a dot and one to three more, without
  // spaces, wildcards or path signs.
  for (const char* bad : {"", "TOOLONGNAME.PCX", "A.PCXX", "DIR\\A.PCX", "A B.PCX", "A.", ".PCX", "A*.PCX", "A.B.C"})
    EXPECT_FALSE(fgi_valid_name(bad)) << bad;
  for (const char* good : {"A", "KELVORA.PCX", "star-y-1.lci", "_IMG0001.TMP"}) EXPECT_TRUE(fgi_valid_name(good)) << good;
  FgiLibrary lib;
  lib.add("ONE.VOC", {});
  // Lookup ignores case, so two names that differ only in case would hide one of the entries.
  EXPECT_THROW(lib.add("one.voc", {}), std::invalid_argument);
  EXPECT_THROW(lib.add("NOT/OK.VOC", {}), std::invalid_argument);
}

class ProgramFont : public testing::TestWithParam<NamedFont> {};

TEST_P(ProgramFont, HasEveryPrintableCharacter) {
  std::vector<uint8_t> file = font_file_named(GetParam().name);
  FgfFont font;
  ASSERT_EQ(fgf_decode(file.data(), file.size(), font), FGF_OK);
  const int scale = GetParam().style.scale;
  EXPECT_EQ(font.height, 10 * scale);
  EXPECT_LT(font.baseline, font.height);
  for (int c = 32; c <= 126; ++c) {
    const FgfGlyph* g = font.glyph(static_cast<uint8_t>(c));
    ASSERT_NE(g, nullptr) << c;
    EXPECT_GT(g->width, 0) << c;
    bool inked = false;
    for (int y = 0; y < font.height; ++y)
      for (int x = 0; x < g->width; ++x) inked |= font.ink(*g, x, y);
    // The space must have a width but no ink; each of the other characters must show at least one
    // pixel.
    EXPECT_EQ(inked, c != ' ') << c;
  }
}

TEST_P(ProgramFont, CapitalsStandOnTheBaseline) {
  FgfFont font = make_font(GetParam().style);
  const FgfGlyph* h = font.glyph('H');
  ASSERT_NE(h, nullptr);
  // The left stem of H has ink in column 0, so it shows that the baseline is the last inked row
  // and not the one below it.
  EXPECT_TRUE(font.ink(*h, 0, font.baseline));
  EXPECT_FALSE(font.ink(*h, 0, font.baseline + 1));
  const FgfGlyph* g = font.glyph('g');
  bool below = false;
  for (int x = 0; x < g->width; ++x) below |= font.ink(*g, x, font.baseline + 1);
  EXPECT_TRUE(below);   // descenders reach below it
  EXPECT_LT(text_width(font, "il"), text_width(font, "MW"));   // proportional
}

INSTANTIATE_TEST_SUITE_P(Fonts, ProgramFont, testing::ValuesIn(program_fonts()),
                         [](const testing::TestParamInfo<NamedFont>& font) {
                           std::string n;
                           // Test names may hold only letters, digits and underscores, so a dot
                           // becomes an underscore. The cast keeps negative char values away from
                           // isalnum.
                           for (char c : std::string(font.param.name)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return n;
                         });

TEST(ProgramFonts, EveryNameTheProgramsUseIsThere) {
  for (const char* name : {"fezel.fgf", "speldisk.fgf", "JUPPO16.FGF", "TRONSEL.FGF", "MEDIUM.FGF", "KLEIN.FGF",
                           "WOBRAN.FGF", "SNORKE.FGF", "FEZEL.FGF"})
    EXPECT_FALSE(font_file_named(name).empty()) << name;
  EXPECT_THROW(font_file_named("NONE.FGF"), std::invalid_argument);
}

TEST(FontText, DrawsInkWhereTheFontHasIt) {
  FgfFont font = make_font({1, false});
  Canvas c(40, 12);
  draw_text(c, font, 2, 1, "I", 5);
  const FgfGlyph* g = font.glyph('I');
  // Compares both ways within the glyph's box: ink that is missing fails, and so does colour where
  // the font has none. The glyph starts at column 2, row 1, as passed to draw_text.
  for (int y = 0; y < font.height; ++y)
    for (int x = 0; x < g->width; ++x) EXPECT_EQ(c.at(2 + x, 1 + y) == 5, font.ink(*g, x, y));
}

}  // namespace
