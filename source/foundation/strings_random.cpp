/*
 * Random numbers from one state shared by all callers, so each draw shifts what the next caller
 * gets.
 */
#include "foundation/strings.h"
#include "platform/host.h"

namespace {

uint32_t g_state = 1;
bool g_seeded = false;

// The classic multiplier and increment, bits 16 to 30 of the state as result.
uint16_t next_value() {
  // Unsigned arithmetic wraps at 32 bits by design; seed 1 gives 16838 first.
  g_state = g_state * 1103515245u + 12345u;
  return static_cast<uint16_t>((g_state >> 16) & RANDOM_MAX);
}

}  // namespace

void random_seed(uint16_t seed) {
  g_state = seed;
  g_seeded = true;
}

bool random_seeded() { return g_seeded; }

uint16_t random_range(uint16_t a, uint16_t b) {
  const uint16_t lo = a < b ? a : b;
  const uint16_t hi = a < b ? b : a;
  if (!g_seeded) random_seed(static_cast<uint16_t>(host_micros() / 1000000u));
  // Needs 32 bits: for 0 and 65535 the span is 65536, which as 16 bits would be a zero divisor.
  const uint32_t span = static_cast<uint32_t>(hi - lo) + 1u;
  return static_cast<uint16_t>(lo + next_value() % span);
}

uint16_t random_fill(void* buffer, uint16_t n) {
  auto* bytes = static_cast<uint8_t*>(buffer);
  if (!bytes) return 0;
  for (uint16_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(random_range(0, 255));
  return n;
}
