// Inner parts of the sound kit: decoded sample and music descriptions, the
// MIDI event reader and sequencer, and the music renderers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

inline uint16_t snd_le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline uint32_t snd_le24(const uint8_t* p) { return uint32_t(p[0] | p[1] << 8 | p[2] << 16); }
inline uint32_t snd_le32(const uint8_t* p) { return snd_le24(p) | uint32_t(p[3]) << 24; }
inline uint32_t snd_be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

// ---- Samples ---------------------------------------------------------------

// A run of PCM frames inside the caller's buffer (null data: silence).
struct SndSegment {
    const uint8_t* data = nullptr;
    uint32_t frames = 0;
    uint32_t rate = 0;
    uint8_t channels = 1;
    bool is16 = false;   // 16-bit signed little-endian, else 8-bit unsigned
};

struct SndSample {
    std::vector<SndSegment> segments;
    uint64_t length_us() const;
};

// Both check every header and length first; false for damaged data.
bool snd_decode_voc(const uint8_t* data, size_t size, SndSample& out);
bool snd_decode_wav(const uint8_t* data, size_t size, SndSample& out);

// Frame i of a segment as a signed 16-bit value of one channel.
int16_t snd_segment_value(const SndSegment& seg, uint32_t frame, int channel);

// ---- MIDI and CMF ----------------------------------------------------------

struct SndMidiTrack {
    const uint8_t* data = nullptr;
    uint32_t size = 0;
};

struct SndMidiSong {
    std::vector<SndMidiTrack> tracks;
    uint32_t division = 0;     // ticks per quarter note (CMF: per second)
    bool cmf = false;          // CMF: fixed tempo, CMF event rules
    uint64_t length_us = 0;
};

// Check the whole file (every chunk, every event) and measure its length.
bool snd_parse_midi(const uint8_t* data, size_t size, SndMidiSong& out);
bool snd_parse_cmf(const uint8_t* data, size_t size, SndMidiSong& out);

struct SndMidiEvent {
    uint8_t status = 0;        // channel status, 0xF0/0xF7 sysex or 0xFF meta
    uint8_t data1 = 0;         // meta: its type
    uint8_t data2 = 0;
    const uint8_t* payload = nullptr;   // meta and sysex bytes
    uint32_t length = 0;
};

// Reads the events of one track, checking each against the track's end.
class SndTrackReader {
public:
    SndTrackReader(SndMidiTrack track, bool cmf) : m_track(track), m_cmf(cmf) {}
    // False at the end of the track, after its end-of-track event, or on a
    // malformed event (then failed() is true).
    bool next(uint32_t& delta, SndMidiEvent& event);
    bool failed() const { return m_failed; }
    bool ended() const { return m_ended; }

private:
    bool read_varlen(uint32_t& value);
    bool read_event(SndMidiEvent& event);
    SndMidiTrack m_track;
    bool m_cmf;
    uint32_t m_pos = 0;
    uint8_t m_running = 0;
    bool m_failed = false;
    bool m_ended = false;
};

// Merges the tracks of a checked song into one time-ordered event stream.
class SndSequencer {
public:
    explicit SndSequencer(const SndMidiSong& song);
    // The next event and its time in micros from the start of the song.
    bool next(uint64_t& time_us, SndMidiEvent& event);
    uint64_t tick() const { return m_tick; }   // of the event last returned
    bool failed() const { return m_failed; }

private:
    struct Cursor {
        SndTrackReader reader;
        uint64_t tick = 0;
        SndMidiEvent event;
        bool pending = false;
    };
    void refill(Cursor& cursor);
    std::vector<Cursor> m_cursors;
    uint32_t m_division;
    bool m_cmf;
    uint32_t m_tempo = 500000;   // micros per quarter note
    uint64_t m_tick = 0;
    uint64_t m_scaled_us = 0;    // micros times the division
    bool m_failed = false;
};

// ---- Music renderers ---------------------------------------------------------

// Adds a piece's sound into a stereo 32-bit mix buffer; runs in the audio
// thread under the device lock. The mixer ends the piece at its length, or
// restarts it there when it loops.
class SndMusic {
public:
    virtual ~SndMusic() = default;
    virtual void render(int32_t* mix, uint32_t frames) = 0;
    virtual void restart() = 0;
};

// How FM music is synthesised: the programs play snd_fm_cheap(); the other
// choices serve to compare cost and sound.
struct SndFmSetup {
    enum class Chip { mame, woody, nuked } chip = Chip::mame;   // adplug's CEmuopl, CWemuopl, CNemuopl
    uint32_t chip_rate = 0;      // the rate the chip is emulated at, 0: the output rate
    bool skip_silence = true;    // no synthesis while no key is held and the chip is quiet
};
SndFmSetup snd_fm_cheap();       // the programs' setup
SndFmSetup snd_fm_reference();   // the full-rate emulation the cheap one is checked against

// FM music from a CMF file; null when it fails the checks, when the FM player
// refuses it, or when it has no length.
std::unique_ptr<SndMusic> snd_fm_music(const uint8_t* cmf, size_t size, uint32_t rate,
                                       SndFmSetup setup = snd_fm_cheap());
// A checked MIDI piece as a CMF file with an FM instrument bank.
std::vector<uint8_t> snd_midi_to_cmf(const SndMidiSong& song);
// A checked CMF file rewritten in the form the FM player reads reliably.
std::vector<uint8_t> snd_cmf_for_player(const uint8_t* cmf, size_t size, const SndMidiSong& song);
std::unique_ptr<SndMusic> snd_speaker_music(const SndMidiSong& song, uint32_t rate);
// Null when the soundfont cannot be loaded.
std::unique_ptr<SndMusic> snd_gm_music(const uint8_t* data, size_t size, uint32_t rate);
const char* snd_gm_soundfont();   // the soundfont's path, null when none exists
// A soundfont exists and FluidSynth could be opened (opens it the first time).
bool snd_gm_available();
void snd_gm_shutdown();

inline int32_t snd_clamp16(int32_t value) { return value < -32768 ? -32768 : value > 32767 ? 32767 : value; }

// ---- Mixer -----------------------------------------------------------------

// SDL audio devices with two sample voices and one music voice. Without a
// device (headless runs, or no audio) the mixer is "clocked": sounds last
// their decoded length on the host clock and nothing is rendered.
enum class SndVoiceId { sb, speaker };
enum class SndPart { samples, music };   // each has a device of its own

struct SndVoiceSetup {
    bool coarse = false;     // PC speaker: low sample resolution
    bool serviced = false;   // moves on only while snd_mixer_service is called
};

// Opens the part's device on first use when one is wanted; true when the
// part is in device mode.
bool snd_mixer_open(bool want_device, SndPart part);
uint32_t snd_mixer_rate();
void snd_mixer_close();
// A device is unpaused: something plays. Each is paused while its parts
// have nothing to play.
bool snd_mixer_running();

void snd_mixer_play(SndVoiceId id, const SndSample& sample, SndVoiceSetup setup, uint64_t now_us);
void snd_mixer_stop(SndVoiceId id);
bool snd_mixer_playing(SndVoiceId id, uint64_t now_us);
void snd_mixer_service(SndVoiceId id, uint64_t now_us);

// The renderer is null in clocked mode.
void snd_mixer_play_music(std::unique_ptr<SndMusic> music, uint64_t length_us, bool loop, uint64_t now_us);
void snd_mixer_stop_music();
bool snd_mixer_music_playing(uint64_t now_us);
