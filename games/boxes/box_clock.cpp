/*
 * Gives the time in seconds from the system clock, or when headless from a fixed day plus the
 * host's elapsed time.
 */
#include "games/boxes/box_clock.h"

#include <ctime>

#include "platform/host.h"

namespace {

constexpr int32_t HEADLESS_DAY = 806976000;   // 29 July 1995, 00:00 UTC
constexpr uint64_t MICROS_PER_SECOND = 1000000;

}  // namespace

int32_t box_calendar_seconds() {
  if (host_headless()) return HEADLESS_DAY + static_cast<int32_t>(host_micros() / MICROS_PER_SECOND);
  return static_cast<int32_t>(std::time(nullptr));
}
