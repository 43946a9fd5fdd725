// SNORKE's gallows samples, the win jingle and the tune. The gallows
// samples together are larger than the game's sample pool, so the pool
// keeps a swap area as large as the largest of them; the win jingle is no
// larger and plays through it.
#include "tools/art/snorke_art.h"
#include "tools/art/synth.h"
#include "tools/art/tunes.h"

namespace {

constexpr uint16_t TICKS = 96;

// Repeats a sound with a gap of silence, for a sample of some length.
Sound repeated(const Sound& one, int times, double gap_seconds) {
  Sound s{one.rate, {}};
  const size_t gap = static_cast<size_t>(gap_seconds * one.rate);
  for (int i = 0; i < times; ++i) {
    s.samples.insert(s.samples.end(), one.samples.begin(), one.samples.end());
    s.samples.insert(s.samples.end(), gap, 128);
  }
  return s;
}

}  // namespace

std::vector<GallowsSample> snorke_gallows_samples() {
  const std::vector<int>& stops = snorke_stop_frames();
  return {
      {stops[1] + 1, stops[2], "HAMER.VOC", repeated(synth_click(320, 60), 4, 0.1)},
      {stops[2] + 1, -1, "ZAAG.VOC", repeated(synth_pop(900, 500, 0.12), 4, 0.03)},
      {stops[4] + 1, stops[5], "TOUW.VOC", synth_pop(200, 140, 0.6)},
      {stops[5] + 1, -1, "OEPS.VOC", synth_pop(700, 250, 0.45)},
      {stops[9] + 1, -1, "BOEM.VOC", synth_pop(160, 40, 0.8)},
  };
}

Sound snorke_win_sample() { return synth_jingle({72, 76, 79, 84}, 0.18); }

Tune snorke_tune() {
  Tune t;
  t.ticks_per_quarter = TICKS;
  t.tempo_us = 420000;
  t.voices.push_back(tune_voice(0, 72, FmSound::flute, TICKS,
                                {{67, 1}, {72, 1}, {72, 1}, {74, 1}, {76, 2}, {72, 2},
                                 {77, 1}, {76, 1}, {74, 1}, {72, 1}, {74, 4},
                                 {67, 1}, {71, 1}, {74, 1}, {77, 1}, {76, 2}, {74, 2}, {72, 4}}));
  t.voices.push_back(tune_voice(1, 32, FmSound::bass, TICKS,
                                {{48, 4}, {53, 4}, {55, 4}, {43, 4}, {48, 4}, {43, 4}, {48, 4}}));
  return t;
}
