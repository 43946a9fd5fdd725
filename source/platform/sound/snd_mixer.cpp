// The mixer: two sample voices (Sound Blaster, PC speaker) and one music
// voice, resampled and mixed in the callbacks of two SDL audio devices, one
// for the samples and one for the music, each opened when first needed.
// The samples' device has short buffers, so that a sound starts soon after
// the program asks; the music's has long ones, so that its thread wakes half
// as often (a piece starting some 50 ms later is not heard). A part whose
// device cannot be opened is mixed into the other's. Without a device the
// voices only keep time on the host clock.
//
// A sound that is stopped (or replaced) fades out over a few milliseconds
// instead of breaking off, which would click. Samples are mixed at half
// level, so that a loud sample over the music (the two devices' streams
// add up in the host's mixer) does not clip.
#include <SDL.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/sound/snd_inner.h"

namespace {

constexpr int OUTPUT_RATE = 44100;
constexpr uint16_t SAMPLE_DEVICE_FRAMES = 1024;
constexpr uint16_t MUSIC_DEVICE_FRAMES = 2048;
constexpr uint64_t SERVICE_CHUNK_US = 100000;   // playback granted by one service call
constexpr int COARSE_SHIFT = 10;                // PC speaker: 6 bits of resolution
constexpr uint64_t MUSIC_TAIL_FRAMES = OUTPUT_RATE / 2;   // notes fading after the end
constexpr uint32_t FADE_FRAMES = OUTPUT_RATE / 200;        // 5 ms: a stopped sound fades out
constexpr int SAMPLE_HEADROOM_SHIFT = 1;                   // samples at half level
constexpr int CLOSE_WAIT_MS = 100;                         // for the last fade at the end

struct Voice {
    bool active = false;
    SndSample sample;
    SndVoiceSetup setup;
    // Device mode: segment, 32.32 fixed-point frame position, granted frames.
    size_t segment = 0;
    uint64_t position = 0;
    uint64_t granted_frames = 0;
    // Clocked mode: micros played, the last time looked at, granted micros.
    uint64_t played_us = 0;
    uint64_t length_us = 0;
    uint64_t last_us = 0;
    uint64_t granted_us = 0;
};

struct MusicVoice {
    bool active = false;
    std::unique_ptr<SndMusic> renderer;
    bool loop = false;
    uint64_t length_us = 0;
    uint64_t start_us = 0;        // clocked mode
    uint64_t frames = 0;          // device mode: rendered since the (re)start
    uint64_t length_frames = 0;
};

// The faded-out end of stopped sounds, still to be played: stereo frames.
struct Tail {
    std::vector<int32_t> mix;
    size_t next = 0;   // the next frame

    bool active() const { return 2 * next < mix.size(); }
};

struct Device {
    SDL_AudioDeviceID id = 0;
    unsigned parts = 0;       // what its callback mixes: SndPart bits
    bool running = false;     // unpaused
    std::vector<int32_t> mix;
};

struct Mixer {
    bool audio_started = false;                 // SDL's audio subsystem
    bool tried[2] = {};                         // each device's opening
    Device devices[2];                          // by SndPart: samples, music
    Voice voices[2];
    MusicVoice music;
    Tail tails[2];                              // by SndPart
};
Mixer g_mixer;

unsigned part_bit(SndPart part) { return 1u << unsigned(part); }

Voice& voice(SndVoiceId id) { return g_mixer.voices[id == SndVoiceId::sb ? 0 : 1]; }

// The open device that mixes the part; null in clocked mode.
Device* device_of(SndPart part) {
    for (Device& d : g_mixer.devices)
        if (d.id && (d.parts & part_bit(part)))
            return &d;
    return nullptr;
}

// Holds the audio threads off while the kit changes what they play.
class DeviceLock {
public:
    DeviceLock() {
        for (const Device& d : g_mixer.devices)
            if (d.id)
                SDL_LockAudioDevice(d.id);
    }
    ~DeviceLock() {
        for (int i = 1; i >= 0; --i)
            if (g_mixer.devices[i].id)
                SDL_UnlockAudioDevice(g_mixer.devices[i].id);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;
};

uint64_t step_of(const SndSegment& seg) { return (uint64_t(seg.rate) << 32) / OUTPUT_RATE; }

int32_t interpolated(const SndSegment& seg, uint64_t position, int channel) {
    const uint32_t frame = uint32_t(position >> 32);
    const int64_t a = snd_segment_value(seg, frame, channel);
    const int64_t b = frame + 1 < seg.frames ? snd_segment_value(seg, frame + 1, channel) : a;
    const int64_t fraction = int64_t(position & 0xFFFFFFFFu);
    return int32_t(a + (((b - a) * fraction) >> 32));
}

// Moves a voice to its next segment when it has played the current one.
void settle(Voice& v) {
    while (v.segment < v.sample.segments.size() &&
           (v.position >> 32) >= v.sample.segments[v.segment].frames) {
        v.position -= uint64_t(v.sample.segments[v.segment].frames) << 32;
        ++v.segment;
    }
    if (v.segment >= v.sample.segments.size())
        v.active = false;
}

void render_voice(Voice& v, int32_t* mix, uint32_t frames) {
    for (uint32_t i = 0; i < frames && v.active; ++i) {
        if (v.setup.serviced) {
            if (v.granted_frames == 0)
                return;
            --v.granted_frames;
        }
        const SndSegment& seg = v.sample.segments[v.segment];
        for (int channel = 0; channel < 2; ++channel) {
            int32_t value = interpolated(seg, v.position, channel);
            if (v.setup.coarse)
                value = value >> COARSE_SHIFT << COARSE_SHIFT;
            mix[2 * i + uint32_t(channel)] += value >> SAMPLE_HEADROOM_SHIFT;
        }
        v.position += step_of(seg);
        settle(v);
    }
}

// Renders the piece to its length (and the fading tail), or loops there.
void render_music(MusicVoice& music, int32_t* mix, uint32_t frames) {
    while (frames > 0 && music.active && music.renderer) {
        const uint64_t limit = music.loop ? music.length_frames : music.length_frames + MUSIC_TAIL_FRAMES;
        if (music.frames >= limit) {
            if (!music.loop) {
                music.active = false;
                return;
            }
            music.renderer->restart();
            music.frames = 0;
            continue;
        }
        const uint32_t n = uint32_t(std::min<uint64_t>(frames, limit - music.frames));
        music.renderer->render(mix, n);
        mix += 2 * n;
        frames -= n;
        music.frames += n;
    }
}

// Adds what is left of the part's tail to the mix.
void render_tail(Tail& tail, int32_t* mix, uint32_t frames) {
    for (uint32_t i = 0; i < frames && tail.active(); ++i, ++tail.next) {
        mix[2 * i] += tail.mix[2 * tail.next];
        mix[2 * i + 1] += tail.mix[2 * tail.next + 1];
    }
    if (!tail.active())
        tail = Tail{};
}

void audio_callback(void* user, Uint8* stream, int len) {
    Device& device = *static_cast<Device*>(user);
    const uint32_t frames = uint32_t(len) / 4;
    device.mix.assign(size_t(frames) * 2, 0);
    if (device.parts & part_bit(SndPart::samples))
        for (Voice& v : g_mixer.voices)
            render_voice(v, device.mix.data(), frames);
    if (device.parts & part_bit(SndPart::music))
        render_music(g_mixer.music, device.mix.data(), frames);
    for (SndPart part : {SndPart::samples, SndPart::music})
        if (device.parts & part_bit(part))
            render_tail(g_mixer.tails[unsigned(part)], device.mix.data(), frames);
    auto* out = reinterpret_cast<int16_t*>(stream);
    for (size_t i = 0; i < device.mix.size(); ++i)
        out[i] = int16_t(snd_clamp16(device.mix[i]));
}

bool open_device(SndPart part) {
    if (!g_mixer.audio_started) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        g_mixer.audio_started = true;
    }
    Device& device = g_mixer.devices[unsigned(part)];
    SDL_AudioSpec want{};
    want.freq = OUTPUT_RATE;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = part == SndPart::music ? MUSIC_DEVICE_FRAMES : SAMPLE_DEVICE_FRAMES;
    want.callback = audio_callback;
    want.userdata = &device;
    SDL_AudioSpec have{};
    device.id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    device.parts = device.id ? part_bit(part) : 0;
    return device.id != 0;
}

// The device runs only while something plays: with nothing to mix the audio
// thread sleeps instead of mixing silence. The callback ends voices on its
// own, so the kit's calls look again.
void run_device_as_needed() {
    for (Device& d : g_mixer.devices) {
        if (!d.id)
            continue;
        bool playing = (d.parts & part_bit(SndPart::music)) && g_mixer.music.active && g_mixer.music.renderer;
        if (d.parts & part_bit(SndPart::samples))
            for (const Voice& v : g_mixer.voices)
                playing = playing || v.active;
        for (SndPart part : {SndPart::samples, SndPart::music})
            playing = playing || ((d.parts & part_bit(part)) && g_mixer.tails[unsigned(part)].active());
        if (playing == d.running)
            continue;
        d.running = playing;
        SDL_PauseAudioDevice(d.id, playing ? 0 : 1);
    }
}

// Clocked mode: lets the voice's time run on to now (as far as granted).
void advance_clocked(Voice& v, uint64_t now_us) {
    if (!v.active || device_of(SndPart::samples))
        return;
    uint64_t elapsed = now_us > v.last_us ? now_us - v.last_us : 0;
    v.last_us = now_us;
    if (v.setup.serviced) {
        elapsed = std::min(elapsed, v.granted_us);
        v.granted_us -= elapsed;
    }
    v.played_us += elapsed;
    if (v.played_us >= v.length_us)
        v.active = false;
}

void grant(Voice& v) {
    v.granted_us = SERVICE_CHUNK_US;
    v.granted_frames = SERVICE_CHUNK_US * OUTPUT_RATE / 1000000;
}

// The sound's next frames, faded from full to nothing, join the part's tail.
void add_to_tail(SndPart part, std::vector<int32_t>& sound) {
    for (uint32_t i = 0; i < FADE_FRAMES; ++i)
        for (int channel = 0; channel < 2; ++channel) {
            int32_t& value = sound[2 * i + uint32_t(channel)];
            value = int32_t(int64_t(value) * (FADE_FRAMES - i) / FADE_FRAMES);
        }
    Tail& tail = g_mixer.tails[unsigned(part)];
    for (size_t i = 2 * tail.next; i < tail.mix.size() && i - 2 * tail.next < sound.size(); ++i)
        sound[i - 2 * tail.next] += tail.mix[i];
    tail.mix = std::move(sound);
    tail.next = 0;
}

// Called under the device lock before a voice is stopped or replaced.
void fade_out(Voice& v) {
    if (!v.active || !device_of(SndPart::samples))
        return;
    std::vector<int32_t> sound(2 * FADE_FRAMES, 0);
    Voice rest = v;
    render_voice(rest, sound.data(), FADE_FRAMES);
    add_to_tail(SndPart::samples, sound);
}

void fade_out(MusicVoice& music) {
    if (!music.active || !music.renderer || !device_of(SndPart::music))
        return;
    std::vector<int32_t> sound(2 * FADE_FRAMES, 0);
    render_music(music, sound.data(), FADE_FRAMES);
    add_to_tail(SndPart::music, sound);
}

bool tails_left() {
    DeviceLock lock;
    return g_mixer.tails[0].active() || g_mixer.tails[1].active();
}

// What still plays fades out, and the devices play the fade out before they
// close, so that the program's end does not click either (a tenth of a
// second at most).
void fade_out_before_closing() {
    {
        DeviceLock lock;
        for (Voice& v : g_mixer.voices) {
            fade_out(v);
            v = Voice{};
        }
        fade_out(g_mixer.music);
        g_mixer.music = MusicVoice{};
        run_device_as_needed();
    }
    if (!tails_left())
        return;
    for (int waited = 0; waited < CLOSE_WAIT_MS && tails_left(); waited += 5)
        SDL_Delay(5);
    SDL_Delay(2 * MUSIC_DEVICE_FRAMES * 1000 / OUTPUT_RATE);   // the last buffers
}

}  // namespace

bool snd_mixer_open(bool want_device, SndPart part) {
    if (device_of(part))
        return true;
    const unsigned index = unsigned(part);
    if (want_device && !g_mixer.tried[index]) {
        g_mixer.tried[index] = true;
        if (open_device(part))
            return true;
    }
    // Mixed into the other part's device, if that one is open.
    Device& other = g_mixer.devices[1 - index];
    if (!other.id)
        return false;
    DeviceLock lock;
    other.parts |= part_bit(part);
    return true;
}

uint32_t snd_mixer_rate() { return OUTPUT_RATE; }

bool snd_mixer_running() {
    return std::any_of(std::begin(g_mixer.devices), std::end(g_mixer.devices),
                       [](const Device& d) { return d.running; });
}

void snd_mixer_close() {
    fade_out_before_closing();
    {
        DeviceLock lock;
        g_mixer.voices[0] = Voice{};
        g_mixer.voices[1] = Voice{};
        g_mixer.music = MusicVoice{};
        g_mixer.tails[0] = Tail{};
        g_mixer.tails[1] = Tail{};
    }
    for (const Device& d : g_mixer.devices)
        if (d.id)
            SDL_CloseAudioDevice(d.id);
    if (g_mixer.audio_started)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_mixer = Mixer{};
}

void snd_mixer_play(SndVoiceId id, const SndSample& sample, SndVoiceSetup setup, uint64_t now_us) {
    DeviceLock lock;
    Voice& v = voice(id);
    fade_out(v);
    v = Voice{};
    v.sample = sample;
    v.setup = setup;
    v.length_us = sample.length_us();
    v.last_us = now_us;
    v.active = true;
    grant(v);
    settle(v);
    if (v.length_us == 0)
        v.active = false;
    run_device_as_needed();
}

void snd_mixer_stop(SndVoiceId id) {
    DeviceLock lock;
    fade_out(voice(id));
    voice(id) = Voice{};
    run_device_as_needed();
}

bool snd_mixer_playing(SndVoiceId id, uint64_t now_us) {
    DeviceLock lock;
    advance_clocked(voice(id), now_us);
    run_device_as_needed();
    return voice(id).active;
}

void snd_mixer_service(SndVoiceId id, uint64_t now_us) {
    DeviceLock lock;
    Voice& v = voice(id);
    advance_clocked(v, now_us);
    if (v.active && v.setup.serviced)
        grant(v);
}

void snd_mixer_play_music(std::unique_ptr<SndMusic> music, uint64_t length_us, bool loop, uint64_t now_us) {
    DeviceLock lock;
    MusicVoice& piece = g_mixer.music;
    fade_out(piece);
    piece = MusicVoice{};
    piece.renderer = std::move(music);
    piece.loop = loop && length_us > 0;
    piece.length_us = length_us;
    piece.start_us = now_us;
    piece.length_frames = length_us * OUTPUT_RATE / 1000000;
    piece.active = true;
    run_device_as_needed();
}

void snd_mixer_stop_music() {
    DeviceLock lock;
    fade_out(g_mixer.music);
    g_mixer.music = MusicVoice{};
    run_device_as_needed();
}

bool snd_mixer_music_playing(uint64_t now_us) {
    DeviceLock lock;
    MusicVoice& music = g_mixer.music;
    run_device_as_needed();
    if (!music.active || music.loop)
        return music.active;
    if (device_of(SndPart::music) && music.renderer)
        return music.frames < music.length_frames;
    // Clocked, or a piece too short to be heard, which the device never renders.
    music.active = now_us - music.start_us < music.length_us;
    return music.active;
}
