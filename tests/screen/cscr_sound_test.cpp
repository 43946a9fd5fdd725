// The screen's sound object: the installer and the forwarders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/errors.h"
#include "platform/host.h"
#include "platform/snd.h"
#include "screen/cscr.h"
#include "screen/csound.h"
#include "screen/csoundkeys.h"
#include "screen/gamelib.h"
#include "screen/sound_device.h"
#include "support/foundation_env.h"
#include "support/screen_harness.h"
#include "support/snd_test_files.h"
#include "support/sound_library.h"

namespace {

using namespace sndtest;

class ScreenSoundTest : public ScreenTest {
 protected:
  void SetUp() override {
    // The installer reads these variables, so values from the caller's environment would change
    // the devices a test asks for.
    unsetenv("VOC");
    unsetenv("CMF");
    ScreenTest::SetUp();
    // Library entries are simply joined, so the sample and the song come out of one file.
    std::string bytes = library_entry({"ONE.VOC", bytes_of(voc_file({voc_sound(131, 8000)}))}) +
                        library_entry({"SONG.MID", bytes_of(midi_one_second())});
    platform_.drives().write("C/SOUNDS.FGI", bytes);
    ASSERT_EQ(scr().set_resourcefilepath("C:\\SOUNDS.FGI"), UL_OKAY);
  }
  void TearDown() override {
    ScreenTest::TearDown();
    // An environment variable outlives the fixture; left set, it would steer the devices of later
    // tests in the same process.
    unsetenv("VOC");
  }
  // A failed ASSERT returns from this helper alone, so the calling test still goes on to its own
  // checks.
  void install(int16_t sample_device, int16_t music_device) {
    ASSERT_EQ(scr().install_sounddevice(sample_device, music_device), UL_OKAY);
    ASSERT_NE(scr().m_sounddevice, nullptr);
    const char* const samples[] = {"ONE.VOC", nullptr};
    const char* const music[] = {"SONG.MID", nullptr};
    ASSERT_EQ(scr().load_samples(samples, 24000), UL_OKAY);
    ASSERT_EQ(scr().load_music(music, 18000), UL_OKAY);
    // Drops the calls made by installing and loading, so that a test's log starts with its own
    // actions.
    snd_clear_log();
  }
};

TEST_F(ScreenSoundTest, ForwardersWithoutASoundObject) {
  // Device 0 for both kinds counts as success but creates no object, so the forwarders below have
  // to answer for themselves.
  ASSERT_EQ(scr().install_sounddevice(0, 0), UL_OKAY);
  EXPECT_EQ(scr().m_sounddevice, nullptr);
  const char* const names[] = {"ONE.VOC", nullptr};
  EXPECT_EQ(scr().play_sound("ONE.VOC", 0, 0), UL_NOTAVAIL);
  EXPECT_EQ(scr().update_sound(), UL_NOTAVAIL);
  EXPECT_EQ(scr().stop_sample(), UL_NOTAVAIL);
  EXPECT_EQ(scr().stop_music(), UL_NOTAVAIL);
  EXPECT_EQ(scr().load_samples(names, 100), UL_NOTAVAIL);
  EXPECT_EQ(scr().load_music(names, 100, -1), UL_NOTAVAIL);
}

TEST_F(ScreenSoundTest, SwitchesOffLeaveNoSoundObject) {
  gamelib_opt_nosample = 1;
  gamelib_opt_nomusic = 1;
  // Asks for a device that would need an object; the nosample switch has to win over it.
  setenv("VOC", "speaker", 1);
  EXPECT_EQ(scr().install_sounddevice(2, 2), UL_OKAY);
  EXPECT_EQ(scr().m_sounddevice, nullptr);
}

TEST_F(ScreenSoundTest, PlaysFromTheScreensLibrary) {
  install(2, 2);
  EXPECT_EQ(scr().play_sound("ONE.VOC", 0, 0), UL_OKAY);
  EXPECT_EQ(scr().play_sound("SONG.MID", 0, 1), UL_OKAY);
  // The library has no such file either, but the result shows that the extension decides.
  EXPECT_EQ(scr().play_sound("TITLE.PCX", 0, 0), UL_INVALIDEXTENSION);
  const std::string log = snd_call_log();
  EXPECT_NE(log.find("snd_play_voc_sb"), std::string::npos) << log;
  EXPECT_NE(log.find("snd_play_midi"), std::string::npos) << log;
  EXPECT_TRUE(scr().m_sounddevice->sample_playing());
  EXPECT_EQ(scr().stop_sample(), UL_OKAY);
  EXPECT_EQ(scr().stop_music(), UL_OKAY);
  EXPECT_EQ(scr().update_sound(), UL_OKAY);
  EXPECT_FALSE(scr().m_sounddevice->sample_playing());
  EXPECT_FALSE(scr().m_sounddevice->music_playing());
}

TEST_F(ScreenSoundTest, VocVariableChoosesTheSpeaker) {
  setenv("VOC", "Speaker", 1);
  install(2, 2);
  // Setting 2 is overruled by the variable, whose mixed case does not matter.
  EXPECT_EQ(scr().m_sounddevice->sample_device(), SOUND_SPEAKER);
  EXPECT_EQ(scr().play_sound("ONE.VOC", 0, 0), UL_OKAY);
  EXPECT_NE(snd_call_log().find("snd_play_voc_speaker"), std::string::npos) << snd_call_log();
}

TEST_F(ScreenSoundTest, TheScreenDeletesItsSoundObject) {
  install(2, 2);
  EXPECT_EQ(CSound::m_instances, 1);
  drop_screen();
  // The count has to return to zero, since constructing a CSound asserts that no other one exists.
  EXPECT_EQ(CSound::m_instances, 0);
  EXPECT_NE(snd_call_log().find("snd_close = 0"), std::string::npos);
}

TEST_F(ScreenSoundTest, SoundKeysSwitchMusicAndEffects) {
  install(2, 2);
  ASSERT_EQ(scr().add_object(new CSoundKeys('m', 0, 'g', 0, "soundkeys", 0)), UL_OKAY);
  // The object was given 'm', so the upper-case key shows that case is ignored; the later 'm'
  // switches the music back on.
  scr().post_key('M');
  turns(3);
  EXPECT_FALSE(scr().m_sounddevice->music_on());
  scr().post_key('g');
  turns(3);
  EXPECT_FALSE(scr().m_sounddevice->effects_on());
  scr().post_key('m');
  turns(3);
  EXPECT_TRUE(scr().m_sounddevice->music_on());
}

using ScreenSoundDeathTest = ScreenSoundTest;

TEST_F(ScreenSoundDeathTest, ASecondInstallFailsAnAssertion) {
  install(0, 2);
  platform_.drives().make_dir("C/KELVORA/WUMBEL");   // where the report goes
  EXPECT_EXIT(
      {
        host_script(keys_later("press enter"));
        scr().install_sounddevice(2, 2);
      },
      ::testing::ExitedWithCode(1), "m_sounddevice");
}

}  // namespace
