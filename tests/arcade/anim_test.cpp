/*
 * Tests the grid of dirty cells by painting patterns on video pages and reading pixels back. The
 * video mode is set before the grid is made, because the grid takes its geometry from it. Tests
 * then mark areas, flush or restore them, and look at the flags and the pixels. Flushing copies
 * dirty parts of page 1 to the visible page 0, moved down by the top margin. The modes differ in
 * where the background is kept: page 2 in mode 22, an image buffer for each cell in mode 23.
 */
#include "arcade/anim.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/errors.h"
#include "foundation/memory.h"
#include "platform/gfx.h"
#include "screen/cimagebuffer.h"
#include "support/expect_assertion.h"
#include "support/screen_harness.h"

namespace {

// A colour for every pixel, so a copy can be told from its source.
int pattern(int x, int y) { return 1 + (x * 7 + y * 3) % 200; }

// A page painted with offset 5 shows at x what the plain pattern has at x + 5, so two paintings
// can be told apart.
void paint_pattern(int page, int width, int height, int offset = 0) {
  gfx_set_page(page);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The pattern runs from 1 to 200, so a pixel that reads 0 was never painted.
      gfx_set_colour(pattern(x + offset, y));
      gfx_point(x, y);
    }
  }
  gfx_set_page(0);
}

// Leaves page 0 active, so a test that checks the active page must do so before it reads a pixel.
int pixel(int page, int x, int y) {
  gfx_set_page(page);
  const int colour = gfx_get_pixel(x, y);
  gfx_set_page(0);
  return colour;
}

class DirtyGridTest : public ::testing::Test {
 protected:
  void use_mode(int mode) {
    gfx_set_video_mode(mode);
    grid_ = std::make_unique<CDirtyGrid>();
  }
  // Looks at all three levels of marking: the rows, the cells and the flag for the whole area.
  bool any_flag_left() const {
    for (int16_t row = 0; row < ANIM_ROWS; ++row) {
      if (grid_->row_dirty(row)) return true;
      for (int16_t column = 0; column < ANIM_COLUMNS; ++column) {
        if (grid_->cell(row, column).m_dirty) return true;
      }
    }
    return grid_->all_dirty();
  }

  HeadlessPlatform platform_;
  std::unique_ptr<CDirtyGrid> grid_;
};

TEST_F(DirtyGridTest, GeometryOfTheTwoModes) {
  struct Case {
    int mode;
    int16_t top, height, bottom, cellheight, bgpage;
  };
  // Twenty rows of cells fill the height: 20 * 8 = 160 lines from 20 to 179, or 20 * 16 = 320
  // lines from 40 to 359. Mode 23 has no background page, hence -1.
  for (const Case& c : {Case{22, 20, 160, 179, 8, 2}, Case{23, 40, 320, 359, 16, -1}}) {
    use_mode(c.mode);
    EXPECT_EQ(anim_top, c.top);
    EXPECT_EQ(anim_left, 0);
    EXPECT_EQ(anim_height, c.height);
    EXPECT_EQ(anim_width, 320);
    EXPECT_EQ(anim_bottom, c.bottom);
    EXPECT_EQ(anim_right, 319);
    EXPECT_EQ(anim_cellheight, c.cellheight);
    EXPECT_EQ(anim_cellwidth, 8);
    EXPECT_EQ(anim_bgpage, c.bgpage);
    EXPECT_EQ(anim_area, CArea(0, 0, c.height - 1, 319));
    // m_area counts from the top of the playfield, m_screenarea from the top of the screen: in
    // mode 22 cell (1, 2) covers screen rows 28 to 35.
    EXPECT_EQ(grid_->cell(19, 39).m_area, CArea(19 * c.cellheight, 312, 20 * c.cellheight - 1, 319));
    EXPECT_EQ(grid_->cell(1, 2).m_screenarea, CArea(c.top + c.cellheight, 16, c.top + 2 * c.cellheight - 1, 23));
    EXPECT_FALSE(any_flag_left());
  }
}

TEST_F(DirtyGridTest, MarkingPullsRectanglesOntoTheCells) {
  struct Case {
    CArea rect;
    int16_t first_row, last_row, first_column, last_column;
  };
  // Corners are divided by the cell size and held inside the grid: 300 / 16 is row 18 and 310 / 8
  // is column 38, while 900 ends at row 19 and column 39.
  const Case cases[] = {
      {CArea(0, 0, 15, 7), 0, 0, 0, 0},         // mode 23: sixteen rows are one cell row
      {CArea(0, 0, 16, 7), 0, 1, 0, 0},
      {CArea(-40, -9, -1, -1), 0, 0, 0, 0},     // above and left: the corner cell
      {CArea(300, 310, 900, 900), 18, 19, 38, 39},
  };
  for (const Case& c : cases) {
    use_mode(23);
    grid_->mark_area(c.rect);
    for (int16_t row = 0; row < ANIM_ROWS; ++row) {
      const bool in_rows = row >= c.first_row && row <= c.last_row;
      EXPECT_EQ(grid_->row_dirty(row), in_rows) << row;
      for (int16_t column = 0; column < ANIM_COLUMNS; ++column) {
        const bool inside = in_rows && column >= c.first_column && column <= c.last_column;
        EXPECT_EQ(grid_->cell(row, column).m_dirty != 0, inside) << row << "," << column;
      }
    }
    EXPECT_TRUE(grid_->touches_dirty(c.rect));
  }
}

TEST_F(DirtyGridTest, FlushCopiesTheRunsOfDirtyCellsOnly) {
  use_mode(22);
  paint_pattern(1, 320, 160);
  grid_->mark_area(CArea(5, 10, 5, 10));
  EXPECT_EQ(grid_->first_dirty(0), 1);
  EXPECT_EQ(grid_->last_dirty(0), 1);
  // Columns 300 / 8 = 37 to 39. The row's span now runs from 1 to 39, though the cells between
  // stay clean.
  grid_->mark_area(CArea(0, 300, 7, 319));
  EXPECT_EQ(grid_->first_dirty(0), 1);
  EXPECT_EQ(grid_->last_dirty(0), 39);
  EXPECT_FALSE(grid_->cell(0, 2).m_dirty);
  EXPECT_FALSE(grid_->cell(0, 36).m_dirty);
  EXPECT_TRUE(grid_->touches_dirty(CArea(0, 0, 0, 8)));
  // Cells 2 to 36 lie inside that span, so the answer must come from the cells and not from the
  // span alone.
  EXPECT_FALSE(grid_->touches_dirty(CArea(0, 16, 100, 295)));

  grid_->flush();
  EXPECT_EQ(gfx_get_page(), 0);
  EXPECT_FALSE(any_flag_left());
  for (int y = 18; y < 30; ++y) {
    for (int x = 0; x < 320; ++x) {
      // Cell 1 is x 8 to 15 and cell 37 starts at 296; playfield rows 0 to 7 are screen rows 20 to
      // 27.
      const bool copied = y >= 20 && y <= 27 && ((x >= 8 && x <= 15) || x >= 296);
      ASSERT_EQ(pixel(0, x, y), copied ? pattern(x, y - 20) : 0) << x << "," << y;
    }
  }
}

TEST_F(DirtyGridTest, AllDirtyFlushesTheWholeAreaAtOnce) {
  use_mode(22);
  paint_pattern(1, 320, 160);
  grid_->set_all_dirty();
  EXPECT_TRUE(grid_->touches_dirty(CArea(100, 100, 100, 100)));
  grid_->flush();
  EXPECT_FALSE(any_flag_left());
  for (int y : {19, 20, 100, 179, 180}) {
    for (int x : {0, 161, 319}) {
      EXPECT_EQ(pixel(0, x, y), y >= 20 && y <= 179 ? pattern(x, y - 20) : 0) << x << "," << y;
    }
  }
}

TEST_F(DirtyGridTest, Mode22CachesTheComposedPageOnPage2) {
  use_mode(22);
  paint_pattern(0, 320, 160, 5);   // composed on page 0, page 1 still black
  gfx_set_page(0);
  // Saves from the active page, here page 0, and not from page 1.
  EXPECT_EQ(grid_->save_background(), UL_OKAY);
  EXPECT_EQ(pixel(2, 17, 33), pattern(22, 33));

  // Clears the flags, so that restore_dirty sees only the mark that follows.
  grid_->flush();
  grid_->mark_area(CArea(40, 0, 47, 7));
  grid_->restore_dirty();
  EXPECT_EQ(gfx_get_page(), 0);
  EXPECT_EQ(pixel(1, 3, 44), pattern(8, 44));   // restored cell (5, 0)
  EXPECT_EQ(pixel(1, 8, 44), 0);                // its neighbour is not dirty
}

TEST_F(DirtyGridTest, Mode23CachesEachCellInAnImageBuffer) {
  use_mode(23);
  paint_pattern(1, 320, 320);
  gfx_set_page(1);
  EXPECT_EQ(grid_->save_background(), UL_OKAY);
  ASSERT_NE(grid_->cell(3, 4).m_buffer, nullptr);
  grid_->flush();
  paint_pattern(1, 320, 320, 1);   // something else drawn over the area
  // 50 / 16 = 3 and 33 / 8 = 4: this one pixel marks cell (3, 4), rows 48 to 63 and x 32 to 39.
  grid_->mark_area(CArea(50, 33, 50, 33));
  grid_->restore_dirty();
  EXPECT_EQ(pixel(1, 33, 50), pattern(33, 50));
  EXPECT_EQ(pixel(1, 32, 63), pattern(32, 63));
  EXPECT_EQ(pixel(1, 40, 50), pattern(41, 50));   // next cell: untouched
  grid_->flush();
  // Playfield row 50 is screen row 90 with the top margin of 40.
  EXPECT_EQ(pixel(0, 33, 90), pattern(33, 50));
}

TEST_F(DirtyGridTest, SavingReportsTheFirstFailure) {
  use_mode(23);
  paint_pattern(1, 320, 320);
  gfx_set_page(1);
  ASSERT_EQ(grid_->save_background(), UL_OKAY);
  // Only cell (0, 0) needs new memory now: it fails, every later save works.
  CDirtyCell& first = grid_->cell(0, 0);
  delete first.m_buffer;
  first.m_buffer = nullptr;
  nq_set_heap_limit(1);
  const int16_t result = grid_->save_background();
  nq_set_heap_limit(0);
  // The saves that succeed later must not overwrite the first cell's error.
  EXPECT_EQ(result, UL_NOMEM);
  EXPECT_TRUE(grid_->cell(19, 39).m_buffer->valid() || grid_->cell(19, 39).m_buffer->data());
}

TEST(DirtyGridModeTest, OtherModesAreAFatalReport) {
  EXPECT_ASSERTION(
      {
        gfx_set_video_mode(18);
        CDirtyGrid grid;
      },
      "Mode 18 not supported \\(yet\\)");
}

}  // namespace
