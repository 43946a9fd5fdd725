// PC-speaker music: one square-wave voice sounding the highest note held in
// the piece (the percussion channel is left out).
#include <cmath>

#include "platform/sound/snd_inner.h"

namespace {

constexpr int32_t SPEAKER_LEVEL = 3000;
constexpr uint8_t PERCUSSION_CHANNEL = 9;
constexpr uint8_t CONTROL_ALL_NOTES_OFF = 123;

class SpeakerMusic final : public SndMusic {
public:
    SpeakerMusic(const SndMidiSong& song, uint32_t rate) : m_song(song), m_rate(rate) { restart(); }

    void render(int32_t* mix, uint32_t frames) override {
        for (uint32_t i = 0; i < frames; ++i) {
            play_events_due();
            if (m_note >= 0) {
                const int32_t level = (m_phase & 0x80000000u) ? SPEAKER_LEVEL : -SPEAKER_LEVEL;
                mix[2 * i] += level;
                mix[2 * i + 1] += level;
                m_phase += m_phase_step;
            }
            ++m_frame;
        }
    }

    void restart() override {
        m_sequencer = std::make_unique<SndSequencer>(m_song);
        m_have_event = m_sequencer->next(m_event_us, m_event);
        m_frame = 0;
        for (uint8_t& count : m_held)
            count = 0;
        choose_note();
    }

private:
    void play_events_due() {
        const uint64_t now_us = m_frame * 1000000 / m_rate;
        while (m_have_event && m_event_us <= now_us) {
            apply(m_event);
            m_have_event = m_sequencer->next(m_event_us, m_event);
        }
    }

    void apply(const SndMidiEvent& event) {
        const uint8_t kind = event.status & 0xF0;
        if (event.status >= 0xF0 || (event.status & 0x0F) == PERCUSSION_CHANNEL)
            return;
        if (kind == 0x90 && event.data2 > 0 && m_held[event.data1] < 255)
            ++m_held[event.data1];
        else if ((kind == 0x80 || kind == 0x90) && m_held[event.data1] > 0)
            --m_held[event.data1];
        else if (kind == 0xB0 && event.data1 == CONTROL_ALL_NOTES_OFF)
            for (uint8_t& count : m_held)
                count = 0;
        choose_note();
    }

    void choose_note() {
        int note = 127;
        while (note >= 0 && m_held[note] == 0)
            --note;
        if (note == m_note)
            return;
        m_note = note;
        if (note >= 0) {
            const double hz = 440.0 * std::pow(2.0, (note - 69) / 12.0);
            m_phase_step = uint32_t(hz * 4294967296.0 / m_rate);
        }
    }

    SndMidiSong m_song;
    uint32_t m_rate;
    std::unique_ptr<SndSequencer> m_sequencer;
    bool m_have_event = false;
    uint64_t m_event_us = 0;
    SndMidiEvent m_event;
    uint64_t m_frame = 0;
    uint8_t m_held[128] = {};
    int m_note = -1;
    uint32_t m_phase = 0;
    uint32_t m_phase_step = 0;
};

}  // namespace

std::unique_ptr<SndMusic> snd_speaker_music(const SndMidiSong& song, uint32_t rate) {
    return std::make_unique<SpeakerMusic>(song, rate);
}
