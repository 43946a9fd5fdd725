/*
 * Each sound is computed as a wave of doubles around zero, one value per 1/SYNTH_RATE second, and
 * turned into bytes at the very end. The four makers share one path: sample_count sizes the wave
 * or a note, a loop fills it, soften_ends fades it, then to_sound scales it. Fading has to precede
 * to_sound, since silence is 0 in the wave but 128 in the bytes.
 */
#include "tools/art/synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr double PI = 3.14159265358979323846;

// The limit of 5 seconds holds per call, so for a jingle it bounds one note and not the whole.
// Fractions are cut off: 0.18 s gives 1999 samples.
size_t sample_count(double seconds) {
  if (seconds <= 0 || seconds > 5) throw std::invalid_argument("sound length out of range");
  return static_cast<size_t>(seconds * SYNTH_RATE);
}

Sound to_sound(const std::vector<double>& wave) {
  Sound s;
  s.rate = SYNTH_RATE;
  s.samples.reserve(wave.size());
  // Bytes run from 28 to 228 around 128; louder peaks are clipped first.
  for (double v : wave) s.samples.push_back(static_cast<uint8_t>(std::lround(128 + 100 * std::clamp(v, -1.0, 1.0)) & 0xFF));
  return s;
}

// A short fade at both ends keeps the sound from clicking by itself.
void soften_ends(std::vector<double>& wave) {
  // At most 27 samples, and a quarter of a short wave, so the two fades can't overlap.
  const size_t fade = std::min<size_t>(wave.size() / 4, SYNTH_RATE / 400);
  for (size_t i = 0; i < fade; ++i) {
    double k = static_cast<double>(i) / static_cast<double>(fade);
    wave[i] *= k;
    wave[wave.size() - 1 - i] *= k;
  }
}

class Noise {
 public:
  double next() {
    m_state = m_state * 1103515245u + 12345u;
    return static_cast<double>(m_state >> 16 & 0x7FFF) / 16384.0 - 1.0;
  }

 private:
  // The fixed seed gives the same noise on each run.
  uint32_t m_state = 2024;
};

}  // namespace

double synth_key_frequency(int key) { return 440.0 * std::pow(2.0, (key - 69) / 12.0); }

Sound synth_click(double frequency, double milliseconds) {
  std::vector<double> wave(sample_count(milliseconds / 1000));
  Noise noise;
  for (size_t i = 0; i < wave.size(); ++i) {
    double t = static_cast<double>(i) / SYNTH_RATE;
    // The exponent reaches -6 at the end whatever the length.
    double envelope = std::exp(-t * 6000 / milliseconds);
    wave[i] = envelope * (0.8 * std::sin(2 * PI * frequency * t) + 0.25 * noise.next());
  }
  soften_ends(wave);
  return to_sound(wave);
}

Sound synth_chime(const std::vector<double>& frequencies, double seconds) {
  std::vector<double> wave(sample_count(seconds));
  for (size_t i = 0; i < wave.size(); ++i) {
    double t = static_cast<double>(i) / SYNTH_RATE, v = 0;
    for (size_t k = 0; k < frequencies.size(); ++k) {
      double f = frequencies[k];
      v += (std::sin(2 * PI * f * t) + 0.3 * std::sin(2 * PI * 2.76 * f * t) * std::exp(-t * 8)) *
           std::exp(-t * (3 + static_cast<double>(k)));
    }
    wave[i] = 0.8 * v / static_cast<double>(std::max<size_t>(frequencies.size(), 1));
  }
  soften_ends(wave);
  return to_sound(wave);
}

Sound synth_pop(double from_frequency, double to_frequency, double seconds) {
  std::vector<double> wave(sample_count(seconds));
  double phase = 0;
  for (size_t i = 0; i < wave.size(); ++i) {
    double k = static_cast<double>(i) / static_cast<double>(wave.size());
    // The phase is summed because the frequency changes; sin(2 * PI * f * t) would sweep too far,
    // from 900 towards 100 instead of 500.
    phase += 2 * PI * (from_frequency + (to_frequency - from_frequency) * k) / SYNTH_RATE;
    wave[i] = std::sin(phase) * (1 - k) * (1 - k);
  }
  soften_ends(wave);
  return to_sound(wave);
}

Sound synth_jingle(const std::vector<int>& keys, double step) {
  const size_t per_note = sample_count(step);
  std::vector<double> wave;
  for (int key : keys) {
    double f = synth_key_frequency(key);
    for (size_t i = 0; i < per_note; ++i) {
      double t = static_cast<double>(i) / SYNTH_RATE;
      double square = std::sin(2 * PI * f * t) > 0 ? 0.35 : -0.35;
      wave.push_back((0.6 * std::sin(2 * PI * f * t) + square) * std::exp(-t * 4 / step));
    }
  }
  if (wave.empty()) throw std::invalid_argument("jingle without notes");
  soften_ends(wave);
  return to_sound(wave);
}
