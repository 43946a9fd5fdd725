/*
 * Turns lists of key and length pairs into timed voices and composes two tunes from them;
 * tune_voice() does the timing for both, counting ticks from the start of each voice.
 */
#include "tools/art/tunes.h"

#include <stdexcept>

namespace {

constexpr uint16_t TICKS = 96;

}  // namespace

Voice tune_voice(uint8_t channel, uint8_t program, FmSound fm, uint16_t ticks_per_quarter,
                 const std::vector<std::pair<int, int>>& notes) {
  Voice v;
  v.channel = channel;
  v.program = program;
  v.fm = fm;
  uint32_t tick = 0;
  const uint32_t eighth = ticks_per_quarter / 2u;
  for (auto [key, eighths] : notes) {
    if (eighths < 1 || key < 0 || key > 127) throw std::invalid_argument("tune note out of range");
    const uint32_t length = eighth * static_cast<uint32_t>(eighths);
    // A note stops a quarter of an eighth early, so repeated keys sound apart: at 96 ticks a
    // quarter, {72, 2} sounds for 96 - 12 = 84 ticks and the next note starts at 96. Key 0 adds no
    // note but still moves tick on.
    if (key) v.notes.push_back({tick, length - eighth / 4, static_cast<uint8_t>(key), 100});
    tick += length;
  }
  return v;
}

Tune tune_series_theme() {
  Tune t;
  t.ticks_per_quarter = TICKS;
  t.tempo_us = 428571;   // 140 beats a minute
  t.voices.push_back(tune_voice(0, 72, FmSound::flute, TICKS,
                                {{72, 1}, {76, 1}, {79, 1}, {76, 1}, {77, 1}, {81, 1}, {79, 2},
                                 {76, 1}, {74, 1}, {72, 1}, {74, 1}, {76, 2}, {72, 2},
                                 {74, 1}, {77, 1}, {81, 1}, {77, 1}, {76, 1}, {79, 1}, {84, 2},
                                 {83, 1}, {79, 1}, {77, 1}, {74, 1}, {72, 4}}));
  // Both voices add up to 32 eighths, so they end together; a changed length in one needs a
  // matching change in the other.
  t.voices.push_back(tune_voice(1, 32, FmSound::bass, TICKS,
                                {{48, 2}, {55, 2}, {53, 2}, {55, 2}, {48, 2}, {43, 2}, {48, 2}, {55, 2},
                                 {50, 2}, {53, 2}, {48, 2}, {52, 2}, {43, 2}, {47, 2}, {48, 4}}));
  return t;
}

Tune tune_fanfare() {
  Tune t;
  t.ticks_per_quarter = TICKS;
  t.tempo_us = 500000;
  t.voices.push_back(tune_voice(0, 56, FmSound::organ, TICKS,
                                {{67, 1}, {72, 1}, {76, 1}, {79, 2}, {76, 1}, {79, 4}}));
  return t;
}
