// Short synthesised sounds: clicks, chimes, pops and jingles, made from sine
// and square tones with decaying envelopes, as 8-bit samples.
#pragma once
#include <vector>

#include "tools/writers/sound_data.h"

constexpr unsigned SYNTH_RATE = 11111;   // a rate that a voice file keeps exactly

// A click: a short decaying tone with a touch of noise.
Sound synth_click(double frequency, double milliseconds);
// A bell-like chime of the given tones struck together.
Sound synth_chime(const std::vector<double>& frequencies, double seconds);
// A pop: a quick downward pitch sweep.
Sound synth_pop(double from_frequency, double to_frequency, double seconds);
// A jingle: the notes (MIDI keys) one after the other, each lasting step seconds.
Sound synth_jingle(const std::vector<int>& keys, double step);

double synth_key_frequency(int key);
