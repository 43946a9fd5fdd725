/*
 * Tests CSound, which turns a file name into calls on the sound kit, by reading the kit's call log
 * and moving a virtual clock. The fixture builds a library, and its make helper creates the
 * object, fills the sample and music pools and clears the log; a test then plays, advances time
 * and looks at the state. The choice of devices by sound_setup is tested apart from the object
 * that receives it. Switches, environment variables and exit handlers belong to the whole process,
 * so they have to be put back.
 */
#include "screen/csound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/messages.h"
#include "platform/host.h"
#include "platform/snd.h"
#include "screen/helpdesk_pager.h"
#include "support/snd_test_files.h"
#include "screen/gamelib.h"
#include "screen/sound_device.h"
#include "support/expect_assertion.h"
#include "support/sound_library.h"

namespace {

using namespace sndtest;

// host_advance takes microseconds.
constexpr uint64_t kSecond = 1000000;

// Counts plain substrings, so "snd_stop_sample" also counts "snd_stop_sample_sb"; callers add " =
// 0" or a space where the exact call matters. The search goes on one character past each hit, so
// overlapping matches count as well.
int count_of(const std::string& text, const std::string& part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Looks at each slot up to the maximum instead of stopping at a free one, so a gap left by a
// removed handler does not spoil the count.
int registered_handlers() {
  int n = 0;
  for (int i = 0; i < FATAL_MAXHANDLERS; ++i)
    if (fatal_slot(i).fn) ++n;
  return n;
}

// Start-up switches and variables as a test sets them, put back afterwards.
class SoundSwitches {
 public:
  // Clears at the start too, so that variables set in the caller's shell do not reach the test.
  SoundSwitches() { clear(); }
  ~SoundSwitches() {
    clear();
    nq_freeptr(gamelib_support_docfilename);
  }
  void report_to(const char* path) {
    gamelib_opt_report = 1;
    // The device test calls this once per case, so the name of the case before is freed before it
    // is replaced.
    nq_freeptr(gamelib_support_docfilename);
    gamelib_support_docfilename = nq_strdup(path);
    // Starts the document afresh: the device test expects the file to hold the lines of the
    // current case and no earlier ones.
    support_reset();
  }

 private:
  static void clear() {
    gamelib_opt_report = gamelib_opt_nosample = gamelib_opt_nomusic = 0;
    gamelib_opt_noclock = gamelib_opt_notimer = 0;
    unsetenv("VOC");
    unsetenv("CMF");
    unsetenv("KELVORA_SOUNDFONT");
  }
};

// A library of one-second samples and pieces, a short sample and damaged files.
class SoundTest : public SoundLibraryTest {
 protected:
  void SetUp() override {
    // At the same rate 8000 bytes last one second, so the 2000 of SHORT.VOC last a quarter.
    // NOTLISTED.VOC is in the library but absent from the lists that make loads, which lets a test
    // ask for a file the pool does not hold.
    make_library({{"ONE.VOC", bytes_of(voc_file({voc_sound(131, 8000)}))},
                  {"SHORT.VOC", bytes_of(voc_file({voc_sound(131, 2000)}))},
                  {"ONE.WAV", bytes_of(wav_file(1, 8, 8000, 8000))},
                  {"SONG.MID", bytes_of(midi_one_second())},
                  {"TUNE.CMF", bytes_of(cmf_file(100, cmf_note(100)))},
                  {"BAD.VOC", "Creative junk"},
                  {"BAD.MID", "MThd\x00\x00\x00\x06junk"},
                  {"NOTLISTED.VOC", bytes_of(voc_file({voc_sound(131, 800)}))}});
    // Messages about damaged files go here, where a test can read them back.
    msg_set_filename("C:\\FOUT.DOC");
    snd_clear_log();
  }
  void TearDown() override { sound.reset(); }

  CSound& make(int16_t sample_device, int16_t music_device, uint8_t sb_option = 1) {
    // The old object has to go first. make_unique constructs the new one before the assignment
    // destroys the old, and two living objects would fail the m_instances assertion.
    sound.reset();
    sound = std::make_unique<CSound>(sample_device, music_device, sb_option);
    const char* const samples[] = {"ONE.VOC", "SHORT.VOC", "ONE.WAV", "BAD.VOC", nullptr};
    const char* const music[] = {"SONG.MID", "TUNE.CMF", "BAD.MID", nullptr};
    EXPECT_EQ(sound->load_samples(samples, &lib, 0), UL_OKAY);
    EXPECT_EQ(sound->load_music(music, &lib, 0), UL_OKAY);
    // Device detection and loading make kit calls of their own; without this they would be counted
    // as results of the test.
    snd_clear_log();
    return *sound;
  }
  int16_t play(const char* name, int16_t priority, int16_t option = 0) {
    return sound->play(name, &lib, priority, option);
  }
  uint32_t entry_bytes(const char* name) const {
    int16_t position = -1;
    EXPECT_EQ(lib.find(name, &position), UL_OKAY) << name;
    // A name that is not found leaves position at -1, which would turn into 65535 as an unsigned
    // index; 0 is returned instead.
    return position < 0 ? 0 : lib.record(uint16_t(position))->size;
  }
  // A soundfont file that exists, so the MPU-401 answers.
  void soundfont_present() {
    env.drives().write("C/GM.SF2", "sf2");
    // The variable needs a path of the host system, so the drive path is converted by host().
    setenv("KELVORA_SOUNDFONT", env.drives().host("C/GM.SF2").c_str(), 1);
  }

  SoundSwitches switches;
  std::unique_ptr<CSound> sound;
};

// ---- Devices and the support document ----

std::string line(const char* label, const char* verb, const char* device) {
  char text[128];
  // The format both pads and cuts the label to 25 characters, which keeps the colon in one column:
  // "Geluidskaart" has 12 letters and gets 13 spaces.
  std::snprintf(text, sizeof text, "%-25.25s: %s %s\r\n", label, verb, device);
  return text;
}

std::string device_lines(const char* sample_tried, const char* sample_used, const char* music_tried,
                         const char* music_used) {
  // Samples are settled before music, and for each the device tried is logged before the one used.
  // The test compares the whole file, so this order counts.
  return line("Geluidskaart", "probeer", sample_tried) + line("Geluidskaart", "gebruik", sample_used) +
         line("Muziekkaart", "probeer", music_tried) + line("Muziekkaart", "gebruik", music_used);
}

TEST_F(SoundTest, ChoosesDevicesAndLogsThem) {
  struct Case {
    int16_t sample, music;
    bool soundfont;
    int16_t sample_used, music_used;
    std::string lines;
    const char* kit_call;   // a call the choice makes, or null
  };
  // Tried and used differ in one case: Roland music without a soundfont falls back to 0, shown as
  // *Geen*, while Roland for samples stays 4. Numbers outside the known devices, 7 and -1, are
  // kept as given and logged as Onbekend, with no particular kit call expected.
  const Case cases[] = {
      {2, 2, false, 2, 2, device_lines("Soundblaster", "Soundblaster", "Soundblaster", "Soundblaster"),
       "snd_sb_init = 0"},
      {1, 1, false, 1, 1, device_lines("PC Speaker", "PC Speaker", "PC Speaker", "PC Speaker"),
       "snd_set_music_device 0 = 0"},
      {3, 3, false, 3, 3, device_lines("Adlib", "Adlib", "Adlib", "Adlib"), "snd_detect_adlib = 1"},
      {4, 4, false, 4, 0, device_lines("Roland", "Roland", "Roland", "*Geen*"), "snd_init_mpu401 = 1"},
      {0, 4, true, 0, 4, device_lines("*Geen*", "*Geen*", "Roland", "Roland"), "snd_set_music_device 2 = 0"},
      {7, -1, false, 7, -1, device_lines("Onbekend", "Onbekend", "Onbekend", "Onbekend"), nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "devices " << c.sample << ", " << c.music);
    switches.report_to("C:\\SUPPORT.DOC");
    // Both branches set the variable, so the soundfont of one case cannot make the MPU-401 answer
    // in the next.
    if (c.soundfont) soundfont_present();
    else setenv("KELVORA_SOUNDFONT", "/nonexistent/none.sf2", 1);
    snd_clear_log();
    CSound s(c.sample, c.music, 1);
    EXPECT_EQ(s.sample_device(), c.sample_used);
    EXPECT_EQ(s.music_device(), c.music_used);
    EXPECT_EQ(env.read_c("SUPPORT.DOC"), c.lines);
    if (c.kit_call) {
      EXPECT_NE(snd_call_log().find(c.kit_call), std::string::npos) << snd_call_log();
    }
    // The port depends on the sample device alone; with a device other than the Sound Blaster it
    // is -1, whatever plays the music.
    EXPECT_EQ(s.sb_port(), c.sample == SOUND_BLASTER ? int16_t(SND_SB_PORT) : -1);
  }
}

TEST_F(SoundTest, NoSupportLinesOutsideReportMode) {
  CSound s(2, 2, 1);
  EXPECT_FALSE(env.drives().exists("C/SUPPORT.DOC"));
}

TEST_F(SoundTest, ExitHandlersComeAndGoWithTheObject) {
  struct Case {
    int16_t sample;
    int added;   // the kit's close, and the Sound Blaster's
  };
  // The music device is 2 in all three cases, so the extra handler can come only from choosing the
  // Sound Blaster for samples.
  for (const Case c : {Case{2, 2}, Case{1, 1}, Case{0, 1}}) {
    const int before = registered_handlers();
    {
      // The inner block ends the object's life, so that handlers can be counted both during it and
      // after it.
      CSound s(c.sample, 2, 1);
      EXPECT_EQ(registered_handlers(), before + c.added) << "sample device " << c.sample;
    }
    EXPECT_EQ(registered_handlers(), before) << "sample device " << c.sample;
  }
  const std::string log = snd_call_log();
  // Three objects lived one after the other and each closed the kit, but just the first had the
  // Sound Blaster as its sample device and closed that too.
  EXPECT_EQ(count_of(log, "snd_sb_close"), 1) << log;
  EXPECT_EQ(count_of(log, "snd_close = 0"), 3) << log;
}

TEST_F(SoundTest, SbOptionGoesToTheKitBeforeItsInit) {
  CSound s(2, 0, 0);
  const std::string log = snd_call_log();
  // The log grows in call order, so comparing positions in it compares times.
  const size_t option = log.find("snd_set_sb_option 0");
  ASSERT_NE(option, std::string::npos) << log;
  EXPECT_LT(option, log.find("snd_sb_init")) << log;
}

TEST(SoundDeathTest, OnlyOneSoundObject) {
  // Neither object has a device, which shows that the limit is on objects and not on opened
  // hardware.
  EXPECT_ASSERTION(
      {
        CSound first(0, 0, 1);
        CSound second(0, 0, 1);
      },
      "m_instances==0");
}

// ---- The installer's choice ----

TEST(SoundSetup, VariablesAndSwitches) {
  struct Case {
    const char* voc;   // null: unset
    const char* cmf;
    uint8_t nosample, nomusic, noclock, notimer;
    int16_t sample, music;   // the settings
    bool wanted;
    int16_t sample_used, music_used;
    uint8_t sb_option;
  };
  // A variable overrules its setting when it names the speaker (1), the Sound Blaster (2) or none
  // (0), in upper or lower case. ADLIB and roland are not taken up, so settings 2 and 3 stand in
  // that case. The nosample and nomusic switches then force 0 over both variable and setting. If
  // both devices end at 0, no object is wanted. Either noclock or notimer turns sb_option to 0.
  const Case cases[] = {
      {"speaker", nullptr, 0, 0, 0, 0, 2, 2, true, 1, 2, 1},
      {"SPEAKER", nullptr, 0, 0, 0, 0, 2, 2, true, 1, 2, 1},
      {"SoundBlaster", "Speaker", 0, 0, 0, 0, 1, 3, true, 2, 1, 1},
      {"ADLIB", "roland", 0, 0, 0, 0, 2, 3, true, 2, 3, 1},
      {"none", nullptr, 0, 0, 0, 0, 2, 4, true, 0, 4, 1},
      {"NONE", "none", 0, 0, 0, 0, 2, 2, false, 0, 0, 1},
      {nullptr, "SOUNDBLASTER", 0, 0, 0, 0, 0, 0, true, 0, 2, 1},
      {nullptr, nullptr, 0, 0, 0, 0, 0, 0, false, 0, 0, 1},
      {"speaker", nullptr, 1, 0, 0, 0, 2, 2, true, 0, 2, 1},
      {nullptr, "speaker", 0, 1, 0, 0, 2, 2, true, 2, 0, 1},
      {"speaker", "speaker", 1, 1, 0, 0, 2, 2, false, 0, 0, 1},
      {nullptr, nullptr, 1, 0, 0, 0, 2, 0, false, 0, 0, 1},
      {nullptr, nullptr, 0, 0, 1, 0, 2, 2, true, 2, 2, 0},
      {nullptr, nullptr, 0, 0, 0, 1, 2, 2, true, 2, 2, 0},
  };
  SoundSwitches switches;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "VOC " << (c.voc ? c.voc : "-") << " CMF " << (c.cmf ? c.cmf : "-")
                                    << " settings " << c.sample << ", " << c.music);
    if (c.voc) setenv("VOC", c.voc, 1);
    else unsetenv("VOC");
    if (c.cmf) setenv("CMF", c.cmf, 1);
    else unsetenv("CMF");
    gamelib_opt_nosample = c.nosample;
    gamelib_opt_nomusic = c.nomusic;
    gamelib_opt_noclock = c.noclock;
    gamelib_opt_notimer = c.notimer;
    // Starts from values that no case expects, so a field left unwritten by sound_setup fails its
    // comparison.
    SOUNDSETUP setup{-9, -9, 9};
    EXPECT_EQ(sound_setup(c.sample, c.music, &setup), c.wanted);
    // With no object wanted the caller has no use for the fields, so they are not compared.
    if (!c.wanted) continue;
    EXPECT_EQ(setup.sample_device, c.sample_used);
    EXPECT_EQ(setup.music_device, c.music_used);
    EXPECT_EQ(setup.sb_option, c.sb_option);
  }
}

TEST_F(SoundTest, VocSpeakerPlaysSamplesOnTheSpeaker) {
  setenv("VOC", "speaker", 1);
  switches.report_to("C:\\SUPPORT.DOC");
  SOUNDSETUP setup{};
  ASSERT_TRUE(sound_setup(SOUND_BLASTER, SOUND_BLASTER, &setup));
  // Takes the chosen values exactly as sound_setup gave them, which joins the two halves that the
  // other tests check separately.
  sound = std::make_unique<CSound>(setup.sample_device, setup.music_device, setup.sb_option);
  EXPECT_NE(env.read_c("SUPPORT.DOC").find("Geluidskaart             : gebruik PC Speaker\r\n"), std::string::npos);
  const char* const samples[] = {"ONE.VOC", nullptr};
  ASSERT_EQ(sound->load_samples(samples, &lib, 0), UL_OKAY);
  snd_clear_log();
  EXPECT_EQ(play("ONE.VOC", 0), UL_OKAY);
  EXPECT_EQ(count_of(snd_call_log(), "snd_play_voc_speaker"), 1) << snd_call_log();
  // The music device is still the Sound Blaster, but its start-up calls were removed by clearing
  // the log, so any "_sb" here would come from the sample.
  EXPECT_EQ(count_of(snd_call_log(), "_sb"), 0) << snd_call_log();
}

// ---- Samples ----

TEST_F(SoundTest, SampleDevicesAndKinds) {
  struct Case {
    int16_t device;
    const char* name;
    const char* call;   // null: nothing played
  };
  // Devices 3 and 4 play no samples: the request is accepted with UL_OKAY and nothing is sent to
  // the kit. The lower-case name has to find the upper-case library entry.
  const Case cases[] = {{1, "ONE.VOC", "snd_play_voc_speaker"}, {1, "ONE.WAV", "snd_play_wav_speaker"},
                        {2, "one.voc", "snd_play_voc_sb"},      {2, "ONE.WAV", "snd_play_wav_sb"},
                        {3, "ONE.VOC", nullptr},                {4, "ONE.WAV", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.device << " " << c.name);
    make(c.device, 0);
    EXPECT_EQ(play(c.name, 0), UL_OKAY);
    const std::string log = snd_call_log();
    if (!c.call) {
      EXPECT_EQ(count_of(log, "snd_play_"), 0) << log;
      EXPECT_FALSE(sound->sample_playing());
      continue;
    }
    // The size comes from the library record, so a match shows that the complete entry was handed
    // over, and " = 0" that the kit accepted it.
    const std::string wanted = std::string(c.call) + " " + std::to_string(entry_bytes(c.name)) + " bytes = 0";
    EXPECT_EQ(count_of(log, wanted), 1) << log;
    EXPECT_TRUE(sound->sample_playing());
  }
}

TEST_F(SoundTest, OtherNamesAreRefused) {
  make(2, 2);
  for (const char* name : {"PICTURE.PCX", "NOEXT", "A.VO"}) EXPECT_EQ(play(name, 0), UL_INVALIDEXTENSION) << name;
  EXPECT_EQ(count_of(snd_call_log(), "snd_play_"), 0);
}

TEST_F(SoundTest, SamplePriorities) {
  struct Case {
    int16_t playing, next;
    int16_t result;
  };
  // While a sample plays, a lower priority is refused and an equal or higher one replaces it: 5
  // after 6 gives UL_TOOMUCH, 5 after 5 plays. Negative priorities follow the same comparison, so
  // -1 is refused after 0.
  const Case cases[] = {{6, 5, UL_TOOMUCH}, {5, 5, UL_OKAY}, {5, 6, UL_OKAY}, {0, -1, UL_TOOMUCH}, {-1, 0, UL_OKAY}};
  make(2, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.playing << " then " << c.next);
    // Without this the sample of the case before would still compete: the fourth case leaves
    // priority 0 playing, which would refuse the -1 that the fifth starts with.
    sound->stop_sample();
    ASSERT_EQ(play("ONE.VOC", c.playing), UL_OKAY);
    // A quarter of a second into a one-second sample, so it is surely still playing when the next
    // request comes.
    host_advance(kSecond / 4);
    EXPECT_EQ(play("SHORT.VOC", c.next), c.result);
    const bool refused = c.result == UL_TOOMUCH;
    EXPECT_STREQ(sound->sample_name(), refused ? "ONE.VOC" : "SHORT.VOC");
    EXPECT_EQ(sound->sample_priority(), refused ? c.playing : c.next);
    EXPECT_TRUE(sound->sample_playing()) << "the playing sample goes on";
  }
  // Once the sample has ended, a lower priority plays.
  ASSERT_EQ(play("ONE.VOC", 9), UL_OKAY);
  // 1.1 seconds outlast the sample, and a priority of 9 stops counting once its sample has ended.
  host_advance(kSecond + kSecond / 10);
  EXPECT_EQ(play("SHORT.VOC", 1), UL_OKAY);
  EXPECT_EQ(sound->sample_priority(), 1);
}

TEST_F(SoundTest, EffectsSwitch) {
  make(2, 0);
  sound->set_effects(false);
  EXPECT_FALSE(sound->effects_on());
  // Switched-off effects are no error for the caller, who need not ask for the switch before each
  // play.
  EXPECT_EQ(play("ONE.VOC", 0), UL_OKAY);
  EXPECT_EQ(count_of(snd_call_log(), "snd_play_"), 0);
  EXPECT_FALSE(sound->sample_playing());

  sound->toggle_effects();
  EXPECT_TRUE(sound->effects_on());
  EXPECT_EQ(play("ONE.VOC", 0), UL_OKAY);
  EXPECT_TRUE(sound->sample_playing());
  snd_clear_log();
  // Switching off also stops the sample that is playing, instead of letting it run out.
  sound->toggle_effects();
  EXPECT_EQ(count_of(snd_call_log(), "snd_stop_sample_sb = 0"), 1) << snd_call_log();
  EXPECT_FALSE(sound->sample_playing());
}

TEST_F(SoundTest, SamplePlaysForItsLengthOnTheVirtualClock) {
  for (const int16_t device : {SOUND_BLASTER, SOUND_SPEAKER}) {
    SCOPED_TRACE(device);
    make(device, 0);
    ASSERT_EQ(play("ONE.VOC", 0), UL_OKAY);
    // 0.9 seconds fall inside the sample; the further 0.2 below bring the clock to 1.1, past its
    // end.
    host_advance(kSecond * 9 / 10);
    sound->update();
    EXPECT_TRUE(sound->sample_playing());
    host_advance(kSecond / 5);
    // This update notices the end and drops the playing mark, after which neither the query nor
    // stop_sample needs the kit.
    sound->update();
    snd_clear_log();
    EXPECT_FALSE(sound->sample_playing());
    EXPECT_EQ(snd_call_log(), "") << "ended and unmarked: the kit is not asked";
    sound->stop_sample();
    EXPECT_EQ(count_of(snd_call_log(), "snd_stop_sample"), 0);
  }
}

TEST_F(SoundTest, PolledSoundBlasterMovesOnOnlyWhenServiced) {
  make(2, 0, 0);
  ASSERT_EQ(play("ONE.VOC", 0), UL_OKAY);
  host_advance(2 * kSecond);
  EXPECT_TRUE(sound->sample_playing()) << "not serviced, so not played";
  // The loop never calls update, so it is sample_playing itself that services the kit, and each
  // step of a twentieth of a second lets the sample move on. The limit of 30 steps, 1.5 seconds,
  // turns a sample that does not end into a failure instead of a hang.
  for (int i = 0; i < 30 && sound->sample_playing(); ++i) host_advance(kSecond / 20);
  EXPECT_FALSE(sound->sample_playing());
  const std::string log = snd_call_log();
  EXPECT_NE(log.find("snd_service_sample = 0\n"), std::string::npos);
  // Servicing comes before the question, so that the answer takes the latest progress into
  // account.
  EXPECT_LT(log.find("snd_service_sample"), log.find("snd_sample_playing_sb"));
}

TEST_F(SoundTest, FileNeitherPreloadedNorSwappableIsNotPlayed) {
  make(2, 0);
  // This file exists in the library and the next one does not; play makes no difference between
  // them and reports neither as an error.
  EXPECT_EQ(play("NOTLISTED.VOC", 0), UL_OKAY);
  EXPECT_EQ(play("MISSING.VOC", 0), UL_OKAY);
  EXPECT_EQ(count_of(snd_call_log(), "snd_play_"), 0);
  EXPECT_FALSE(sound->sample_playing());
}

TEST_F(SoundTest, DamagedFilesAreRefusedWithoutACrash) {
  make(2, 2);
  EXPECT_EQ(play("BAD.VOC", 0), UL_OKAY);
  // 13 is the length of the text "Creative junk". The kit's refusal stays in the log and the
  // message file, while play itself returns UL_OKAY and marks nothing as playing.
  EXPECT_NE(snd_call_log().find("snd_play_voc_sb 13 bytes = -3"), std::string::npos) << snd_call_log();
  EXPECT_FALSE(sound->sample_playing());
  EXPECT_EQ(play("BAD.MID", 0), UL_OKAY);
  EXPECT_FALSE(sound->music_playing());
  // Closes the message file before it is read back, so that what was written is there.
  msg_close();
  const std::string doc = env.read_c("FOUT.DOC");
  EXPECT_NE(doc.find("BAD.VOC"), std::string::npos) << doc;
  EXPECT_NE(doc.find("BAD.MID"), std::string::npos) << doc;
  EXPECT_EQ(play("SHORT.VOC", 0), UL_OKAY) << "the next sound plays as usual";
  EXPECT_TRUE(sound->sample_playing());
}

// ---- Music ----

TEST_F(SoundTest, MusicKindsAndDevices) {
  struct Case {
    int16_t device;
    const char* name;
    const char* call;
  };
  // The speaker is good enough for music too, unlike device 0, which accepts the request and plays
  // nothing.
  const Case cases[] = {{2, "SONG.MID", "snd_play_midi"}, {3, "TUNE.CMF", "snd_play_cmf"},
                        {1, "SONG.MID", "snd_play_midi"}, {0, "SONG.MID", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.device << " " << c.name);
    make(0, c.device);
    EXPECT_EQ(play(c.name, 0, 1), UL_OKAY);
    const std::string log = snd_call_log();
    if (!c.call) {
      EXPECT_EQ(count_of(log, "snd_play_"), 0) << log;
      continue;
    }
    EXPECT_NE(log.find("snd_set_music_option 1 = 0"), std::string::npos) << log;
    // The space ends the call's name, so a longer name with the same beginning is not counted.
    EXPECT_EQ(count_of(log, std::string(c.call) + " "), 1) << log;
    EXPECT_TRUE(sound->music_playing());
  }
}

TEST_F(SoundTest, MusicPrioritiesAndLength) {
  make(0, 2);
  ASSERT_EQ(play("SONG.MID", 4), UL_OKAY);
  EXPECT_EQ(play("TUNE.CMF", 3), UL_TOOMUCH);
  EXPECT_STREQ(sound->music_name(), "SONG.MID");
  // An equal priority replaces the piece, as it does for samples, and starts a new second of
  // playing time.
  EXPECT_EQ(play("TUNE.CMF", 4), UL_OKAY);
  EXPECT_EQ(sound->music_priority(), 4);
  host_advance(kSecond / 2);
  sound->update();
  EXPECT_TRUE(sound->music_playing());
  // Together with the half second above this makes 1.1 seconds, just past the end of the piece.
  host_advance(kSecond * 6 / 10);
  snd_clear_log();
  sound->update();
  EXPECT_FALSE(sound->music_playing());
  EXPECT_EQ(count_of(snd_call_log(), "snd_stop_music"), 1) << "ended music is stopped, not restarted";
  EXPECT_EQ(count_of(snd_call_log(), "snd_play_"), 0);
  EXPECT_EQ(play("SONG.MID", 0), UL_OKAY) << "nothing plays, so a lower priority may";
}

TEST_F(SoundTest, LoopedMusicGoesOn) {
  make(0, 2);
  ASSERT_EQ(play("SONG.MID", 0, SND_MUSIC_LOOP), UL_OKAY);
  // Three times the length of the piece; without the loop option it would have ended.
  host_advance(3 * kSecond);
  sound->update();
  EXPECT_TRUE(sound->music_playing());
}

TEST_F(SoundTest, MusicSwitchRestartsThePiece) {
  make(0, 2);
  ASSERT_EQ(play("SONG.MID", 3, SND_MUSIC_LOOP), UL_OKAY);
  snd_clear_log();
  // Switching off stops the piece but keeps its name, priority and option, from which switching on
  // starts it again.
  sound->toggle_music();
  EXPECT_FALSE(sound->music_on());
  EXPECT_FALSE(sound->music_playing());
  EXPECT_EQ(count_of(snd_call_log(), "snd_stop_music = 0"), 1) << snd_call_log();

  sound->set_music(true);
  const std::string log = snd_call_log();
  EXPECT_NE(log.find("snd_set_music_option 1 = 0"), std::string::npos) << log;
  EXPECT_EQ(count_of(log, "snd_play_midi"), 1) << log;
  EXPECT_TRUE(sound->music_playing());
  EXPECT_EQ(sound->music_priority(), 3);
}

TEST_F(SoundTest, MusicStartedWhileOffStartsWhenSwitchedOn) {
  make(0, 2);
  sound->set_music(false);
  // The request is remembered though nothing is heard, so the toggle below can start it with
  // priority 2.
  ASSERT_EQ(play("TUNE.CMF", 2, 0), UL_OKAY);
  EXPECT_EQ(count_of(snd_call_log(), "snd_play_"), 0);
  EXPECT_FALSE(sound->music_playing());
  sound->toggle_music();
  EXPECT_EQ(count_of(snd_call_log(), "snd_play_cmf"), 1) << snd_call_log();
  EXPECT_TRUE(sound->music_playing());
  EXPECT_EQ(sound->music_priority(), 2);
}

TEST_F(SoundTest, EndedMusicIsNotRestartedBySwitching) {
  make(0, 2);
  ASSERT_EQ(play("SONG.MID", 0), UL_OKAY);
  host_advance(2 * kSecond);
  sound->set_music(false);
  sound->set_music(true);
  EXPECT_FALSE(sound->music_playing());
  // The one call is the original play. The piece had ended before the switch went off, so there
  // was nothing left to bring back; a restart would make this 2.
  EXPECT_EQ(count_of(snd_call_log(), "snd_play_midi"), 1);
}

// ---- Pools ----

TEST_F(SoundTest, PoolsLoadOnlyForADevice) {
  sound = std::make_unique<CSound>(0, 0, 1);
  const char* const samples[] = {"ONE.VOC", nullptr};
  const char* const music[] = {"SONG.MID", nullptr};
  EXPECT_EQ(sound->load_samples(samples, &lib, 24000), UL_OKAY);
  EXPECT_EQ(sound->load_music(music, &lib, 18000), UL_OKAY);
  // With device 0 nothing could be played, so the memory asked for is not taken and the call still
  // succeeds.
  EXPECT_EQ(sound->samples().block_size(), 0u);
  EXPECT_EQ(sound->musics().block_size(), 0u);
  sound.reset();

  sound = std::make_unique<CSound>(2, 2, 1);
  EXPECT_EQ(sound->load_samples(samples, &lib, 24000), UL_OKAY);
  EXPECT_EQ(sound->samples().block_size(), 24000u) << "the block is large enough";
  EXPECT_EQ(sound->samples().item_count(), 1);
  EXPECT_EQ(sound->load_music(music, &lib, -1), UL_OKAY);
  EXPECT_EQ(sound->musics().item_count(), 1);
}

TEST_F(SoundTest, ReloadStopsAndForgetsTheCurrentSound) {
  make(2, 2);
  ASSERT_EQ(play("ONE.VOC", 0), UL_OKAY);
  ASSERT_EQ(play("SONG.MID", 0, SND_MUSIC_LOOP), UL_OKAY);
  snd_clear_log();
  const char* const samples[] = {"SHORT.VOC", nullptr};
  const char* const music[] = {"TUNE.CMF", nullptr};
  // Loading lays out the pool anew, so the current sound is stopped and its name dropped as part
  // of the reload.
  EXPECT_EQ(sound->load_samples(samples, &lib, 0), UL_OKAY);
  EXPECT_EQ(sound->load_music(music, &lib, 0), UL_OKAY);
  const std::string log = snd_call_log();
  EXPECT_EQ(count_of(log, "snd_stop_sample_sb = 0"), 1) << log;
  EXPECT_EQ(count_of(log, "snd_stop_music = 0"), 1) << log;
  EXPECT_FALSE(sound->sample_playing());
  EXPECT_FALSE(sound->music_playing());
  EXPECT_EQ(sound->sample_name(), nullptr);
  // Off and on again would restart a remembered piece, so this shows that the reload has forgotten
  // it.
  sound->set_music(false);
  sound->set_music(true);
  EXPECT_EQ(count_of(snd_call_log(), "snd_play_"), 0) << "no piece of the old pool is started";
}

}  // namespace
