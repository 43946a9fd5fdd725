// Channel 0 of the timer chip: the control word, the divisor written byte by
// byte, the latch command and the counter read back as it counts down at
// 1193182 Hz. The counter is derived from the host time at which the divisor
// was loaded, so it never drifts from the ticks it gives.
#include "platform/pc/pc_inner.h"

#include <cstdint>

#include "platform/host/host_inner.h"
#include "platform/pc.h"

namespace {

enum Access : uint8_t { LATCH = 0, LOW_ONLY = 1, HIGH_ONLY = 2, LOW_HIGH = 3 };

struct Channel0 {
  int mode = 3;
  uint8_t access = LOW_HIGH;
  uint32_t divisor = 65536;
  bool counting = true;          // a control word stops it until the count is written
  uint64_t base = 0;             // host time the count was loaded
  uint64_t ticks_taken = 0;      // ticks since base already handed out
  bool write_high = false;       // the next count byte is the high one
  uint8_t low_byte = 0;
  bool read_high = false;        // the next read gives the high byte
  bool latched = false;
  uint16_t latch = 0;
};

Channel0& chip() {
  static Channel0 c;
  return c;
}

constexpr uint64_t kMicrosPerSecond = 1'000'000;

// Input clocks between base and now.
uint64_t clocks_since_base(const Channel0& c, uint64_t now) {
  uint64_t elapsed = now > c.base ? now - c.base : 0;
  return elapsed / kMicrosPerSecond * PC_PIT_HZ + elapsed % kMicrosPerSecond * PC_PIT_HZ / kMicrosPerSecond;
}

// The first host microsecond at which the given number of input clocks has passed.
uint64_t micros_for_clocks(uint64_t clocks) {
  uint64_t whole = clocks / PC_PIT_HZ, rest = clocks % PC_PIT_HZ;
  return whole * kMicrosPerSecond + (rest * kMicrosPerSecond + PC_PIT_HZ - 1) / PC_PIT_HZ;
}

bool periodic(int mode) { return mode == 2 || mode == 3; }

// Modes 2 and 3 give a tick every divisor clocks; mode 0 one tick when the
// count runs out; the other modes need a gate pulse that channel 0 never gets.
uint64_t ticks_by(const Channel0& c, uint64_t now) {
  if (!c.counting) return 0;
  uint64_t clocks = clocks_since_base(c, now);
  if (periodic(c.mode)) return clocks / c.divisor;
  if (c.mode == 0) return clocks >= c.divisor ? 1 : 0;
  return 0;
}

// Mode 2 counts divisor down to 1; mode 3 counts down by two, twice a period.
uint16_t counter_value(const Channel0& c, uint64_t now) {
  if (!c.counting) return static_cast<uint16_t>(c.divisor);
  uint64_t clocks = clocks_since_base(c, now);
  uint64_t n = c.divisor;
  if (c.mode == 2) return static_cast<uint16_t>(n - clocks % n);
  if (c.mode == 3) {
    uint64_t half = n / 2;
    if (half == 0) return static_cast<uint16_t>(n);
    return static_cast<uint16_t>(n - 2 * (clocks % n % half));
  }
  return static_cast<uint16_t>(n - clocks);
}

void load(Channel0& c, uint32_t count, uint64_t now) {
  c.divisor = count == 0 ? 65536 : count;
  c.base = now;
  c.ticks_taken = 0;
  c.counting = true;
}

}  // namespace

void pit_reset(uint64_t now) {
  chip() = Channel0{};
  chip().base = now;
}

// Only channel 0 is emulated; words for channels 1 and 2 and the read-back
// command are ignored.
void pit_write_control(uint8_t value, uint64_t now) {
  if ((value & 0xC0) != 0) return;
  Channel0& c = chip();
  uint8_t access = (value >> 4) & 3;
  if (access == LATCH) {
    if (!c.latched) {
      c.latch = counter_value(c, now);
      c.latched = true;
      c.read_high = false;
    }
    return;
  }
  c.access = access;
  c.mode = (value >> 1) & 7;
  if (c.mode >= 6) c.mode -= 4;
  c.counting = false;
  c.write_high = false;
  c.read_high = false;
  c.latched = false;
}

// A new count takes effect at once and starts a new period.
void pit_write_count(uint8_t value, uint64_t now) {
  Channel0& c = chip();
  switch (c.access) {
    case LOW_ONLY: load(c, value, now); break;
    case HIGH_ONLY: load(c, static_cast<uint32_t>(value) << 8, now); break;
    default:
      if (!c.write_high) {
        c.low_byte = value;
        c.write_high = true;
      } else {
        load(c, c.low_byte | static_cast<uint32_t>(value) << 8, now);
        c.write_high = false;
      }
  }
}

uint8_t pit_read_count(uint64_t now) {
  Channel0& c = chip();
  uint16_t value = c.latched ? c.latch : counter_value(c, now);
  bool high = c.access == HIGH_ONLY || (c.access == LOW_HIGH && c.read_high);
  if (c.access == LOW_HIGH) c.read_high = !c.read_high;
  if (c.latched && (c.access != LOW_HIGH || !c.read_high)) c.latched = false;
  return high ? static_cast<uint8_t>(value >> 8) : static_cast<uint8_t>(value);
}

uint32_t pit_take_ticks(uint64_t now, uint32_t max_ticks) {
  Channel0& c = chip();
  uint64_t due = ticks_by(c, now) - c.ticks_taken;
  uint32_t taken = due < max_ticks ? static_cast<uint32_t>(due) : max_ticks;
  c.ticks_taken += taken;
  return taken;
}

uint64_t pit_next_tick(uint64_t now) {
  const Channel0& c = chip();
  if (!c.counting || (!periodic(c.mode) && (c.mode != 0 || c.ticks_taken > 0))) return UINT64_MAX;
  uint64_t next = c.base + micros_for_clocks((c.ticks_taken + 1) * c.divisor);
  return next > now ? next : now;
}

uint32_t pc_pit_divisor() { return chip().divisor; }
int pc_pit_mode() { return chip().mode; }
