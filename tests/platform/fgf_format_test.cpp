/*
 * Checks that bitmap fonts survive being written to their file form and read back, and that
 * damaged files are refused. One small font built by a helper is the starting point of each test.
 * It is encoded, then decoded as it is or after its bytes have been cut, extended or changed. The
 * decoder answers with an error code, while the encoder shows a refusal by returning no bytes.
 */
#include "platform/fgf_format.h"

#include <gtest/gtest.h>

namespace {

// A 5-row font for 'A'-'C': 'A' 3 wide with a diagonal, 'B' 10 wide (two
// bytes a row) with its corners set, 'C' left without a glyph.
FgfFont sample_font() {
  FgfFont f = fgf_make(5, 3, 'A', 'C');
  // Pixels come one byte each, row by row, at index row * width + x. For B, 40 and 49 are
  // therefore both ends of row 4.
  std::vector<uint8_t> a(3 * 5, 0), b(10 * 5, 0);
  for (int i = 0; i < 3; ++i) a[i * 3 + i] = 1;
  b[0] = b[9] = b[40] = b[49] = 1;
  fgf_set_glyph(f, 'A', 3, a.data());
  fgf_set_glyph(f, 'B', 10, b.data());
  return f;
}

TEST(FgfFormat, RoundTripKeepsEveryPixel) {
  const FgfFont in = sample_font();
  const std::vector<uint8_t> file = fgf_encode(in);
  ASSERT_FALSE(file.empty());
  FgfFont out;
  ASSERT_EQ(fgf_decode(file.data(), file.size(), out), FGF_OK);
  EXPECT_EQ(out.height, 5);
  EXPECT_EQ(out.baseline, 3);
  EXPECT_EQ(out.first, 'A');
  EXPECT_EQ(out.last, 'C');
  for (uint8_t c : {'A', 'B', 'C'}) {
    const FgfGlyph* gi = in.glyph(c);
    const FgfGlyph* go = out.glyph(c);
    ASSERT_TRUE(gi && go);
    ASSERT_EQ(gi->width, go->width);
    for (int row = 0; row < 5; ++row)
      for (int x = 0; x < gi->width; ++x) EXPECT_EQ(in.ink(*gi, x, row), out.ink(*go, x, row));
  }
  // Pixel 9 lies in the second byte of its row, and its blank neighbour 8 would reveal a shifted
  // bit.
  EXPECT_TRUE(out.ink(*out.glyph('B'), 9, 4));
  EXPECT_FALSE(out.ink(*out.glyph('B'), 8, 4));
  EXPECT_TRUE(out.ink(*out.glyph('A'), 2, 2));
  // A character in the range without a glyph has width 0; one outside the range gives null.
  EXPECT_EQ(out.glyph('C')->width, 0);
  EXPECT_EQ(out.glyph('D'), nullptr);
  EXPECT_EQ(out.glyph('@'), nullptr);
}

TEST(FgfFormat, EveryTruncationAndExtensionFails) {
  const std::vector<uint8_t> file = fgf_encode(sample_font());
  FgfFont out;
  for (size_t n = 0; n < file.size(); ++n) EXPECT_NE(fgf_decode(file.data(), n, out), FGF_OK) << n;
  std::vector<uint8_t> longer = file;
  longer.push_back(0);
  // The size must match exactly, so even one spare byte is an error.
  EXPECT_EQ(fgf_decode(longer.data(), longer.size(), out), FGF_ERR_SHORT);
}

TEST(FgfFormat, DamagedFieldsAreRejected) {
  const std::vector<uint8_t> good = fgf_encode(sample_font());
  // Each case changes one byte of a good file. The bitmaps take 15 bytes, 5 for A and 10 for B, so
  // moving B to offset 10 would make it end at 20. The high byte of its width set to 1 gives 256 +
  // 10.
  struct Case {
    const char* what;
    size_t at;
    uint8_t value;
    int error;
  };
  // Table entries start at 14; 'B' is the second (width at 20, offset at 22).
  const Case cases[] = {
      {"magic", 3, 0x1B, FGF_ERR_HEADER},    {"version", 4, 2, FGF_ERR_HEADER},
      {"height 0", 6, 0, FGF_ERR_HEADER},     {"baseline at the height", 7, 5, FGF_ERR_HEADER},
      {"first after last", 8, 'D', FGF_ERR_HEADER},
      {"more characters than entries", 9, 'D', FGF_ERR_SHORT},
      {"bitmap size", 10, 99, FGF_ERR_SHORT},
      {"glyph wider than 255", 21, 1, FGF_ERR_GLYPH},
      {"glyph past the bitmaps", 22, 10, FGF_ERR_GLYPH},
      {"glyph offset far away", 25, 0x80, FGF_ERR_GLYPH},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = good;
    file[c.at] = c.value;
    FgfFont out;
    EXPECT_EQ(fgf_decode(file.data(), file.size(), out), c.error) << c.what;
  }
}

TEST(FgfFormat, WriterRefusesInconsistentFonts) {
  FgfFont f = sample_font();
  // Glyph 1 is B, and offset 1000 lies far beyond the 15 bitmap bytes.
  f.glyphs[1].offset = 1000;
  EXPECT_TRUE(fgf_encode(f).empty());
  FgfFont g = sample_font();
  // The baseline must be smaller than the height, so 5 in a font of 5 rows is refused, as it is
  // when reading.
  g.baseline = 5;
  EXPECT_TRUE(fgf_encode(g).empty());
  std::vector<uint8_t> pixels(256 * 5, 1);
  EXPECT_FALSE(fgf_set_glyph(g, 'A', 256, pixels.data()));
  EXPECT_FALSE(fgf_set_glyph(g, 'Z', 1, pixels.data()));
}

}  // namespace
