// Samples and music read back through the sound kit's decoders.
#include <gtest/gtest.h>

#include "platform/sound/snd_inner.h"
#include "tools/art/synth.h"
#include "tools/art/tunes.h"
#include "tools/writers/cmf_writer.h"
#include "tools/writers/midi_writer.h"
#include "tools/writers/voc_writer.h"
#include "tools/writers/wav_writer.h"

namespace {

// A decoded sample may consist of several segments, for instance sound and silence, so its length
// is the sum over them.
uint32_t frames_of(const SndSample& s) {
  uint32_t n = 0;
  for (const SndSegment& seg : s.segments) n += seg.frames;
  return n;
}

// Pairs a sound with a name that failure messages can print, since the tests loop over several
// sounds.
struct Synth {
  const char* name;
  Sound sound;
};

std::vector<Synth> sounds() {
  return {{"click", synth_click(700, 45)},
          {"chime", synth_chime({880, 1320}, 0.5)},
          {"pop", synth_pop(900, 200, 0.1)},
          {"jingle", synth_jingle({72, 76, 79}, 0.1)}};
}

TEST(VocWriter, SamplesAndRateComeBack) {
  for (const Synth& s : sounds()) {
    std::vector<uint8_t> f = voc_write(s.sound);
    SndSample out;
    ASSERT_TRUE(snd_decode_voc(f.data(), f.size(), out)) << s.name;
    // The comparison below looks at the first segment only, so the whole sound has to be in it.
    ASSERT_EQ(out.segments.size(), 1u) << s.name;
    EXPECT_EQ(out.segments[0].rate, SYNTH_RATE) << s.name;
    EXPECT_FALSE(out.segments[0].is16);
    // The lengths must agree before std::equal runs, because it takes its length from the first
    // range and would read past a shorter second one.
    ASSERT_EQ(out.segments[0].frames, s.sound.samples.size()) << s.name;
    EXPECT_TRUE(std::equal(s.sound.samples.begin(), s.sound.samples.end(), out.segments[0].data)) << s.name;
    EXPECT_LT(f.size(), 65000u) << s.name;
  }
}

TEST(VocWriter, SilenceBlocksLastTheirLength) {
  Sound click = synth_click(1000, 20);
  // A part carries either samples or a silence length in frames. The 500 silent frames must count
  // in the decoded length just as stored samples do.
  std::vector<uint8_t> f = voc_write({VocPart{click.samples, 0}, VocPart{{}, 500}, VocPart{click.samples, 0}}, SYNTH_RATE);
  SndSample out;
  ASSERT_TRUE(snd_decode_voc(f.data(), f.size(), out));
  EXPECT_EQ(frames_of(out), 2 * click.samples.size() + 500);
  // The constant is 256 - 1000000 / rate in whole numbers: 8000 gives 256 - 125 = 131. A rate of
  // 100 would need 10000 subtracted, which no byte can express, so it is refused.
  struct { uint32_t rate; uint8_t tc; } table[] = {{11111, 166}, {8000, 131}, {22222, 211}};
  for (auto row : table) EXPECT_EQ(voc_time_constant(row.rate), row.tc) << row.rate;
  EXPECT_THROW(voc_time_constant(100), std::invalid_argument);
  EXPECT_THROW(voc_write(Sound{SYNTH_RATE, {}}), std::invalid_argument);
}

TEST(WavWriter, SamplesAndRateComeBack) {
  for (const Synth& s : sounds()) {
    std::vector<uint8_t> f = wav_write(s.sound);
    SndSample out;
    ASSERT_TRUE(snd_decode_wav(f.data(), f.size(), out)) << s.name;
    ASSERT_EQ(out.segments.size(), 1u);
    EXPECT_EQ(out.segments[0].rate, SYNTH_RATE);
    ASSERT_EQ(out.segments[0].frames, s.sound.samples.size()) << s.name;
    EXPECT_TRUE(std::equal(s.sound.samples.begin(), s.sound.samples.end(), out.segments[0].data)) << s.name;
  }
}

TEST(Synth, SoundsAreShortAndNotSilent) {
  for (const Synth& s : sounds()) {
    auto [lo, hi] = std::minmax_element(s.sound.samples.begin(), s.sound.samples.end());
    // Samples are unsigned bytes with 128 as the middle line; the difference is taken as int. More
    // than 60 steps between lowest and highest rules out silence.
    EXPECT_GT(*hi - *lo, 60) << s.name;
    EXPECT_LT(s.sound.samples.size(), 65000u) << s.name;
    EXPECT_NEAR(s.sound.samples.front(), 128, 2) << s.name;   // no click at the start
  }
}

// Ticks times microseconds per quarter, divided by ticks per quarter. Multiplying first keeps the
// fraction, and 64 bits are needed: 10000 ticks at 500000 already make 5000000000.
uint64_t expected_length_us(const Tune& t) { return uint64_t{t.end_tick()} * t.tempo_us / t.ticks_per_quarter; }

TEST(MidiWriter, TunesParseWithTheirLength) {
  for (const Tune& t : {tune_series_theme(), tune_fanfare()}) {
    std::vector<uint8_t> f = midi_write(t);
    SndMidiSong song;
    ASSERT_TRUE(snd_parse_midi(f.data(), f.size(), song));
    // Each voice has a track of its own, and there is one track besides.
    EXPECT_EQ(song.tracks.size(), t.voices.size() + 1);
    EXPECT_EQ(song.division, t.ticks_per_quarter);
    // The parsed length may differ by one millisecond, which leaves room for rounding.
    EXPECT_NEAR(static_cast<double>(song.length_us), static_cast<double>(expected_length_us(t)), 1000.0);
    EXPECT_LT(f.size(), 65000u);
  }
}

TEST(MidiWriter, NotesPlayInOrderWithTheirKeys) {
  Tune t;
  // Channel 3, program 10, then key and length pairs. Key 0 is a rest: it takes time but yields no
  // events.
  t.voices.push_back(tune_voice(3, 10, FmSound::bell, t.ticks_per_quarter, {{60, 1}, {0, 1}, {64, 2}}));
  std::vector<uint8_t> f = midi_write(t);
  SndMidiSong song;
  ASSERT_TRUE(snd_parse_midi(f.data(), f.size(), song));
  SndSequencer seq(song);
  uint64_t time = 0;
  SndMidiEvent e;
  std::vector<std::pair<uint8_t, uint8_t>> seen;
  while (seq.next(time, e))
    if (e.status < 0xF0) seen.push_back({e.status, e.data1});
  // The low nibble of each status is channel 3: 0xC3 selects the program, 0x93 starts a note and
  // 0x83 ends it. The first note must end before the second begins.
  std::vector<std::pair<uint8_t, uint8_t>> want = {{0xC3, 10}, {0x93, 60}, {0x83, 60}, {0x93, 64}, {0x83, 64}};
  EXPECT_EQ(seen, want);
  std::vector<uint8_t> v;
  // Seven bits go in each byte, highest group first, with the top bit set on all but the last.
  // 0x4000 is 1 * 128 * 128, so the groups are 1, 0, 0.
  midi_put_varlen(v, 0x4000);
  EXPECT_EQ(v, (std::vector<uint8_t>{0x81, 0x80, 0x00}));
}

TEST(CmfWriter, TunesParseWithTheirLengthAndBank) {
  Tune t = tune_series_theme();
  std::vector<uint8_t> f = cmf_write(t);
  SndMidiSong song;
  ASSERT_TRUE(snd_parse_cmf(f.data(), f.size(), song));
  EXPECT_EQ(snd_le16(f.data() + 36), t.voices.size());
  // The word at 8 is the offset of the music, which starts right after the header and one
  // instrument record for each voice.
  EXPECT_EQ(snd_le16(f.data() + 8), CMF_HEADER_SIZE + t.voices.size() * CMF_INSTRUMENT_SIZE);
  EXPECT_EQ(f[20], 1);   // channels 0 and 1 in use
  EXPECT_EQ(f[21], 1);
  EXPECT_EQ(f[22], 0);
  // Skips the first 16-byte instrument record; the 11 bytes compared are the sound settings of the
  // second, which must be the bass.
  EXPECT_TRUE(std::equal(f.begin() + CMF_HEADER_SIZE + 16, f.begin() + CMF_HEADER_SIZE + 27, cmf_instrument(FmSound::bass)));
  EXPECT_NEAR(static_cast<double>(song.length_us), static_cast<double>(expected_length_us(t)), 20000.0);
}

TEST(TuneWriters, RefuseTunesAPlayerWouldRefuse) {
  Tune empty;
  EXPECT_THROW(midi_write(empty), std::invalid_argument);
  Tune bad = tune_fanfare();
  // A key is a MIDI data byte and may not exceed 127.
  bad.voices[0].notes[0].key = 200;
  EXPECT_THROW(midi_write(bad), std::invalid_argument);
  Tune shared = tune_series_theme();
  // Two voices on one channel are refused by the CMF writer.
  shared.voices[1].channel = shared.voices[0].channel;
  EXPECT_THROW(cmf_write(shared), std::invalid_argument);
}

}  // namespace
