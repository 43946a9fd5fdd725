// The mover on a small board: steps, pushes and what blocks them, the
// one-push undo and when it is gone, both keyboard paths, and whole-cell
// steps with the speed-maximising option.
#include <gtest/gtest.h>

#include "screen/gamelib.h"
#include "wobran_screen.h"

namespace {

// Two boxes and two targets, so a single push never solves the level.
const Plan ROOM = {
    "#######",
    "#@$.  #",
    "#  $ .#",
    "#######",
};
// The plan stands in the middle of the board: its (0, 0) is this cell.
constexpr int TOP = (BOARD_ROWS - 4) / 2, LEFT = (BOARD_COLUMNS - 7) / 2;

class MoverTest : public WobranScreenTest {
 protected:
  void SetUp() override {
    WobranScreenTest::SetUp();
    use_levels({ROOM});
  }
  // Cell of a piece, relative to the plan.
  static std::pair<int, int> cell(const CGameObj* p) {
    return {p->m_geom.m_row / cell_h - TOP, p->m_geom.m_column / cell_w - LEFT};
  }
  std::pair<int, int> at() const { return cell(mover()); }
  // The box that started at plan cell (row, column).
  CGameObj* box(int row) const {
    for (CGameObj* b : pieces(TYPE_CRATE))
      if (cell(b).first == row) return b;
    return nullptr;
  }
  static bool on_grid(const CGameObj* p) { return p->m_geom.m_row % cell_h == 0 && p->m_geom.m_column % cell_w == 0; }
};

TEST_F(MoverTest, APushCanBeTakenBackOnceAndTheCaptionOffersIt) {
  start();
  key(KEY_RIGHT);
  EXPECT_EQ(at(), std::make_pair(1, 2));
  EXPECT_EQ(cell(box(1)), std::make_pair(1, 3));
  EXPECT_EQ(boxes_on_target, 1);
  ASSERT_TRUE(start_button());
  EXPECT_FALSE(start_button()->m_hidden);
  EXPECT_STREQ(start_button()->m_caption.text, "oePs!");

  key('p');
  EXPECT_EQ(at(), std::make_pair(1, 1));
  EXPECT_EQ(cell(box(1)), std::make_pair(1, 2));
  EXPECT_EQ(boxes_on_target, 0);
  EXPECT_TRUE(start_button()->m_hidden);

  key('P');   // nothing left to undo
  EXPECT_EQ(at(), std::make_pair(1, 1));
  EXPECT_EQ(cell(box(1)), std::make_pair(1, 2));
  EXPECT_EQ(boxes_on_target, 0);
}

TEST_F(MoverTest, APlainStepAfterAPushEndsTheUndo) {
  start();
  key(KEY_RIGHT);
  key(KEY_DOWN);
  EXPECT_EQ(at(), std::make_pair(2, 2));
  EXPECT_FALSE(undo_available());
  EXPECT_TRUE(start_button()->m_hidden);
  key('P');
  EXPECT_EQ(at(), std::make_pair(2, 2));
  EXPECT_EQ(cell(box(1)), std::make_pair(1, 3));
  EXPECT_EQ(boxes_on_target, 1);
}

TEST_F(MoverTest, AnUndoWhileThePushIsStillMovingIsIgnored) {
  start();
  scr().post_key(KEY_RIGHT);
  ASSERT_GE(turns_until([] { return box_busy != 0; }, 50), 0);
  turns(1);
  ASSERT_TRUE(box_busy);
  scr().post_key('P');
  settle();
  // The push ended whole; nobody stands between two cells.
  EXPECT_TRUE(on_grid(mover()));
  EXPECT_TRUE(on_grid(box(1)));
  EXPECT_EQ(at(), std::make_pair(1, 2));
  EXPECT_EQ(cell(box(1)), std::make_pair(1, 3));
  EXPECT_EQ(boxes_on_target, 1);
  // The push can still be taken back once it has ended.
  key('P');
  EXPECT_EQ(at(), std::make_pair(1, 1));
  EXPECT_TRUE(on_grid(box(1)));
  EXPECT_EQ(boxes_on_target, 0);
}

TEST_F(MoverTest, StartingAgainDuringAPushLeavesNothingBusy) {
  start();
  scr().post_key(KEY_RIGHT);
  ASSERT_GE(turns_until([] { return box_busy != 0; }, 50), 0);
  key('O');
  EXPECT_FALSE(box_busy);
  EXPECT_FALSE(mover_busy);
  EXPECT_EQ(at(), std::make_pair(1, 1));
  EXPECT_EQ(boxes_on_target, 0);
  // The level still counts as solved once both boxes stand on targets.
  for (int16_t k : {KEY_RIGHT, KEY_DOWN, KEY_RIGHT, KEY_RIGHT}) key(k);
  EXPECT_EQ(current_level, 1);
}

TEST_F(MoverTest, WallsEdgesAndTwoBoxesInARowBlockAndTheRequestStays) {
  use_levels({{"#######", "#@$$. #", "#######"}});
  start();
  key(KEY_RIGHT);   // two boxes in a row
  EXPECT_EQ(at(), std::make_pair(1, 1));
  EXPECT_EQ(mover()->m_movex, cell_w);   // still asked for, tried on every tick
  turns(20);
  EXPECT_EQ(at(), std::make_pair(1, 1));
  key(KEY_UP);      // a wall
  EXPECT_EQ(at(), std::make_pair(1, 1));
  EXPECT_EQ(mover()->m_movey, -cell_h);
  EXPECT_EQ(mover()->m_movex, 0);
}

TEST_F(MoverTest, TheKeyboardInterruptsArrowsAndUndoKeyWorkFromTheKeyDownTable) {
  start();
  notice({SCAN_RIGHT});
  EXPECT_EQ(at(), std::make_pair(1, 2));
  EXPECT_EQ(boxes_on_target, 1);
  notice({SCAN_P});
  EXPECT_EQ(at(), std::make_pair(1, 1));
  EXPECT_EQ(boxes_on_target, 0);
  notice({SCAN_GREYDN});
  EXPECT_EQ(at(), std::make_pair(2, 1));
}

TEST_F(MoverTest, TheFigureAnimatesOnlyWhileItStepsAndNeverWithSlowPc) {
  for (const bool slow : {false, true}) {
    SCOPED_TRACE(slow ? "SLOWPC" : "no SLOWPC");
    if (slow) setenv("SLOWPC", "1", 1);
    else unsetenv("SLOWPC");
    reset_box_globals();
    start();
    EXPECT_FALSE(mover()->get_animating());
    scr().post_key(KEY_DOWN);
    ASSERT_GE(turns_until([] { return mover_busy != 0; }, 50), 0);
    EXPECT_EQ(mover()->get_animating(), !slow);
    settle();
    EXPECT_FALSE(mover()->get_animating());
    drop_screen();
    make_screen();
    scr().set_resourcefilepath("WOBRAN.FGI");
    scr().set_defaultfont("WOBRAN.FGF");
  }
  unsetenv("SLOWPC");
}

TEST_F(MoverTest, AJoystickDirectionWalksOnUntilTheStickIsCentred) {
  start();
  const int16_t pos[2] = {0, 0};
  scr().post_message(MSG_JOYSTICK, KEY_DOWN, 0, 1, pos, nullptr, 0);
  settle();
  turns(20);
  EXPECT_EQ(at(), std::make_pair(2, 1));   // held down: on until the wall
  scr().post_message(MSG_JOYSTICK, KEY_RIGHT, 0, 1, pos, nullptr, 0);
  settle();
  scr().post_message(MSG_JOYSTICK, 0, 0, 1, pos, nullptr, 0);
  settle();
  const std::pair<int, int> stopped = at();
  EXPECT_GT(stopped.second, 1);
  turns(40);
  EXPECT_EQ(at(), stopped);
  EXPECT_EQ(joystick_key, 0);
}

TEST_F(MoverTest, WithTheSpeedOptionEveryStepTakesOneTickOfAWholeCell) {
  gamelib_opt_lowspeed = 1;
  start();
  scr().post_key(KEY_DOWN);
  for (int turn = 0; turn < 20; ++turn) {
    turns(1);
    EXPECT_TRUE(on_grid(mover()));
  }
  EXPECT_EQ(at(), std::make_pair(2, 1));
  key(KEY_RIGHT);
  scr().post_key(KEY_RIGHT);   // pushes the box of row 2
  for (int turn = 0; turn < 20; ++turn) {
    turns(1);
    EXPECT_TRUE(on_grid(mover()));
    EXPECT_TRUE(on_grid(box(2)));
  }
  EXPECT_EQ(at(), std::make_pair(2, 3));
  EXPECT_EQ(cell(box(2)), std::make_pair(2, 4));
  gamelib_opt_lowspeed = 0;
}

}  // namespace
