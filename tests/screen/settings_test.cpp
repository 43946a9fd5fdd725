// The settings file and the settings dialog, answered by scripted keys.
#include "screen/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/errors.h"
#include "foundation/messages.h"
#include "platform/console.h"
#include "screen/gamelib.h"
#include "screen/sound_device.h"
#include "support/foundation_env.h"
#include "support/screen_harness.h"

namespace {

// Each test queues a key script, runs the settings code on this path, and then compares the bytes
// of the file, the returned devices and drive letter, and the screen text. A valid file is taken
// as it stands; a missing or damaged one leads to the questions, whose answers are written back.
// kHostPath names the same file inside the temporary drive tree.
constexpr const char* kPath = "C:\\KELVORA\\WUMBEL\\WUMBEL.SYS";
constexpr const char* kHostPath = "C/KELVORA/WUMBEL/WUMBEL.SYS";

// Keys a dialog reads one by one, each after the dialog has emptied the buffer.
std::string keys(std::initializer_list<const char*> presses) {
  std::string script;
  // keys({"press s", "press a"}) becomes wait 300, press s, wait 300, press a, one command a line.
  for (const char* key : presses) script += "wait 300\n" + std::string(key) + "\n";
  return script;
}

size_t count_of(const std::string& text, const std::string& part) {
  size_t n = 0;
  // The search resumes one character further on, so overlapping matches count separately.
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class SettingsTest : public ScreenTest {
 protected:
  // The variable is cleared before the base start-up runs, so that a value from the caller's
  // environment plays no part. D: is the CD-ROM drive of these tests; C: is refused as one. The
  // WUMBEL directory has to exist, because a write into a missing directory fails.
  void SetUp() override {
    unsetenv("KELVORA_CDROM");
    ScreenTest::SetUp();
    platform_.drives().map('D', true, true);
    platform_.drives().make_dir("C/KELVORA/WUMBEL");
  }

  int16_t dialog(const std::string& script, const char* path = kPath) {
    HeadlessPlatform::input(script);
    const int16_t result = gamelib_configdialog(path, 1, argv_, &sound_, &music_, "WUMBEL", &letter_);
    // Some tests call dialog() several times, and without this a late key could reach the next
    // call.
    HeadlessPlatform::advance_ms(2000);   // keys left after an abort (an Alt let go) arrive
    return result;
  }
  std::string file() const { return platform_.drives().read(kHostPath); }
  bool file_exists() const { return platform_.drives().exists(kHostPath); }
  void write_file(const std::string& bytes) const { platform_.drives().write(kHostPath, bytes); }

  // Exactly 11 characters and the closing null.
  char program_[12] = "C:\\TEST.EXE";
  char* argv_[2] = {program_, nullptr};
  // Starting values that let a test see whether an aborted dialog left them alone.
  int16_t sound_ = 2, music_ = 2;
  char letter_ = '?';
};

TEST_F(SettingsTest, DialogAnswersAreWrittenAsTheSettingsFile) {
  // The answers come in a fixed order: sound, music, CD-ROM drive, confirmation with j, and a last
  // Enter to leave the closing screen.
  ASSERT_EQ(dialog(keys({"press s", "press a", "press d", "press j", "press enter"})), UL_OKAY);
  EXPECT_EQ(file(), "{Geluid & Muziek}\r\nSoundblaster\r\nAdlib\r\n{CD-ROM drive}\r\nD");
  EXPECT_EQ(sound_, SOUND_BLASTER);
  EXPECT_EQ(music_, SOUND_ADLIB);
  EXPECT_EQ(letter_, 'D');
  EXPECT_STREQ(scr().m_DemoCDPath, "D:\\KELVORA\\WUMBEL");
  const std::string screen = con_screen_text();
  EXPECT_NE(screen.find("      WUMBEL /CONFIG"), std::string::npos) << screen;
  EXPECT_NE(screen.find("   [Alt-G] geluidseffecten aan/uit zetten"), std::string::npos) << screen;
  EXPECT_NE(screen.find("   [Alt-M] muziek aan/uit zetten"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Druk op [Enter] om snel te beginnen!"), std::string::npos) << screen;
}

TEST_F(SettingsTest, NoDevicesLeaveOutTheHotKeyLinesAndOtherEditionsAskNoDrive) {
  gamelib_setversion(1);
  // One key fewer than in the previous test, since this edition skips the drive question; its file
  // has no drive section either.
  ASSERT_EQ(dialog(keys({"press g", "press g", "press j", "press enter"})), UL_OKAY);
  EXPECT_EQ(file(), "{Geluid & Muziek}\r\n*Geen*\r\n*Geen*");
  const std::string screen = con_screen_text();
  EXPECT_EQ(screen.find("Tijdens het programma"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Alt-"), std::string::npos) << screen;
}

TEST_F(SettingsTest, ThreeWrongKeysAreRemindedAndTheFourthAborts) {
  // x, y and z each bring a reminder, while q, the fourth wrong key, ends the dialog without one.
  // Nothing is written and sound_ keeps its starting value.
  EXPECT_EQ(dialog(keys({"press x", "press y", "press z", "press q"})), UL_ABORTED);
  const std::string screen = con_screen_text();
  EXPECT_EQ(count_of(screen, "Je moet kiezen uit S, P, W of G.."), 3u) << screen;
  EXPECT_NE(screen.find("Je keuze (S, P, W of G) ?"), std::string::npos) << screen;
  EXPECT_FALSE(file_exists());
  EXPECT_EQ(sound_, 2);
}

TEST_F(SettingsTest, FileNameKeyCountsAsAWrongKeyWithoutAReminder) {
  // Alt-P shows the file name and uses up the first of the wrong keys silently. x and y are
  // reminded, and z is the fourth and aborts, which makes two reminders.
  EXPECT_EQ(dialog(keys({"key down alt", "press p", "key up alt", "press x", "press y", "press z"})), UL_ABORTED);
  const std::string screen = con_screen_text();
  EXPECT_NE(screen.find("Filename: C:\\KELVORA\\WUMBEL\\WUMBEL.SYS"), std::string::npos) << screen;
  EXPECT_EQ(count_of(screen, "Je moet kiezen uit"), 2u) << screen;
}

TEST_F(SettingsTest, EscapeAndAltXAbortAnyQuestion) {
  EXPECT_EQ(dialog(keys({"press esc"})), UL_ABORTED);
  // The abort comes at Alt-X, before the release of Alt is read. That key is still in the script
  // when the dialog returns.
  EXPECT_EQ(dialog(keys({"press s", "key down alt", "press x", "key up alt"})), UL_ABORTED);
  // Two device answers first, so that Escape meets the drive question.
  EXPECT_EQ(dialog(keys({"press s", "press s", "press esc"})), UL_ABORTED);
  EXPECT_FALSE(file_exists());
}

TEST_F(SettingsTest, NoAtTheConfirmationAsksAgainWithFreshCounts) {
  // Both rounds have three wrong keys at the first question. If the count ran on after n, the x of
  // the second round would be the fourth and abort. The file must hold the second round's answers.
  ASSERT_EQ(dialog(keys({"press x", "press y", "press z", "press s", "press a", "press d", "press n",
                         "press x", "press y", "press z", "press p", "press r", "press d", "press j",
                         "press enter"})),
            UL_OKAY);
  EXPECT_EQ(file(), "{Geluid & Muziek}\r\nPC Speaker\r\nRoland\r\n{CD-ROM drive}\r\nD");
}

TEST_F(SettingsTest, ALetterThatIsNoCdromDriveIsAskedAgain) {
  // The drive question has the same limit: E, C and F are refused with a message, and G, the
  // fourth, aborts without one.
  EXPECT_EQ(dialog(keys({"press s", "press s", "press e", "press c", "press f", "press g"})), UL_ABORTED);
  const std::string screen = con_screen_text();
  EXPECT_NE(screen.find("Drive E is geen CD-ROM drive. Probeer het nog eens..."), std::string::npos) << screen;
  EXPECT_NE(screen.find("Drive F is geen CD-ROM drive."), std::string::npos) << screen;
  EXPECT_EQ(screen.find("Drive G is geen"), std::string::npos) << screen;
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndTheChoicesStillHold) {
  // The second Enter is for the extra screen that reports the failed write. The result is still
  // UL_OKAY, because the answers count for this run even when they could not be kept.
  ASSERT_EQ(dialog(keys({"press p", "press g", "press d", "press j", "press enter", "press enter"}),
                   "C:\\NODIR\\WUMBEL.SYS"),
            UL_OKAY);
  EXPECT_EQ(sound_, SOUND_SPEAKER);
  EXPECT_EQ(music_, SOUND_NONE);
  const std::string screen = con_screen_text();
  EXPECT_NE(screen.find("Helaas pindakaas!"), std::string::npos) << screen;
  EXPECT_NE(screen.find("De antwoorden die je gegeven hebt konden niet\nbewaard worden in: C:\\NODIR\\WUMBEL.SYS"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("Druk op [Enter]!"), std::string::npos) << screen;
  EXPECT_FALSE(platform_.drives().exists("C/NODIR/WUMBEL.SYS"));
}

TEST_F(SettingsTest, AValidFileIsReadWithoutQuestions) {
  write_file("{Geluid & Muziek}\r\npc speaker\r\nROLAND\r\n{CD-ROM drive}\r\nd");
  // No keys are supplied, so the file alone must answer everything. Device names match in either
  // case, and the drive letter is kept as written, also in the path.
  EXPECT_EQ(dialog(""), UL_OKAY);
  EXPECT_EQ(sound_, SOUND_SPEAKER);
  EXPECT_EQ(music_, SOUND_ROLAND);
  EXPECT_EQ(letter_, 'd');
  EXPECT_STREQ(scr().m_DemoCDPath, "d:\\KELVORA\\WUMBEL");
}

TEST_F(SettingsTest, DamagedFilesBringUpTheDialog) {
  struct Case { const char* bytes; int16_t read_error; };
  // One device line is too few and three are too many; without the drive section the result is
  // UL_NOTFOUND. The third and fourth files differ in the last line break alone: it opens an empty
  // third line, which counts as one device too many.
  const Case cases[] = {
      {"{Geluid & Muziek}\r\nSoundblaster\r\n{CD-ROM drive}\r\nD", UL_INCOMPLETE},
      {"{Geluid & Muziek}\r\nSoundblaster\r\nAdlib\r\nRoland\r\n{CD-ROM drive}\r\nD", UL_TOOMUCH},
      {"{Geluid & Muziek}\r\nSoundblaster\r\nAdlib", UL_NOTFOUND},
      {"{Geluid & Muziek}\r\nSoundblaster\r\nAdlib\r\n", UL_TOOMUCH},
      {"", UL_NOTFOUND},
      {"\x01\x02\xff garbage", UL_NOTFOUND},
  };
  for (const Case& c : cases) {
    write_file(c.bytes);
    int16_t sound = 9, music = 9;
    char letter = '?';
    // Read directly first, because the dialog hides the error code: it asks its questions and
    // returns UL_OKAY.
    EXPECT_EQ(gamelib_readconfig(kPath, &sound, &music, &letter), c.read_error) << c.bytes;
    EXPECT_EQ(dialog(keys({"press w", "press w", "press d", "press j", "press enter"})), UL_OKAY) << c.bytes;
    EXPECT_EQ(file(), "{Geluid & Muziek}\r\nSoundblaster\r\nSoundblaster\r\n{CD-ROM drive}\r\nD");
  }
}

TEST_F(SettingsTest, ConfigOptionDeletesTheFileAndIsBlanked) {
  write_file("{Geluid & Muziek}\r\nAdlib\r\nAdlib\r\n{CD-ROM drive}\r\nD");
  // Writable arrays, since the option is blanked in place. The argument count and the other words
  // stay as they are.
  char config[] = "/CONFIG";
  char other[] = "level2";
  char* argv[] = {program_, config, other, nullptr};
  // The file just written is valid and would be taken without questions, so these answers show up
  // in it only if /CONFIG has removed it first.
  HeadlessPlatform::input(keys({"press g", "press s", "press d", "press j", "press enter"}));
  ASSERT_EQ(gamelib_configdialog(kPath, 3, argv, &sound_, &music_, "WUMBEL", &letter_), UL_OKAY);
  EXPECT_STREQ(argv[1], "");
  EXPECT_STREQ(argv[2], "level2");
  EXPECT_EQ(file(), "{Geluid & Muziek}\r\n*Geen*\r\nSoundblaster\r\n{CD-ROM drive}\r\nD");
}

TEST_F(SettingsTest, AWrongDriveInTheFileOrAnAbortedDialogEndsTheProgram) {
  write_file("{Geluid & Muziek}\r\nAdlib\r\nAdlib\r\n{CD-ROM drive}\r\nC");
  EXPECT_EXIT(
      {
        int16_t sound = 0;
        int16_t music = 0;
        char letter = 0;
        gamelib_readconfig(kPath, &sound, &music, &letter);
      },
      ::testing::ExitedWithCode(1), "Drive C: wordt niet herkend als CD-ROM drive");
  platform_.drives().write(kHostPath, "");
  EXPECT_EXIT(
      {
        HeadlessPlatform::input(keys({"press esc"}));
        int16_t sound = 0;
        int16_t music = 0;
        char letter = 'D';
        gamelib_soundconfig_cd(kPath, 1, argv_, &sound, &music, "WUMBEL", &letter);
      },
      ::testing::ExitedWithCode(1), "Drive \\?: wordt niet herkend als CD-ROM drive");
}

TEST_F(SettingsTest, SoundConfigWithAGoodDriveSetsTheSeriesCdromPath) {
  write_file("{Geluid & Muziek}\r\nSoundblaster\r\nAdlib\r\n{CD-ROM drive}\r\nD");
  char letter = 0;
  EXPECT_EQ(gamelib_soundconfig_cd(kPath, 1, argv_, &sound_, &music_, "WUMBEL", &letter), UL_OKAY);
  EXPECT_EQ(letter, 'D');
  // This form takes no letter, but the path must still be right afterwards.
  EXPECT_EQ(gamelib_soundconfig(kPath, 1, argv_, &sound_, &music_, "WUMBEL"), UL_OKAY);
  EXPECT_STREQ(scr().m_DemoCDPath, "D:\\KELVORA\\WUMBEL");
}

// The start-up read: the path goes to the drive that KELVORA names; without
// a place for the letter the drive is still checked.
TEST_F(SettingsTest, TheStartUpReadFindsTheSeriesFileOnTheSeriesDrive) {
  platform_.drives().map('E');
  platform_.drives().make_dir("E/KELVORA/WUMBEL");
  platform_.drives().write("E/KELVORA/WUMBEL/WUMBEL.SYS",
                           "{Geluid & Muziek}\r\npc speaker\r\nROLAND\r\n{CD-ROM drive}\r\nD");
  // The value -e selects drive E:. The path passed below has no drive of its own, and C: holds no
  // settings file here, so the answers must come from E:.
  setenv("KELVORA", "-e", 1);
  EXPECT_EQ(gamelib_read_sound_settings("\\KELVORA\\WUMBEL\\WUMBEL.SYS", "KELVORA", "WUMBEL", 1, argv_, &sound_,
                                        &music_, &letter_),
            UL_OKAY);
  EXPECT_EQ(sound_, SOUND_SPEAKER);
  EXPECT_EQ(music_, SOUND_ROLAND);
  EXPECT_EQ(letter_, 'D');
  // Put back to the starting values, so that the second call has to fill them again.
  sound_ = music_ = 2;
  EXPECT_EQ(gamelib_read_sound_settings("\\KELVORA\\WUMBEL\\WUMBEL.SYS", "KELVORA", "WUMBEL", 1, argv_, &sound_,
                                        &music_),
            UL_OKAY);
  EXPECT_EQ(music_, SOUND_ROLAND);
  EXPECT_STREQ(scr().m_DemoCDPath, "D:\\KELVORA\\WUMBEL");
  // The environment belongs to the whole process and would outlast this test.
  setenv("KELVORA", "C:\\KELVORA", 1);
}

TEST_F(SettingsTest, SeriesPathsFollowKelvoraAndHoldTheErrorDocument) {
  EXPECT_STREQ(gamelib_getprogname(), "TEST");
  EXPECT_STREQ(scr().m_DemoWumbelPath, "C:\\KELVORA\\WUMBEL");   // KELVORA names no drive letter
  EXPECT_STREQ(msg_get_filename(), "C:\\KELVORA\\WUMBEL\\FOUT.DOC");
  // The series paths are set when the screen is made, so it is dropped and made again around the
  // change of KELVORA.
  drop_screen();
  setenv("KELVORA", "-d", 1);
  make_screen();
  EXPECT_STREQ(scr().m_DemoWumbelPath, "d:\\KELVORA\\WUMBEL");
  // The error document's path has a capital drive letter, while m_DemoWumbelPath keeps the small d
  // from the variable.
  EXPECT_STREQ(msg_get_filename(), "D:\\KELVORA\\WUMBEL\\FOUT.DOC");
  scr().set_democdpath('E');
  EXPECT_STREQ(scr().m_DemoCDPath, "E:\\KELVORA\\WUMBEL");
  setenv("KELVORA", "C:\\KELVORA", 1);
}

}  // namespace
