#include "foundation/timer.h"

#include <gtest/gtest.h>

#include "foundation/fatal.h"
#include "platform/pc.h"
#include "support/foundation_env.h"

namespace {

// The timer chip divides its clock by 65536, which makes a tick about 54.9 ms.
constexpr double TICK_MICROS = 65536.0 * 1e6 / PC_PIT_HZ;

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override { bios = pc_getvect(8); }
  void TearDown() override {
    while (ul_timer_users() > 0) ul_timer_remove();
  }
  // Has no timeout, so call it only while the timer is installed.
  static void wait_ticks(uint32_t n) {
    while (ul_timer_ticks() < n) pc_idle();
  }
  FoundationEnv env;
  pc_isr bios = nullptr;
};
using TimerDeathTest = TimerTest;

TEST_F(TimerTest, HookStaysWhileAnyUserNeedsIt) {
  ul_timer_install();
  ul_timer_install();
  EXPECT_EQ(pc_getvect(8), &ul_timer_handler);
  EXPECT_TRUE(fatal_is_registered(ul_timer_exit));
  ul_timer_remove();
  EXPECT_TRUE(ul_timer_hooked());
  ul_timer_remove();
  EXPECT_FALSE(ul_timer_hooked());
  EXPECT_EQ(pc_getvect(8), bios);
}

TEST_F(TimerTest, UnbalancedRemoveDoesNothing) {
  // If this brought the count below 0, the install that follows would not count as the first and
  // the hook would be missing.
  ul_timer_remove();
  EXPECT_EQ(ul_timer_users(), 0);
  ul_timer_install();
  EXPECT_TRUE(ul_timer_hooked());
  wait_ticks(2);
  ul_timer_remove();
  EXPECT_FALSE(ul_timer_hooked());
}

TEST_F(TimerTest, TicksCountAndTheBiosClockRunsOn) {
  const uint32_t bios_before = bios_data_dword(0x6C);
  ul_timer_install();
  wait_ticks(5);
  EXPECT_EQ(ul_timer_ticks(), 5u);
  EXPECT_GE(bios_data_dword(0x6C) - bios_before, 5u);
  ul_timer_install();   // every install restarts the shared count
  EXPECT_EQ(ul_timer_ticks(), 0u);
}

TEST_F(TimerTest, WaitLastsBetweenNAndNPlusOneTicks) {
  // A wait starts somewhere within a tick, hence the span of one tick: 18 takes about 989 to 1044
  // ms, with 2 ms of slack on either side.
  for (int16_t n : {0, 18}) {
    const uint64_t start = host_micros();
    ul_timer_wait(n);
    const double waited = double(host_micros() - start);
    EXPECT_GE(waited, n * TICK_MICROS - 2000) << n;
    EXPECT_LE(waited, (n + 1) * TICK_MICROS + 2000) << n;
    EXPECT_EQ(ul_timer_users(), 0);
  }
}

TEST_F(TimerDeathTest, FatalExitRestoresTheVectorWhileInstalled) {
  // The fatal exit puts the vector back without counting the users down, so there are still 2.
  EXPECT_EXIT(
      {
        ul_timer_install();
        ul_timer_install();
        fatal_run(false);
        std::exit(!ul_timer_hooked() && pc_getvect(8) == bios && ul_timer_users() == 2 ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(TimerDeathTest, NegativeWaitIsAFailedAssertion) {
  EXPECT_EXIT(
      {
        host_script(keys_later("press enter"));
        ul_timer_wait(-1);
      },
      ::testing::ExitedWithCode(1), "Fatale fout           : nr >= 0");
}

}  // namespace
