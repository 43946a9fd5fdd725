/*
 * Holds each playfield frame to a least duration, with one shared record for the whole program.
 * The wait runs at most once a frame: pace_wait_frame sets waited, and pace_end_tick, which calls
 * it for a frame without a paint, clears it again and starts the next frame.
 */
#include "arcade/frame_pace.h"

#include <cstdio>
#include <cstdlib>

#include "platform/host.h"
#include "platform/pc.h"

namespace {

constexpr uint64_t MICROS_PER_MS = 1000;

struct Pace {
  uint32_t frame_ms = 0;
  uint64_t frame_start = 0;
  uint64_t wait_end = 0;   // when this frame's wait ended
  bool started = false;    // a frame is running: the next one may wait
  bool waited = false;     // this frame has had its wait
};

Pace& pace() {
  static Pace p;
  return p;
}

// A whole number from 0 to PACE_MAX_MS; false for anything else.
bool parse_ms(const char* text, uint32_t* ms) {
  char* end = nullptr;
  // strtol clamps a number that is too large for a long, so the range test below catches that too.
  const long value = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || value < 0 || value > long{PACE_MAX_MS}) return false;
  *ms = static_cast<uint32_t>(value);
  return true;
}

}  // namespace

void pace_configure(const char* variable, uint32_t default_ms) {
  uint32_t ms = default_ms;
  const char* text = variable ? std::getenv(variable) : nullptr;
  if (text && *text && !parse_ms(text, &ms)) {
    std::fprintf(stderr, "%s moet een getal van 0 tot %u zijn, niet \"%s\"; %u wordt gebruikt\n", variable,
                 unsigned{PACE_MAX_MS}, text, unsigned{default_ms});
    ms = default_ms;
  }
  pace_set_frame_ms(ms);
}

void pace_set_frame_ms(uint32_t ms) {
  pace().frame_ms = ms > PACE_MAX_MS ? PACE_MAX_MS : ms;
  pace_restart();
}

uint32_t pace_frame_ms() { return pace().frame_ms; }

void pace_wait_frame() {
  Pace& p = pace();
  if (p.frame_ms == 0 || p.waited) return;
  if (p.started) pc_wait_until(p.frame_start + p.frame_ms * MICROS_PER_MS);
  p.wait_end = host_micros();
  p.waited = true;
}

void pace_end_tick() {
  Pace& p = pace();
  if (p.frame_ms == 0) return;
  pace_wait_frame();
  // The next frame counts from the end of this wait, so its own work is part of the floor: with 50
  // ms and 20 ms of work, only 30 ms are waited.
  p.frame_start = p.wait_end;
  p.started = true;
  p.waited = false;
}

void pace_restart() {
  pace().started = false;
  pace().waited = false;
}
