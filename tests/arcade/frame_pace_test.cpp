// The frame-time floor: the least time a frame of the playfield takes, off
// until the program configures it with its own setting and default.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "arcade/frame_pace.h"
#include "platform/host.h"
#include "support/arcade_harness.h"
#include "support/headless.h"
#include "support/screen_harness.h"

namespace {

constexpr const char* VARIABLE = "KELVORA_TEST_FRAME_MS";
constexpr uint32_t DEFAULT_MS = 40;

class FramePaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    headless_reset();
    unsetenv(VARIABLE);
  }
  void TearDown() override {
    unsetenv(VARIABLE);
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

TEST_F(FramePaceTest, WithoutTheProgramThereIsNoFloor) {
  EXPECT_EQ(pace_frame_ms(), 0u);
  EXPECT_LT(second_frame_wait(true), 1000u);
  EXPECT_LT(second_frame_wait(false), 1000u);
}

TEST_F(FramePaceTest, AFrameLastsAtLeastTheFloorPaintedOrNot) {
  pace_set_frame_ms(40);
  for (bool painted : {true, false}) {
    const uint64_t waited = second_frame_wait(painted);
    EXPECT_GE(waited, 39'000u) << painted;
    EXPECT_LT(waited, 41'000u) << painted;
  }
}

TEST_F(FramePaceTest, APaintedFrameWaitsBeforeItsPaintAndOnlyOnce) {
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

TEST_F(FramePaceTest, ASlowFrameDoesNotWaitAndIsNotMadeUpFor) {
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

TEST_F(FramePaceTest, AfterARestartTheFirstFrameDoesNotWait) {
  pace_set_frame_ms(40);
  pace_end_tick();
  pace_restart();
  const uint64_t start = host_micros();
  pace_wait_frame();
  pace_end_tick();
  EXPECT_LT(host_micros() - start, 1000u);
}

// The playfield keeps the floor by itself: an unpainted frame waits at its
// tick, a painted one before its paint, and the frame after a pause not at all.
class FramePaceGameTest : public ScreenTest {
 protected:
  void TearDown() override {
    pace_set_frame_ms(0);
    ScreenTest::TearDown();
  }
  uint64_t micros_of(const std::function<void()>& step) {
    const uint64_t start = host_micros();
    step();
    return host_micros() - start;
  }
};

TEST_F(FramePaceGameTest, ThePlayfieldsPassesKeepTheFloor) {
  auto* game = new TestGame;   // owned by the screen
  scr().add_object(game);
  game->enable_paint();
  pace_set_frame_ms(40);
  game->tick_pass();
  EXPECT_GE(micros_of([&] { game->tick_pass(); }), 39'000u);
  EXPECT_GE(micros_of([&] { game->paint_pass(); }), 39'000u);
  EXPECT_LT(micros_of([&] { game->tick_pass(); }), 1000u);   // the frame has had its wait
  game->freeze_all();
  game->unfreeze_all();
  EXPECT_LT(micros_of([&] { game->tick_pass(); }), 1000u);
}

TEST_F(FramePaceTest, TheSettingChoosesTheFloorAndZeroSwitchesItOff) {
  pace_configure(VARIABLE, 25);   // unset: the program's own default
  EXPECT_EQ(pace_frame_ms(), 25u);
  pace_configure(VARIABLE, DEFAULT_MS);
  EXPECT_EQ(pace_frame_ms(), DEFAULT_MS);
  setenv(VARIABLE, "15", 1);
  pace_configure(VARIABLE, DEFAULT_MS);
  EXPECT_EQ(pace_frame_ms(), 15u);
  setenv(VARIABLE, "0", 1);
  pace_configure(VARIABLE, DEFAULT_MS);
  EXPECT_EQ(pace_frame_ms(), 0u);
  EXPECT_LT(second_frame_wait(false), 1000u);
  setenv(VARIABLE, "1000", 1);
  pace_configure(VARIABLE, DEFAULT_MS);
  EXPECT_EQ(pace_frame_ms(), PACE_MAX_MS);
}

TEST_F(FramePaceTest, ABadSettingIsReportedAndTheDefaultKept) {
  for (const char* bad : {"snel", "-5", "1001", "40ms", "99999999999999999999"}) {
    setenv(VARIABLE, bad, 1);
    testing::internal::CaptureStderr();
    pace_configure(VARIABLE, DEFAULT_MS);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(pace_frame_ms(), DEFAULT_MS) << bad;
    EXPECT_NE(err.find(VARIABLE), std::string::npos) << bad;
  }
}

}  // namespace
