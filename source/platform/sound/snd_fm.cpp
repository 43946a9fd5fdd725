// FM music: CMF pieces played by adplug on an emulated OPL chip. adplug
// reads its input through a file provider; ours serves the one piece from
// memory.
//
// The chip runs at a rate of its own and a linear interpolation brings its
// samples to the mixer's rate; while no key is held and the chip has fallen
// quiet nothing is synthesised at all, until a key is struck again.
#include <adplug/cmf.h>
#include <adplug/emuopl.h>
#include <adplug/nemuopl.h>
#include <adplug/wemuopl.h>
#include <binstr.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/sound/snd_inner.h"

namespace {

constexpr float FALLBACK_REFRESH_HZ = 70.0f;
constexpr uint32_t CHIP_RATE = 49716;   // the OPL2's own sample rate
constexpr uint64_t FRACTION_MASK = 0xFFFFFFFFu;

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

// adplug's exact chip renders stereo only; its left channel.
class NukedMono : public Copl {
public:
    explicit NukedMono(uint32_t rate) : m_chip(int(rate)) {}
    void write(int reg, int val) override { m_chip.write(reg, val); }
    void init() override { m_chip.init(); }
    void update(short* buf, int samples) override {
        m_stereo.resize(2 * size_t(samples));
        m_chip.update(m_stereo.data(), samples);
        for (int i = 0; i < samples; ++i)
            buf[i] = m_stereo[2 * size_t(i)];
    }

private:
    CNemuopl m_chip;
    std::vector<short> m_stereo;
};

std::unique_ptr<Copl> make_emulator(SndFmSetup::Chip chip, uint32_t rate) {
    switch (chip) {
    case SndFmSetup::Chip::woody:
        return std::make_unique<CWemuopl>(int(rate), true, false);
    case SndFmSetup::Chip::nuked:
        return std::make_unique<NukedMono>(rate);
    case SndFmSetup::Chip::mame:
        break;
    }
    return std::make_unique<CEmuopl>(int(rate), true, false);
}

// The emulated chip as the player sees it: passes every write on and keeps
// track of the keys held, so that a quiet chip need not be run.
class WatchedChip : public Copl {
public:
    WatchedChip(SndFmSetup::Chip chip, uint32_t rate) : m_chip(make_emulator(chip, rate)), m_quiet_run(rate / 50) {}

    void write(int reg, int val) override {
        m_chip->write(reg, val);
        if (reg >= 0xB0 && reg <= 0xB8) {
            m_key_regs[reg - 0xB0] = uint8_t(val);
            m_keys = uint16_t((m_keys & ~(1u << (reg - 0xB0))) | (val & 0x20 ? 1u << (reg - 0xB0) : 0u));
        } else if (reg == 0xBD) {
            m_drum_reg = uint8_t(val);
            m_drums = (val & 0x20) && (val & 0x1F);
        }
        // Only a key struck makes a silent chip sound again.
        if (m_keys || m_drums) {
            m_quiet = false;
            m_zeros = 0;
        }
    }
    // Lets every note still held fade out as on its own note-off.
    void release_keys() {
        for (int channel = 0; channel < 9; ++channel)
            if (m_keys & 1u << channel)
                write(0xB0 + channel, m_key_regs[channel] & ~0x20);
        if (m_drums)
            write(0xBD, m_drum_reg & ~0x1F);
    }
    void init() override {
        m_chip->init();
        m_keys = 0;
        m_drums = false;
        m_quiet = false;
        m_zeros = 0;
    }
    // Mono samples; zeros without running the chip while it is quiet.
    void update(short* buf, int samples) override {
        if (m_quiet) {
            std::fill(buf, buf + samples, short(0));
            return;
        }
        m_chip->update(buf, samples);
        // Released notes only fade, down to exact zeros: a run of zeros long
        // enough not to be a wave passing through nought means silence.
        for (int i = 0; i < samples; ++i)
            m_zeros = buf[i] == 0 ? m_zeros + 1 : 0;
        m_quiet = m_skip_silence && m_keys == 0 && !m_drums && m_zeros >= m_quiet_run;
    }
    void set_skip_silence(bool on) { m_skip_silence = on; }
    bool quiet() const { return m_quiet; }

private:
    std::unique_ptr<Copl> m_chip;
    uint8_t m_key_regs[9] = {};   // the key-on and block registers last written
    uint8_t m_drum_reg = 0;
    uint16_t m_keys = 0;          // a bit a melodic channel
    bool m_drums = false;
    bool m_quiet = false;
    bool m_skip_silence = true;
    uint32_t m_quiet_run;    // zeros in a row that make the chip quiet
    uint32_t m_zeros = 0;
};

class FmMusic : public SndMusic {
public:
    FmMusic(uint32_t rate, SndFmSetup setup)
        : m_chip_rate(setup.chip_rate ? setup.chip_rate : rate),
          m_opl(setup.chip, m_chip_rate),
          m_player(&m_opl),
          m_rate(rate),
          m_step((uint64_t(m_chip_rate) << 32) / rate) {
        m_opl.set_skip_silence(setup.skip_silence);
    }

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
            synthesise(mix, n);
            mix += 2 * n;
            frames -= n;
            m_frames_to_tick -= n;
        }
    }

    void restart() override {
        m_player.rewind(0);
        m_frames_to_tick = 0;
        m_ended = false;
        m_position = 0;
        m_last = m_next = 0;
    }

private:
    void tick() {
        if (!m_player.update()) {
            // At its end the player starts the piece over within the same
            // update, striking its first notes again: those and any notes
            // still sounding fade out instead.
            m_opl.release_keys();
            m_ended = true;
            return;
        }
        const float refresh = m_player.getrefresh();
        m_frames_to_tick += m_rate / double(refresh > 0 ? refresh : FALLBACK_REFRESH_HZ);
    }

    void synthesise(int32_t* mix, uint32_t frames) {
        if (m_chip_rate == m_rate) {
            m_buffer.resize(frames);
            m_opl.update(m_buffer.data(), int(frames));
            for (uint32_t i = 0; i < frames; ++i) {
                mix[2 * i] += m_buffer[i];
                mix[2 * i + 1] += m_buffer[i];
            }
            return;
        }
        // The position counts chip samples in 32.32 fixed point: its fraction
        // is how far the output frame lies between the samples last and next.
        const uint64_t advance = uint64_t(frames) * m_step;
        const uint64_t needed = (m_position + advance) >> 32;
        if (m_opl.quiet() && m_last == 0 && m_next == 0) {
            m_position = (m_position + advance) & FRACTION_MASK;
            return;   // nothing to add
        }
        m_buffer.resize(needed);
        if (needed > 0)
            m_opl.update(m_buffer.data(), int(needed));
        const short* chip = m_buffer.data();
        for (uint32_t i = 0; i < frames; ++i) {
            const int32_t value = m_last + int32_t((int64_t(m_next - m_last) * int64_t(m_position)) >> 32);
            mix[2 * i] += value;
            mix[2 * i + 1] += value;
            m_position += m_step;
            for (; m_position > FRACTION_MASK; m_position -= uint64_t(1) << 32) {
                m_last = m_next;
                m_next = *chip++;
            }
        }
    }

    uint32_t m_chip_rate;
    WatchedChip m_opl;
    CcmfPlayer m_player;
    uint32_t m_rate;
    double m_frames_to_tick = 0;
    bool m_ended = false;
    uint64_t m_step;           // chip samples an output frame, 32.32
    uint64_t m_position = 0;   // below 1 between frames
    int32_t m_last = 0, m_next = 0;
    std::vector<short> m_buffer;
};

}  // namespace

// The programs' music: adplug's compact emulator (CWemuopl) at half the
// chip's own 49716 Hz.
// Against the full-rate reference it costs about a third, with the same
// pitches and level, spectra within 2 dB below 10 kHz and nothing lost above
// the 12.4 kHz it can hold (the pieces have less than -40 dB there).
// The emulator keeps its rate step in a variable shared by all instances,
// which is harmless while they all run at this one rate.
SndFmSetup snd_fm_cheap() { return SndFmSetup{SndFmSetup::Chip::woody, CHIP_RATE / 2, true}; }

SndFmSetup snd_fm_reference() { return SndFmSetup{SndFmSetup::Chip::mame, 0, false}; }

std::unique_ptr<SndMusic> snd_fm_music(const uint8_t* cmf, size_t size, uint32_t rate, SndFmSetup setup) {
    // The player never returns from an update of a piece without any pause.
    SndMidiSong song;
    if (!snd_parse_cmf(cmf, size, song) || song.length_us == 0)
        return nullptr;
    const std::vector<uint8_t> readable = snd_cmf_for_player(cmf, size, song);
    auto music = std::make_unique<FmMusic>(rate, setup);
    if (!music->load(readable.data(), readable.size()))
        return nullptr;
    return music;
}
