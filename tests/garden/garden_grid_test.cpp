// The garden grid's conversions and the helpers on its bytes.
#include "games/garden/garden_grid.h"

#include <gtest/gtest.h>

#include "arcade/anim.h"
#include "games/garden/garden_consts.h"
#include "games/garden/garden_globals.h"

TEST(GardenGrid, CellsToTheAnimationArea) {
  CGardenGrid grid(GARDEN_ROWS, GARDEN_COLUMNS);
  struct Case {
    int16_t row, column, y, x;
  };
  const Case cases[] = {{0, 0, 45, 10}, {22, 50, 106, 160}, {43, 99, 165, 307}, {10, 1, 73, 13}};
  for (const Case& c : cases) {
    const GPOINT cell{c.row, c.column};
    EXPECT_EQ(grid.row_to_screen(&cell), c.y) << c.row;
    EXPECT_EQ(grid.col_to_screen(&cell), c.x) << c.column;
  }
}

TEST(GardenGrid, ScreenToCellsTakesOffTheAreaAndTruncatesTowardZero) {
  CGardenGrid grid(GARDEN_ROWS, GARDEN_COLUMNS);
  // The area's origin is global, so it is kept here and put back at the end; later tests would
  // otherwise inherit 20 and 0.
  const int16_t top = anim_top, left = anim_left;
  anim_top = 20;
  anim_left = 0;
  struct Case {
    int16_t y, x, row, column;
  };
  // y = 126 leaves 126 - 20 - 45 = 61, and 61 / 2.8 is cut to 21, so the pixel of row 22 does not
  // lead back to row 22. x = 8 gives -2 / 3, which is column 0 and not -1.
  const Case cases[] = {{65, 10, 0, 0}, {126, 160, 21, 50}, {60, 8, -1, 0}, {40, 5, -8, -1}, {185, 307, 42, 99}};
  for (const Case& c : cases) {
    const GPOINT p{c.y, c.x};
    EXPECT_EQ(grid.screen_to_row(&p), c.row) << c.y;
    EXPECT_EQ(grid.screen_to_col(&p), c.column) << c.x;
  }
  anim_top = top;
  anim_left = left;
}

TEST(GardenGrid, AreaHelpersClampToTheGrid) {
  CGardenGrid grid(GARDEN_ROWS, GARDEN_COLUMNS);
  ASSERT_EQ(grid.bytes().create(GARDEN_ROWS, GARDEN_COLUMNS), 0);
  EXPECT_TRUE(area_free(&grid, CArea(0, 0, 43, 99)));
  area_fill(&grid, CArea(41, 97, 46, 104), RESERVE_GARDENER);   // beyond the bottom right corner
  EXPECT_EQ(grid.bytes().get(43, 99), RESERVE_GARDENER);
  EXPECT_EQ(grid.bytes().get(41, 97), RESERVE_GARDENER);
  EXPECT_EQ(grid.bytes().get(40, 97), 0);
  EXPECT_FALSE(area_free(&grid, CArea(43, 99, 50, 120)));   // clamped onto the corner cell
  // Ends one row above and one column left of the filled block at (41, 97).
  EXPECT_TRUE(area_free(&grid, CArea(-5, -5, 40, 96)));
  area_clear(&grid, CArea(41, 97, 43, 99));
  EXPECT_TRUE(area_free(&grid, CArea(0, 0, 43, 99)));
  // Each edge is clamped by itself and the order is not restored, so left (99) can end up greater
  // than right (0).
  const CArea r = area_clamped(grid, CArea(-3, 120, 50, -1));
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.left, 99);
  EXPECT_EQ(r.bottom, 43);
  EXPECT_EQ(r.right, 0);
}

TEST(GardenGlobals, WaysAGameEnds) {
  play_again = 0;
  keep_playing();
  EXPECT_EQ(play_again, 1);
  stop_after_game();
  EXPECT_EQ(play_again, 0);
  restart_game();
  EXPECT_EQ(play_again, 1);
  // Cleared so that the 1 below has to come from restart_two_players.
  play_again = 0;
  restart_two_players(nullptr);   // without a screen the toggle is left alone
  EXPECT_EQ(play_again, 1);
  EXPECT_EQ(players_choice, 1);
  restart_one_player(nullptr);
  EXPECT_EQ(players_choice, 0);
}
