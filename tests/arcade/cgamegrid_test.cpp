/*
 * Checks the grid of bytes a game keeps for its cells, and the grid class that turns cells into
 * screen pixels. The byte grid is tested for its bounds and for loading a map file, whose header
 * must match the grid's size before any cell is changed. The drawing test fills one cell through a
 * sample grid's own conversions and reads the pixels back.
 */
#include "arcade/cgamegrid.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "arcade/anim.h"
#include "foundation/errors.h"
#include "platform/gfx.h"
#include "support/screen_harness.h"

namespace {

// A map file starts with the row and column counts, 16 bits each with the low byte first, followed
// by the cells: 3 by 4 starts 03 00 04 00.
std::string map_bytes(int16_t rows, int16_t columns, const std::string& body) {
  std::string bytes;
  for (int16_t v : {rows, columns}) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>((v >> 8) & 0xFF);
  }
  return bytes + body;
}

// The conversions of a game with cells of 3 by 2.8 pixels.
class SampleGrid : public CGameGrid {
 public:
  SampleGrid() : CGameGrid(44, 100) {}
  int16_t col_to_screen(const GPOINT* cell) override { return static_cast<int16_t>(3 * cell->column + 10); }
  int16_t row_to_screen(const GPOINT* cell) override { return static_cast<int16_t>(28 * cell->row / 10 + 45); }
};

class ByteGridTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(grid_.create(3, 4), UL_OKAY); }
  HeadlessPlatform platform_;
  CByteGrid grid_;
};

TEST_F(ByteGridTest, CellsOutsideTheGridAreRefused) {
  EXPECT_EQ(grid_.size(), 12);
  EXPECT_EQ(grid_.set(2, 3, 9), UL_OKAY);
  EXPECT_EQ(grid_.get(2, 3), 9);
  struct Case {
    int16_t row, column;
  };
  for (const Case& c : {Case{-1, 0}, Case{0, -1}, Case{3, 0}, Case{0, 4}}) {
    EXPECT_EQ(grid_.set(c.row, c.column, 1), UL_INVALIDARG) << c.row << "," << c.column;
    // A refused read gives 0, just like an empty cell, so only set tells the two apart.
    EXPECT_EQ(grid_.get(c.row, c.column), 0) << c.row << "," << c.column;
  }
  grid_.destroy();
  EXPECT_FALSE(grid_.valid());
  EXPECT_EQ(grid_.set(0, 0, 1), UL_INVALIDARG);
  EXPECT_EQ(grid_.load("C:\\ANY.MAP"), UL_NOTAVAIL);
}

TEST_F(ByteGridTest, LoadingTheMapFile) {
  struct Case {
    const char* what;
    std::string bytes;   // empty: no file at all
    int16_t result;
    const char* cells;   // the twelve bytes afterwards, as digits
  };
  const Case cases[] = {
      {"whole map", map_bytes(3, 4, "123456789012"), UL_OKAY, "123456789012"},
      {"short body keeps the rest", map_bytes(3, 4, "12345"), UL_OKAY, "12345xxxxxxx"},
      {"rows and columns swapped", map_bytes(4, 3, "123456789012"), UL_FERROR, "xxxxxxxxxxxx"},
      {"wrong column count", map_bytes(3, 5, "123456789012"), UL_FERROR, "xxxxxxxxxxxx"},
      {"header cut short", std::string("\x03\x00\x04", 3), UL_FERROR, "xxxxxxxxxxxx"},
      {"missing file", "", UL_NOTFOUND, "xxxxxxxxxxxx"},
  };
  for (const Case& c : cases) {
    // Refilled for every case, so an x afterwards marks a cell the load did not touch.
    for (int16_t i = 0; i < 12; ++i) grid_.set(i / 4, i % 4, 'x');
    if (!c.bytes.empty()) platform_.drives().write("C/GRID.MAP", c.bytes);
    EXPECT_EQ(grid_.load(c.bytes.empty() ? "C:\\NONE.MAP" : "C:\\GRID.MAP"), c.result) << c.what;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(grid_.data()), 12), c.cells) << c.what;
  }
  EXPECT_EQ(grid_.load(nullptr), UL_NOTAVAIL);
}

TEST(GameGridTest, FillRectCoversTheCellsOnTheVisiblePage) {
  HeadlessPlatform platform;
  gfx_set_video_mode(22);
  CDirtyGrid dirty;   // mode 22 geometry: the area starts at screen row 20
  auto grid = std::make_unique<SampleGrid>();
  EXPECT_TRUE(grid->valid());
  // Selects the other page first, to show that the fill switches to page 0 and stays there.
  gfx_set_page(1);
  grid->fill_rect(CArea(2, 3, 2, 3), 9);
  EXPECT_EQ(gfx_get_page(), 0);
  for (int y = 68; y <= 75; ++y) {
    for (int x = 17; x <= 24; ++x) {
      // The fill runs up to and including the corner of the next cell. Column 3 gives x 19 and
      // column 4 gives 22; rows 2 and 3 give 50 and 53, plus 20 for the area's top. The loops look
      // two pixels further on each side.
      const bool inside = x >= 19 && x <= 22 && y >= 70 && y <= 73;
      EXPECT_EQ(gfx_get_pixel(x, y), inside ? 9 : 0) << x << "," << y;
    }
  }
  // Destroyed through the base: the game's grid class goes as a whole.
  std::unique_ptr<CGameGrid> base = std::move(grid);
  EXPECT_EQ(base->bytes().create(44, 100), UL_OKAY);
  EXPECT_EQ(base->bytes().size(), 4400);
}

}  // namespace
