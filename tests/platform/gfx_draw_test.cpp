// Drawing of the graphics kit: clipping, bitmap placement, page copies,
// exclusive-or and page bounds.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/gfx.h"
#include "platform/graphics/gfx_inner.h"
#include "platform/graphics/video.h"

namespace {

// Reads page memory directly, stored row by row from the top. Nothing checks the coordinates, so
// callers must stay on the page.
uint8_t pixel(int page, int x, int y) {
  const VideoState& v = video_state();
  return v.pages[page][static_cast<size_t>(y) * v.width + x];
}

// Counts every pixel that is not 0, which also exposes drawing in the wrong place.
int lit_pixels(int page) {
  int n = 0;
  for (uint8_t p : video_state().pages[page]) n += p != 0;
  return n;
}

class GfxDraw : public ::testing::Test {
 protected:
  void SetUp() override {
    // This mode gives pages of 320 by 240 pixels, except page 3, which has only 99 rows. Setting
    // it also clears them.
    gfx_set_video_mode(22);
    gfx_set_colour(9);
  }
};

TEST_F(GfxDraw, PointsObeyTheClipBoxAndThePage) {
  // The order is left, right, top, bottom, and all four limits belong to the box.
  gfx_set_clip(10, 20, 30, 40);
  struct { int x, y; bool drawn; } cases[] = {
      {10, 30, true}, {20, 40, true}, {15, 35, true},  {9, 30, false},  {21, 40, false},
      {10, 29, false}, {20, 41, false}, {-5, -5, false}, {INT_MAX, INT_MIN, false},
  };
  for (const auto& c : cases) gfx_point(c.x, c.y);
  int expected = 0;
  for (const auto& c : cases) {
    if (!c.drawn) continue;
    ++expected;
    EXPECT_EQ(pixel(0, c.x, c.y), 9) << c.x << "," << c.y;
  }
  EXPECT_EQ(lit_pixels(0), expected);

  // A clip box larger than the page still keeps points on the page.
  gfx_set_clip(-1000, 1000, -1000, 1000);
  // Without a check against the page width, (320, 0) would land at index 320, which is pixel (0,
  // 1).
  gfx_point(320, 0);
  gfx_point(0, 240);
  gfx_point(-1, 10);
  EXPECT_EQ(lit_pixels(0), expected);
}

TEST_F(GfxDraw, LinesAreClippedIncludeTheirEndAndMoveTheCursor) {
  struct Case {
    int x0, y0, x1, y1;
    int lit;                      // pixels drawn inside clip box 10..20 x 10..20
    int fx, fy;                   // one pixel that must be lit
  } cases[] = {
      {0, 15, 30, 15, 11, 10, 15},                       // horizontal, cut both sides
      {12, -100, 12, 100, 11, 12, 20},                   // vertical
      {-1000000000, -1000000000, 1000000000, 1000000000, 11, 17, 17},  // far-out diagonal
      {INT_MIN, INT_MIN, INT_MAX, INT_MAX, 11, 15, 15},          // the whole int range
      {INT_MAX, 15, INT_MIN, 15, 11, 20, 15},
      {14, 14, 16, 14, 3, 16, 14},                       // short: both ends included
      {18, 18, 18, 18, 1, 18, 18},                       // a single point
      {0, 0, 9, 30, 0, 0, 0},                            // misses the box
  };
  // Setting the mode again blanks the page, so each count belongs to one line. Inside the box,
  // columns 10 to 20 give 11 pixels for a full crossing. The case across the whole int range has
  // differences that do not fit in an int.
  for (const Case& c : cases) {
    gfx_set_video_mode(22);
    gfx_set_colour(9);
    gfx_set_clip(10, 20, 10, 20);
    gfx_move_to(c.x0, c.y0);
    gfx_line_to(c.x1, c.y1);
    // The cursor moves to the end that was asked for, not to the point where the line was clipped.
    EXPECT_EQ(gfx_get_x(), c.x1);
    EXPECT_EQ(gfx_get_y(), c.y1);
    EXPECT_EQ(lit_pixels(0), c.lit) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    if (c.lit) {
      EXPECT_EQ(pixel(0, c.fx, c.fy), 9);
    }
  }
}

TEST_F(GfxDraw, ALineIsConnectedAlongItsLongerAxis) {
  gfx_move_to(3, 100);
  gfx_line_to(300, 37);
  // The line spans 297 columns but only 63 rows, so a connected line has exactly one pixel in each
  // column.
  for (int x = 3; x <= 300; ++x) {
    int n = 0;
    for (int y = 0; y < 240; ++y) n += pixel(0, x, y) != 0;
    EXPECT_EQ(n, 1) << "column " << x;
  }
  EXPECT_EQ(pixel(0, 3, 100), 9);
  EXPECT_EQ(pixel(0, 300, 37), 9);
}

// A 3-wide, 2-row bitmap, top row first.
const uint8_t kBitmap[] = {1, 0, 3,
                           4, 5, 0};

TEST_F(GfxDraw, BitmapsHangAboveTheCursorAndReadRectReadsTheSameArea) {
  // The cursor marks the lower left corner, so two rows at y = 20 fill rows 19 and 20.
  gfx_move_to(10, 20);
  gfx_show_bitmap(kBitmap, 3, 2);
  const uint8_t top[] = {1, 0, 3}, bottom[] = {4, 5, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(pixel(0, 10 + i, 19), top[i]);
    EXPECT_EQ(pixel(0, 10 + i, 20), bottom[i]);
  }
  EXPECT_EQ(lit_pixels(0), 4);
  uint8_t back[6] = {};
  gfx_read_rect(back, 3, 2);
  EXPECT_EQ(std::vector<uint8_t>(back, back + 6), std::vector<uint8_t>(kBitmap, kBitmap + 6));

  // Half off the page: what is off reads 0.
  gfx_move_to(318, 0);
  // The top row falls on y = -1 and the third column on x = 320, which leaves only 4 and 5 on the
  // page. The buffer still holds the earlier result, so the zeros have to be written.
  gfx_show_bitmap(kBitmap, 3, 2);
  gfx_read_rect(back, 3, 2);
  const uint8_t expected[] = {0, 0, 0, 4, 5, 0};
  EXPECT_EQ(std::vector<uint8_t>(back, back + 6), std::vector<uint8_t>(expected, expected + 6));
}

TEST_F(GfxDraw, TransparentAndClippedShowsSkipColourZero) {
  gfx_set_colour(7);
  // A background of 7 tells a skipped zero from one that was drawn.
  gfx_fill_rect(0, 319, 0, 239);
  gfx_move_to(10, 20);
  gfx_show_bitmap_transparent(kBitmap, 3, 2);
  EXPECT_EQ(pixel(0, 11, 19), 7);
  EXPECT_EQ(pixel(0, 12, 20), 7);
  EXPECT_EQ(pixel(0, 12, 19), 3);

  // Clipped to the single column 12 and row 20: only (12, 20) could change,
  // and its bitmap value is 0.
  gfx_set_clip(12, 12, 20, 20);
  gfx_move_to(10, 20);
  // The only 0 belongs to column 12 of row 20.
  uint8_t ones[6] = {8, 8, 8, 8, 8, 0};
  gfx_show_bitmap_clipped(ones, 3, 2);
  EXPECT_EQ(pixel(0, 12, 20), 7);
  gfx_set_clip(11, 12, 19, 20);
  gfx_show_bitmap_clipped(ones, 3, 2);
  EXPECT_EQ(pixel(0, 10, 20), 4);   // outside the clip: kept
  EXPECT_EQ(pixel(0, 11, 19), 8);
  EXPECT_EQ(pixel(0, 12, 19), 8);
  EXPECT_EQ(pixel(0, 11, 20), 8);
  EXPECT_EQ(pixel(0, 12, 20), 7);   // value 0: kept

  // Far-out cursors are safe.
  gfx_set_clip(INT_MIN, INT_MAX, INT_MIN, INT_MAX);
  // From here the bitmap would reach column INT_MAX + 2 and row INT_MIN - 1, neither of which fits
  // in an int. Nothing is compared; the calls only have to return.
  gfx_move_to(INT_MAX, INT_MIN);
  gfx_show_bitmap_clipped(ones, 3, 2);
  gfx_show_bitmap(ones, 3, 2);
  gfx_move_to(INT_MIN, INT_MAX);
  gfx_show_bitmap(ones, 3, 2);
}

TEST_F(GfxDraw, MapsSetTheirBitsInTheCurrentColour) {
  const uint8_t bits[] = {0xA0, 0x01};   // one row of 16: pixels 0, 2 and 15
  gfx_move_to(100, 50);
  // The width is given in bytes, and the highest bit is the leftmost pixel, so 0xA0 sets pixels 0
  // and 2.
  gfx_show_map(bits, 2, 1);
  EXPECT_EQ(pixel(0, 100, 50), 9);
  EXPECT_EQ(pixel(0, 102, 50), 9);
  EXPECT_EQ(pixel(0, 115, 50), 9);
  EXPECT_EQ(lit_pixels(0), 3);
}

// Fills page 1 with a pattern, copies a rectangle by an offset on the same
// page and checks every pixel against the copy made from a snapshot.
void check_overlapping_copy(int dx, int dy) {
  gfx_set_video_mode(22);
  auto& page = video_state().pages[1];
  // With i * 7 alone, the pattern would move by 2240, or 192 modulo 256, per row and repeat every
  // fourth row. The 13 added per row prevents that, so a copy from the wrong row shows.
  for (size_t i = 0; i < page.size(); ++i) page[i] = static_cast<uint8_t>(i * 7 + i / 320 * 13);
  const std::vector<uint8_t> before = page;
  const int xmin = 50, xmax = 120, ymin = 60, ymax = 110;
  // The target is given by its lower left corner, hence ymax + dy and not ymin + dy.
  gfx_copy_rect(xmin, xmax, ymin, ymax, xmin + dx, ymax + dy, 1, 1);
  for (int y = 0; y < 240; ++y) {
    for (int x = 0; x < 320; ++x) {
      int sx = x - dx, sy = y - dy;
      bool inside = sx >= xmin && sx <= xmax && sy >= ymin && sy <= ymax;
      // For an offset of 3,2, pixel (53, 62) must hold what (50, 60) held before the copy, even if
      // that was overwritten meanwhile.
      uint8_t want = inside ? before[sy * 320 + sx] : before[y * 320 + x];
      ASSERT_EQ(pixel(1, x, y), want) << "offset " << dx << "," << dy << " at " << x << "," << y;
    }
  }
}

TEST_F(GfxDraw, CopiesOnOnePageSurviveOverlapInEveryDirection) {
  // The rectangle is 71 by 51 pixels, larger than any of these offsets, so source and target
  // overlap each time. The differing signs rule out a single fixed copying order.
  const int offsets[][2] = {{3, 2}, {-3, -2}, {5, -7}, {-5, 7}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  for (const auto& o : offsets) check_overlapping_copy(o[0], o[1]);
}

TEST_F(GfxDraw, CopiesBetweenPagesUseTheLowerLeftCornerAndStayOnThePages) {
  gfx_set_page(2);
  gfx_move_to(0, 1);
  gfx_show_bitmap(kBitmap, 3, 2);
  gfx_copy_rect(0, 2, 0, 1, 100, 200, 2, 0);   // to rows 199-200
  EXPECT_EQ(pixel(0, 100, 199), 1);
  EXPECT_EQ(pixel(0, 102, 199), 3);
  EXPECT_EQ(pixel(0, 101, 200), 5);
  EXPECT_EQ(lit_pixels(0), 4);

  // Page 3 has 99 rows: a copy over its end is cut, and rectangles far off
  // both pages copy nothing.
  gfx_copy_rect(0, 319, 0, 239, 0, 239, 0, 3);
  // Rows keep their numbers in this copy, and the lit pixels are in rows 199 and 200, below the 99
  // rows of page 3.
  EXPECT_EQ(lit_pixels(3), 0);
  // Here row 239 goes to row 98, a shift of 141, so the lit rows arrive at 58 and 59.
  gfx_copy_rect(0, 319, 150, 239, 0, 98, 0, 3);
  EXPECT_EQ(lit_pixels(3), 4);
  gfx_copy_rect(INT_MIN, INT_MAX, INT_MIN, INT_MAX, INT_MIN, INT_MAX, 0, 1);
  gfx_copy_rect(-10, 10, -10, 10, 315, 5, 0, 9);
}

TEST_F(GfxDraw, ExclusiveOrAppliesToPointsLinesAndFills) {
  gfx_set_colour(0x55);
  // The background is filled before exclusive-or is switched on, so it is plain 0x55, and drawing
  // with 0x0F turns it into 0x5A.
  gfx_fill_rect(0, 319, 0, 239);
  gfx_set_write_mode(3);
  gfx_set_colour(0x0F);
  gfx_point(1, 1);
  gfx_move_to(10, 5);
  gfx_line_to(20, 5);
  gfx_fill_rect(30, 40, 30, 40);
  EXPECT_EQ(pixel(0, 1, 1), 0x55 ^ 0x0F);
  EXPECT_EQ(pixel(0, 10, 5), 0x55 ^ 0x0F);
  EXPECT_EQ(pixel(0, 20, 5), 0x55 ^ 0x0F);
  EXPECT_EQ(pixel(0, 35, 35), 0x55 ^ 0x0F);
  EXPECT_EQ(pixel(0, 41, 35), 0x55);
  // Drawing everything again puts the page back.
  gfx_point(1, 1);
  gfx_move_to(10, 5);
  gfx_line_to(20, 5);
  gfx_fill_rect(30, 40, 30, 40);
  // Exclusive-or undoes itself only if each shape touches a pixel once per drawing, so this also
  // catches pixels drawn twice.
  for (uint8_t p : video_state().pages[0]) ASSERT_EQ(p, 0x55);
}

TEST_F(GfxDraw, SixteenColourModeKeepsFourBits) {
  gfx_set_video_mode(18);
  // Only the low four bits count: 0x1C becomes 0x0C. After that, 0xF3 acts as 3, and 0x0C ^ 0x03
  // is 0x0F.
  gfx_set_colour(0x1C);
  gfx_point(0, 0);
  EXPECT_EQ(pixel(0, 0, 0), 0x0C);
  gfx_set_write_mode(3);
  gfx_set_colour(0xF3);
  gfx_point(0, 0);
  EXPECT_EQ(pixel(0, 0, 0), 0x0F);
}

TEST_F(GfxDraw, FillsIgnoreTheClipButNeverLeaveThePage) {
  gfx_set_clip(0, 0, 0, 0);
  // Limits are inclusive and cut to the page: 310 to 400 leaves 10 columns, and 90 to 200 leaves
  // rows 90 to 98, which is 9. A right limit below the left one draws nothing.
  struct { int xmin, xmax, ymin, ymax, lit; } cases[] = {
      {INT_MIN, INT_MAX, INT_MIN, INT_MAX, 320 * 99},
      {-1000, 1000, -1000, 1000, 320 * 99},
      {310, 400, 90, 200, 10 * 9},
      {5, 4, 0, 10, 0},                     // empty
      {-50, -1, 0, 98, 0},                  // left of the page
      {0, 319, 99, 500, 0},                 // below the page
  };
  for (const auto& c : cases) {
    gfx_set_video_mode(22);
    gfx_set_colour(4);
    gfx_set_page(3);
    gfx_fill_rect(c.xmin, c.xmax, c.ymin, c.ymax);
    EXPECT_EQ(lit_pixels(3), c.lit) << c.xmin << ".." << c.xmax << ", " << c.ymin << ".." << c.ymax;
    EXPECT_EQ(lit_pixels(2), 0);
  }
}

TEST_F(GfxDraw, PageZeroWritesAreCounted) {
  // The count must rise when page 0 is drawn on or is the target of a copy, and stay the same for
  // other pages. How far it rises is left open.
  uint64_t serial = video_state().page0_serial;
  gfx_set_page(1);
  gfx_fill_rect(0, 10, 0, 10);
  EXPECT_EQ(video_state().page0_serial, serial);
  gfx_copy_rect(0, 10, 0, 10, 0, 10, 1, 0);
  EXPECT_GT(video_state().page0_serial, serial);
  serial = video_state().page0_serial;
  gfx_set_page(0);
  gfx_point(5, 5);
  EXPECT_GT(video_state().page0_serial, serial);
}

TEST(GfxImageSize, IsAByteAPixel) {
  EXPECT_EQ(gfx_image_size(16, 8), 128u);
  EXPECT_EQ(gfx_image_size(320, 240), 76800u);
  EXPECT_EQ(gfx_image_size(0, 8), 0u);
  // A negative width gives 0 and not the huge number it would become as an unsigned value.
  EXPECT_EQ(gfx_image_size(-3, 8), 0u);
}

}  // namespace
