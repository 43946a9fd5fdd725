// The FM renderer the programs use against the full-rate reference
// emulation: the same notes at the same pitch and level, whatever the
// mixer's block size, a piece that ends in silence and starts again alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/sound/snd_inner.h"
#include "support/snd_test_files.h"

using namespace sndtest;

namespace {

constexpr uint32_t RATE = 44100;
constexpr double MIDDLE_C_HZ = 261.63;

// The left channel of the next `frames` frames, asked for in blocks.
std::vector<int32_t> render(SndMusic& music, uint32_t frames, uint32_t block = 1024) {
    std::vector<int32_t> out;
    std::vector<int32_t> mix;
    for (uint32_t done = 0; done < frames;) {
        const uint32_t n = std::min(block, frames - done);
        mix.assign(2 * n, 0);
        music.render(mix.data(), n);
        for (uint32_t i = 0; i < n; ++i) {
            EXPECT_EQ(mix[2 * i], mix[2 * i + 1]) << "mono in both channels";
            out.push_back(mix[2 * i]);
        }
        done += n;
    }
    return out;
}

std::unique_ptr<SndMusic> music_of(const Bytes& cmf, SndFmSetup setup) {
    auto music = snd_fm_music(cmf.data(), cmf.size(), RATE, setup);
    EXPECT_TRUE(music);
    return music;
}

double rms(const std::vector<int32_t>& s, size_t from, size_t to) {
    double squares = 0;
    for (size_t i = from; i < to; ++i)
        squares += double(s[i]) * s[i];
    return std::sqrt(squares / double(to - from));
}

// The fundamental from the autocorrelation: the shortest lag that comes
// close to the best match between 50 Hz and 2 kHz.
double pitch_hz(const std::vector<int32_t>& s, size_t from, size_t count) {
    const size_t shortest = RATE / 2000, longest = RATE / 50;
    std::vector<double> match(longest + 1, 0.0);
    for (size_t lag = shortest; lag <= longest; ++lag)
        for (size_t i = from; i < from + count; ++i)
            match[lag] += double(s[i]) * s[i + lag];
    const double best = *std::max_element(match.begin(), match.end());
    for (size_t lag = shortest; lag <= longest; ++lag)
        if (match[lag] >= 0.9 * best && match[lag] >= match[lag - 1] && match[lag] >= match[lag + 1])
            return double(RATE) / double(lag);
    return 0;
}

// One second of middle C, a second's rest, and the note again.
Bytes note_rest_note() {
    Bytes music{0x00, 0xC0, 0x00, 0x00, 0x90, 60, 0x7F, 0x60, 0x80, 60, 0x00,
                0x60, 0x90, 60,   0x7F, 0x60, 0x80, 60, 0x00};
    return cmf_file(96, music << END_OF_TRACK);
}

TEST(SndFm, SoundsLikeTheReference) {
    SndMidiSong song;
    const Bytes midi = midi_one_second();
    ASSERT_TRUE(snd_parse_midi(midi.data(), midi.size(), song));
    const struct {
        const char* name;
        Bytes cmf;
    } pieces[] = {{"cmf", cmf_file(96, cmf_note(96))}, {"midi", snd_midi_to_cmf(song)}};
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece.name);
        const std::vector<int32_t> cheap = render(*music_of(piece.cmf, snd_fm_cheap()), RATE);
        const std::vector<int32_t> reference = render(*music_of(piece.cmf, snd_fm_reference()), RATE);
        const size_t from = RATE / 4, to = 3 * RATE / 4;   // the held note
        const double level = rms(cheap, from, to);
        EXPECT_GT(level, 1000);
        EXPECT_NEAR(level, rms(reference, from, to), 0.1 * rms(reference, from, to));
        EXPECT_NEAR(pitch_hz(cheap, from, RATE / 10), MIDDLE_C_HZ, MIDDLE_C_HZ / 100);
        EXPECT_NEAR(pitch_hz(reference, from, RATE / 10), MIDDLE_C_HZ, MIDDLE_C_HZ / 100);
        int32_t peak = 0;
        double sum = 0;
        for (size_t i = from; i < to; ++i) {
            peak = std::max(peak, std::abs(cheap[i]));
            sum += cheap[i];
        }
        EXPECT_LT(peak, 32767) << "clipped";
        EXPECT_LT(std::abs(sum / double(to - from)), 0.05 * level) << "DC";
    }
}

TEST(SndFm, BlockSizeDoesNotChangeTheSound) {
    const Bytes cmf = note_rest_note();
    const std::vector<int32_t> whole = render(*music_of(cmf, snd_fm_cheap()), 3 * RATE);
    for (uint32_t block : {1u, 37u, 441u, 4096u}) {
        SCOPED_TRACE(block);
        EXPECT_EQ(render(*music_of(cmf, snd_fm_cheap()), 3 * RATE, block), whole);
    }
}

// Skipping the quiet chip during the rest leaves the second note as it was.
TEST(SndFm, SkippingSilenceChangesNothing) {
    const Bytes cmf = note_rest_note();
    SndFmSetup full = snd_fm_cheap();
    full.skip_silence = false;
    const std::vector<int32_t> skipped = render(*music_of(cmf, snd_fm_cheap()), 3 * RATE);
    const std::vector<int32_t> rendered = render(*music_of(cmf, full), 3 * RATE);
    EXPECT_EQ(skipped, rendered);
    EXPECT_GT(rms(skipped, 2 * RATE + RATE / 4, 2 * RATE + 3 * RATE / 4), 1000) << "the second note sounds";
}

TEST(SndFm, EndsInSilenceAndRestartsAlike) {
    auto music = music_of(cmf_file(96, cmf_note(48)), snd_fm_cheap());   // half a second
    const std::vector<int32_t> first = render(*music, 2 * RATE);
    EXPECT_GT(rms(first, 0, RATE / 2), 1000);
    const std::vector<int32_t> tail(first.begin() + 3 * RATE / 2, first.end());
    EXPECT_TRUE(std::all_of(tail.begin(), tail.end(), [](int32_t v) { return v == 0; })) << "still sounding";
    music->restart();
    EXPECT_EQ(render(*music, 2 * RATE), first);
}

}  // namespace
