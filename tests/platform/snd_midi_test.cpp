// MIDI and CMF checks: headers, chunks and events, and the piece's length.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "platform/sound/snd_inner.h"
#include "support/snd_test_files.h"

using namespace sndtest;

namespace {

// One row of a parser table. The length is compared only when ok is true, so the rows for refused
// files carry 0 there.
struct Case {
    const char* name;
    Bytes file;
    bool ok;
    uint64_t length_us;
};

// Works on its own copy, so one good file can be patched in many rows without the patches adding
// up. The index must lie inside the file, since this replaces a byte and never grows the data.
Bytes with(Bytes b, size_t at, uint8_t value) {
    b.at(at) = value;
    return b;
}

// Drops bytes from the end and leaves the lengths stored in the headers as they were, so a chunk
// can claim more than is there. The drop must not exceed the size, or the unsigned subtraction
// wraps to a huge number.
Bytes cut(Bytes b, size_t drop) {
    b.resize(b.size() - drop);
    return b;
}

// Builds the event bytes of one track. Pass false for end when the body has its own end of track
// or must be seen to lack one; otherwise a missing end would be refused before the intended error
// is shown.
Bytes events(std::initializer_list<uint8_t> body, bool end = true) {
    Bytes b(body);
    return end ? b << END_OF_TRACK : b;
}

TEST(SndMidi, StandardMidiFiles) {
    const Bytes tempo_track = events({0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90});   // 250000 us a quarter
    // Lengths are ticks times tempo divided by division, at 500000 us a quarter unless a track
    // says otherwise: 127 ticks at 96 give 661458.33, cut to 661458. The patched offsets are
    // header fields: 7 is the low byte of the header length, 9 the format, 11 the track count and
    // 14 the first letter of the track tag. A delta may take four bytes at most, so 81 81 81 81 01
    // is refused.
    const Case cases[] = {
        {"one second", midi_one_second(), true, 1000000},
        {"default tempo", midi_file(0, 96, {midi_note(96)}), true, 500000},
        {"tempo track of format 1", midi_file(1, 96, {tempo_track, midi_note(96)}), true, 250000},
        {"running status", midi_file(0, 96, {events({0x00, 0x90, 60, 100, 0x60, 60, 0})}), true, 500000},
        {"sysex and text", midi_file(0, 48, {events({0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x30, 0xFF, 0x01, 0x01, 'a'})}),
         true, 500000},
        {"longest track wins", midi_file(1, 96, {midi_note(10), midi_note(127)}), true, 661458},
        {"bad magic", with(midi_one_second(), 1, 'X'), false, 0},
        {"short header", with(midi_one_second(), 7, 5), false, 0},
        {"format 3", with(midi_one_second(), 9, 3), false, 0},
        {"format 0 with two tracks", midi_file(0, 96, {midi_note(1), midi_note(1)}), false, 0},
        {"no tracks", midi_file(1, 96, {}), false, 0},
        {"SMPTE division", midi_file(0, 0xE728, {midi_note(1)}), false, 0},
        {"zero division", midi_file(0, 0, {midi_note(1)}), false, 0},
        {"missing track", with(midi_file(1, 96, {midi_note(1)}), 11, 2), false, 0},
        {"track past the end", cut(midi_one_second(), 1), false, 0},
        {"not a track chunk", with(midi_one_second(), 14, 'X'), false, 0},
        {"no end of track", midi_file(0, 96, {events({0x00, 0x90, 60, 100}, false)}), false, 0},
        {"bytes after end of track", midi_file(0, 96, {events({0x00, 0xFF, 0x2F, 0x00, 0x00})}), false, 0},
        {"truncated event", midi_file(0, 96, {events({0x00, 0x90, 60}, false)}), false, 0},
        {"data byte with its top bit", midi_file(0, 96, {events({0x00, 0x90, 0x80, 100})}), false, 0},
        {"running status without status", midi_file(0, 96, {events({0x00, 60, 100})}), false, 0},
        {"running status after a meta", midi_file(0, 96, {events({0x00, 0x90, 60, 100, 0x00, 0xFF, 0x01, 0x00, 0x00, 60, 0})}),
         false, 0},
        {"five-byte delta", midi_file(0, 96, {events({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 0})}), false, 0},
        {"tempo of two bytes", midi_file(0, 96, {events({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1})}), false, 0},
        {"meta past the end", midi_file(0, 96, {events({0x00, 0xFF, 0x01, 0x7F, 'a'}, false)}), false, 0},
        {"system common byte", midi_file(0, 96, {events({0x00, 0xF2, 0x00, 0x00})}), false, 0},
        {"end of track with data", midi_file(0, 96, {events({0x00, 0xFF, 0x2F, 0x01, 0x00}, false)}), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SndMidiSong song;
        // A wrong verdict ends the whole test here, so later rows do not run; a wrong length below
        // only marks its own row as failed.
        ASSERT_EQ(snd_parse_midi(c.file.data(), c.file.size(), song), c.ok);
        if (c.ok) {
            EXPECT_EQ(song.length_us, c.length_us);
        }
    }
}

TEST(SndMidi, CreativeMusicFiles) {
    const Bytes good = cmf_file(96, cmf_note(48));
    // Time here is ticks divided by ticks per second, with no tempo: 0x64 ticks at 100 a second
    // make one second. Unlike a MIDI track, the music may lack an end of track or have bytes after
    // it. Music starts at 56, behind the 40-byte header and one 16-byte instrument, so title
    // offset 60 points at the final 'a', with no zero behind it. Cutting 20 of those 56 bytes
    // leaves 36, less than a header.
    const Case cases[] = {
        {"half a second", good, true, 500000},
        {"without end of track", cmf_file(100, Bytes{0x00, 0x90, 60, 100, 0x64, 0x80, 60, 0}), true, 1000000},
        {"empty music block", cmf_file(100, {}), true, 0},
        {"bytes after end of track", cmf_file(96, cmf_note(48) << Bytes{0x00}), true, 500000},
        {"version 1.0", with(with(good, 4, 0x00), 37, 0x00), true, 500000},
        {"bad magic", with(good, 0, 'X'), false, 0},
        {"version 2.0", with(good, 5, 0x02), false, 0},
        {"zero ticks per second", with(good, 12, 0), false, 0},
        {"instruments past the end", with(good, 36, 200), false, 0},
        {"music offset past the end", with(good, 9, 0x10), false, 0},
        {"title without terminator", with(cmf_file(96, Bytes{0x00, 0xFF, 0x2F, 0x00, 'a'}), 14, 60), false, 0},
        {"title offset past the end", with(good, 15, 0x10), false, 0},
        {"sysex in the music", cmf_file(96, Bytes{0x00, 0xF0, 0x01, 0xF7}), false, 0},
        {"other meta in the music", cmf_file(96, Bytes{0x00, 0xFF, 0x01, 0x00}), false, 0},
        {"truncated event", cmf_file(96, Bytes{0x00, 0x90, 60}), false, 0},
        {"truncated header", cut(cmf_file(96, {}), 20), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SndMidiSong song;
        ASSERT_EQ(snd_parse_cmf(c.file.data(), c.file.size(), song), c.ok);
        if (c.ok) {
            EXPECT_EQ(song.length_us, c.length_us);
        }
    }
}

TEST(SndMidi, SequencerMergesTracksInTimeOrder) {
    // The later note stands in the first track, so playing the tracks one after the other would
    // give the wrong order. At 96 ticks a quarter, 0x30 is 48 ticks or 250000 us, and 0x10 is 16
    // ticks or 83333 us after truncation.
    const Bytes file = midi_file(1, 96, {events({0x30, 0x90, 62, 100}), events({0x10, 0x90, 61, 100})});
    SndMidiSong song;
    ASSERT_TRUE(snd_parse_midi(file.data(), file.size(), song));
    SndSequencer seq(song);
    std::vector<std::pair<uint64_t, int>> seen;
    uint64_t time_us;
    SndMidiEvent event;
    while (seq.next(time_us, event))
        if (event.status == 0x90)
            seen.emplace_back(time_us, event.data1);
    const std::vector<std::pair<uint64_t, int>> expected{{83333, 61}, {250000, 62}};
    EXPECT_EQ(seen, expected);
}

using EventList = std::vector<std::tuple<uint64_t, int, int, int>>;

// Plays a song to its end and keeps only channel events. Sysex and meta events have a status of
// 0xF0 or more and are left out, so songs can be compared by what they sound like and when.
EventList channel_events(const SndMidiSong& song) {
    SndSequencer seq(song);
    EventList list;
    uint64_t time_us;
    SndMidiEvent event;
    while (seq.next(time_us, event))
        if (event.status < 0xF0)
            list.emplace_back(time_us, event.status, event.data1, event.data2);
    return list;
}

TEST(SndMidi, FmConversionKeepsTimingAndRewritesNoteOffs) {
    // The note lasts 0x60 ticks, one quarter at 96, hence 500000 us. The controller event and the
    // second track, on another channel, are there to be dropped by the conversion.
    const Bytes melody = events({0x00, 0x90, 60, 100, 0x60, 0x80, 60, 64, 0x00, 0xB0, 0x67, 1});
    const Bytes drums = events({0x00, 0x99, 36, 100, 0x30, 0x89, 36, 0});
    const Bytes file = midi_file(1, 96, {melody, drums});
    SndMidiSong song;
    ASSERT_TRUE(snd_parse_midi(file.data(), file.size(), song));
    const std::vector<uint8_t> cmf = snd_midi_to_cmf(song);
    SndMidiSong converted;
    ASSERT_TRUE(snd_parse_cmf(cmf.data(), cmf.size(), converted));
    EXPECT_EQ(converted.length_us, song.length_us);
    // The note-off with velocity 64 comes back as a note-on with velocity 0, which means the same
    // in MIDI.
    const EventList expected{{0, 0x90, 60, 100}, {500000, 0x90, 60, 0}};
    EXPECT_EQ(channel_events(converted), expected);
}

TEST(SndMidi, CmfForPlayerUsesExplicitStatusAndNoNoteOffs) {
    // The second and fourth events use running status: 61, 100 repeats 0x90 and 61, 64 repeats
    // 0x80. The result must spell out both, and turn each 0x80 into 0x90 with velocity 0, while
    // the deltas stay as they are.
    const Bytes music{0x00, 0x90, 60, 100, 0x10, 61, 100, 0x10, 0x80, 60, 64, 0x10, 61, 64, 0x00, 0xFF, 0x2F, 0x00};
    const Bytes file = cmf_file(96, music);
    SndMidiSong song;
    ASSERT_TRUE(snd_parse_cmf(file.data(), file.size(), song));
    const std::vector<uint8_t> readable = snd_cmf_for_player(file.data(), file.size(), song);
    const Bytes expected_music{0x00, 0x90, 60, 100, 0x10, 0x90, 61, 100, 0x10, 0x90, 60, 0,
                               0x10, 0x90, 61, 0,   0x00, 0xFF, 0x2F, 0x00};
    // A full bank of 128 instruments, the file's own one first, then the music.
    const size_t music_at = 40 + 128 * 16;
    // 40 + 2048 + 20 gives 2108 bytes. This has to stop the test on a mismatch, because the
    // comparisons below read the result at fixed offsets.
    ASSERT_EQ(readable.size(), music_at + expected_music.size());
    EXPECT_EQ(snd_le16(readable.data() + 8), music_at);
    EXPECT_EQ(snd_le16(readable.data() + 36), 128);
    // These four bytes hold the tick rates. The deltas are copied unscaled, so a changed rate
    // would change the playing speed.
    EXPECT_TRUE(std::equal(file.begin() + 10, file.begin() + 14, readable.begin() + 10));
    EXPECT_TRUE(std::equal(file.begin() + 40, file.begin() + 56, readable.begin() + 40));
    EXPECT_TRUE(std::equal(expected_music.begin(), expected_music.end(), readable.begin() + music_at));
}

// The player looks up an instrument for any program number and channel: a
// file with fewer instruments than that must not make it read past them.
TEST(SndMidi, CmfForPlayerAlwaysHasAFullBank) {
    // Program 100 on channel 5 needs entry 101 of the bank, while the file brings just one
    // instrument.
    const Bytes music{0x00, 0xC5, 100, 0x00, 0x95, 60, 100, 0x10, 0x95, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
    Bytes file = cmf_file(96, music);
    SndMidiSong song;
    ASSERT_TRUE(snd_parse_cmf(file.data(), file.size(), song));
    const std::vector<uint8_t> readable = snd_cmf_for_player(file.data(), file.size(), song);
    SndMidiSong again;
    // The widened file has to be valid CMF itself, with its offsets and instrument count agreeing
    // with the moved music.
    ASSERT_TRUE(snd_parse_cmf(readable.data(), readable.size(), again));
    EXPECT_EQ(snd_le16(readable.data() + 36), 128);
    EXPECT_GE(readable.size(), size_t(40 + 128 * 16));
}

}  // namespace
