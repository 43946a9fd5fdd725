// Feeds arbitrary bytes to the WAV decoder and reads every frame it accepts.
#include <cstddef>
#include <cstdint>

#include "platform/snd_inner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SndSample sample;
    if (!snd_decode_wav(data, size, sample))
        return 0;
    int32_t sum = 0;
    for (const SndSegment& seg : sample.segments)
        for (uint32_t frame = 0; frame < seg.frames; ++frame)
            for (int channel = 0; channel < seg.channels; ++channel)
                sum += snd_segment_value(seg, frame, channel);
    static volatile int32_t sink;
    sink = sum;
    return 0;
}
