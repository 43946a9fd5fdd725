// FEZEL's samples and tunes: short synthesised effects and three tunes.
#include "tools/art/fezel_art.h"
#include "tools/art/synth.h"
#include "tools/art/tunes.h"

namespace {

// Goes both into ticks_per_quarter and into every tune_voice call. Keeping it one constant stops
// the two from drifting apart.
constexpr uint16_t TICKS = 96;

Tune intro_tune() {
  Tune t;
  t.ticks_per_quarter = TICKS;
  // Taken as microseconds per quarter note, as in MIDI, this is 150 quarters a minute. The level
  // tune's 375000 gives 160 and the last tune's 600000 gives 100.
  t.tempo_us = 400000;
  t.voices.push_back(tune_voice(0, 11, FmSound::bell, TICKS,
                                {{67, 1}, {69, 1}, {71, 1}, {74, 2}, {71, 1}, {74, 1}, {79, 4}}));
  t.voices.push_back(tune_voice(1, 32, FmSound::bass, TICKS, {{43, 4}, {50, 4}, {43, 4}}));
  return t;
}

Tune level_tune() {
  Tune t;
  t.ticks_per_quarter = TICKS;
  t.tempo_us = 375000;
  // The lengths of both voices add up to 24, the melody counting its closing {0, 2}. A change to
  // one voice needs the same total in the other if they are to end together.
  t.voices.push_back(tune_voice(0, 73, FmSound::flute, TICKS,
                                {{72, 1}, {74, 1}, {76, 1}, {72, 1}, {76, 1}, {77, 1}, {79, 2},
                                 {79, 1}, {81, 1}, {79, 1}, {77, 1}, {76, 2}, {72, 2},
                                 {74, 1}, {74, 1}, {67, 1}, {67, 1}, {72, 2}, {0, 2}}));
  t.voices.push_back(tune_voice(1, 32, FmSound::bass, TICKS,
                                {{48, 2}, {55, 2}, {48, 2}, {55, 2}, {53, 2}, {48, 2}, {53, 2}, {48, 2},
                                 {43, 2}, {50, 2}, {48, 4}}));
  return t;
}

Tune krak_tune() {
  Tune t;
  t.ticks_per_quarter = TICKS;
  t.tempo_us = 600000;
  // Both voices fall by semitones with equal lengths, the upper one 24 semitones above the bass
  // throughout.
  t.voices.push_back(tune_voice(0, 58, FmSound::organ, TICKS,
                                {{67, 2}, {66, 2}, {65, 2}, {64, 6}}));
  t.voices.push_back(tune_voice(1, 32, FmSound::bass, TICKS, {{43, 2}, {42, 2}, {41, 2}, {40, 6}}));
  return t;
}

}  // namespace

// Everything is synthesised anew on each call and handed over by value, so a caller that needs the
// sounds twice should keep the result.
std::vector<std::pair<std::string, Sound>> fezel_samples() {
  return {
      {"CUT.VOC", synth_click(2400, 60)},
      {"EXPLODE.VOC", synth_pop(220, 40, 0.35)},
      {"HAMMER1.VOC", synth_click(300, 70)},
      {"HAMMER2.VOC", synth_chime({520, 780}, 0.18)},
      {"LIGHT.VOC", synth_pop(400, 1200, 0.12)},
      {"MUSHROOM.VOC", synth_pop(300, 1500, 0.25)},
      {"BOING.VOC", synth_jingle({67, 72, 67}, 0.06)},
  };
}

std::vector<std::pair<std::string, Tune>> fezel_tunes() {
  return {{"INTRO.MID", intro_tune()}, {"LEVEL.MID", level_tune()}, {"KRAK.MID", krak_tune()}};
}
