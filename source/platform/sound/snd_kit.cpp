// The sound kit's operations: device state, the checks on every call, and the
// call log of headless runs.
#include "platform/snd.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/sound/snd_inner.h"

namespace {

constexpr size_t MAX_LOG_BYTES = 1 << 20;
constexpr uint64_t MIN_AUDIBLE_US = 1000;   // shorter pieces play in silence

struct Kit {
    bool started = false;
    bool sb_ready = false;
    bool sb_option = true;              // 1: playback runs by itself
    uint8_t music_device = SND_MUSIC_FM;
    uint8_t music_option = 0;
};
Kit g_kit;
bool g_use_device = false;
bool g_exit_hook = false;
std::string g_log;

std::string data_arg(const void* data, uint32_t size) {
    return data ? std::to_string(size) + " bytes" : "null";
}

int logged(uint64_t now_us, const char* call, const std::string& arg, int result) {
    if (!host_headless() || g_log.size() > MAX_LOG_BYTES)
        return result;
    g_log += std::to_string(now_us) + " " + call;
    if (!arg.empty())
        g_log += " " + arg;
    g_log += " = " + std::to_string(result) + "\n";
    return result;
}

int logged(const char* call, int result) { return logged(host_micros(), call, "", result); }

bool want_device() { return g_use_device || !host_headless(); }

using Decoder = bool (*)(const uint8_t*, size_t, SndSample&);

int play_sample(SndVoiceId id, const void* data, uint32_t size, Decoder decode, uint64_t now_us) {
    if (!g_kit.started)
        return SND_ERR_NOT_STARTED;
    if (id == SndVoiceId::sb && !g_kit.sb_ready)
        return SND_ERR_NO_DEVICE;
    snd_mixer_stop(id);
    if (!data)
        return SND_ERR_NULL;
    SndSample sample;
    if (!decode(static_cast<const uint8_t*>(data), size, sample))
        return SND_ERR_DAMAGED;
    snd_mixer_open(want_device(), SndPart::samples);
    SndVoiceSetup setup;
    setup.coarse = id == SndVoiceId::speaker;
    setup.serviced = id == SndVoiceId::sb && !g_kit.sb_option;
    snd_mixer_play(id, sample, setup, now_us);
    return SND_OK;
}

enum class MusicFormat { midi, cmf };

// The FM renderer of a checked piece; a MIDI piece is converted first.
std::unique_ptr<SndMusic> fm_renderer(const uint8_t* bytes, uint32_t size, MusicFormat format,
                                      const SndMidiSong& song) {
    if (format == MusicFormat::cmf)
        return snd_fm_music(bytes, size, snd_mixer_rate());
    const std::vector<uint8_t> cmf = snd_midi_to_cmf(song);
    return snd_fm_music(cmf.data(), cmf.size(), snd_mixer_rate());
}

// FM pieces are loaded in every run, so that what the FM player refuses is
// refused with or without an audio device; the others only for the device.
int make_renderer(const uint8_t* bytes, uint32_t size, MusicFormat format, const SndMidiSong& song,
                  uint8_t device, std::unique_ptr<SndMusic>& music) {
    const bool has_device = snd_mixer_open(want_device(), SndPart::music);
    if (device == SND_MUSIC_MPU401) {
        if (!snd_gm_available())
            return SND_ERR_NO_DEVICE;
        if (has_device && !(music = snd_gm_music(bytes, size, snd_mixer_rate())))
            return SND_ERR_NO_DEVICE;
    } else if (device == SND_MUSIC_SPEAKER) {
        if (has_device)
            music = snd_speaker_music(song, snd_mixer_rate());
    } else if (!(music = fm_renderer(bytes, size, format, song))) {
        return SND_ERR_DAMAGED;
    }
    if (!has_device)
        music.reset();
    return SND_OK;
}

int play_music(const void* data, uint32_t size, MusicFormat format, uint8_t device, uint64_t now_us) {
    if (!g_kit.started)
        return SND_ERR_NOT_STARTED;
    snd_mixer_stop_music();
    if (!data)
        return SND_ERR_NULL;
    const auto* bytes = static_cast<const uint8_t*>(data);
    SndMidiSong song;
    const bool parsed =
        format == MusicFormat::cmf ? snd_parse_cmf(bytes, size, song) : snd_parse_midi(bytes, size, song);
    if (!parsed)
        return SND_ERR_DAMAGED;
    std::unique_ptr<SndMusic> music;
    const int result =
        song.length_us < MIN_AUDIBLE_US ? SND_OK : make_renderer(bytes, size, format, song, device, music);
    if (result == SND_OK)
        snd_mixer_play_music(std::move(music), song.length_us, g_kit.music_option & SND_MUSIC_LOOP, now_us);
    return result;
}

void shut_down() {
    snd_mixer_close();
    snd_gm_shutdown();
    g_kit = Kit{};
}

// At exit, without the clock or the log, which may be gone already.
void close_at_exit() {
    if (g_kit.started)
        shut_down();
}

}  // namespace

int snd_start() {
    if (!g_exit_hook) {
        g_exit_hook = true;
        std::atexit(close_at_exit);
    }
    if (!g_kit.started)
        g_kit = Kit{true};
    return logged("snd_start", SND_OK);
}

int snd_close() {
    const uint64_t now_us = host_micros();
    if (!g_kit.started)
        return logged(now_us, "snd_close", "", SND_ERR_NOT_STARTED);
    shut_down();
    return logged(now_us, "snd_close", "", SND_OK);
}

int snd_set_sb_option(int option) {
    const uint64_t now_us = host_micros();
    if (g_kit.started)
        g_kit.sb_option = option != 0;
    return logged(now_us, "snd_set_sb_option", std::to_string(option),
                  g_kit.started ? SND_OK : SND_ERR_NOT_STARTED);
}

int snd_sb_init() {
    if (!g_kit.started)
        return logged("snd_sb_init", SND_ERR_NOT_STARTED);
    g_kit.sb_ready = true;
    return logged("snd_sb_init", SND_OK);
}

int snd_sb_close() {
    if (!g_kit.started)
        return logged("snd_sb_close", SND_ERR_NOT_STARTED);
    snd_mixer_stop(SndVoiceId::sb);
    g_kit.sb_ready = false;
    return logged("snd_sb_close", SND_OK);
}

int snd_sb_base_port() {
    if (!g_kit.started)
        return logged("snd_sb_base_port", SND_ERR_NOT_STARTED);
    return logged("snd_sb_base_port", g_kit.sb_ready ? SND_SB_PORT : 0);
}

int snd_play_voc_sb(const void* data, uint32_t size) {
    const uint64_t now_us = host_micros();
    return logged(now_us, "snd_play_voc_sb", data_arg(data, size),
                  play_sample(SndVoiceId::sb, data, size, snd_decode_voc, now_us));
}

int snd_play_wav_sb(const void* data, uint32_t size) {
    const uint64_t now_us = host_micros();
    return logged(now_us, "snd_play_wav_sb", data_arg(data, size),
                  play_sample(SndVoiceId::sb, data, size, snd_decode_wav, now_us));
}

int snd_stop_sample_sb() {
    if (!g_kit.started)
        return logged("snd_stop_sample_sb", SND_ERR_NOT_STARTED);
    snd_mixer_stop(SndVoiceId::sb);
    return logged("snd_stop_sample_sb", SND_OK);
}

int snd_sample_playing_sb() {
    const uint64_t now_us = host_micros();
    return logged(now_us, "snd_sample_playing_sb", "",
                  g_kit.started && snd_mixer_playing(SndVoiceId::sb, now_us));
}

int snd_service_sample() {
    const uint64_t now_us = host_micros();
    if (!g_kit.started)
        return logged(now_us, "snd_service_sample", "", SND_ERR_NOT_STARTED);
    snd_mixer_service(SndVoiceId::sb, now_us);
    return logged(now_us, "snd_service_sample", "", SND_OK);
}

int snd_play_voc_speaker(const void* data, uint32_t size) {
    const uint64_t now_us = host_micros();
    return logged(now_us, "snd_play_voc_speaker", data_arg(data, size),
                  play_sample(SndVoiceId::speaker, data, size, snd_decode_voc, now_us));
}

int snd_play_wav_speaker(const void* data, uint32_t size) {
    const uint64_t now_us = host_micros();
    return logged(now_us, "snd_play_wav_speaker", data_arg(data, size),
                  play_sample(SndVoiceId::speaker, data, size, snd_decode_wav, now_us));
}

int snd_stop_sample_speaker() {
    if (!g_kit.started)
        return logged("snd_stop_sample_speaker", SND_ERR_NOT_STARTED);
    snd_mixer_stop(SndVoiceId::speaker);
    return logged("snd_stop_sample_speaker", SND_OK);
}

int snd_sample_playing_speaker() {
    const uint64_t now_us = host_micros();
    return logged(now_us, "snd_sample_playing_speaker", "",
                  g_kit.started && snd_mixer_playing(SndVoiceId::speaker, now_us));
}

int snd_detect_adlib() { return logged("snd_detect_adlib", g_kit.started ? 1 : 0); }

int snd_init_mpu401() {
    if (!g_kit.started)
        return logged("snd_init_mpu401", SND_ERR_NOT_STARTED);
    return logged("snd_init_mpu401", snd_gm_available() ? SND_OK : 1);
}

int snd_set_music_device(uint8_t device) {
    const uint64_t now_us = host_micros();
    if (g_kit.started)
        g_kit.music_device = device;
    return logged(now_us, "snd_set_music_device", std::to_string(device),
                  g_kit.started ? SND_OK : SND_ERR_NOT_STARTED);
}

int snd_set_music_option(uint8_t option) {
    const uint64_t now_us = host_micros();
    if (g_kit.started)
        g_kit.music_option = option;
    return logged(now_us, "snd_set_music_option", std::to_string(option),
                  g_kit.started ? SND_OK : SND_ERR_NOT_STARTED);
}

int snd_play_midi(const void* data, uint32_t size) {
    const uint64_t now_us = host_micros();
    return logged(now_us, "snd_play_midi", data_arg(data, size),
                  play_music(data, size, MusicFormat::midi, g_kit.music_device, now_us));
}

int snd_play_cmf(const void* data, uint32_t size) {
    const uint64_t now_us = host_micros();
    return logged(now_us, "snd_play_cmf", data_arg(data, size),
                  play_music(data, size, MusicFormat::cmf, SND_MUSIC_FM, now_us));
}

int snd_stop_music() {
    if (!g_kit.started)
        return logged("snd_stop_music", SND_ERR_NOT_STARTED);
    snd_mixer_stop_music();
    return logged("snd_stop_music", SND_OK);
}

int snd_music_playing() {
    const uint64_t now_us = host_micros();
    return logged(now_us, "snd_music_playing", "", g_kit.started && snd_mixer_music_playing(now_us));
}

std::string snd_call_log() { return g_log; }

void snd_clear_log() { g_log.clear(); }

void snd_use_audio_device(bool on) { g_use_device = on; }
