// PCM helpers shared by the sample decoders and the mixer.
#include "platform/sound/snd_inner.h"

uint64_t SndSample::length_us() const {
    uint64_t total = 0;
    for (const SndSegment& seg : segments)
        total += uint64_t(seg.frames) * 1000000 / seg.rate;
    return total;
}

int16_t snd_segment_value(const SndSegment& seg, uint32_t frame, int channel) {
    if (!seg.data)
        return 0;
    const int ch = channel < seg.channels ? channel : 0;
    const uint32_t index = frame * seg.channels + uint32_t(ch);
    if (seg.is16)
        return int16_t(snd_le16(seg.data + index * 2));
    return int16_t((seg.data[index] - 128) * 256);
}

