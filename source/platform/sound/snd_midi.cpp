// Standard MIDI files and Creative Music Files: chunk and header checks, the
// event reader, the time-ordered merge of the tracks and the piece's length.
#include <algorithm>
#include <cstring>

#include "platform/sound/snd_inner.h"

namespace {

constexpr uint8_t META = 0xFF;
constexpr uint8_t META_END_OF_TRACK = 0x2F;
constexpr uint8_t META_TEMPO = 0x51;
constexpr uint8_t SYSEX = 0xF0;
constexpr uint8_t SYSEX_ESCAPE = 0xF7;
constexpr uint64_t MAX_TICK = uint64_t(1) << 36;
constexpr uint64_t MAX_LENGTH_US = uint64_t(4) * 3600 * 1000000;   // four hours
constexpr uint32_t CMF_TEMPO = 1000000;   // CMF ticks count per second

uint16_t be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }

int data_bytes(uint8_t status) {
    const uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

// Walks a track to its end; SMF tracks must close with end-of-track.
bool check_track(SndMidiTrack track, bool cmf) {
    SndTrackReader reader(track, cmf);
    uint32_t delta;
    SndMidiEvent event;
    while (reader.next(delta, event)) {
    }
    return !reader.failed() && (cmf || reader.ended());
}

bool measure(SndMidiSong& song) {
    SndSequencer seq(song);
    uint64_t time_us = 0;
    SndMidiEvent event;
    song.length_us = 0;
    while (seq.next(time_us, event))
        song.length_us = time_us;
    return !seq.failed();
}

bool tag_ok(const uint8_t* data, size_t size, uint16_t offset) {
    return offset == 0 || (offset < size && std::memchr(data + offset, 0, size - offset));
}

}  // namespace

bool SndTrackReader::read_varlen(uint32_t& value) {
    value = 0;
    for (int i = 0; i < 4; ++i) {
        if (m_pos >= m_track.size)
            return false;
        const uint8_t byte = m_track.data[m_pos++];
        value = value << 7 | (byte & 0x7F);
        if (!(byte & 0x80))
            return true;
    }
    return false;
}

bool SndTrackReader::read_event(SndMidiEvent& event) {
    if (m_pos >= m_track.size)
        return false;
    uint8_t status = m_track.data[m_pos];
    if (status & 0x80)
        ++m_pos;
    else if (m_running)
        status = m_running;
    else
        return false;
    event = SndMidiEvent{};
    event.status = status;
    if (status < SYSEX) {
        m_running = status;
        const int count = data_bytes(status);
        if (m_track.size - m_pos < uint32_t(count))
            return false;
        event.data1 = m_track.data[m_pos];
        event.data2 = count == 2 ? m_track.data[m_pos + 1] : 0;
        m_pos += uint32_t(count);
        return event.data1 < 0x80 && event.data2 < 0x80;
    }
    m_running = 0;   // meta and sysex events cancel running status
    if (status == META) {
        if (m_pos >= m_track.size || m_track.data[m_pos] >= 0x80)
            return false;
        event.data1 = m_track.data[m_pos++];
    } else if (m_cmf || (status != SYSEX && status != SYSEX_ESCAPE)) {
        return false;
    }
    if (!read_varlen(event.length) || event.length > m_track.size - m_pos)
        return false;
    event.payload = m_track.data + m_pos;
    m_pos += event.length;
    if (status != META)
        return true;
    if (event.data1 == META_END_OF_TRACK) {
        m_ended = true;
        return event.length == 0 && (m_cmf || m_pos == m_track.size);
    }
    return !m_cmf && (event.data1 != META_TEMPO || event.length == 3);
}

bool SndTrackReader::next(uint32_t& delta, SndMidiEvent& event) {
    if (m_failed || m_ended || m_pos >= m_track.size)
        return false;
    if (!read_varlen(delta) || !read_event(event)) {
        m_failed = true;
        return false;
    }
    return true;
}

SndSequencer::SndSequencer(const SndMidiSong& song) : m_division(song.division), m_cmf(song.cmf) {
    if (m_cmf)
        m_tempo = CMF_TEMPO;
    m_cursors.reserve(song.tracks.size());
    for (const SndMidiTrack& track : song.tracks)
        m_cursors.push_back(Cursor{SndTrackReader(track, song.cmf)});
    for (Cursor& cursor : m_cursors)
        refill(cursor);
}

void SndSequencer::refill(Cursor& cursor) {
    uint32_t delta = 0;
    cursor.pending = cursor.reader.next(delta, cursor.event);
    cursor.tick += delta;
    if (cursor.reader.failed() || cursor.tick > MAX_TICK) {
        cursor.pending = false;
        m_failed = true;
    }
}

bool SndSequencer::next(uint64_t& time_us, SndMidiEvent& event) {
    Cursor* first = nullptr;
    for (Cursor& cursor : m_cursors)
        if (cursor.pending && (!first || cursor.tick < first->tick))
            first = &cursor;
    if (!first || m_failed || m_division == 0)
        return false;
    m_scaled_us += (first->tick - m_tick) * m_tempo;
    m_tick = first->tick;
    time_us = m_scaled_us / m_division;
    if (time_us > MAX_LENGTH_US) {
        m_failed = true;
        return false;
    }
    event = first->event;
    if (!m_cmf && event.status == META && event.data1 == META_TEMPO)
        m_tempo = uint32_t(event.payload[0]) << 16 | uint32_t(event.payload[1]) << 8 | event.payload[2];
    refill(*first);
    return true;
}

bool snd_parse_midi(const uint8_t* data, size_t size, SndMidiSong& out) {
    out = SndMidiSong{};
    if (!data || size < 14 || std::memcmp(data, "MThd", 4) != 0)
        return false;
    const uint32_t header_len = snd_be32(data + 4);
    if (header_len < 6 || header_len > size - 8)
        return false;
    const uint16_t format = be16(data + 8);
    const uint16_t track_count = be16(data + 10);
    const uint16_t division = be16(data + 12);
    if (format > 2 || track_count == 0 || (format == 0 && track_count != 1) || division == 0 ||
        (division & 0x8000))
        return false;   // SMPTE time division is not supported
    size_t pos = 8 + size_t(header_len);
    while (out.tracks.size() < track_count) {
        if (size - pos < 8 || std::memcmp(data + pos, "MTrk", 4) != 0)
            return false;
        const uint32_t len = snd_be32(data + pos + 4);
        if (len > size - pos - 8)
            return false;
        out.tracks.push_back(SndMidiTrack{data + pos + 8, len});
        pos += 8 + size_t(len);
    }
    out.division = division;
    return std::all_of(out.tracks.begin(), out.tracks.end(),
                       [](SndMidiTrack t) { return check_track(t, false); }) &&
           measure(out);
}

bool snd_parse_cmf(const uint8_t* data, size_t size, SndMidiSong& out) {
    out = SndMidiSong{};
    out.cmf = true;
    if (!data || size < 40 || size > UINT32_MAX || std::memcmp(data, "CTMF", 4) != 0)
        return false;
    const uint16_t version = snd_le16(data + 4);
    const uint16_t instruments_at = snd_le16(data + 6);
    const uint16_t music_at = snd_le16(data + 8);
    const uint16_t ticks_per_second = snd_le16(data + 12);
    const uint16_t instruments = version == 0x0100 ? data[36] : snd_le16(data + 36);
    if ((version != 0x0100 && version != 0x0101) || ticks_per_second == 0 || instruments_at < 36 ||
        music_at < 36 || music_at > size || size_t(instruments_at) + size_t(instruments) * 16 > size)
        return false;
    for (int tag = 0; tag < 3; ++tag)
        if (!tag_ok(data, size, snd_le16(data + 14 + 2 * tag)))
            return false;
    out.tracks.push_back(SndMidiTrack{data + music_at, uint32_t(size - music_at)});
    out.division = ticks_per_second;
    return check_track(out.tracks[0], true) && measure(out);
}
