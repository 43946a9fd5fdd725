// General MIDI music: FluidSynth with a General MIDI soundfont, rendering
// into the kit's mixer (it opens no audio driver of its own).
#include <fluidsynth.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/snd_inner.h"

namespace {

constexpr const char* DEFAULT_SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr double SYNTH_GAIN = 0.6;

// One synthesizer with the soundfont loaded, kept between pieces.
struct GmSynth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
    uint32_t rate = 0;
};
GmSynth g_synth;

void quiet_logging() {
    for (int level : {FLUID_WARN, FLUID_INFO, FLUID_DBG})
        fluid_set_log_function(level, nullptr, nullptr);
}

bool open_synth(uint32_t rate) {
    if (g_synth.synth && g_synth.rate == rate)
        return true;
    snd_gm_shutdown();
    const char* soundfont = snd_gm_soundfont();
    if (!soundfont)
        return false;
    quiet_logging();
    g_synth.settings = new_fluid_settings();
    fluid_settings_setnum(g_synth.settings, "synth.sample-rate", rate);
    fluid_settings_setnum(g_synth.settings, "synth.gain", SYNTH_GAIN);
    fluid_settings_setstr(g_synth.settings, "player.timing-source", "sample");
    g_synth.synth = new_fluid_synth(g_synth.settings);
    g_synth.rate = rate;
    if (!g_synth.synth || fluid_synth_sfload(g_synth.synth, soundfont, 1) == FLUID_FAILED) {
        snd_gm_shutdown();
        return false;
    }
    return true;
}

class GmMusic : public SndMusic {
public:
    explicit GmMusic(fluid_player_t* player) : m_player(player) {}
    ~GmMusic() override {
        fluid_player_stop(m_player);
        delete_fluid_player(m_player);
        fluid_synth_system_reset(g_synth.synth);
    }

    void render(int32_t* mix, uint32_t frames) override {
        m_buffer.resize(size_t(frames) * 2);
        fluid_synth_write_s16(g_synth.synth, int(frames), m_buffer.data(), 0, 2, m_buffer.data(), 1, 2);
        for (size_t i = 0; i < m_buffer.size(); ++i)
            mix[i] += m_buffer[i];
    }

    void restart() override {
        fluid_synth_all_notes_off(g_synth.synth, -1);
        fluid_player_seek(m_player, 0);
    }

private:
    fluid_player_t* m_player;
    std::vector<int16_t> m_buffer;
};

}  // namespace

// An empty variable counts as unset, but a path that is set and unreadable gives null without
// falling back to the default.
const char* snd_gm_soundfont() {
    const char* path = std::getenv("KELVORA_SOUNDFONT");
    if (!path || !*path)
        path = DEFAULT_SOUNDFONT;
    return access(path, R_OK) == 0 ? path : nullptr;
}

void snd_gm_shutdown() {
    if (g_synth.synth)
        delete_fluid_synth(g_synth.synth);
    if (g_synth.settings)
        delete_fluid_settings(g_synth.settings);
    g_synth = GmSynth{};
}

std::unique_ptr<SndMusic> snd_gm_music(const uint8_t* data, size_t size, uint32_t rate) {
    if (!open_synth(rate))
        return nullptr;
    fluid_player_t* player = new_fluid_player(g_synth.synth);
    if (!player)
        return nullptr;
    if (fluid_player_add_mem(player, data, size) != FLUID_OK ||
        fluid_player_play(player) != FLUID_OK) {
        delete_fluid_player(player);
        return nullptr;
    }
    return std::make_unique<GmMusic>(player);
}
