// The real mixer path: SDL's disk audio driver writes what the kit renders to
// a file in a temporary directory; every kind of sound must leave samples that
// are not silent, and the device runs only while something plays.
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/host.h"
#include "platform/host/host_inner.h"
#include "platform/snd.h"
#include "platform/sound/snd_inner.h"
#include "support/snd_test_files.h"

using namespace sndtest;

namespace {

constexpr Uint32 MUSIC_TAIL_MS = 600;   // the mixer lets music fade for half a second

struct Piece {
    const char* name;
    int (*play)(const void*, uint32_t);
    int (*playing)();
    uint8_t music_device;
    Bytes file;
};

// The largest sample magnitude of a raw file of 16-bit samples.
int peak_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int peak = 0;
    for (size_t i = 0; i + 1 < raw.size(); i += 2) {
        const int value = int16_t(uint8_t(raw[i]) | uint8_t(raw[i + 1]) << 8);
        peak = std::max(peak, std::abs(value));
    }
    return peak;
}

TEST(SndAudio, DiskDriverReceivesSound) {
    char pattern[] = "/tmp/snd_audio_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path dir(pattern);
    setenv("SDL_AUDIODRIVER", "disk", 1);
    snd_use_audio_device(true);

    Bytes fast_midi = midi_file(0, 96, {midi_note(48, 72)});   // a quarter of a second
    const Piece pieces[] = {
        {"voc", snd_play_voc_sb, snd_sample_playing_sb, SND_MUSIC_FM, voc_file({voc_sound(131, 2000)})},
        {"wav on the speaker", snd_play_wav_speaker, snd_sample_playing_speaker, SND_MUSIC_FM,
         wav_file(2, 16, 22050, 5000)},
        {"midi on FM", snd_play_midi, snd_music_playing, SND_MUSIC_FM, fast_midi},
        {"midi on General MIDI", snd_play_midi, snd_music_playing, SND_MUSIC_MPU401, fast_midi},
        {"midi on the speaker", snd_play_midi, snd_music_playing, SND_MUSIC_SPEAKER, fast_midi},
        {"cmf", snd_play_cmf, snd_music_playing, SND_MUSIC_FM, cmf_file(96, cmf_note(24))},
    };
    int index = 0;
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.name);
        const std::filesystem::path out = dir / ("out" + std::to_string(index++) + ".raw");
        setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
        ASSERT_EQ(snd_start(), SND_OK);
        ASSERT_GE(snd_sb_init(), 0);
        snd_set_music_device(piece.music_device);
        EXPECT_FALSE(snd_mixer_running());
        ASSERT_EQ(piece.play(piece.file.data(), uint32_t(piece.file.size())), SND_OK);
        EXPECT_TRUE(snd_mixer_running());
        for (int i = 0; i < 300 && piece.playing(); ++i)
            SDL_Delay(10);
        EXPECT_EQ(piece.playing(), 0) << "still playing after 3 s";
        SDL_Delay(MUSIC_TAIL_MS);   // notes still fading
        piece.playing();
        EXPECT_FALSE(snd_mixer_running()) << "the device mixes silence";
        snd_close();
        EXPECT_GT(peak_of(out), 1000);
    }
    snd_use_audio_device(false);
    std::filesystem::remove_all(dir);
}

// The 16-bit samples of a raw file.
std::vector<int> samples_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int> values;
    for (size_t i = 0; i + 1 < raw.size(); i += 2)
        values.push_back(int16_t(uint8_t(raw[i]) | uint8_t(raw[i + 1]) << 8));
    return values;
}

// What the disk driver received while a sound played, was stopped after
// 300 ms and the kit closed 200 ms later.
std::vector<int> stopped_sound(const std::filesystem::path& out, int (*play)(const void*, uint32_t),
                               const Bytes& file, int (*stop)()) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    snd_use_audio_device(true);
    EXPECT_EQ(snd_start(), SND_OK);
    EXPECT_GE(snd_sb_init(), 0);
    snd_set_music_device(SND_MUSIC_FM);
    EXPECT_EQ(play(file.data(), uint32_t(file.size())), SND_OK);
    SDL_Delay(300);
    stop();
    SDL_Delay(200);
    snd_close();
    snd_use_audio_device(false);
    return samples_of(out);
}

// A stopped sound fades out within a few milliseconds, also at the kit's
// close: no step from its level to silence. A sample at full scale comes out at half level, so it
// leaves room for the music beside it.
TEST(SndAudio, AStoppedSoundFadesOutAndSamplesLeaveHeadroom) {
    char pattern[] = "/tmp/snd_fade_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::filesystem::path dir(pattern);

    // A sample that rises softly to full scale and stays there for 2 s.
    Bytes pcm{131, 0};
    for (int v = 128; v < 255; ++v)
        pcm.push_back(uint8_t(v));
    pcm.insert(pcm.end(), 16000, 255);
    const std::vector<int> sample =
        stopped_sound(dir / "sample.raw", snd_play_voc_sb, voc_file({voc_block(1, pcm)}), snd_stop_sample_sb);
    ASSERT_GT(sample.size(), 2u);
    int step = 0, peak = 0;
    for (size_t i = 0; i + 2 < sample.size(); ++i) {
        step = std::max(step, std::abs(sample[i + 2] - sample[i]));   // frame to frame, each channel
        peak = std::max(peak, std::abs(sample[i]));
    }
    EXPECT_GT(peak, 16000) << "the plateau was heard";
    EXPECT_LE(peak, 16384) << "full scale at half level";
    EXPECT_LT(step, 200);

    // Music, stopped or still playing when the kit closes: its last
    // millisecond before the silence is already quiet.
    int (*const leave_playing)() = [] { return SND_OK; };
    for (int (*stop)() : {snd_stop_music, leave_playing}) {
        SCOPED_TRACE(stop == leave_playing ? "closed while playing" : "stopped");
        const std::vector<int> music =
            stopped_sound(dir / "music.raw", snd_play_cmf, cmf_file(96, cmf_note(120)), stop);
        size_t last = music.size();
        while (last > 0 && music[last - 1] == 0)
            --last;
        ASSERT_GT(last, 88u) << "no music was heard";
        int music_peak = 0, end_peak = 0;
        for (size_t i = 0; i < last; ++i)
            music_peak = std::max(music_peak, std::abs(music[i]));
        for (size_t i = last - 88; i < last; ++i)   // 44 stereo frames: 1 ms
            end_peak = std::max(end_peak, std::abs(music[i]));
        EXPECT_GT(music_peak, 1000);
        EXPECT_LT(end_peak * 4, music_peak);
    }
    std::filesystem::remove_all(dir);
}

// A program ended by a signal at its safe point closes the kit first, so
// the music playing then fades out instead of stopping with a click.
TEST(SndAudio, MusicFadesOutWhenASignalEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The death test's child runs this test again from its start: it finds
    // the folder the parent made in the environment.
    if (!getenv("SND_SIGNAL_TEST_DIR")) {
        char pattern[] = "/tmp/snd_signal_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        setenv("SND_SIGNAL_TEST_DIR", pattern, 1);
    }
    const std::filesystem::path dir = getenv("SND_SIGNAL_TEST_DIR");
    const std::filesystem::path out = dir / "music.raw";
    const Bytes piece = cmf_file(96, cmf_note(120));
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
            signals_install();
            snd_use_audio_device(true);
            snd_start();
            snd_set_music_device(SND_MUSIC_FM);
            snd_play_cmf(piece.data(), uint32_t(piece.size()));
            SDL_Delay(300);
            std::raise(SIGTERM);
            host_end_if_signalled();
        },
        ::testing::KilledBySignal(SIGTERM), "");
    const std::vector<int> music = samples_of(out);
    size_t last = music.size();
    while (last > 0 && music[last - 1] == 0)
        --last;
    ASSERT_GT(last, 88u) << "no music was heard";
    int music_peak = 0, end_peak = 0;
    for (size_t i = 0; i < last; ++i)
        music_peak = std::max(music_peak, std::abs(music[i]));
    for (size_t i = last - 88; i < last; ++i)   // 44 stereo frames: 1 ms
        end_peak = std::max(end_peak, std::abs(music[i]));
    EXPECT_GT(music_peak, 1000);
    EXPECT_LT(end_peak * 4, music_peak);
    std::filesystem::remove_all(dir);
    unsetenv("SND_SIGNAL_TEST_DIR");
}

// The kit on SDL's dummy audio driver, the Sound Blaster ready, music on FM.
void start_on_dummy_device() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    snd_use_audio_device(true);
    ASSERT_EQ(snd_start(), SND_OK);
    ASSERT_GE(snd_sb_init(), 0);
    snd_set_music_device(SND_MUSIC_FM);
}

// Music and a sample play at once, each on its own device; the sample ends
// on its own and the music goes on.
TEST(SndAudio, MusicAndASamplePlayTogether) {
    ASSERT_NO_FATAL_FAILURE(start_on_dummy_device());
    const Bytes music = cmf_file(96, cmf_note(120));   // some 1.2 s
    const Bytes click = voc_file({voc_sound(131, 800)});   // a tenth of a second
    ASSERT_EQ(snd_play_cmf(music.data(), uint32_t(music.size())), SND_OK);
    ASSERT_EQ(snd_play_voc_sb(click.data(), uint32_t(click.size())), SND_OK);
    EXPECT_NE(snd_sample_playing_sb(), 0);
    EXPECT_NE(snd_music_playing(), 0);
    for (int i = 0; i < 100 && snd_sample_playing_sb(); ++i)
        SDL_Delay(10);
    EXPECT_EQ(snd_sample_playing_sb(), 0) << "still playing after 1 s";
    EXPECT_NE(snd_music_playing(), 0);
    EXPECT_TRUE(snd_mixer_running());
    snd_stop_music();
    SDL_Delay(100);   // the music fades out first
    snd_music_playing();
    EXPECT_FALSE(snd_mixer_running());
    snd_close();
    snd_use_audio_device(false);
}

// A piece shorter than a millisecond plays in silence and ends on the clock,
// as it does without a device.
TEST(SndAudio, APieceTooShortToHearEnds) {
    ASSERT_NO_FATAL_FAILURE(start_on_dummy_device());
    const Bytes blip = midi_file(0, 960, {midi_note(1)});   // one tick: about half a millisecond
    ASSERT_EQ(snd_play_midi(blip.data(), uint32_t(blip.size())), SND_OK);
    ASSERT_TRUE(snd_mixer_open(true, SndPart::music));   // device mode
    host_advance(20000);   // the virtual clock of headless runs
    SDL_Delay(20);
    EXPECT_EQ(snd_music_playing(), 0);
    EXPECT_FALSE(snd_mixer_running());
    snd_close();
    snd_use_audio_device(false);
}

}  // namespace
