// Timer channel 0 under the virtual clock: ticks on vector 8 and the BIOS
// tick count, the divisor and mode written through ports 43h and 40h, and
// the counter latched and read back byte by byte.
#include <gtest/gtest.h>

#include "platform/host.h"
#include "platform/pc.h"
#include "platform/pc/pc_inner.h"
#include "support/headless.h"

namespace {

class Timer : public ::testing::Test {
 protected:
  void SetUp() override { headless_reset(); }
};

uint32_t bios_ticks() { return bios_data_dword(0x6C); }

void program_channel0(uint8_t control, uint16_t divisor) {
  pc_outb(0x43, control);
  pc_outb(0x40, static_cast<uint8_t>(divisor));
  pc_outb(0x40, static_cast<uint8_t>(divisor >> 8));
}

uint16_t latch_and_read() {
  pc_outb(0x43, 0x00);
  uint8_t low = pc_inb(0x40);
  uint8_t high = pc_inb(0x40);
  return static_cast<uint16_t>(low | high << 8);
}

TEST_F(Timer, BiosCountsAbout18Point2TicksASecond) {
  uint64_t start = host_micros();
  uint32_t first = bios_ticks();
  pc_wait_until(start + 10'000'000);
  EXPECT_EQ(bios_ticks() - first, 182u);
  EXPECT_EQ(pc_pit_divisor(), 65536u);
  EXPECT_EQ(pc_pit_mode(), 3);
}

TEST_F(Timer, ReprogrammedDivisorChangesTheRate) {
  struct Case {
    uint8_t control;
    uint16_t divisor;
    int mode;
    uint32_t ticks_in_a_second;
  };
  const Case cases[] = {
      {0x36, 1193, 3, 1000},     // mode 3, about 1000 Hz
      {0x34, 0, 2, 18},          // mode 2, 0 stands for 65536
      {0x34, 11932, 2, 99},      // about 100 Hz
  };
  for (const Case& c : cases) {
    headless_reset();
    program_channel0(c.control, c.divisor);
    EXPECT_EQ(pc_pit_mode(), c.mode);
    uint64_t start = host_micros();
    uint32_t first = bios_ticks();
    pc_wait_until(start + 1'000'000);
    EXPECT_NEAR(static_cast<double>(bios_ticks() - first), c.ticks_in_a_second, 1.0) << int(c.divisor);
  }
}

uint32_t hooked_ticks = 0;
pc_isr previous_timer = nullptr;
void counting_timer() {
  previous_timer();
  ++hooked_ticks;
}

TEST_F(Timer, HookOnVector8SeesEveryTickAndChainsToTheBios) {
  hooked_ticks = 0;
  previous_timer = pc_getvect(8);
  pc_setvect(8, &counting_timer);
  uint32_t first = bios_ticks();
  pc_wait_until(host_micros() + 2'000'000);
  EXPECT_EQ(hooked_ticks, 36u);
  EXPECT_EQ(bios_ticks() - first, hooked_ticks);
  pc_setvect(8, previous_timer);
}

TEST_F(Timer, LatchHoldsTheCountUntilItIsRead) {
  program_channel0(0x34, 0);
  pc_outb(0x43, 0x00);
  host_advance(10'000);
  uint8_t low = pc_inb(0x40);
  uint8_t high = pc_inb(0x40);
  uint16_t latched = static_cast<uint16_t>(low | high << 8);
  EXPECT_GT(latched, 65536 - 100);  // a few clocks after the load
  EXPECT_LT(latch_and_read(), latched - 10'000);
}

TEST_F(Timer, CounterCountsDownAtTheInputRate) {
  program_channel0(0x34, 0);
  uint16_t a = latch_and_read();
  host_advance(20'000);               // 20 ms: 23864 clocks
  uint16_t b = latch_and_read();
  EXPECT_NEAR(static_cast<double>(a - b), 23864.0, 100.0);   // the reads take a little time too
}

TEST_F(Timer, ModeThreeCountsDownByTwoTwiceAPeriod) {
  program_channel0(0x36, 0);
  uint16_t a = latch_and_read();
  host_advance(10'000);
  uint16_t b = latch_and_read();
  EXPECT_EQ(a % 2, 0);
  EXPECT_NEAR(static_cast<double>(a - b), 2 * 11932.0, 200.0);
}

// Ticks and the latched count agree: ticks times the divisor plus the clocks
// counted in the current period never run back (a tick between the two
// reads is skipped, as a reader must).
TEST_F(Timer, TicksAndLatchedCountAgree) {
  program_channel0(0x34, 0);
  uint64_t previous = 0;
  int consistent_reads = 0;
  uint64_t start = host_micros();
  while (host_micros() < start + 300'000) {
    uint32_t ticks = bios_ticks();
    uint16_t count = latch_and_read();
    if (bios_ticks() != ticks) continue;
    uint64_t now = uint64_t{ticks} * 65536 + (65536 - count) % 65536;
    ASSERT_GE(now, previous);
    previous = now;
    ++consistent_reads;
  }
  EXPECT_GT(consistent_reads, 1000);
}

TEST_F(Timer, LowOnlyAccessReadsAndWritesOneByte) {
  pc_outb(0x43, 0x14);                // channel 0, low byte only, mode 2
  pc_outb(0x40, 200);
  EXPECT_EQ(pc_pit_divisor(), 200u);
  EXPECT_LE(pc_inb(0x40), 200);
}

TEST_F(Timer, IdleAndWaitMoveTheVirtualClock) {
  uint64_t t0 = host_micros();
  pc_idle();
  uint64_t t1 = host_micros();
  EXPECT_GT(t1, t0);
  EXPECT_LE(t1 - t0, 1'100u);
  pc_wait_until(t1 + 5'000'000);
  EXPECT_GE(host_micros(), t1 + 5'000'000);
  EXPECT_LT(host_micros(), t1 + 5'001'000);
}

}  // namespace
