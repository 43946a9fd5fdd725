// The garden's pace: the least time a frame of the playfield takes, off
// until the program configures it, and the setting FEZEL_FRAME_MS.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "games/garden/garden_game.h"
#include "games/garden/garden_globals.h"
#include "games/garden/garden_pace.h"
#include "platform/host.h"
#include "support/headless.h"
#include "support/screen_harness.h"
#include "fezel_screen.h"

namespace {

class GardenPaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless_reset();
    unsetenv(PACE_VARIABLE);
  }
  void TearDown() override {
    unsetenv(PACE_VARIABLE);
    pace_set_frame_ms(0);
  }
  // Microseconds the second of two frames that follow each other at once
  // waits; painted frames wait before their paint, the others at the tick.
  static uint64_t second_frame_wait(bool painted) {
    pace_end_tick();
    const uint64_t start = host_micros();
    if (painted) pace_wait_frame();
    pace_end_tick();
    return host_micros() - start;
  }
};

TEST_F(GardenPaceTest, WithoutTheProgramThereIsNoFloor) {
  EXPECT_EQ(pace_frame_ms(), 0u);
  EXPECT_LT(second_frame_wait(true), 1000u);
  EXPECT_LT(second_frame_wait(false), 1000u);
}

TEST_F(GardenPaceTest, AFrameLastsAtLeastTheFloorPaintedOrNot) {
  pace_set_frame_ms(40);
  for (bool painted : {true, false}) {
    const uint64_t waited = second_frame_wait(painted);
    EXPECT_GE(waited, 39'000u) << painted;
    EXPECT_LT(waited, 41'000u) << painted;
  }
}

TEST_F(GardenPaceTest, APaintedFrameWaitsBeforeItsPaintAndOnlyOnce) {
  pace_set_frame_ms(40);
  pace_end_tick();
  uint64_t start = host_micros();
  pace_wait_frame();
  EXPECT_GE(host_micros() - start, 39'000u);
  start = host_micros();
  pace_wait_frame();
  pace_end_tick();
  EXPECT_LT(host_micros() - start, 1000u);
}

TEST_F(GardenPaceTest, ASlowFrameDoesNotWaitAndIsNotMadeUpFor) {
  pace_set_frame_ms(40);
  pace_end_tick();
  host_advance(100'000);   // a frame that took longer than the floor
  uint64_t start = host_micros();
  pace_end_tick();
  EXPECT_LT(host_micros() - start, 1000u);
  start = host_micros();
  pace_end_tick();         // the next one waits the whole floor again
  EXPECT_GE(host_micros() - start, 39'000u);
}

TEST_F(GardenPaceTest, AfterARestartTheFirstFrameDoesNotWait) {
  pace_set_frame_ms(40);
  pace_end_tick();
  pace_restart();
  const uint64_t start = host_micros();
  pace_wait_frame();
  pace_end_tick();
  EXPECT_LT(host_micros() - start, 1000u);
}

TEST_F(GardenPaceTest, ThePacerEndsTheFrameAtTheTick) {
  pace_set_frame_ms(40);
  CTickPacer pacer;
  EXPECT_TRUE(pacer.m_hidden);
  EXPECT_FALSE(pacer.m_focusable);
  CMessage tick(MSG_TICK, 0, 0, nullptr, 0);
  pacer.handle_message(&tick);
  const uint64_t start = host_micros();
  pacer.handle_message(&tick);
  EXPECT_GE(host_micros() - start, 39'000u);
}

TEST_F(GardenPaceTest, TheSettingChoosesTheFloorAndZeroSwitchesItOff) {
  pace_configure();
  EXPECT_EQ(pace_frame_ms(), PACE_DEFAULT_MS);
  setenv(PACE_VARIABLE, "15", 1);
  pace_configure();
  EXPECT_EQ(pace_frame_ms(), 15u);
  setenv(PACE_VARIABLE, "0", 1);
  pace_configure();
  EXPECT_EQ(pace_frame_ms(), 0u);
  EXPECT_LT(second_frame_wait(false), 1000u);
  setenv(PACE_VARIABLE, "1000", 1);
  pace_configure();
  EXPECT_EQ(pace_frame_ms(), PACE_MAX_MS);
}

TEST_F(GardenPaceTest, ABadSettingIsReportedAndTheDefaultKept) {
  for (const char* bad : {"snel", "-5", "1001", "40ms", "99999999999999999999"}) {
    setenv(PACE_VARIABLE, bad, 1);
    testing::internal::CaptureStderr();
    pace_configure();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(pace_frame_ms(), PACE_DEFAULT_MS) << bad;
    EXPECT_NE(err.find("FEZEL_FRAME_MS"), std::string::npos) << bad;
  }
}

// Level 1 at the default pace: its 750 play ticks (150 time units, one every
// fifth tick) last about half a minute before the committee comes, and the
// thrown gardener's 20-tick flight stays under a second.
class GardenPaceGameTest : public FezelScreenTest {
 protected:
  void SetUp() override {
    FezelScreenTest::SetUp();
    scr().install_clock(20);
    pace_set_frame_ms(PACE_DEFAULT_MS);
  }
  void TearDown() override {
    pace_set_frame_ms(0);
    FezelScreenTest::TearDown();
  }
};

static_assert(20 * PACE_DEFAULT_MS < 1000, "the thrown gardener lands within a second");

TEST_F(GardenPaceGameTest, LevelOneLastsAboutHalfAMinute) {
  scr().push_level();
  const CArea area = scr().get_mainarea(22);
  CGardenGame* game = new CGardenGame(false, &area, "testgame", 0, 10);
  scr().add_object(game);
  scr().add_object(new CTickPacer());   // as the title menu adds it
  ASSERT_GE(turns_until([&] { return game->m_attached != 0 && game->m_introstep >= 1; }, 1000), 0);
  CMessage go_on(MSG_KEY, 32, 0, nullptr, 0);
  game->handle_message(&go_on);
  ASSERT_EQ(game->get_gamephase(), PHASE_PLAYING);
  const uint64_t start = host_micros();
  ASSERT_GE(turns_until([&] { return game->get_gamephase() != PHASE_PLAYING; }, 5000), 0);
  const double seconds = static_cast<double>(host_micros() - start) / 1e6;
  EXPECT_EQ(game->get_gamephase(), PHASE_BUURTCOMITE);
  EXPECT_GT(seconds, 27.0);
  EXPECT_LT(seconds, 33.0);
}

}  // namespace
