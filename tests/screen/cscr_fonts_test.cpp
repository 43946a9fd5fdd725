/*
 * Checks how the screen opens, shares, counts and frees fonts, and how it measures and prints text
 * with them. The fixture puts generated font files and one damaged file on drive C, and the tests
 * open them by name to get a slot number. The glyphs are solid blocks of known width, so expected
 * widths, cursor positions and pixels can be worked out by hand and compared with the page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/errors.h"
#include "platform/fgf_format.h"
#include "platform/gfx.h"
#include "screen/cfont.h"
#include "screen/cscr.h"
#include "support/screen_harness.h"

namespace {

// A font of height 10 whose characters ' ' to 'z' are solid blocks 4 pixels
// wide ('W' 8), the blank 3 pixels of no ink.
std::string font_file() {
  FgfFont font = fgf_make(10, 8, ' ', 'z');
  // 80 bytes cover 10 rows of the widest glyph, 8 pixels, and 30 cover 10 rows of the 3-pixel
  // blank.
  const std::vector<uint8_t> ink(80, 1), blank(30, 0);
  for (int c = '!'; c <= 'z'; ++c) fgf_set_glyph(font, static_cast<uint8_t>(c), c == 'W' ? 8 : 4, ink.data());
  fgf_set_glyph(font, ' ', 3, blank.data());
  const std::vector<uint8_t> bytes = fgf_encode(font);
  return std::string(bytes.begin(), bytes.end());
}

class FontsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    for (const char* name : {"A.FGF", "B.FGF", "C.FGF", "D.FGF", "E.FGF", "F.FGF", "G.FGF", "H.FGF", "I.FGF",
                             "J.FGF", "K.FGF"})
      platform_.drives().write(std::string("C/") + name, font_file());
    platform_.drives().write("C/BAD.FGF", "not a font");
  }
  // Starts from -1, so a failed open gives -1 unless open_font stores something else; the error
  // code stays in last_err until the next call.
  int16_t open(const char* name) {
    int16_t n = -1;
    last_err = scr().open_font(name, &n);
    return n;
  }
  int16_t last_err = 0;
};

TEST_F(FontsTest, SlotsAreSharedByNameAndCounted) {
  const int16_t a = open("A.FGF");
  ASSERT_EQ(a, 0) << last_err;
  EXPECT_EQ(open("D:\\OTHER\\a.fgf"), a) << "another directory and letter case share the slot";
  EXPECT_EQ(scr().m_fontuses[a], 2);
  EXPECT_STREQ(scr().font_name(a), "A.FGF");
  EXPECT_EQ(scr().find_font("B.FGF"), -1);
  // With A.FGF these nine names fill ten slots, which is why K.FGF then finds the list full.
  for (const char* name : {"B.FGF", "C.FGF", "D.FGF", "E.FGF", "F.FGF", "G.FGF", "H.FGF", "I.FGF", "J.FGF"})
    EXPECT_GE(open(name), 0) << name;
  EXPECT_EQ(scr().load_font("K.FGF"), UL_LISTFULL);
  // Releasing writes -1 through the pointer, so a copy is passed and a keeps the slot number for
  // the checks below.
  int16_t n = a;
  scr().release_font(&n);
  EXPECT_TRUE(scr().font_valid(a)) << "one user left";
  n = a;
  EXPECT_EQ(scr().release_font(&n), 0);
  EXPECT_EQ(n, -1);
  EXPECT_FALSE(scr().font_valid(a));
  EXPECT_EQ(open("K.FGF"), a) << "the lowest free slot";
  // n is still -1 from the last release, because open() works on its own variable.
  EXPECT_EQ(scr().release_font(&n), UL_INVALIDARG);
  EXPECT_EQ(scr().print_at(-1, 1, 0, "x"), UL_NOTAVAIL);
}

TEST_F(FontsTest, BadFontLeavesTheSlotUnloaded) {
  EXPECT_EQ(scr().load_font("BAD.FGF"), UL_NOTAVAIL);
  EXPECT_EQ(scr().find_font("BAD.FGF"), -1);
  EXPECT_EQ(scr().load_font("MISSING.FGF"), UL_NOTAVAIL);
  // Getting slot 0 shows that neither failed load kept a slot.
  EXPECT_EQ(open("A.FGF"), 0);
}

TEST_F(FontsTest, WidthHeightAndColourEscapes) {
  const int16_t f = open("A.FGF");
  ASSERT_GE(f, 0);
  EXPECT_EQ(scr().text_width(f, "AW A", 4), 4 + 8 + 3 + 4);
  EXPECT_EQ(scr().text_width(f, "AW A", 2), 12);
  EXPECT_EQ(scr().text_height(f, "A", 1), 10);
  // 68 is also the letter 'D', which this font has, so it would add 4 pixels if it were not taken
  // as part of the escape.
  const std::string escaped = std::string("A\x7F") + char(4 + 64) + "A";
  EXPECT_EQ(scr().text_width(f, escaped.c_str(), 4), 8) << "the escape has no width";

  gfx_set_colour(0);
  gfx_fill_rect(0, gfx_max_x(), 0, gfx_max_y());
  gfx_move_to(100, 50);
  ASSERT_EQ(scr().print_at(f, 9, 0, "%s", escaped.c_str()), 0);
  EXPECT_EQ(gfx_get_pixel(101, 47), 9);
  // The first block covers columns 100 to 103, so column 105 lies in the second one, after the
  // escape.
  EXPECT_EQ(gfx_get_pixel(105, 47), 4) << "127 and 68 switch to colour 4";
  EXPECT_EQ(gfx_get_x(), 100) << "the cursor comes back to the line's start";
  EXPECT_EQ(gfx_get_y(), 65) << "and moves down 3 * h / 2";
}

TEST_F(FontsTest, CentringAndLineSpacing) {
  const int16_t f = open("A.FGF");
  ASSERT_GE(f, 0);
  gfx_set_colour(0);
  gfx_fill_rect(0, gfx_max_x(), 0, gfx_max_y());
  // The last case ends at 115, the same as a single line: a closing newline does not add an empty
  // line.
  struct Case { int16_t flags; const char* text; int y_after; };
  // Two lines with flag 2 and h = 10: up 10 + 5, down 9, then 15 a line.
  const Case cases[] = {{0, "AA\nA", 130}, {2, "AA\nA", 124}, {1, "AA", 115}, {0, "AA\n", 115}};
  for (const Case& c : cases) {
    gfx_move_to(100, 100);
    ASSERT_EQ(scr().print_at(f, 7, c.flags, "%s", c.text), 0);
    EXPECT_EQ(gfx_get_y(), c.y_after) << c.flags << " " << c.text;
    EXPECT_EQ(gfx_get_x(), 100) << c.flags << " " << c.text;
  }
  gfx_set_colour(0);
  gfx_fill_rect(0, gfx_max_x(), 0, gfx_max_y());
  gfx_move_to(100, 100);
  scr().print_at(f, 7, 1, "AA");
  // "AA" is 8 pixels wide, so it starts at 100 - 4 = 96 and its last column is 103.
  EXPECT_EQ(gfx_get_pixel(95, 97), 0);
  EXPECT_EQ(gfx_get_pixel(96, 97), 7) << "centred on the cursor";
  EXPECT_EQ(gfx_get_pixel(103, 97), 7);
  EXPECT_EQ(gfx_get_pixel(104, 97), 0);

  gfx_set_colour(0);
  gfx_fill_rect(0, gfx_max_x(), 0, gfx_max_y());
  // An area is top, left, bottom, right with inclusive edges, so column 101 is still drawn and 102
  // is not.
  const CArea clip(0, 0, 239, 101);
  gfx_move_to(100, 100);
  scr().print_font_text(f, 7, 0, &clip, "AA");
  EXPECT_EQ(gfx_get_pixel(101, 97), 7);
  EXPECT_EQ(gfx_get_pixel(102, 97), 0) << "clipped to the area";
}

}  // namespace
