// Builders of tiny VOC, WAV, MIDI and CMF files for the sound kit's tests.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace sndtest {

using Bytes = std::vector<uint8_t>;

inline Bytes& operator<<(Bytes& b, const Bytes& more) {
    b.insert(b.end(), more.begin(), more.end());
    return b;
}
inline Bytes operator<<(Bytes&& b, const Bytes& more) {
    Bytes out = std::move(b);
    out << more;
    return out;
}
inline Bytes str(const std::string& s) { return Bytes(s.begin(), s.end()); }
inline Bytes le16(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8)}; }
inline Bytes le24(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16)}; }
inline Bytes le32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
inline Bytes be16(uint32_t v) { return {uint8_t(v >> 8), uint8_t(v)}; }
inline Bytes be32(uint32_t v) { return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)}; }

// A loud square wave of 8-bit unsigned (or 16-bit signed) samples.
inline Bytes square8(uint32_t count) {
    Bytes b;
    for (uint32_t i = 0; i < count; ++i)
        b.push_back((i / 8) % 2 ? 0x20 : 0xE0);
    return b;
}
inline Bytes square16(uint32_t count) {
    Bytes b;
    for (uint32_t i = 0; i < count; ++i)
        b << le16((i / 8) % 2 ? 0x9000 : 0x7000);
    return b;
}

// ---- VOC ----
inline Bytes voc_header(uint16_t version = 0x010A) {
    Bytes b = str("Creative Voice File\x1A");
    b << le16(26) << le16(version) << le16(uint16_t(~version + 0x1234));
    return b;
}
inline Bytes voc_block(uint8_t type, const Bytes& body) {
    Bytes b{type};
    b << le24(uint32_t(body.size())) << body;
    return b;
}
// Block 1: 8-bit PCM at 1000000 / (256 - tc) Hz (tc 131: 8000 Hz).
inline Bytes voc_sound(uint8_t tc, uint32_t frames) {
    Bytes body{tc, 0};
    return voc_block(1, body << square8(frames));
}
inline Bytes voc_file(const std::vector<Bytes>& blocks, bool terminator = true) {
    Bytes b = voc_header();
    for (const Bytes& block : blocks)
        b << block;
    if (terminator)
        b.push_back(0);
    return b;
}

// ---- WAV ----
inline Bytes wav_fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits) {
    Bytes body = le16(tag);
    body << le16(channels) << le32(rate) << le32(rate * channels * bits / 8) << le16(channels * bits / 8)
         << le16(bits);
    return body;
}
inline Bytes riff_chunk(const std::string& id, const Bytes& body) {
    Bytes b = str(id);
    b << le32(uint32_t(body.size())) << body;
    if (body.size() % 2)
        b.push_back(0);
    return b;
}
inline Bytes wav_from_chunks(const std::vector<Bytes>& chunks) {
    Bytes inner = str("WAVE");
    for (const Bytes& c : chunks)
        inner << c;
    Bytes b = str("RIFF");
    b << le32(uint32_t(inner.size())) << inner;
    return b;
}
inline Bytes wav_file(uint16_t channels, uint16_t bits, uint32_t rate, uint32_t frames) {
    const Bytes pcm = bits == 8 ? square8(frames * channels) : square16(frames * channels);
    return wav_from_chunks({riff_chunk("fmt ", wav_fmt(1, channels, rate, bits)), riff_chunk("data", pcm)});
}

// ---- MIDI ----
inline Bytes midi_track(const Bytes& events) {
    Bytes b = str("MTrk");
    b << be32(uint32_t(events.size())) << events;
    return b;
}
inline Bytes midi_file(uint16_t format, uint16_t division, const std::vector<Bytes>& track_events) {
    Bytes b = str("MThd");
    b << be32(6) << be16(format) << be16(uint16_t(track_events.size())) << be16(division);
    for (const Bytes& events : track_events)
        b << midi_track(events);
    return b;
}
inline const Bytes END_OF_TRACK{0x00, 0xFF, 0x2F, 0x00};
// One note held for `ticks` (below 128), then the end of the track.
inline Bytes midi_note(uint8_t ticks, uint8_t note = 60) {
    Bytes b{0x00, 0xC0, 0x00, 0x00, 0x90, note, 0x7F, ticks, 0x80, note, 0x40};
    return b << END_OF_TRACK;
}
// A format-0 piece: one note of one second (96 ticks a quarter at 120 bpm).
inline Bytes midi_one_second() {
    Bytes events{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};   // 500000 us a quarter
    events << Bytes{0x00, 0xC0, 0x00, 0x00, 0x90, 60, 0x7F, 0x81, 0x40, 0x80, 60, 0x40} << END_OF_TRACK;
    return midi_file(0, 96, {events});
}

// ---- CMF ----
// Version 1.1 header (40 bytes), one instrument, then the music block.
inline Bytes cmf_file(uint16_t ticks_per_second, const Bytes& music) {
    Bytes b = str("CTMF");
    b << le16(0x0101) << le16(40) << le16(56) << le16(48) << le16(ticks_per_second);
    b << le16(0) << le16(0) << le16(0);
    Bytes channels(16, 0);
    channels[0] = 1;
    b << channels << le16(1) << le16(120);
    // Instrument 0: a plain organ-like sound.
    b << Bytes{0x01, 0x01, 0x10, 0x00, 0xF0, 0xF0, 0x77, 0x77, 0x00, 0x00, 0x00, 0, 0, 0, 0, 0};
    return b << music;
}
// A note of `ticks` (below 128) on channel 0 at full velocity.
inline Bytes cmf_note(uint8_t ticks) {
    Bytes b{0x00, 0xC0, 0x00, 0x00, 0x90, 60, 0x7F, ticks, 0x80, 60, 0x00};
    return b << END_OF_TRACK;
}

}  // namespace sndtest
