/*
 * Checks what one turn of the main loop does with mouse, keyboard, queue, tick and paint, and when
 * the mouse cursor is hidden or shown. Input is fed as a script, the loop runs a set number of
 * turns, and the probe's log shows what was delivered in each.
 */
#include <gtest/gtest.h>

#include "foundation/keyboard.h"
#include "screen/cmouse.h"
#include "screen/cscr.h"
#include "support/screen_harness.h"
#include "support/screen_probe.h"

namespace {

class LoopTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    probe = new Probe(&log, "a", CArea(0, 0, 9, 9));
    probe->m_focusable = 0;
    scr().add_object(probe);
    turns(2);   // the first mouse state, the first paint
    log.clear();
  }
  // Counts by walking the list, so the queue is left unchanged.
  size_t queued() const {
    size_t n = 0;
    for (CNode* node = scr().m_msgqueue.head(); node; node = node->next()) ++n;
    return n;
  }
  ProbeLog log;
  Probe* probe = nullptr;
};

TEST_F(LoopTest, OneMouseMessageATurnForTheFirstChange) {
  struct Case {
    const char* script;
    ProbeLog first_turn;
  };
  // The cases depend on their order, as each starts from the position and buttons the previous one
  // left. Going from 1 to 2, for example, releases the left button and presses the right one. The
  // script gives the column first, the log the row.
  const Case cases[] = {
      {"mouse 50 60 1", {"a ldown @60,50"}},          // press and move: no move message
      {"mouse 70 80 2", {"a lup @80,70"}},            // left up and right down: left first
      {"mouse 70 80 0", {"a rup @80,70"}},
      {"mouse 90 95 4", {"a move @95,90"}},           // the middle button makes none
      {"mouse 90 95 0", {}},
  };
  for (const Case& c : cases) {
    feed(c.script, 10);
    turns(1);
    EXPECT_EQ(log_with(log, "@"), c.first_turn) << c.script;
    log.clear();
    turns(2);
    EXPECT_EQ(log_with(log, "@"), ProbeLog{}) << c.script << ": the other changes are absorbed";
  }
}

TEST_F(LoopTest, OneBiosKeyATurnAndPaintOnlyAfterAnEmptyQueue) {
  scr().post_key(1);
  scr().post_key(2);
  feed("type abc");
  std::vector<bool> ticked;
  for (int turn = 0; turn < 6; ++turn) {
    log.clear();
    // Marked dirty every turn, so a missing paint can only mean that the loop skipped painting.
    probe->mark_dirty();
    turns(1);
    ticked.push_back(!log_with(log, "tick").empty());
    EXPECT_EQ(log_with(log, "tick").empty(), log_with(log, "paint").empty());
    if (turn == 0) {
      EXPECT_EQ(queued(), 2u);   // 2 and 'a': the rest waits in the BIOS buffer
    }
  }
  // Five messages, 1, 2, a, b and c, are handled one a turn, so the queue first runs empty in the
  // fifth turn.
  EXPECT_EQ(ticked, (std::vector<bool>{false, false, false, false, true, true}));
  EXPECT_TRUE(kbd_buffer_empty());
}

TEST_F(LoopTest, KeysArriveInOrderThroughTheLoop) {
  feed("type abc");
  turns(4);
  EXPECT_EQ(log_with(log, "key"), (ProbeLog{"a key 97", "a key 98", "a key 99"}));
}

TEST_F(LoopTest, RunAfterQuitEmptiesTheQueueAndPaintsOnce) {
  scr().post_key(1);
  scr().post_key(2);
  probe->mark_dirty();
  scr().quit();
  scr().run();
  // No tick appears: after quit, the loop only finishes the waiting messages and paints.
  EXPECT_EQ(log, (ProbeLog{"a key 1", "a key 2", "a paint"}));
  EXPECT_TRUE(scr().quitting());
}

TEST_F(LoopTest, DrawingPassHidesTheCursorAndShowsItAgain) {
  ASSERT_FALSE(CMouse::hidden());
  scr().begin_draw();
  scr().begin_draw();
  EXPECT_TRUE(CMouse::hidden());
  // One end is enough after two begins, so passes are not counted.
  scr().end_draw();
  EXPECT_FALSE(scr().drawing());
  EXPECT_FALSE(CMouse::hidden());
}

TEST_F(LoopTest, ShowDuringAPassWaitsForTheNextTurn) {
  scr().hide_mouse();
  scr().begin_draw();
  scr().show_mouse();
  // The request is remembered but has no effect during the pass, nor when the pass ends.
  EXPECT_TRUE(CMouse::hidden());
  scr().end_draw();
  EXPECT_TRUE(CMouse::hidden());
  turns(1);
  EXPECT_FALSE(CMouse::hidden());
}

TEST_F(LoopTest, UserInputBlockCountsBothWays) {
  scr().disable_usermsg_level0();
  scr().enable_usermsg_level0();
  EXPECT_EQ(scr().m_disable_usermsg_level0, 0);
}

}  // namespace
