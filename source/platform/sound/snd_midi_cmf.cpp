// Music for the FM player, which plays CMF files. A standard MIDI piece's
// merged event stream is written out as a CMF file with a small FM instrument
// bank (the percussion channel is left out). Every CMF music block is written
// with explicit status bytes and note-offs as note-ons of velocity 0, as the
// player misreads note-off events.
#include <algorithm>

#include "platform/sound/snd_inner.h"

namespace {

constexpr uint16_t TICKS_PER_SECOND = 1000;
constexpr uint16_t HEADER_SIZE = 40;
constexpr int INSTRUMENTS = 128;
constexpr int INSTRUMENT_SIZE = 16;
constexpr uint8_t PERCUSSION_CHANNEL = 9;

// Operator settings of one FM sound, in CMF order: characteristics,
// levels, attack/decay, sustain/release (modulator, carrier each), wave
// selects, feedback/connection.
struct FmSound {
    uint8_t bytes[11];
};

constexpr FmSound PIANO{{0x01, 0x01, 0x1A, 0x00, 0xF3, 0xF2, 0x54, 0x75, 0x00, 0x00, 0x06}};
constexpr FmSound ORGAN{{0x21, 0x21, 0x24, 0x00, 0xF0, 0xF0, 0x0F, 0x0F, 0x00, 0x00, 0x01}};
constexpr FmSound STRINGS{{0x21, 0x21, 0x1E, 0x00, 0x75, 0x65, 0x15, 0x17, 0x00, 0x00, 0x0E}};
constexpr FmSound BRASS{{0x21, 0x21, 0x16, 0x00, 0x86, 0x85, 0x17, 0x16, 0x00, 0x00, 0x0C}};
constexpr FmSound BASS{{0x01, 0x01, 0x10, 0x00, 0xF5, 0xF4, 0x35, 0x36, 0x00, 0x00, 0x08}};
constexpr FmSound REED{{0x22, 0x21, 0x28, 0x00, 0xF1, 0xE1, 0x05, 0x06, 0x00, 0x00, 0x02}};

// The sound of each family of eight General MIDI programs.
constexpr const FmSound* FAMILY_SOUND[16] = {
    &PIANO, &PIANO, &ORGAN, &PIANO, &BASS, &STRINGS, &STRINGS, &BRASS,
    &REED, &REED, &REED, &STRINGS, &STRINGS, &PIANO, &PIANO, &ORGAN,
};

// Controllers with a CMF meaning of their own (marker, rhythm mode, transpose).
bool cmf_special_controller(uint8_t controller) { return controller >= 0x66 && controller <= 0x69; }

void put16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void put_varlen(std::vector<uint8_t>& out, uint32_t value) {
    uint8_t bytes[5];
    int count = 0;
    do {
        bytes[count++] = value & 0x7F;
        value >>= 7;
    } while (value && count < 5);
    while (count > 1)
        out.push_back(bytes[--count] | 0x80);
    out.push_back(bytes[0]);
}

void put_header(std::vector<uint8_t>& out) {
    const uint8_t magic[] = {'C', 'T', 'M', 'F'};
    out.insert(out.end(), magic, magic + 4);
    put16(out, 0x0101);
    put16(out, HEADER_SIZE);
    put16(out, HEADER_SIZE + INSTRUMENTS * INSTRUMENT_SIZE);
    put16(out, TICKS_PER_SECOND / 2);   // ticks per quarter note at 120 bpm
    put16(out, TICKS_PER_SECOND);
    for (int tag = 0; tag < 3; ++tag)
        put16(out, 0);
    for (int channel = 0; channel < 16; ++channel)
        out.push_back(channel != PERCUSSION_CHANNEL);
    put16(out, INSTRUMENTS);
    put16(out, 120);
}

void put_bank(std::vector<uint8_t>& out) {
    for (int program = 0; program < INSTRUMENTS; ++program) {
        const FmSound& sound = *FAMILY_SOUND[program / 8];
        out.insert(out.end(), sound.bytes, sound.bytes + sizeof sound.bytes);
        out.insert(out.end(), INSTRUMENT_SIZE - sizeof sound.bytes, 0);
    }
}

bool wanted_from_midi(const SndMidiEvent& event) {
    if ((event.status & 0x0F) == PERCUSSION_CHANNEL)
        return false;
    return (event.status & 0xF0) != 0xB0 || !cmf_special_controller(event.data1);
}

void put_event(std::vector<uint8_t>& out, const SndMidiEvent& event) {
    const uint8_t kind = event.status & 0xF0;
    const bool note_off = kind == 0x80;
    out.push_back(note_off ? uint8_t(0x90 | (event.status & 0x0F)) : event.status);
    out.push_back(event.data1);
    if (kind != 0xC0 && kind != 0xD0)
        out.push_back(note_off ? 0 : event.data2);
}

// The channel events of a song (CMF: in its own ticks, MIDI: in
// milliseconds), closed by an end-of-track event at the song's end.
void put_music(std::vector<uint8_t>& out, const SndMidiSong& song) {
    SndSequencer seq(song);
    uint64_t time_us = 0;
    uint64_t written = 0;
    uint64_t now = 0;
    SndMidiEvent event;
    while (seq.next(time_us, event)) {
        now = song.cmf ? seq.tick() : time_us * TICKS_PER_SECOND / 1000000;
        if (event.status >= 0xF0 || (!song.cmf && !wanted_from_midi(event)))
            continue;
        put_varlen(out, uint32_t(now - written));
        written = now;
        put_event(out, event);
    }
    put_varlen(out, uint32_t(now - written));
    const uint8_t end_of_track[] = {0xFF, 0x2F, 0x00};
    out.insert(out.end(), end_of_track, end_of_track + 3);
}

}  // namespace

std::vector<uint8_t> snd_midi_to_cmf(const SndMidiSong& song) {
    std::vector<uint8_t> out;
    put_header(out);
    put_bank(out);
    put_music(out, song);
    return out;
}

// The player reads an instrument for every program number and channel without
// checking the file's instrument count, so it always gets a full bank: the
// file's own instruments first, the rest from the built-in bank. The header
// keeps the file's timing and channel flags; its text tags are dropped.
std::vector<uint8_t> snd_cmf_for_player(const uint8_t* cmf, size_t size, const SndMidiSong& song) {
    std::vector<uint8_t> out;
    put_header(out);
    std::copy(cmf + 10, cmf + 14, out.begin() + 10);   // ticks per quarter note and per second
    std::copy(cmf + 20, cmf + 36, out.begin() + 20);   // channels in use
    const bool old_version = snd_le16(cmf + 4) == 0x0100;
    const size_t own_at = snd_le16(cmf + 6);
    size_t own = old_version ? cmf[36] : snd_le16(cmf + 36);
    own = std::min<size_t>({own, size_t(INSTRUMENTS), size > own_at ? (size - own_at) / INSTRUMENT_SIZE : 0});
    put_bank(out);
    std::copy(cmf + own_at, cmf + own_at + own * INSTRUMENT_SIZE, out.begin() + HEADER_SIZE);
    put_music(out, song);
    return out;
}
