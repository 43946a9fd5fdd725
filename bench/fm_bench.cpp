// Renders the sample data's music through the FM renderer, the way the mixer
// asks for it (blocks of 1024 frames at 44100 Hz, the piece restarted at its
// end), with each of the chip emulations and rates worth trying, and prints
// for each the processor time a second of music costs and how its sound
// compares with the full-rate reference: level, DC, peak, the loudest
// pitch, the distance of the spectra and the share of sound above 12 kHz;
// then what the silence after a piece costs.
//   fm_bench [SECONDS]
#include <time.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "platform/sound/snd_inner.h"
#include "tools/art/malvo_art.h"
#include "tools/art/snorke_art.h"
#include "tools/art/tunes.h"
#include "tools/art/wobran_art.h"
#include "tools/writers/cmf_writer.h"
#include "tools/writers/midi_writer.h"

namespace {

constexpr uint32_t RATE = 44100;
constexpr uint32_t BLOCK = 1024;
constexpr size_t FFT_SIZE = 4096;
constexpr uint32_t CHIP_HALF = 49716 / 2;
constexpr int ROUNDS = 5;   // the least processor time of these counts

struct Piece {
  std::string name;
  std::vector<uint8_t> cmf;
  uint64_t length_us = 0;
};

Piece midi_piece(const std::string& name, const Tune& tune) {
  const std::vector<uint8_t> midi = midi_write(tune);
  SndMidiSong song;
  if (!snd_parse_midi(midi.data(), midi.size(), song)) {
    std::fprintf(stderr, "%s: not readable\n", name.c_str());
    std::exit(2);
  }
  return {name, snd_midi_to_cmf(song), song.length_us};
}

Piece cmf_piece(const std::string& name, const Tune& tune) {
  std::vector<uint8_t> cmf = cmf_write(tune);
  SndMidiSong song;
  if (!snd_parse_cmf(cmf.data(), cmf.size(), song)) {
    std::fprintf(stderr, "%s: not readable\n", name.c_str());
    std::exit(2);
  }
  return {name, std::move(cmf), song.length_us};
}

double cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Mono output of SECONDS of a piece, looped as the mixer loops it; the
// processor time it took goes to cpu.
std::vector<int32_t> render(const Piece& piece, SndFmSetup setup, double seconds, double& cpu) {
  const uint64_t total = uint64_t(seconds * RATE);
  const uint64_t length = piece.length_us * RATE / 1000000;
  std::vector<int32_t> out(total);
  std::vector<int32_t> mix(2 * BLOCK);
  const double start = cpu_seconds();
  auto music = snd_fm_music(piece.cmf.data(), piece.cmf.size(), RATE, setup);
  if (!music) {
    std::fprintf(stderr, "%s: refused\n", piece.name.c_str());
    std::exit(2);
  }
  uint64_t in_piece = 0;
  for (uint64_t done = 0; done < total;) {
    if (in_piece >= length) {
      music->restart();
      in_piece = 0;
    }
    const uint32_t n = uint32_t(std::min<uint64_t>({BLOCK, total - done, length - in_piece}));
    std::fill(mix.begin(), mix.end(), 0);
    music->render(mix.data(), n);
    for (uint32_t i = 0; i < n; ++i)
      out[done + i] = mix[2 * i];
    done += n;
    in_piece += n;
  }
  cpu = cpu_seconds() - start;
  return out;
}

// The processor time SECONDS of music take a second of rendering once a piece
// has ended and its notes have faded.
double after_the_end(const Piece& piece, SndFmSetup setup, double seconds) {
  auto music = snd_fm_music(piece.cmf.data(), piece.cmf.size(), RATE, setup);
  std::vector<int32_t> mix(2 * BLOCK);
  const uint64_t faded = piece.length_us * RATE / 1000000 + RATE;
  for (uint64_t done = 0; done < faded; done += BLOCK)
    music->render(mix.data(), BLOCK);
  const double start = cpu_seconds();
  for (uint64_t done = 0; done < uint64_t(seconds * RATE); done += BLOCK)
    music->render(mix.data(), BLOCK);
  return (cpu_seconds() - start) / seconds;
}

void fft(std::vector<std::complex<double>>& a) {
  const size_t n = a.size();
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1)
      j ^= bit;
    j ^= bit;
    if (i < j)
      std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * M_PI / double(len));
    for (size_t i = 0; i < n; i += len) {
      std::complex<double> u(1);
      for (size_t k = 0; k < len / 2; ++k, u *= w) {
        const std::complex<double> x = a[i + k], y = a[i + k + len / 2] * u;
        a[i + k] = x + y;
        a[i + k + len / 2] = x - y;
      }
    }
  }
}

// The mean power spectrum over Hann-windowed frames.
std::vector<double> spectrum(const std::vector<int32_t>& samples) {
  std::vector<double> power(FFT_SIZE / 2, 0.0);
  std::vector<std::complex<double>> frame(FFT_SIZE);
  for (size_t at = 0; at + FFT_SIZE <= samples.size(); at += FFT_SIZE) {
    for (size_t i = 0; i < FFT_SIZE; ++i)
      frame[i] = double(samples[at + i]) * (0.5 - 0.5 * std::cos(2 * M_PI * double(i) / FFT_SIZE));
    fft(frame);
    for (size_t i = 0; i < FFT_SIZE / 2; ++i)
      power[i] += std::norm(frame[i]);
  }
  return power;
}

struct Heard {
  double rms = 0, dc = 0;
  int32_t peak = 0;
  double pitch_hz = 0;
  std::vector<double> power;
};

Heard measure(const std::vector<int32_t>& samples) {
  Heard s;
  double sum = 0, squares = 0;
  for (int32_t v : samples) {
    sum += v;
    squares += double(v) * v;
    s.peak = std::max(s.peak, std::abs(v));
  }
  s.dc = sum / double(samples.size());
  s.rms = std::sqrt(squares / double(samples.size()));
  s.power = spectrum(samples);
  const size_t loudest = size_t(std::max_element(s.power.begin() + 1, s.power.end()) - s.power.begin());
  s.pitch_hz = double(loudest) * RATE / FFT_SIZE;
  return s;
}

// The mean distance in dB between two spectra over the bins up to 10 kHz
// that hold sound in the reference (within 60 dB of its loudest bin).
double spectral_distance_db(const Heard& ref, const Heard& other) {
  const double top = *std::max_element(ref.power.begin(), ref.power.end());
  const size_t last = size_t(10000.0 * FFT_SIZE / RATE);
  double total = 0;
  int bins = 0;
  for (size_t i = 1; i < last; ++i) {
    if (ref.power[i] < top * 1e-6)
      continue;
    total += std::abs(10 * std::log10((other.power[i] + 1e-9) / ref.power[i]));
    ++bins;
  }
  return bins ? total / bins : 0;
}

// The power above 12 kHz against the whole, in dB.
double high_band_db(const Heard& sound) {
  double high = 0, total = 0;
  for (size_t i = 0; i < sound.power.size(); ++i) {
    total += sound.power[i];
    if (double(i) * RATE / FFT_SIZE > 12000)
      high += sound.power[i];
  }
  return 10 * std::log10((high + 1e-9) / (total + 1e-9));
}

struct Choice {
  const char* name;
  SndFmSetup setup;
};

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 60;
  if (seconds <= 0) {
    std::fprintf(stderr, "usage: fm_bench [SECONDS]\n");
    return 2;
  }
  using Chip = SndFmSetup::Chip;
  const Choice choices[] = {
      {"mame 44100 (reference)", snd_fm_reference()},
      {"mame 44100 skip", {Chip::mame, 0, true}},
      {"mame 24858 skip", {Chip::mame, CHIP_HALF, true}},
      {"mame 22050 skip", {Chip::mame, 22050, true}},
      {"woody 44100", {Chip::woody, 0, false}},
      {"woody 44100 skip", {Chip::woody, 0, true}},
      {"woody 24858 skip", {Chip::woody, CHIP_HALF, true}},
      {"woody 22050 skip", {Chip::woody, 22050, true}},
      {"nuked 49716 skip", {Chip::nuked, 49716, true}},
      {"programs' setup", snd_fm_cheap()},
  };
  const Piece pieces[] = {
      cmf_piece("THEME.CMF", tune_series_theme()),
      midi_piece("MALVO.MID", malvo_tune()),
      midi_piece("SNORKE.MID", snorke_tune()),
      midi_piece("WOBRAN.MID", wobran_tune()),
  };
  std::printf("%.0f s of each piece; cpu: the least of %d runs, in microseconds a second of music\n", seconds,
              ROUNDS);
  std::printf("%-12s %-24s %9s %8s %7s %6s %9s %8s %8s\n", "piece", "choice", "cpu us/s", "rms", "dc", "peak",
              "pitch Hz", "spec dB", ">12k dB");
  const size_t count = std::size(choices);
  for (const Piece& piece : pieces) {
    // The rounds go through every choice in turn, so that a busy moment of
    // the machine does not fall on one choice alone.
    std::vector<double> best(count, 1e9);
    std::vector<Heard> heard(count);
    for (int round = 0; round < ROUNDS; ++round)
      for (size_t c = 0; c < count; ++c) {
        double cpu = 0;
        const std::vector<int32_t> samples = render(piece, choices[c].setup, seconds, cpu);
        best[c] = std::min(best[c], cpu);
        if (round == 0)
          heard[c] = measure(samples);
      }
    for (size_t c = 0; c < count; ++c)
      std::printf("%-12s %-24s %9.0f %8.0f %7.1f %6d %9.1f %8.2f %8.1f\n", piece.name.c_str(), choices[c].name,
                  1e6 * best[c] / seconds, heard[c].rms, heard[c].dc, heard[c].peak, heard[c].pitch_hz,
                  spectral_distance_db(heard[0], heard[c]), high_band_db(heard[c]));
  }
  std::printf("\nafter the end of %s, faded: cpu in microseconds a second\n", pieces[0].name.c_str());
  for (const Choice& choice : choices)
    std::printf("%-24s %9.0f\n", choice.name, 1e6 * after_the_end(pieces[0], choice.setup, seconds));
  return 0;
}
