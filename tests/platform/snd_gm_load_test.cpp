// FluidSynth is opened only when General MIDI is asked for: a program that
// plays FM music and samples never maps it. Its own test program, since
// once opened it stays for the life of the process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/host.h"
#include "platform/snd.h"
#include "support/snd_test_files.h"

using namespace sndtest;

namespace {

bool fluidsynth_mapped() {
    std::ifstream maps("/proc/self/maps");
    const std::string text(std::istreambuf_iterator<char>(maps), {});
    return text.find("libfluidsynth") != std::string::npos;
}

TEST(SndGmLoading, FluidSynthIsMappedOnlyOnceGeneralMidiIsAskedFor) {
    ASSERT_TRUE(host_headless());
    ASSERT_EQ(snd_start(), SND_OK);
    ASSERT_GE(snd_sb_init(), 0);
    const Bytes midi = midi_one_second();
    snd_set_music_device(SND_MUSIC_FM);
    EXPECT_EQ(snd_play_midi(midi.data(), uint32_t(midi.size())), SND_OK);
    const Bytes voc = voc_file({voc_sound(131, 4000)});
    EXPECT_EQ(snd_play_voc_sb(voc.data(), uint32_t(voc.size())), SND_OK);
    EXPECT_FALSE(fluidsynth_mapped());

    const char* soundfont = std::getenv("KELVORA_SOUNDFONT");
    if (access(soundfont && *soundfont ? soundfont : "/usr/share/sounds/sf2/TimGM6mb.sf2", R_OK) != 0) {
        snd_close();
        GTEST_SKIP() << "no General MIDI soundfont";
    }
    EXPECT_EQ(snd_init_mpu401(), 0);
    EXPECT_TRUE(fluidsynth_mapped());
    snd_set_music_device(SND_MUSIC_MPU401);
    EXPECT_EQ(snd_play_midi(midi.data(), uint32_t(midi.size())), SND_OK);
    EXPECT_NE(snd_music_playing(), 0);
    snd_close();
}

}  // namespace
