// TRONSEL's samples and its tune. The four preloaded samples together are
// larger than the game's sample pool, so the pool keeps a swap area as large
// as the largest of them ("GOEDZO.VOC"), in which the smaller "CHANGE.VOC"
// is played when a map changes.
#include "tools/art/synth.h"
#include "tools/art/tronsel_art.h"
#include "tools/art/tunes.h"

namespace {

constexpr uint16_t TICKS = 96;

}  // namespace

std::vector<std::pair<std::string, Sound>> tronsel_samples() {
  return {
      {"GOED.VOC", synth_jingle({72, 76, 79}, 0.14)},
      {"FOUT.VOC", synth_jingle({50, 46}, 0.3)},
      {"GOEDZO.VOC", synth_jingle({72, 76, 79, 84, 79, 84}, 0.25)},
      {"CHANGE.VOC", synth_pop(500, 1400, 0.3)},
  };
}

Tune tronsel_tune() {
  Tune t;
  t.ticks_per_quarter = TICKS;
  t.tempo_us = 420000;
  t.voices.push_back(tune_voice(0, 71, FmSound::flute, TICKS,
                                {{67, 2}, {72, 2}, {76, 2}, {74, 1}, {72, 1}, {74, 2}, {71, 2}, {67, 4},
                                 {69, 2}, {72, 2}, {77, 2}, {76, 1}, {74, 1}, {72, 4}, {0, 4},
                                 {67, 2}, {72, 2}, {76, 2}, {79, 2}, {81, 2}, {79, 1}, {77, 1}, {76, 4},
                                 {74, 2}, {71, 2}, {72, 4}, {0, 8}}));
  t.voices.push_back(tune_voice(1, 32, FmSound::bass, TICKS,
                                {{48, 4}, {43, 4}, {48, 4}, {43, 4}, {41, 4}, {43, 4}, {48, 4}, {48, 4},
                                 {48, 4}, {52, 4}, {53, 4}, {48, 4}, {43, 4}, {43, 4}, {48, 8}}));
  return t;
}
