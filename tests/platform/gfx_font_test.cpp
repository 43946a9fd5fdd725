// Fonts of the graphics kit: loading *.FGF files into slots, measuring and
// printing texts with the colour escape, placement and clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/fgf_format.h"
#include "platform/gfx.h"
#include "support/temp_drives.h"

namespace {

// A font of 8 rows standing on row 6: 'A' a 4 x 6 block on rows 1-6, 'g' 3
// wide with ink on rows 3-7, ' ' 2 wide and blank.
std::vector<uint8_t> test_font_file() {
  FgfFont f = fgf_make(8, 6, ' ', 'g');
  std::vector<uint8_t> a(4 * 8, 0), g(3 * 8, 0), blank(2 * 8, 0);
  for (int row = 1; row <= 6; ++row)
    for (int x = 0; x < 4; ++x) a[row * 4 + x] = 1;
  for (int row = 3; row <= 7; ++row) g[row * 3 + 1] = 1;
  fgf_set_glyph(f, 'A', 4, a.data());
  fgf_set_glyph(f, 'g', 3, g.data());
  fgf_set_glyph(f, ' ', 2, blank.data());
  return fgf_encode(f);
}

class GfxFont : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = drives_.map('C');
    write_host("TEST.FGF", test_font_file());
    gfx_set_video_mode(19);
    slot_ = gfx_font_load("C:\\test.fgf");
    ASSERT_GE(slot_, 1);
    ASSERT_LE(slot_, 32);
    gfx_font_select(slot_);
    gfx_font_justify(-1, -1);
  }
  void TearDown() override {
    gfx_font_free(slot_);
  }

  void write_host(const char* name, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen((dir_ + "/" + name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }

  // The colours of the page's lit pixels as a list of (x, y, colour).
  static std::vector<std::vector<int>> lit() {
    std::vector<std::vector<int>> out;
    for (int y = 0; y <= gfx_max_y(); ++y)
      for (int x = 0; x <= gfx_max_x(); ++x)
        if (int c = gfx_get_pixel(x, y)) out.push_back({x, y, c});
    return out;
  }

  TempDrives drives_;
  std::string dir_;
  int slot_ = 0;
};

TEST_F(GfxFont, WidthAndHeightOfTexts) {
  struct Case {
    std::string text;
    int n, width, height;
  } cases[] = {
      {"A", 1, 4, 6},          {"Ag", 2, 7, 7},         {"g", 1, 3, 5},
      {" ", 1, 2, 0},          {"AAA", 2, 8, 6},        {"", 0, 0, 0},
      {"A\x7F\x44g", 4, 7, 7}, {"A\x7F", 2, 4, 6},      {"Zz", 2, 0, 0},   // no glyphs for these
      {std::string("A\0A", 3), 3, 4, 6},                                     // a NUL ends the text
  };
  for (const Case& c : cases) {
    EXPECT_EQ(gfx_font_width(c.text.data(), c.n), c.width) << c.text;
    EXPECT_EQ(gfx_font_height(c.text.data(), c.n), c.height) << c.text;
  }
  EXPECT_EQ(gfx_font_width(nullptr, 3), 0);
  EXPECT_EQ(gfx_font_width("A", -1), 0);
}

TEST_F(GfxFont, PrintStandsOnTheCursorRowAndMovesRight) {
  gfx_set_colour(9);
  gfx_move_to(10, 20);
  gfx_font_print("A g", 3);
  EXPECT_EQ(gfx_get_x(), 10 + 4 + 2 + 3);
  EXPECT_EQ(gfx_get_y(), 20);
  std::vector<std::vector<int>> want;
  for (int y = 15; y <= 21; ++y) {
    for (int x = 10; x < 14 && y <= 20; ++x) want.push_back({x, y, 9});   // 'A' ends on the cursor row
    if (y >= 17) want.push_back({17, y, 9});                            // 'g' hangs one row below
  }
  std::sort(want.begin(), want.end(), [](const auto& a, const auto& b) { return a[1] != b[1] ? a[1] < b[1] : a[0] < b[0]; });
  EXPECT_EQ(lit(), want);
}

TEST_F(GfxFont, ColourEscapeHoldsForTheRestOfTheText) {
  gfx_set_colour(9);
  gfx_move_to(0, 10);
  gfx_font_print("A\x7F\x04" "A", 4);
  EXPECT_EQ(gfx_get_pixel(0, 10), 9);
  EXPECT_EQ(gfx_get_pixel(4, 10), 4);
  EXPECT_EQ(gfx_get_pixel(8, 10), 0);
  EXPECT_EQ(gfx_get_x(), 8);
  EXPECT_EQ(gfx_get_colour(), 9);   // the kit's colour is left alone

  gfx_set_colour(5);
  gfx_fill_rect(20, 40, 0, 20);
  gfx_move_to(20, 10);
  gfx_font_print(std::string("A\x7F\0A", 4).data(), 4);   // colour 0 is a colour, not an end
  EXPECT_EQ(gfx_get_pixel(20, 10), 5);
  EXPECT_EQ(gfx_get_pixel(24, 10), 0);
  EXPECT_EQ(gfx_get_x(), 28);
}

TEST_F(GfxFont, PrintIsClippedToTheClipBox) {
  gfx_set_colour(3);
  gfx_set_clip(11, 100, 0, 17);
  gfx_move_to(10, 20);
  gfx_font_print("A", 1);
  const auto pixels = lit();
  ASSERT_EQ(pixels.size(), 3u * 3u);   // columns 11-13, rows 15-17
  for (const auto& p : pixels) {
    EXPECT_GE(p[0], 11);
    EXPECT_LE(p[1], 17);
  }
  gfx_set_clip(0, gfx_max_x(), 0, gfx_max_y());
  gfx_move_to(318, 2);   // off the page's edges: nothing wraps
  gfx_font_print("AA", 2);
  EXPECT_EQ(gfx_get_pixel(319, 2), 3);
  EXPECT_EQ(gfx_get_pixel(0, 3), 0);
  for (int far : {INT_MAX, INT_MIN}) {   // far-off cursors draw nothing and do not overflow
    gfx_move_to(far, far);
    gfx_font_print("AA", 2);
  }
  EXPECT_EQ(gfx_get_x(), INT_MIN + 8);
}

TEST_F(GfxFont, JustificationMovesTheText) {
  struct Case {
    int h, v, left, top;
  } cases[] = {{-1, -1, 50, 45}, {0, -1, 48, 45}, {1, -1, 46, 45}, {-1, 1, 50, 51}, {-1, 0, 50, 47}};
  for (const Case& c : cases) {
    gfx_set_video_mode(19);
    gfx_font_justify(c.h, c.v);
    gfx_move_to(50, 50);
    gfx_font_print("A", 1);
    const auto pixels = lit();
    ASSERT_FALSE(pixels.empty());
    EXPECT_EQ(pixels.front()[0], c.left) << c.h << "," << c.v;
    EXPECT_EQ(pixels.front()[1], c.top) << c.h << "," << c.v;
    EXPECT_EQ(gfx_get_x(), 54);
  }
}

TEST_F(GfxFont, SlotsAndBadFiles) {
  std::vector<uint8_t> damaged = test_font_file();
  damaged.pop_back();
  write_host("BAD.FGF", damaged);
  EXPECT_EQ(gfx_font_load("C:\\BAD.FGF"), 0);
  EXPECT_EQ(gfx_font_load("C:\\NONE.FGF"), 0);
  EXPECT_EQ(gfx_font_load(nullptr), 0);

  std::vector<int> slots;
  for (int i = 0; i < 40; ++i)
    if (int s = gfx_font_load("C:\\TEST.FGF")) slots.push_back(s);
  EXPECT_EQ(slots.size(), 31u);   // one slot is the fixture's
  for (int s : slots) gfx_font_free(s);

  gfx_font_free(slot_);
  EXPECT_EQ(gfx_font_width("A", 1), 0);   // the freed font is no longer selected
  gfx_move_to(5, 5);
  gfx_font_print("A", 1);
  EXPECT_EQ(gfx_get_x(), 5);
  slot_ = gfx_font_load("C:\\TEST.FGF");
  EXPECT_GE(slot_, 1);
}

}  // namespace
