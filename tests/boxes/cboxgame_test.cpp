// The game object on the shipped levels: the "Nivo" toggle and its wrap,
// bonus and time limit, the score after a solve, the level choice and the
// "Start nivo" button, keys the game keeps from a focused toggle, the quit
// question and the end of the game.
#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "screen/csound.h"
#include "screen/gamelib.h"
#include "wobran_screen.h"

namespace {

class BoxGameTest : public WobranScreenTest {
 protected:
  // Chooses a level with '+' and starts it with 'S'.
  void go_to_level(int16_t level) {
    for (int16_t i = 0; i < level; ++i) scr().post_key('+');
    turns(level + 2);
    key('S');
  }
};

TEST_F(BoxGameTest, TheToggleOffersEightySixLevelsAndWrapsBothWays) {
  start();
  CScrToggleButton* t = toggle();
  ASSERT_TRUE(t);
  EXPECT_EQ(t->m_nrchoices, LEVELS_OFFERED);
  EXPECT_STREQ(t->choice_text(0), "Nivo  1");
  EXPECT_STREQ(t->choice_text(8), "Nivo  9");
  EXPECT_STREQ(t->choice_text(9), "Nivo 10");
  EXPECT_STREQ(t->choice_text(85), "Nivo 86");
  EXPECT_FALSE(start_button() && !start_button()->m_hidden);   // hidden at the start
  for (const char* name : {END_BUTTON, AGAIN_BUTTON}) {
    ASSERT_TRUE(scr().find_button(name, 0)) << name;
    EXPECT_FALSE(scr().find_button(name, 0)->m_hidden) << name;
  }
  EXPECT_FALSE(t->m_hidden);

  key('-');
  EXPECT_EQ(selected_level, 85);
  EXPECT_EQ(*t->m_toggle, 85);
  EXPECT_FALSE(start_button()->m_hidden);
  EXPECT_STREQ(start_button()->m_caption.text, "Start nivo");
  key('+');
  EXPECT_EQ(selected_level, 0);
  EXPECT_TRUE(start_button()->m_hidden);
  key('+');
  EXPECT_EQ(selected_level, 1);
  EXPECT_EQ(current_level, 0);
}

TEST_F(BoxGameTest, AFocusedToggleDoesNotStepASecondTimeOnTheGamesKeys) {
  start();
  toggle()->set_focus(true);
  key('+');
  EXPECT_EQ(selected_level, 1);
  key(KEY_UP);   // the figure moves (a wall above) and the choice goes back
  EXPECT_EQ(selected_level, 0);
  notice({SCAN_PLUS});
  EXPECT_EQ(selected_level, 1);
  EXPECT_EQ(*toggle()->m_toggle, 1);
}

TEST_F(BoxGameTest, BonusAndTimeLimitGrowWithTheLevel) {
  start();
  EXPECT_EQ(game()->m_bonus, 250);
  EXPECT_EQ(game()->m_timelimit, 600);
  go_to_level(85);
  EXPECT_EQ(current_level, 85);
  EXPECT_EQ(game()->m_bonus, 16000);
  EXPECT_EQ(game()->m_timelimit, 1875);
  EXPECT_TRUE(start_button()->m_hidden);
}

TEST_F(BoxGameTest, SolvingTheFirstLevelInAHundredSecondsScoresSevenHundredFifty) {
  start();
  pass_seconds(100);
  key(KEY_RIGHT);   // the first level is one push
  EXPECT_EQ(game()->m_score, 750);
  EXPECT_STREQ(game()->m_scoredata.get_text(0), "   750");
  EXPECT_EQ(current_level, 1);
  EXPECT_EQ(selected_level, 1);
  EXPECT_EQ(game()->m_bonus, 250);   // the next level's bonus, not yet paid
}

TEST_F(BoxGameTest, AfterTheTimeLimitOnlyTheBonusCountsAndStartingAgainKeepsTheScore) {
  start();
  pass_seconds(601);
  key(KEY_RIGHT);
  EXPECT_EQ(game()->m_score, 250);
  pass_seconds(5);
  key('O');
  EXPECT_EQ(current_level, 1);
  EXPECT_EQ(game()->m_score, 250);
  EXPECT_EQ(game()->m_bonus, 250);
  EXPECT_EQ(game()->elapsed_seconds(), 0);
}

TEST_F(BoxGameTest, ASolveWithAnotherLevelChosenStartsThatLevel) {
  start();
  key('+');
  key('+');
  key('+');
  // The mouse steers without taking back the choice: held right of the
  // figure, it walks and pushes the box onto the target.
  const int16_t pos[2] = {static_cast<int16_t>(mover()->m_geom.m_row * unit_h + 40),
                          static_cast<int16_t>(mover()->m_geom.m_column * unit_w + 100)};
  scr().post_message(MSG_LBUTTONDOWN, 0, 1, 0, pos, nullptr, 0);
  ASSERT_GE(turns_until([] { return current_level != 0; }, 200), 0);
  EXPECT_EQ(current_level, 3);
}

TEST_F(BoxGameTest, NoToTheQuitQuestionPlaysOnAndYesEndsWithTheClosingShow) {
  start();
  feed("press esc\nwait 300\npress n\n");
  turns(30);
  EXPECT_FALSE(quitting);
  EXPECT_FALSE(scr().quitting());
  EXPECT_EQ(scr().get_level(), 1);
  feed("press e\nwait 300\npress j\n");
  turns(30);
  EXPECT_TRUE(quitting);
  EXPECT_TRUE(game()->m_exitshown);
  EXPECT_EQ(scr().get_level(), 2);          // the closing show
  EXPECT_TRUE(scr().find_button(END_BUTTON, 0)->m_hidden);
  feed("press esc\nwait 300\npress j\n");   // asked no more while quitting
  EXPECT_EQ(scr().get_level(), 2);
}

// The question brings no sound keys of its own: 'm' and 'g' under it leave
// music and sound effects on.
TEST_F(BoxGameTest, TheQuitQuestionLeavesTheSoundAlone) {
  ASSERT_EQ(scr().install_keyboard(), UL_OKAY);
  ASSERT_EQ(scr().install_sounddevice(2, 2), UL_OKAY);
  start();
  // With the keyboard interrupt each key must be seen down: the input comes
  // as the loop's own clock moves on.
  feed("press esc\nwait 300\npress m\nwait 300\npress g\nwait 300\npress n\n", 0);
  turns(30);
  EXPECT_EQ(scr().get_level(), 1);
  EXPECT_FALSE(quitting);
  EXPECT_TRUE(scr().get_sounddevice()->music_on());
  EXPECT_TRUE(scr().get_sounddevice()->effects_on());
}

TEST_F(BoxGameTest, AltXOnTheBiosKeyboardGoesOnToTheClosingShow) {
  start();
  key(KEY_ALT_X);
  EXPECT_TRUE(quitting);
  EXPECT_TRUE(game()->m_exitshown);
  EXPECT_EQ(scr().get_level(), 2);
}

TEST_F(BoxGameTest, WithAReturnProgramTheGameEndsWithoutTheShow) {
  gamelib_returnprog.on = 1;
  start();
  feed("press f7\nwait 300\npress j\n");
  ASSERT_GE(turns_until([&] { return scr().quitting(); }, 100), 0);
  EXPECT_FALSE(game()->m_exitshown);
  gamelib_returnprog.on = 0;
}

}  // namespace
