/*
 * Counts up from 0, so the first stamp handed out is 1.
 */
#include "screen/gametime.h"

#include "foundation/fatal.h"

namespace {
uint32_t s_now = 0;
}  // namespace

uint32_t gametime_next() {
  ++s_now;
  if (s_now == 0) assert_fail("now", "gametime", __LINE__);
  return s_now;
}

uint32_t gametime_turns() { return s_now; }
