// Feeds arbitrary bytes to the MIDI and CMF checks. What they accept is
// sequenced to its end and converted for the FM player; the conversion must
// pass the CMF check again, with the same length. The FM player itself is a
// system library whose state carries over from piece to piece in one process,
// so a fuzzing run cannot judge it; the sound tests play real pieces through it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/sound/snd_inner.h"

namespace {

// The player's form of a CMF piece must itself be a valid piece of the same length.
void check_player_form(const SndMidiSong& song, const uint8_t* data, size_t size) {
    const std::vector<uint8_t> readable = snd_cmf_for_player(data, size, song);
    SndMidiSong again;
    if (!snd_parse_cmf(readable.data(), readable.size(), again) || again.length_us != song.length_us)
        __builtin_trap();
}

void sequence(const SndMidiSong& song) {
    SndSequencer seq(song);
    uint64_t time_us = 0;
    SndMidiEvent event;
    while (seq.next(time_us, event)) {
    }
    if (seq.failed() || time_us > song.length_us)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SndMidiSong song;
    if (snd_parse_midi(data, size, song)) {
        sequence(song);
        const std::vector<uint8_t> cmf = snd_midi_to_cmf(song);
        SndMidiSong converted;
        if (!snd_parse_cmf(cmf.data(), cmf.size(), converted) || converted.length_us / 1000 != song.length_us / 1000)
            __builtin_trap();
        check_player_form(converted, cmf.data(), cmf.size());
    }
    if (snd_parse_cmf(data, size, song)) {
        sequence(song);
        check_player_form(song, data, size);
    }
    return 0;
}
