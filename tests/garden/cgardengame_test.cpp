// The garden game's phases on a headless screen: the announcement and its
// go-on inputs, the committee coming on time in the first level, its
// verdicts and game over, the passing of the turn between two players, and
// pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/errors.h"
#include "foundation/strings.h"
#include "games/garden/cgardengame.h"
#include "games/garden/garden_globals.h"
#include "garden/fezel_screen.h"
#include "platform/snd.h"
#include "screen/clibfile.h"
#include "screen/cmessage.h"
#include "screen/cpalette.h"
#include "screen/cscr.h"
#include "screen/csound.h"
#include "screen/ctimer.h"
#include "screen/gamelib.h"
#include "support/played_samples.h"
#include "support/screen_harness.h"

namespace {

// Level 1 has 150 time units, one every fifth play tick from the first.
constexpr int32_t LEVEL1_COMITE_TICK = 5 * (150 - 1) + 1;

class GardenGameTest : public FezelScreenTest {
 protected:
  void SetUp() override {
    FezelScreenTest::SetUp();
  }

  // A game on a level of its own, attached and announcing its first level.
  void start(bool twoplayers, int16_t level = 0) {
    scr().push_level();
    const CArea area = scr().get_mainarea(22);
    game_ = new CGardenGame(twoplayers, &area, "testgame", 0, 10);
    game_->m_level = level;
    scr().add_object(game_);
    ASSERT_GE(turns_until([&] { return game_->m_attached != 0; }, 10), 0);
    ASSERT_EQ(game_->get_gamephase(), PHASE_INTRO);
  }

  void send(int16_t type, int16_t key, uint8_t buttons = 0) {
    CMessage msg(type, key, 0, nullptr, 0);
    msg.m_buttons = buttons;
    game_->handle_message(&msg);
  }
  void key(int16_t code) { send(MSG_KEY, code); }

  // Ticks until the phase changes; their number, or -1.
  int run_phase(int max_turns) {
    const int16_t phase = game_->get_gamephase();
    return turns_until([&] { return game_->get_gamephase() != phase; }, max_turns);
  }
  void skip_intro() {
    ASSERT_GE(turns_until([&] { return game_->m_introstep >= 1; }, 300), 0);
    key(KEY_SPACE);
    ASSERT_EQ(game_->get_gamephase(), PHASE_PLAYING);
  }
  // F8 in play, the verdict shown, then a go-on input.
  void give_up_and_go_on() {
    key(KEY_F8);
    ASSERT_EQ(game_->get_gamephase(), PHASE_BUURTCOMITE);
    turns(2);
    key(KEY_SPACE);
    turns(2);
  }
  bool game_closed() const { return scr().get_level() == 0; }

  CGardenGame* game_ = nullptr;
};

TEST_F(GardenGameTest, TheAnnouncementNamesThePlayerAndEndsInPlay) {
  start(false);
  EXPECT_EQ(game_->m_introstep, -1);
  turns(1);
  EXPECT_EQ(game_->m_introstep, 0);
  key(KEY_SPACE);   // during step 0 a go-on input does nothing
  EXPECT_EQ(game_->get_gamephase(), PHASE_INTRO);
  EXPECT_TRUE(game_->object_valid(game_->m_tuinman));
  // The mole's script: 11 steps, then play.
  EXPECT_EQ(run_phase(2000), 557);   // the delays 535 and two turns a step
  EXPECT_EQ(game_->get_gamephase(), PHASE_PLAYING);
  EXPECT_EQ(game_->m_timequota, 150);
  EXPECT_STREQ(game_->m_castlename, "castle1.lcx");
  EXPECT_STREQ(game_->m_scoredata.get_text(0), "000000");
  EXPECT_STREQ(game_->m_scoredata.get_text(1), "");
}

struct IntroCase {
  int16_t level;
  int turns;          // from step 0 to play: the script's delays and two turns a step
  int16_t moles, mushrooms, weeds;   // made by the script
};

void PrintTo(const IntroCase& c, std::ostream* os) { *os << "level " << c.level; }

class GardenIntroTest : public GardenGameTest, public ::testing::WithParamInterface<IntroCase> {};

TEST_P(GardenIntroTest, EachLevelsScriptRunsItsCourse) {
  const IntroCase& c = GetParam();
  start(false, c.level);
  turns(1);
  ASSERT_EQ(game_->m_introstep, 0);
  int16_t most[3] = {0, 0, 0};
  const int ran = turns_until(
      [&] {
        most[0] = std::max(most[0], game_->m_mole_alive);
        most[1] = std::max(most[1], game_->m_mushroom_alive);
        most[2] = std::max(most[2], game_->m_weed_alive);
        return game_->get_gamephase() != PHASE_INTRO;
      },
      2000);
  EXPECT_EQ(ran, c.turns);
  EXPECT_EQ(most[0], c.moles);
  EXPECT_EQ(most[1], c.mushrooms);
  EXPECT_EQ(most[2], c.weeds);
  EXPECT_EQ(game_->get_gamephase(), PHASE_PLAYING);
  EXPECT_EQ(game_->m_level, c.level);
}

INSTANTIATE_TEST_SUITE_P(Levels, GardenIntroTest,
                         ::testing::Values(IntroCase{0, 535 + 22, 1, 0, 0}, IntroCase{1, 575 + 16, 0, 1, 0},
                                           IntroCase{2, 560 + 16, 0, 0, 1}, IntroCase{3, 700 + 6, 0, 0, 0},
                                           IntroCase{40, 700 + 6, 0, 0, 0}));

// The pests' places, by the game's object table.
std::vector<std::pair<int16_t, int16_t>> pest_places(const CGardenGame& game) {
  std::vector<std::pair<int16_t, int16_t>> places;
  for (int16_t i = 0; i < game.objects().used(); ++i) {
    const CGameObj* obj = game.objects().object_at(i);
    const bool pest = obj && obj->get_prop1() && obj->m_geom.m_depth == 1;   // the gardener is deeper
    if (pest) places.emplace_back(obj->m_geom.m_row, obj->m_geom.m_column);
  }
  return places;
}

TEST_F(GardenGameTest, TheSameSeedSpawnsTheSamePestsInTheirRanges) {
  std::vector<std::pair<int16_t, int16_t>> runs[2];
  for (auto& places : runs) {
    random_seed(113);
    start(false);
    skip_intro();
    turns(400);
    places = pest_places(*game_);
    game_->pop_level();
    turns(1);
  }
  EXPECT_GE(runs[0].size(), 3u);   // the mole's minimum
  EXPECT_EQ(runs[0], runs[1]);
  for (const auto& [row, column] : runs[0]) {
    EXPECT_GE(row, 4);
    EXPECT_LE(row, 38);
    EXPECT_GE(column, 5);
    EXPECT_LE(column, 78);
  }
}

TEST_F(GardenGameTest, F8OutsidePlayDoesNothing) {
  start(false);
  turns(3);
  key(KEY_F8);
  EXPECT_EQ(game_->get_gamephase(), PHASE_INTRO);
  EXPECT_EQ(game_->m_lives1, 3);
}

// A level with nothing to clear ends at its first tick; the time left is
// counted out at five points a unit, then the next level is announced.
TEST_F(GardenGameTest, TheBonusCountsOutTheTimeLeft) {
  std::string lines = "; nothing to clear, ten units\n";
  for (int i = 0; i < 6; ++i) lines += "10 30 0 0 0 0 0 0 0 0 0 0 0 0 1\n";
  platform_.drives().write("C/FEZEL.LVL", lines);
  start(false);
  ASSERT_EQ(game_->m_nrlevels, 6);
  skip_intro();
  turns(1);
  ASSERT_EQ(game_->get_gamephase(), PHASE_BONUS);
  EXPECT_EQ(game_->m_timeused, 1);
  EXPECT_EQ(run_phase(20), 10);
  EXPECT_EQ(game_->get_gamephase(), PHASE_INTRO);
  EXPECT_EQ(game_->m_level, 1);
  EXPECT_EQ(game_->m_score1, 9 * 5);
  EXPECT_STREQ(game_->m_scoredata.get_text(0), "000045");
}

// A word line at the end of the level file leaves a zero record there: no
// time, nothing to clear, so each such level ends at its first tick, before
// the palette pushed at its start was popped. Level after level must still
// come in colour, with the palette stack as deep as after one level.
TEST_F(GardenGameTest, LevelsThatEndAtTheirFirstTickKeepThePaletteBalanced) {
  std::string lines;
  for (int i = 0; i < 6; ++i) lines += "10 30 0 0 0 0 0 0 0 0 0 0 0 0 1\n";
  platform_.drives().write("C/FEZEL.LVL", lines + "einde\n");
  start(false, 6);
  ASSERT_EQ(game_->m_nrlevels, 7);
  auto intro_in_colour = [&] {
    uint8_t grass[3] = {};
    scr().current_palette()->get_range(90, 1, grass);   // the announcement's lawn
    return grass[0] + grass[1] + grass[2] > 0;
  };
  turns(2);
  const int depth = CScr::m_palette_stack->count();
  ASSERT_TRUE(intro_in_colour());
  for (int level = 7; level <= 18; ++level) {
    SCOPED_TRACE(level);
    skip_intro();
    ASSERT_GE(turns_until([&] { return game_->get_gamephase() == PHASE_INTRO; }, 5), 0);
    EXPECT_EQ(game_->m_level, level);
    turns(2);
    EXPECT_EQ(CScr::m_palette_stack->count(), depth);
    EXPECT_TRUE(intro_in_colour());
  }
}

TEST_F(GardenGameTest, TheFirstJoystickMessageOnlyArms) {
  start(false);
  ASSERT_GE(turns_until([&] { return game_->m_introstep >= 1; }, 300), 0);
  send(MSG_JOYSTICK, 0, 1);
  EXPECT_EQ(game_->get_gamephase(), PHASE_INTRO);
  EXPECT_EQ(game_->m_joyarmed, 1);
  send(MSG_JOYSTICK, 0, 1);
  EXPECT_EQ(game_->get_gamephase(), PHASE_PLAYING);
}

TEST_F(GardenGameTest, TheCommitteeComesWhenLevelOnesTimeIsUp) {
  start(false);
  skip_intro();
  ASSERT_GE(run_phase(LEVEL1_COMITE_TICK + 10), 0);
  EXPECT_EQ(game_->get_gamephase(), PHASE_BUURTCOMITE);
  EXPECT_EQ(game_->m_tickcount, LEVEL1_COMITE_TICK);
  EXPECT_EQ(game_->m_timeused, 150);
  EXPECT_EQ(game_->m_scoredata.bar_value(), CScoreData::MAXVALUE);
  EXPECT_GT(game_->m_mole_alive, 0);
  EXPECT_EQ(game_->m_lives1, 2);
  // The verdict's wait of 400 ticks, then the same level is announced again.
  const int waited = run_phase(500);
  EXPECT_EQ(waited, 1 + 402);
  EXPECT_EQ(game_->get_gamephase(), PHASE_INTRO);
  EXPECT_EQ(game_->m_level, 0);
}

TEST_F(GardenGameTest, AGoOnInputBeforeTheVerdictSkipsIt) {
  start(false);
  skip_intro();
  key(KEY_F8);
  ASSERT_EQ(game_->get_gamephase(), PHASE_BUURTCOMITE);
  key('p');   // no hot keys in this phase
  EXPECT_FALSE(game_->paused());
  key(KEY_SPACE);
  turns(1);
  EXPECT_EQ(game_->get_gamephase(), PHASE_INTRO);
  EXPECT_EQ(game_->m_lives1, 2);
}

TEST_F(GardenGameTest, ThreeVerdictsEndTheGameAndANewOneFollows) {
  start(false);
  for (int16_t lives = 2; lives >= 0; --lives) {
    SCOPED_TRACE(lives);
    skip_intro();
    give_up_and_go_on();
    if (lives > 0) {
      EXPECT_EQ(game_->m_lives1, lives);
      EXPECT_EQ(game_->get_gamephase(), PHASE_INTRO);
    }
  }
  ASSERT_GE(turns_until([&] { return game_closed(); }, 10), 0);
  EXPECT_EQ(play_again, 1);
}

struct TurnCase {
  const char* name;
  int16_t lives1, lives2;   // before player 1 gives up
  bool player1_after;
  int16_t phase_after;
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }

class GardenTurnTest : public GardenGameTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(GardenTurnTest, TheTurnPassesOnlyToAPlayerWithLives) {
  const TurnCase& c = GetParam();
  start(true, 2);
  game_->m_lives1 = c.lives1;
  game_->m_lives2 = c.lives2;
  skip_intro();
  give_up_and_go_on();
  EXPECT_EQ(game_->m_player1turn != 0, c.player1_after);
  EXPECT_EQ(game_->get_gamephase(), c.phase_after);
  if (c.player1_after) {
    EXPECT_EQ(game_->m_level, 2);
    EXPECT_STREQ(game_->m_scoredata.get_text(1), "");   // player 2 has not played
  } else {
    EXPECT_EQ(game_->m_level, 0);
    EXPECT_EQ(game_->m_savedlevel1, 2);
    EXPECT_STREQ(game_->m_scoredata.get_text(1), "000000");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, GardenTurnTest,
    ::testing::Values(TurnCase{"BothHaveLives", 3, 3, false, PHASE_INTRO},
                      TurnCase{"TheOtherIsOut", 3, 0, true, PHASE_INTRO},
                      TurnCase{"TheLastLifeGoesToTheOther", 1, 2, false, PHASE_INTRO},
                      TurnCase{"NobodyIsLeft", 1, 0, true, PHASE_GAMEOVER}),
    [](const ::testing::TestParamInfo<TurnCase>& param_info) { return std::string(param_info.param.name); });

TEST_F(GardenGameTest, F8WhilePausedIsIgnored) {
  start(false);
  skip_intro();
  turns(3);
  key('p');
  ASSERT_TRUE(game_->paused());
  const int32_t ticks = game_->m_tickcount;
  turns(5);
  EXPECT_EQ(game_->m_tickcount, ticks);   // nothing moves
  key(KEY_F8);
  EXPECT_EQ(game_->get_gamephase(), PHASE_PLAYING);
  EXPECT_EQ(game_->m_lives1, 3);
  key('v');
  EXPECT_FALSE(game_->paused());
  key(KEY_F8);
  EXPECT_EQ(game_->get_gamephase(), PHASE_BUURTCOMITE);
  EXPECT_EQ(game_->m_lives1, 2);
}

TEST_F(GardenGameTest, TheGoOnKeysEndAPauseInTheAnnouncementFirst) {
  for (int16_t code : {int16_t{'v'}, int16_t{'V'}, int16_t{27}, int16_t{KEY_SPACE}}) {
    SCOPED_TRACE(code);
    start(false);
    ASSERT_GE(turns_until([&] { return game_->m_introstep >= 1; }, 300), 0);
    key('p');
    ASSERT_TRUE(game_->paused());
    key(code);
    EXPECT_FALSE(game_->paused());
    EXPECT_EQ(game_->get_gamephase(), PHASE_INTRO);
    key(code);
    EXPECT_EQ(game_->get_gamephase(), PHASE_PLAYING);
    game_->pop_level();
    turns(1);
    ASSERT_TRUE(game_closed());
  }
}

TEST_F(GardenGameTest, ResumedMusicKeepsItsOwnLoopFlag) {
  scr().install_sounddevice(2, 2);
  static const char* const tunes[] = {"INTRO.MID", "LEVEL.MID", "KRAK.MID", nullptr};
  scr().load_music(tunes, 18000);
  CSound* sound = scr().m_sounddevice;
  if (!sound) GTEST_SKIP() << "no sound object on this platform";
  start(false);
  turns(2);
  if (!sound->music_playing()) GTEST_SKIP() << "no music device";
  key('p');
  ASSERT_STREQ(game_->m_pausedmusic, "INTRO.MID");
  key('v');
  ASSERT_STREQ(game_->m_queuedmusic, "INTRO.MID");
  EXPECT_EQ(game_->m_queuedloop, 0);
  skip_intro();
  turns(2);
  key(-61);   // F3 pauses and goes on
  ASSERT_TRUE(game_->paused());
  key(-61);
  ASSERT_STREQ(game_->m_queuedmusic, "LEVEL.MID");
  EXPECT_EQ(game_->m_queuedloop, 1);
}

// The quit question's buttons click as the colouring book's do: a click on
// "Nee" (columns 85-140, rows 124-141) plays BUTUP.VOC as it goes down and
// BUTDN.VOC as it comes up (the samples' names are the other way round).
TEST_F(GardenGameTest, TheQuitQuestionsButtonsClick) {
  unsetenv("VOC");
  ASSERT_EQ(scr().install_sounddevice(2, 0), UL_OKAY);
  static const char* const clicks[] = {"BUTDN.VOC", "BUTUP.VOC", nullptr};
  ASSERT_EQ(scr().load_samples(clicks, 24000), UL_OKAY);
  start(false);
  skip_intro();
  turns(2);
  snd_clear_log();
  HeadlessPlatform::input("wait 50\nclick 110 132\n");
  key('e');
  turns(3);
  EXPECT_FALSE(game_closed());
  EXPECT_EQ(game_->get_gamephase(), PHASE_PLAYING);
  EXPECT_EQ(played_sample_sizes(),
            (std::vector<uint32_t>{library_entry_size(scr(), "BUTUP.VOC"), library_entry_size(scr(), "BUTDN.VOC")}))
      << snd_call_log();
}

struct QuestionCase {
  const char* name;
  int16_t key;
  const char* answer;   // the key that answers the question
  bool closed;          // the game's level closes
  uint8_t play_again;
  int16_t players_choice;
};

void PrintTo(const QuestionCase& c, std::ostream* os) { *os << c.name; }

class GardenQuestionTest : public GardenGameTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(GardenQuestionTest, TheHotKeysAskAndActOnTheAnswer) {
  const QuestionCase& c = GetParam();
  start(false);
  skip_intro();
  turns(2);
  HeadlessPlatform::input(std::string("wait 50\npress ") + c.answer + "\n");
  key(c.key);
  turns(3);
  EXPECT_EQ(game_closed(), c.closed);
  EXPECT_EQ(play_again, c.play_again);
  EXPECT_EQ(players_choice, c.players_choice);
  if (!c.closed) {
    EXPECT_EQ(game_->get_gamephase(), PHASE_PLAYING);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, GardenQuestionTest,
    ::testing::Values(QuestionCase{"QuitNo", 'e', "n", false, 1, 0}, QuestionCase{"QuitYes", 27, "j", true, 0, 0},
                      QuestionCase{"RestartNo", -60, "n", false, 1, 0},
                      QuestionCase{"RestartYes", 'o', "j", true, 1, 0},
                      QuestionCase{"PlayersNo", -62, "n", false, 1, 0},
                      QuestionCase{"SwitchYes", 's', "j", true, 1, 1}),
    [](const ::testing::TestParamInfo<QuestionCase>& param_info) { return std::string(param_info.param.name); });

// Every phase sets the clock at its first tick: the level's speed, or the
// delay option instead of every level's speed.
TEST_F(GardenGameTest, TheClockRunsAtTheLevelsSpeedOrTheDelayOption) {
  ASSERT_EQ(scr().install_clock(20), 0);
  for (uint16_t delay : {uint16_t{0}, uint16_t{7}}) {
    SCOPED_TRACE(delay);
    gamelib_delay = delay;
    start(false);
    skip_intro();
    scr().get_clock()->m_interval = 1;
    turns(1);
    EXPECT_EQ(scr().get_clock()->m_interval, delay ? delay : 30u);
    EXPECT_EQ(game_->m_clockpending, 0);
    game_->pop_level();
    turns(1);
  }
  gamelib_delay = 0;
}

TEST_F(GardenGameTest, AltXEndsTheGameAndTheProgram) {
  start(false);
  key(-45);
  turns(2);
  EXPECT_TRUE(game_closed());
  EXPECT_EQ(play_again, 0);
}

TEST_F(GardenGameTest, NothingButStartReachesANewGame) {
  scr().push_level();
  const CArea area = scr().get_mainarea(22);
  game_ = new CGardenGame(false, &area, "testgame", 0, 10);
  play_again = 0;
  send(MSG_RESUME, 0);
  send(MSG_TICK, 0);
  EXPECT_EQ(game_->get_gamephase(), PHASE_NONE);
  EXPECT_EQ(game_->m_attached, 0);
  delete game_;
}

}  // namespace
