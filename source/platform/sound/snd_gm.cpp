// General MIDI music: FluidSynth with a General MIDI soundfont, rendering
// into the kit's mixer (it opens no audio driver of its own). FluidSynth and
// the libraries it needs are opened only when General MIDI is first asked
// for, so a program that never plays it does not load them; its header
// gives only the types and constants.
#include <dlfcn.h>
#include <fluidsynth.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/sound/snd_inner.h"

namespace {

// The functions used, looked up in the library by their own names.
#define KELVORA_FLUID_FUNCTIONS(X)                                                                 \
    X(fluid_set_log_function) X(new_fluid_settings) X(fluid_settings_setnum) X(fluid_settings_setstr) \
    X(delete_fluid_settings) X(new_fluid_synth) X(delete_fluid_synth) X(fluid_synth_sfload)        \
    X(fluid_synth_system_reset) X(fluid_synth_write_s16) X(fluid_synth_all_notes_off)              \
    X(new_fluid_player) X(delete_fluid_player) X(fluid_player_add_mem) X(fluid_player_play)        \
    X(fluid_player_stop) X(fluid_player_seek)

struct FluidApi {
#define KELVORA_FLUID_POINTER(name) decltype(&::name) name = nullptr;
    KELVORA_FLUID_FUNCTIONS(KELVORA_FLUID_POINTER)
#undef KELVORA_FLUID_POINTER
};

struct FluidLibrary {
    bool tried = false;
    void* handle = nullptr;
    FluidApi api;
};
FluidLibrary g_fluid;

// Opens the library once; a missing library or function is reported once
// and General MIDI is then not available.
const FluidApi* fluid() {
    FluidLibrary& lib = g_fluid;
    if (lib.tried)
        return lib.handle ? &lib.api : nullptr;
    lib.tried = true;
    lib.handle = dlopen(KELVORA_FLUIDSYNTH_SONAME, RTLD_NOW | RTLD_LOCAL);
    bool complete = lib.handle != nullptr;
#define KELVORA_FLUID_LOOKUP(name)                                                       \
    if (complete) {                                                                      \
        lib.api.name = reinterpret_cast<decltype(&::name)>(dlsym(lib.handle, #name));    \
        complete = lib.api.name != nullptr;                                              \
    }
    KELVORA_FLUID_FUNCTIONS(KELVORA_FLUID_LOOKUP)
#undef KELVORA_FLUID_LOOKUP
    if (!complete) {
        std::fprintf(stderr, "kelvora: no General MIDI music: %s cannot be used (%s)\n", KELVORA_FLUIDSYNTH_SONAME,
                     dlerror());
        if (lib.handle)
            dlclose(lib.handle);
        lib.handle = nullptr;
        lib.api = FluidApi{};
    }
    return lib.handle ? &lib.api : nullptr;
}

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
        g_fluid.api.fluid_set_log_function(level, nullptr, nullptr);
}

bool open_synth(uint32_t rate) {
    if (g_synth.synth && g_synth.rate == rate)
        return true;
    snd_gm_shutdown();
    const char* soundfont = snd_gm_soundfont();
    if (!soundfont || !fluid())
        return false;
    quiet_logging();
    g_synth.settings = g_fluid.api.new_fluid_settings();
    g_fluid.api.fluid_settings_setnum(g_synth.settings, "synth.sample-rate", rate);
    g_fluid.api.fluid_settings_setnum(g_synth.settings, "synth.gain", SYNTH_GAIN);
    g_fluid.api.fluid_settings_setstr(g_synth.settings, "player.timing-source", "sample");
    g_synth.synth = g_fluid.api.new_fluid_synth(g_synth.settings);
    g_synth.rate = rate;
    if (!g_synth.synth || g_fluid.api.fluid_synth_sfload(g_synth.synth, soundfont, 1) == FLUID_FAILED) {
        snd_gm_shutdown();
        return false;
    }
    return true;
}

class GmMusic : public SndMusic {
public:
    explicit GmMusic(fluid_player_t* player) : m_player(player) {}
    ~GmMusic() override {
        g_fluid.api.fluid_player_stop(m_player);
        g_fluid.api.delete_fluid_player(m_player);
        g_fluid.api.fluid_synth_system_reset(g_synth.synth);
    }

    void render(int32_t* mix, uint32_t frames) override {
        m_buffer.resize(size_t(frames) * 2);
        g_fluid.api.fluid_synth_write_s16(g_synth.synth, int(frames), m_buffer.data(), 0, 2, m_buffer.data(), 1, 2);
        for (size_t i = 0; i < m_buffer.size(); ++i)
            mix[i] += m_buffer[i];
    }

    void restart() override {
        g_fluid.api.fluid_synth_all_notes_off(g_synth.synth, -1);
        g_fluid.api.fluid_player_seek(m_player, 0);
    }

private:
    fluid_player_t* m_player;
    std::vector<int16_t> m_buffer;
};

}  // namespace

const char* snd_gm_soundfont() {
    const char* path = std::getenv("KELVORA_SOUNDFONT");
    if (!path || !*path)
        path = DEFAULT_SOUNDFONT;
    return access(path, R_OK) == 0 ? path : nullptr;
}

bool snd_gm_available() { return snd_gm_soundfont() && fluid(); }

void snd_gm_shutdown() {
    if (g_synth.synth)
        g_fluid.api.delete_fluid_synth(g_synth.synth);
    if (g_synth.settings)
        g_fluid.api.delete_fluid_settings(g_synth.settings);
    g_synth = GmSynth{};
}

std::unique_ptr<SndMusic> snd_gm_music(const uint8_t* data, size_t size, uint32_t rate) {
    if (!open_synth(rate))
        return nullptr;
    fluid_player_t* player = g_fluid.api.new_fluid_player(g_synth.synth);
    if (!player)
        return nullptr;
    if (g_fluid.api.fluid_player_add_mem(player, data, size) != FLUID_OK ||
        g_fluid.api.fluid_player_play(player) != FLUID_OK) {
        g_fluid.api.delete_fluid_player(player);
        return nullptr;
    }
    return std::make_unique<GmMusic>(player);
}
