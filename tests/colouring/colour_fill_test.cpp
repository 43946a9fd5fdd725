// The mask-bounded pattern fill on the kit's page: what it paints, where it
// stops (lines, the drawing's edges, corners), the pattern's tiling from the
// drawing's origin, and an outline of thousands of runs.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "games/colouring/colour_fill.h"
#include "platform/gfx.h"
#include "support/screen_harness.h"

namespace {

class FillTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    gfx_set_video_mode(18);
    gfx_set_colour(15);
    gfx_fill_rect(0, 639, DRAWING_TOP, DRAWING_TOP + DRAWING_HEIGHT - 1);
    ASSERT_EQ(outline_.create(DRAWING_HEIGHT, DRAWING_WIDTH), 0);
    ASSERT_EQ(filled_.create(DRAWING_HEIGHT, DRAWING_WIDTH), 0);
    for (uint16_t i = 0; i < PATTERN_SIZE; ++i) pattern_[i] = static_cast<uint8_t>(1 + i % 14);
  }
  // A line pixel, drawn black and set in the outline.
  void line_pixel(int x, int y) {
    outline_.set(static_cast<uint16_t>(y), static_cast<uint16_t>(x), true);
    gfx_set_colour(0);
    gfx_point(x, y + DRAWING_TOP);
  }
  void box_outline(int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x) line_pixel(x, y0), line_pixel(x, y1);
    for (int y = y0; y <= y1; ++y) line_pixel(x0, y), line_pixel(x1, y);
  }
  FillResult fill(int x, int y) {
    filled_.fill(false);
    FillJob job{&outline_, &filled_, pattern_};
    return flood_fill(job, static_cast<int16_t>(x), static_cast<int16_t>(y));
  }
  static int pixel(int x, int y) { return gfx_get_pixel(x, y + DRAWING_TOP); }
  uint8_t expected(int x, int y) const { return pattern_[(y % PATTERN_HEIGHT) * PATTERN_WIDTH + x % PATTERN_WIDTH]; }

  CBitArray outline_, filled_;
  uint8_t pattern_[PATTERN_SIZE];
};

TEST_F(FillTest, OpenAreaTakesThePatternTiledFromTheDrawingsOrigin) {
  // A pattern of mixed rows, and one whose rows are each of one colour
  // (painted as lines).
  FillResult result = fill(5, 5);
  EXPECT_EQ(result.pixels, 640u * 320u);
  for (int y = 0; y < DRAWING_HEIGHT; y += 7)
    for (int x = 0; x < DRAWING_WIDTH; x += 5) ASSERT_EQ(pixel(x, y), expected(x, y)) << x << "," << y;
  for (uint16_t i = 0; i < PATTERN_SIZE; ++i) pattern_[i] = static_cast<uint8_t>(1 + i / PATTERN_WIDTH % 15);
  result = fill(300, 200);
  EXPECT_EQ(result.pixels, 640u * 320u);
  for (int y = 0; y < DRAWING_HEIGHT; y += 3)
    for (int x = 0; x < DRAWING_WIDTH; x += 13) ASSERT_EQ(pixel(x, y), expected(x, y)) << x << "," << y;
  EXPECT_EQ(gfx_get_pixel(3, DRAWING_TOP - 1), 0);   // nothing above the band
  EXPECT_EQ(gfx_get_pixel(3, DRAWING_TOP + DRAWING_HEIGHT), 0);
}

TEST_F(FillTest, StopsAtLinesAndLeavesThemAlone) {
  box_outline(100, 50, 200, 150);
  const FillResult result = fill(150, 100);
  EXPECT_EQ(result.pixels, 99u * 99u);
  EXPECT_EQ(pixel(150, 100), expected(150, 100));
  EXPECT_EQ(pixel(101, 51), expected(101, 51));
  EXPECT_EQ(pixel(100, 100), 0);    // the line
  EXPECT_EQ(pixel(99, 100), 15);    // outside
  EXPECT_EQ(pixel(150, 151), 15);
  // The outside, seeded next to the box, reaches the drawing's edges.
  const FillResult outside = fill(0, 0);
  EXPECT_EQ(outside.pixels, 640u * 320u - 101u * 101u);
  EXPECT_EQ(pixel(639, 319), expected(639, 319));
  EXPECT_EQ(pixel(150, 100), expected(150, 100));   // the inside kept its colour
}

TEST_F(FillTest, AreasTouchingOnlyAtACornerStaySeparate) {
  // A diagonal of line pixels from corner to corner of a square cuts it in two.
  box_outline(10, 10, 60, 60);
  for (int i = 11; i < 60; ++i) line_pixel(i, i);
  const FillResult result = fill(40, 20);   // above the diagonal
  EXPECT_EQ(pixel(40, 20), expected(40, 20));
  EXPECT_EQ(pixel(20, 40), 15);             // below it: untouched
  EXPECT_EQ(result.pixels, 48u * 49u / 2u);
}

TEST_F(FillTest, ASeedOnALineOrOutsideFillsNothing) {
  box_outline(100, 50, 200, 150);
  FillJob job{&outline_, &filled_, pattern_};
  EXPECT_TRUE(fill_blocked(job, 100, 60));
  EXPECT_FALSE(fill_blocked(job, 101, 60));
  EXPECT_EQ(fill(100, 60).pixels, 0u);
  EXPECT_EQ(fill(-1, 60).pixels, 0u);
  EXPECT_EQ(fill(640, 60).pixels, 0u);
  EXPECT_EQ(fill(5, 320).pixels, 0u);
  EXPECT_EQ(pixel(150, 100), 15);
}

TEST_F(FillTest, ACombOfThousandsOfRunsIsFilledWhole) {
  // Every other row has a line pixel in every other column, so each free
  // row meets 320 runs in the next: the fill must keep every one of them.
  for (int y = 1; y < DRAWING_HEIGHT; y += 2)
    for (int x = 0; x < DRAWING_WIDTH; x += 2) line_pixel(x, y);
  const FillResult result = fill(1, 0);
  EXPECT_EQ(result.pixels, 640u * 160u + 320u * 160u);
  for (int y = 0; y < DRAWING_HEIGHT; ++y)
    for (int x = 0; x < DRAWING_WIDTH; ++x) {
      const bool line = y % 2 == 1 && x % 2 == 0;
      ASSERT_EQ(pixel(x, y), line ? 0 : expected(x, y)) << x << "," << y;
    }
}

TEST_F(FillTest, PaintsExactlyTheFourConnectedAreaOnRandomOutlines) {
  // Outlines of random line pixels, from sparse to dense, against a plain
  // breadth-first search of the seed's 4-connected area.
  uint32_t state = 2024;
  auto next = [&state] { return state ^= state << 13, state ^= state >> 17, state ^= state << 5; };
  for (int density : {5, 25, 40}) {
    outline_.fill(false);
    gfx_set_colour(15);
    gfx_fill_rect(0, 639, DRAWING_TOP, DRAWING_TOP + DRAWING_HEIGHT - 1);
    std::vector<bool> line(DRAWING_WIDTH * DRAWING_HEIGHT);
    for (int y = 0; y < DRAWING_HEIGHT; ++y)
      for (int x = 0; x < DRAWING_WIDTH; ++x)
        if (next() % 100 < static_cast<uint32_t>(density) && !(x == 320 && y == 160)) {
          line_pixel(x, y);
          line[y * DRAWING_WIDTH + x] = true;
        }
    std::vector<bool> area(line.size());
    std::vector<int> queue{160 * DRAWING_WIDTH + 320};
    area[queue[0]] = true;
    for (size_t i = 0; i < queue.size(); ++i) {
      const int x = queue[i] % DRAWING_WIDTH, y = queue[i] / DRAWING_WIDTH;
      const int nx[] = {x - 1, x + 1, x, x}, ny[] = {y, y, y - 1, y + 1};
      for (int k = 0; k < 4; ++k) {
        if (!in_drawing(static_cast<int16_t>(nx[k]), static_cast<int16_t>(ny[k]))) continue;
        const int at = ny[k] * DRAWING_WIDTH + nx[k];
        if (line[at] || area[at]) continue;
        area[at] = true;
        queue.push_back(at);
      }
    }
    EXPECT_EQ(fill(320, 160).pixels, queue.size()) << density << "%";
    for (int y = 0; y < DRAWING_HEIGHT; ++y)
      for (int x = 0; x < DRAWING_WIDTH; ++x) {
        const int at = y * DRAWING_WIDTH + x;
        const int want = line[at] ? 0 : area[at] ? expected(x, y) : 15;
        ASSERT_EQ(pixel(x, y), want) << density << "% at " << x << "," << y;
      }
  }
}

}  // namespace
