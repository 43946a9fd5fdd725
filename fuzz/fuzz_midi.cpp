// Feeds arbitrary bytes to the MIDI and CMF checks. What they accept is
// sequenced to its end, converted for the FM player (the conversion must pass
// the CMF check again, with the same length) and played by it for a moment.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/snd_inner.h"

namespace {

constexpr uint32_t RATE = 11025;

void play_briefly(const std::vector<uint8_t>& cmf) {
    std::unique_ptr<SndMusic> music = snd_fm_music(cmf.data(), cmf.size(), RATE);
    if (!music)
        return;
    std::vector<int32_t> mix(2 * 512);
    for (int i = 0; i < 4; ++i)
        music->render(mix.data(), 512);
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
        play_briefly(cmf);
    }
    if (snd_parse_cmf(data, size, song)) {
        sequence(song);
        play_briefly(std::vector<uint8_t>(data, data + size));
    }
    return 0;
}
