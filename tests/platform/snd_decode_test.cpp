// VOC and WAV decoding: the variants the kit plays, and damaged files refused.
#include <gtest/gtest.h>

#include "platform/sound/snd_inner.h"
#include "support/snd_test_files.h"

using namespace sndtest;

namespace {

// The first_ fields describe segment 0 only and go unchecked when segments is 0.
struct Expected {
    size_t segments;
    uint32_t first_rate;
    uint8_t first_channels;
    bool first_is16;
    uint64_t length_us;
};

// For a file that must be refused, expected is left zeroed and is not looked at.
struct Case {
    const char* name;
    Bytes file;
    bool ok;
    Expected expected;
};

// Serves both decoders through the function pointer. A failed ASSERT leaves only this function, so
// the caller's loop still goes on to the next case, and SCOPED_TRACE names the one that failed.
void check(const Case& c, bool (*decode)(const uint8_t*, size_t, SndSample&)) {
    SCOPED_TRACE(c.name);
    SndSample sample;
    ASSERT_EQ(decode(c.file.data(), c.file.size(), sample), c.ok);
    if (!c.ok)
        return;
    ASSERT_EQ(sample.segments.size(), c.expected.segments);
    EXPECT_EQ(sample.length_us(), c.expected.length_us);
    if (c.expected.segments == 0)
        return;
    const SndSegment& first = sample.segments[0];
    EXPECT_EQ(first.rate, c.expected.first_rate);
    EXPECT_EQ(first.channels, c.expected.first_channels);
    EXPECT_EQ(first.is16, c.expected.first_is16);
    // A segment may have no data pointer, and then there are no bytes to bound. Otherwise the
    // segment must point into the file's own buffer, not at a copy, so the file has to outlive the
    // sample.
    for (const SndSegment& seg : sample.segments)
        if (seg.data) {
            EXPECT_GE(seg.data, c.file.data());
            // 11025 frames of 16-bit mono, for example, must fit as 22050 bytes.
            const size_t bytes = size_t(seg.frames) * seg.channels * (seg.is16 ? 2 : 1);
            EXPECT_LE(seg.data + bytes, c.file.data() + c.file.size());
        }
}

// Works on its own copy, so the builder's result can be patched inline; at() throws if the offset
// lies outside the file.
Bytes with(Bytes b, size_t at, uint8_t value) {
    b.at(at) = value;
    return b;
}

// drop must not exceed the size, or the unsigned subtraction wraps round.
Bytes cut(Bytes b, size_t drop) {
    b.resize(b.size() - drop);
    return b;
}

// The block body holds the rate, bits, channels, codec and four zero bytes, 12 bytes in all,
// before the samples.
Bytes voc_new_sound(uint32_t rate, uint8_t bits, uint8_t channels, uint16_t codec, const Bytes& pcm) {
    Bytes body = le32(rate);
    body << Bytes{bits, channels} << le16(codec) << le32(0) << pcm;
    return voc_block(9, body);
}

// Type 8: 22050 Hz stereo for the next type 1 block.
Bytes voc_extended_stereo() {
    // The divisor counts both channels: 256000000 / 44100 is 5804 in whole numbers, so the time
    // constant is 65536 - 5804 = 59732.
    const uint16_t tc = uint16_t(65536 - 256000000 / (2 * 22050));
    Bytes body = le16(tc);
    return voc_block(8, body << Bytes{0, 1});
}

TEST(SndDecode, VocVariants) {
    // Undoes the time constant as a decoder must. The rounding above makes the rate 256000000 /
    // 11608 = 22053 Hz, not 22050, so the expected length is worked out from this value too.
    const uint32_t stereo_rate = 256000000 / (2 * (65536 - uint16_t(65536 - 256000000 / (2 * 22050))));
    // A type 1 time constant of 131 means 1000000 / (256 - 131) = 8000 Hz, so 4000 samples last
    // 500000 us. The silence block stores its length less one: 0x031F is 799, hence 800 samples
    // and 100000 us. In the extended stereo case the type 8 block overrides the constant 0 of the
    // sound block after it.
    const Case cases[] = {
        {"8-bit, time constant 131", voc_file({voc_sound(131, 4000)}), true, {1, 8000, 1, false, 500000}},
        {"no terminator", voc_file({voc_sound(131, 800)}, false), true, {1, 8000, 1, false, 100000}},
        {"continuation", voc_file({voc_sound(131, 400), voc_block(2, square8(400))}), true,
         {2, 8000, 1, false, 100000}},
        {"silence", voc_file({voc_block(3, Bytes{0x1F, 0x03, 131})}), true, {1, 8000, 1, false, 100000}},
        {"markers and text skipped", voc_file({voc_block(4, le16(1)), voc_block(5, str("hi")), voc_sound(131, 80)}),
         true, {1, 8000, 1, false, 10000}},
        {"extended stereo", voc_file({voc_extended_stereo(), voc_sound(0, 4000)}), true,
         {1, stereo_rate, 2, false, 2000ull * 1000000 / stereo_rate}},
        {"type 9, 16-bit mono", voc_file({voc_new_sound(11025, 16, 1, 4, square16(11025))}), true,
         {1, 11025, 1, true, 1000000}},
        {"type 9, 8-bit stereo", voc_file({voc_new_sound(8000, 8, 2, 0, square8(800))}), true,
         {1, 8000, 2, false, 50000}},
        {"empty", voc_file({}), true, {0, 0, 0, false, 0}},
        {"bad signature", with(voc_file({voc_sound(131, 10)}), 0, 'c'), false, {}},
        {"bad checksum", with(voc_file({voc_sound(131, 10)}), 24, 0), false, {}},
        {"header size past the end", with(voc_file({}), 20, 0xF0), false, {}},
        {"truncated header", cut(voc_header(), 1), false, {}},
        {"block past the end", cut(voc_file({voc_sound(131, 10)}, false), 1), false, {}},
        {"truncated block header", voc_file({Bytes{1, 5, 0}}, false), false, {}},
        {"ADPCM codec", voc_file({voc_block(1, Bytes{131, 1, 0x80, 0x80})}), false, {}},
        {"type 9 with 12 bits", voc_file({voc_new_sound(8000, 12, 1, 0, square8(10))}), false, {}},
        {"type 9 with rate 0", voc_file({voc_new_sound(0, 8, 1, 0, square8(10))}), false, {}},
        {"type 9 too short", voc_file({voc_block(9, le32(8000))}), false, {}},
        {"unknown block type", voc_file({voc_block(10, Bytes{1, 2})}), false, {}},
        {"continuation first", voc_file({voc_block(2, square8(10))}), false, {}},
        {"silence of wrong length", voc_file({voc_block(3, Bytes{1, 0})}), false, {}},
    };
    for (const Case& c : cases)
        check(c, snd_decode_voc);
}

TEST(SndDecode, WavVariants) {
    // PCM format 1, mono, 8000 Hz, 8 bits; a valid chunk, so the cases built on it fail or pass
    // for their other chunks.
    const Bytes fmt8 = riff_chunk("fmt ", wav_fmt(1, 1, 8000, 8));
    // The three bytes of "abc" need a pad byte; a reader that did not skip it would look for the
    // data chunk one byte too early. An empty data chunk is valid and gives no segments, while a
    // missing one is an error. The block align at offset 12 of the fmt body should be 4 for 16-bit
    // stereo and is patched to 3.
    const Case cases[] = {
        {"8-bit mono", wav_file(1, 8, 8000, 4000), true, {1, 8000, 1, false, 500000}},
        {"16-bit stereo", wav_file(2, 16, 22050, 2205), true, {1, 22050, 2, true, 100000}},
        {"8-bit stereo", wav_file(2, 8, 11025, 11025), true, {1, 11025, 2, false, 1000000}},
        {"odd chunk padded", wav_from_chunks({fmt8, riff_chunk("LIST", str("abc")), riff_chunk("data", square8(80))}),
         true, {1, 8000, 1, false, 10000}},
        {"empty data", wav_from_chunks({fmt8, riff_chunk("data", {})}), true, {0, 0, 0, false, 0}},
        {"not RIFF", with(wav_file(1, 8, 8000, 10), 0, 'X'), false, {}},
        {"not WAVE", with(wav_file(1, 8, 8000, 10), 8, 'X'), false, {}},
        {"RIFF size past the end", cut(wav_file(1, 8, 8000, 10), 2), false, {}},
        {"data before fmt", wav_from_chunks({riff_chunk("data", square8(10)), fmt8}), false, {}},
        {"no data chunk", wav_from_chunks({fmt8}), false, {}},
        {"float samples", wav_from_chunks({riff_chunk("fmt ", wav_fmt(3, 1, 8000, 32)), riff_chunk("data", {})}),
         false, {}},
        {"three channels", wav_from_chunks({riff_chunk("fmt ", wav_fmt(1, 3, 8000, 8)), riff_chunk("data", {})}),
         false, {}},
        {"12 bits", wav_from_chunks({riff_chunk("fmt ", wav_fmt(1, 1, 8000, 12)), riff_chunk("data", {})}), false, {}},
        {"rate 0", wav_from_chunks({riff_chunk("fmt ", wav_fmt(1, 1, 0, 8)), riff_chunk("data", {})}), false, {}},
        {"short fmt", wav_from_chunks({riff_chunk("fmt ", le16(1)), riff_chunk("data", {})}), false, {}},
        {"wrong block align", wav_from_chunks({riff_chunk("fmt ", with(wav_fmt(1, 2, 8000, 16), 12, 3)),
                                               riff_chunk("data", {})}),
         false, {}},
    };
    for (const Case& c : cases)
        check(c, snd_decode_wav);
}

TEST(SndDecode, WavChunkLengthPastRiffEnd) {
    Bytes file = wav_file(1, 8, 8000, 10);
    // The RIFF header takes 12 bytes and the fmt chunk 24, so "data" starts at 36 and its length
    // at 40. The low byte goes from 10 to 255 while the RIFF size stays right, so the chunk's own
    // length has to be checked.
    file[40] = 0xFF;   // the data chunk's length
    SndSample sample;
    EXPECT_FALSE(snd_decode_wav(file.data(), file.size(), sample));
}

TEST(SndDecode, SegmentValues) {
    // 8-bit samples are unsigned around 0x80 and scale by 256: 0x00 gives -32768, 0x80 gives 0 and
    // 0xFF gives 127 * 256 = 32512.
    const uint8_t pcm8[] = {0x00, 0x80, 0xFF};
    // 16-bit samples are signed, low byte first, with the channels interleaved: frame 1 starts at
    // byte 4, where 34 12 is the left value 0x1234 and CC ED the right.
    const uint8_t pcm16[] = {0x00, 0x80, 0xFF, 0x7F, 0x34, 0x12, 0xCC, 0xED};
    const SndSegment mono8{pcm8, 3, 8000, 1, false};
    const SndSegment stereo16{pcm16, 2, 8000, 2, true};
    // The mono segment is also asked for channel 1 below and must answer with its single channel.
    const struct {
        const SndSegment* seg;
        uint32_t frame;
        int channel;
        int16_t value;
    } cases[] = {
        {&mono8, 0, 0, -32768}, {&mono8, 1, 0, 0},         {&mono8, 2, 1, 32512},
        {&stereo16, 0, 0, -32768}, {&stereo16, 0, 1, 32767}, {&stereo16, 1, 0, 0x1234},
        {&stereo16, 1, 1, int16_t(0xEDCC)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(snd_segment_value(*c.seg, c.frame, c.channel), c.value) << c.frame << "/" << c.channel;
}

}  // namespace
