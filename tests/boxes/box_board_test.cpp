// The level file and the board: a record read back and turned into floor
// and wall strips, targets, boxes and the mover; what counts as placed; the
// painting order; a missing file's report and a record past the file's end.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "support/expect_assertion.h"
#include "wobran_screen.h"

namespace {

// A full-width plan: row 0 is the example row, the mover stands below it.
const Plan EXAMPLE = {"###       $ --------", "@-------------------"};

class BoardTest : public WobranScreenTest {};

// (column, cells) of the strips of a type on a board row, left to right.
std::vector<std::pair<int, int>> strips(const std::vector<CGameObj*>& pieces, int row) {
  std::vector<std::pair<int, int>> found;
  for (const CGameObj* p : pieces)
    if (p->m_geom.m_row == row * cell_h) found.emplace_back(p->m_geom.m_column / cell_w, p->m_geom.m_width / cell_w);
  std::sort(found.begin(), found.end());
  return found;
}

TEST_F(BoardTest, TheExampleRowGivesThreeWallCellsAndFloorStripsOfFiveTwoAndTwo) {
  Plan plan = EXAMPLE;
  plan.resize(BOARD_ROWS, std::string(BOARD_COLUMNS, '-'));
  use_levels({plan});
  start();
  using Strips = std::vector<std::pair<int, int>>;
  EXPECT_EQ(strips(pieces(TYPE_WALL), 0), (Strips{{0, 1}, {1, 1}, {2, 1}}));
  EXPECT_EQ(strips(pieces(TYPE_FLOOR), 0), (Strips{{3, 5}, {8, 2}, {10, 2}}));
  // The box stands on the strip that begins at its cell; under it the board
  // now holds floor, like under the mover's start.
  ASSERT_EQ(pieces(TYPE_CRATE).size(), 1u);
  EXPECT_EQ(pieces(TYPE_CRATE)[0]->m_geom.m_column, 10 * cell_w);
  EXPECT_EQ(board_cell(0, 10), CELL_FLOOR);
  EXPECT_EQ(board_cell(1, 0), CELL_FLOOR);
  EXPECT_EQ(mover_cell(), std::make_pair(1, 0));
  // Every wall blocks, no floor does.
  for (const CGameObj* w : pieces(TYPE_WALL)) EXPECT_TRUE(w->get_prop1());
  for (const CGameObj* f : pieces(TYPE_FLOOR)) EXPECT_FALSE(f->get_prop1());
}

TEST_F(BoardTest, ABoxOnItsTargetAtTheStartCountsAsPlaced) {
  use_levels({{"######", "#@*.$#", "######"}});
  start();
  EXPECT_EQ(target_count, 2);
  EXPECT_EQ(boxes_on_target, 1);
  ASSERT_EQ(pieces(TYPE_TARGET).size(), 2u);
  EXPECT_EQ(current_level, 0);   // not solved: one box is still off
}

TEST(BoardOrder, FloorsAndTargetsLieBehindAndEachGroupIsPaintedTopDownLeftToRight) {
  // Larger keys are painted first.
  const std::tuple<int16_t, int16_t, int16_t> back_last{TYPE_TARGET, 15 * cell_h, 19 * cell_w};
  const std::tuple<int16_t, int16_t, int16_t> front_first{TYPE_WALL, 0, 0};
  EXPECT_GT(board_sortkey(std::get<0>(back_last), std::get<1>(back_last), std::get<2>(back_last)),
            board_sortkey(std::get<0>(front_first), std::get<1>(front_first), std::get<2>(front_first)));
  for (int16_t type : {TYPE_FLOOR, TYPE_MOVER}) {
    SCOPED_TRACE(type);
    EXPECT_GT(board_sortkey(type, 0, 19 * cell_w), board_sortkey(type, 1 * cell_h, 0));   // row before row
    EXPECT_GT(board_sortkey(type, 4, 4), board_sortkey(type, 4, 8));                      // left before right
    // Within a cell the units do not matter: a moving piece keeps its key.
    EXPECT_EQ(board_sortkey(type, 4, 4), board_sortkey(type, 5, 7));
  }
}

TEST_F(BoardTest, ARecordPastTheEndOfTheFileReadsAsNothing) {
  use_levels({{"###", "#@#", "###"}});
  uint8_t record[LEVEL_RECORD_SIZE];
  std::fill(std::begin(record), std::end(record), uint8_t{7});
  EXPECT_EQ(read_level(LEVEL_FILE, 0, record), 0);
  EXPECT_EQ(std::count(std::begin(record), std::end(record), CELL_WALL), 8);
  EXPECT_EQ(read_level(LEVEL_FILE, 1, record), 0);
  EXPECT_EQ(std::count(std::begin(record), std::end(record), 0), LEVEL_RECORD_SIZE);
  EXPECT_EQ(level_file_count(LEVEL_FILE), 1);
}

TEST_F(BoardTest, ALevelWithoutTargetsNeverCountsAsSolved) {
  // Level 1 lies past the file's end; starting it shows an empty board and
  // must not run through the levels one a tick.
  use_levels({{"####", "#@$.#", "####"}});
  start();
  selected_level = 1;
  key('S');
  turns(20);
  EXPECT_EQ(current_level, 1);
  EXPECT_EQ(target_count, 0);
}

TEST(LevelFile, AMissingFileIsReported) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_ASSERTION(
      {
        uint8_t record[LEVEL_RECORD_SIZE];
        read_level("C:\\GEEN.LVL", 0, record);
      },
      "Bestand C:\\\\GEEN\\.LVL niet gevonden!");
}

}  // namespace
