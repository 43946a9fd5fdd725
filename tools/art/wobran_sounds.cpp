// WOBRAN's music: a light marching tune in G major that loops while the
// puzzle is played; small enough for the program's 7000-byte music pool.
#include "tools/art/tunes.h"
#include "tools/art/wobran_art.h"

Tune wobran_tune() {
  constexpr uint16_t TICKS = 96;
  Tune t;
  t.ticks_per_quarter = TICKS;
  t.tempo_us = 500000;   // 120 beats a minute
  t.voices.push_back(tune_voice(0, 11, FmSound::bell, TICKS,
                                {{67, 1}, {71, 1}, {74, 2}, {71, 1}, {67, 1}, {69, 2},
                                 {71, 1}, {72, 1}, {74, 1}, {76, 1}, {74, 2}, {0, 2},
                                 {72, 1}, {71, 1}, {69, 2}, {66, 1}, {69, 1}, {67, 2},
                                 {71, 1}, {69, 1}, {66, 1}, {62, 1}, {67, 4}}));
  t.voices.push_back(tune_voice(1, 33, FmSound::bass, TICKS,
                                {{43, 2}, {50, 2}, {43, 2}, {50, 2}, {43, 2}, {47, 2}, {50, 4},
                                 {48, 2}, {45, 2}, {50, 2}, {43, 2}, {50, 2}, {42, 2}, {43, 4}}));
  return t;
}
