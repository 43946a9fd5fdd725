// RIFF WAVE files with uncompressed PCM: a "fmt " chunk, then a "data" chunk.
#include <cstring>

#include "platform/sound/snd_inner.h"

namespace {

constexpr uint16_t FORMAT_PCM = 1;
constexpr uint16_t FORMAT_EXTENSIBLE = 0xFFFE;
constexpr uint32_t MAX_RATE = 1000000;

struct WavFormat {
    uint16_t channels = 0;
    uint32_t rate = 0;
    uint16_t block_align = 0;
    uint16_t bits = 0;
};

bool read_format(const uint8_t* body, uint32_t len, WavFormat& fmt) {
    if (len < 16)
        return false;
    uint16_t tag = snd_le16(body);
    if (tag == FORMAT_EXTENSIBLE && len >= 40)
        tag = snd_le16(body + 24);   // first bytes of the sub-format GUID
    fmt.channels = snd_le16(body + 2);
    fmt.rate = snd_le32(body + 4);
    fmt.block_align = snd_le16(body + 12);
    fmt.bits = snd_le16(body + 14);
    return tag == FORMAT_PCM && (fmt.channels == 1 || fmt.channels == 2) &&
           (fmt.bits == 8 || fmt.bits == 16) && fmt.rate > 0 && fmt.rate <= MAX_RATE &&
           fmt.block_align == fmt.channels * fmt.bits / 8;
}

}  // namespace

bool snd_decode_wav(const uint8_t* data, size_t size, SndSample& out) {
    out.segments.clear();
    if (!data || size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return false;
    const uint32_t riff_size = snd_le32(data + 4);
    if (riff_size < 4 || riff_size > size - 8)
        return false;
    const size_t end = size_t(riff_size) + 8;
    WavFormat fmt;
    bool have_format = false;
    size_t pos = 12;
    while (end - pos >= 8) {
        const uint8_t* id = data + pos;
        const uint32_t len = snd_le32(data + pos + 4);
        if (len > end - pos - 8)
            return false;
        const uint8_t* body = data + pos + 8;
        if (std::memcmp(id, "fmt ", 4) == 0) {
            if (!read_format(body, len, fmt))
                return false;
            have_format = true;
        } else if (std::memcmp(id, "data", 4) == 0) {
            if (!have_format)
                return false;
            SndSegment seg;
            seg.data = body;
            seg.frames = len / fmt.block_align;
            seg.rate = fmt.rate;
            seg.channels = uint8_t(fmt.channels);
            seg.is16 = fmt.bits == 16;
            if (seg.frames > 0)
                out.segments.push_back(seg);
            return true;
        }
        pos += 8 + size_t(len) + (len & 1);   // chunks are padded to even sizes
        if (pos > end)
            return false;
    }
    return false;   // no data chunk
}
