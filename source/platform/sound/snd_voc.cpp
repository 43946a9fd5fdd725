// Creative Voice (VOC) files: a 26-byte header, then typed blocks with 24-bit
// lengths up to a terminator block.
#include <cstring>

#include "platform/sound/snd_inner.h"

namespace {

constexpr char VOC_SIGNATURE[] = "Creative Voice File\x1A";
constexpr size_t VOC_HEADER_SIZE = 26;
constexpr uint32_t MAX_RATE = 1000000;

enum VocBlock : uint8_t {
    BLOCK_END = 0, BLOCK_SOUND = 1, BLOCK_CONTINUE = 2, BLOCK_SILENCE = 3,
    BLOCK_MARKER = 4, BLOCK_TEXT = 5, BLOCK_REPEAT = 6, BLOCK_REPEAT_END = 7,
    BLOCK_EXTENDED = 8, BLOCK_SOUND_NEW = 9,
};

enum VocCodec : uint16_t { CODEC_PCM8 = 0, CODEC_PCM16 = 4 };

// Decoding state carried from block to block.
struct VocState {
    SndSegment format;        // format of the last sound block (for continuations)
    bool have_format = false;
    bool have_extended = false;
    uint32_t extended_rate = 0;
    uint8_t extended_channels = 1;
};

uint32_t rate_from_time_constant(uint8_t tc) { return 1000000 / (256u - tc); }

bool add_pcm(SndSample& out, SndSegment seg, const uint8_t* data, uint32_t bytes) {
    const uint32_t frame_bytes = seg.channels * (seg.is16 ? 2u : 1u);
    seg.data = data;
    seg.frames = bytes / frame_bytes;
    if (seg.rate == 0 || seg.rate > MAX_RATE)
        return false;
    if (seg.frames > 0)
        out.segments.push_back(seg);
    return true;
}

bool sound_block(VocState& st, SndSample& out, const uint8_t* body, uint32_t len) {
    if (len < 2 || (body[1] != CODEC_PCM8 && body[1] != CODEC_PCM16))
        return false;
    SndSegment seg;
    seg.is16 = body[1] == CODEC_PCM16;
    seg.rate = rate_from_time_constant(body[0]);
    if (st.have_extended) {
        seg.rate = st.extended_rate;
        seg.channels = st.extended_channels;
        st.have_extended = false;
    }
    st.format = seg;
    st.have_format = true;
    return add_pcm(out, seg, body + 2, len - 2);
}

bool new_sound_block(VocState& st, SndSample& out, const uint8_t* body, uint32_t len) {
    if (len < 12)
        return false;
    const uint32_t rate = snd_le32(body);
    const uint8_t bits = body[4];
    const uint8_t channels = body[5];
    const uint16_t codec = snd_le16(body + 6);
    const bool pcm8 = bits == 8 && codec == CODEC_PCM8;
    const bool pcm16 = bits == 16 && codec == CODEC_PCM16;
    if ((!pcm8 && !pcm16) || (channels != 1 && channels != 2))
        return false;
    SndSegment seg;
    seg.rate = rate;
    seg.channels = channels;
    seg.is16 = pcm16;
    st.format = seg;
    st.have_format = true;
    st.have_extended = false;
    return add_pcm(out, seg, body + 12, len - 12);
}

bool extended_block(VocState& st, const uint8_t* body, uint32_t len) {
    if (len != 4 || body[2] != CODEC_PCM8 || body[3] > 1)
        return false;
    st.extended_channels = uint8_t(body[3] + 1);
    st.extended_rate = 256000000u / (st.extended_channels * (65536u - snd_le16(body)));
    st.have_extended = true;
    return true;
}

bool silence_block(SndSample& out, const uint8_t* body, uint32_t len) {
    if (len != 3)
        return false;
    SndSegment seg;
    seg.frames = uint32_t(snd_le16(body)) + 1;
    seg.rate = rate_from_time_constant(body[2]);
    out.segments.push_back(seg);
    return true;
}

bool decode_block(VocState& st, SndSample& out, uint8_t type, const uint8_t* body, uint32_t len) {
    switch (type) {
    case BLOCK_SOUND: return sound_block(st, out, body, len);
    case BLOCK_CONTINUE: return st.have_format && add_pcm(out, st.format, body, len);
    case BLOCK_SILENCE: return silence_block(out, body, len);
    case BLOCK_EXTENDED: return extended_block(st, body, len);
    case BLOCK_SOUND_NEW: return new_sound_block(st, out, body, len);
    case BLOCK_MARKER:
    case BLOCK_TEXT:
    case BLOCK_REPEAT:
    case BLOCK_REPEAT_END: return true;   // played straight through, once
    default: return false;
    }
}

}  // namespace

bool snd_decode_voc(const uint8_t* data, size_t size, SndSample& out) {
    out.segments.clear();
    if (!data || size < VOC_HEADER_SIZE || std::memcmp(data, VOC_SIGNATURE, 20) != 0)
        return false;
    const uint16_t header_size = snd_le16(data + 20);
    const uint16_t version = snd_le16(data + 22);
    if (header_size < VOC_HEADER_SIZE || header_size > size ||
        snd_le16(data + 24) != uint16_t(~version + 0x1234))
        return false;
    VocState st;
    size_t pos = header_size;
    while (pos < size && data[pos] != BLOCK_END) {
        if (size - pos < 4)
            return false;
        const uint32_t len = snd_le24(data + pos + 1);
        if (len > size - pos - 4 || !decode_block(st, out, data[pos], data + pos + 4, len))
            return false;
        pos += 4 + size_t(len);
    }
    return true;
}
