// FM music: CMF pieces played by adplug on its emulated OPL chip. adplug
// reads its input through a file provider; ours serves the one piece from
// memory.
#include <adplug/cmf.h>
#include <adplug/emuopl.h>
#include <binstr.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/snd_inner.h"

namespace {

constexpr float FALLBACK_REFRESH_HZ = 70.0f;

class MemoryProvider : public CFileProvider {
public:
    MemoryProvider(const uint8_t* data, size_t size, std::string name)
        : m_data(data), m_size(size), m_name(std::move(name)) {}

    binistream* open(std::string filename) const override {
        if (filename != m_name)
            return nullptr;
        // The stream only reads, although its constructor takes a mutable pointer.
        auto* stream = new binisstream(const_cast<uint8_t*>(m_data), m_size);
        stream->setFlag(binio::BigEndian, false);
        stream->setFlag(binio::FloatIEEE);
        return stream;
    }
    void close(binistream* stream) const override { delete stream; }

private:
    const uint8_t* m_data;
    size_t m_size;
    std::string m_name;
};

class FmMusic : public SndMusic {
public:
    explicit FmMusic(uint32_t rate) : m_opl(int(rate), true, false), m_player(&m_opl), m_rate(rate) {}

    bool load(const uint8_t* cmf, size_t size) {
        const std::string name = "piece.cmf";
        if (!m_player.load(name, MemoryProvider(cmf, size, name)))
            return false;
        restart();
        return true;
    }

    void render(int32_t* mix, uint32_t frames) override {
        while (frames > 0) {
            if (m_frames_to_tick <= 0 && !m_ended)
                tick();
            const uint32_t n =
                m_ended ? frames : std::min(frames, uint32_t(std::max(1.0, std::ceil(m_frames_to_tick))));
            m_buffer.resize(n);
            m_opl.update(m_buffer.data(), int(n));
            for (uint32_t i = 0; i < n; ++i) {
                mix[2 * i] += m_buffer[i];
                mix[2 * i + 1] += m_buffer[i];
            }
            mix += 2 * n;
            frames -= n;
            m_frames_to_tick -= n;
        }
    }

    void restart() override {
        m_player.rewind(0);
        m_frames_to_tick = 0;
        m_ended = false;
    }

private:
    void tick() {
        if (!m_player.update()) {
            m_ended = true;   // the notes still sounding fade out
            return;
        }
        const float refresh = m_player.getrefresh();
        m_frames_to_tick += m_rate / double(refresh > 0 ? refresh : FALLBACK_REFRESH_HZ);
    }

    CEmuopl m_opl;
    CcmfPlayer m_player;
    uint32_t m_rate;
    double m_frames_to_tick = 0;
    bool m_ended = false;
    std::vector<short> m_buffer;
};

}  // namespace

std::unique_ptr<SndMusic> snd_fm_music(const uint8_t* cmf, size_t size, uint32_t rate) {
    // The player never returns from an update of a piece without any pause.
    SndMidiSong song;
    if (!snd_parse_cmf(cmf, size, song) || song.length_us == 0)
        return nullptr;
    const std::vector<uint8_t> readable = snd_cmf_for_player(cmf, size, song);
    auto music = std::make_unique<FmMusic>(rate);
    if (!music->load(readable.data(), readable.size()))
        return nullptr;
    return music;
}
