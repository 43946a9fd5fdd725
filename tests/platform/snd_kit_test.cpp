// The sound kit's operations in a headless run: results, playing state on the
// virtual clock, stopping, the service mode, looping and the call log.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "platform/host.h"
#include "platform/snd.h"
#include "support/snd_test_files.h"

using namespace sndtest;

namespace {

// Gives each test a freshly started kit with the Sound Blaster ready and an empty call log. The
// kit's state is global to the process, so a test that changes the environment must restore it
// itself.
class SndKit : public ::testing::Test {
protected:
    void SetUp() override {
        // The timing checks move the clock with host_advance, so they rely on a headless run.
        ASSERT_TRUE(host_headless());
        // Ends whatever an earlier test left running. The result is ignored because closing a kit
        // that is not started returns an error.
        snd_close();
        snd_clear_log();
        ASSERT_EQ(snd_start(), SND_OK);
        ASSERT_GE(snd_sb_init(), 0);
    }
    // Also closes after a failed assertion, so music or samples do not carry over into the next
    // test.
    void TearDown() override { snd_close(); }

    // Advances the virtual clock until the test turns false; the time it took.
    static uint64_t time_until_stopped(int (*playing)(), uint64_t start_us, uint64_t step_us = 997) {
        // The cap of 10000 steps, close to 10 s of virtual time at the default step, makes a sound
        // that fails to end show up as a wrong duration instead of a hang.
        for (int i = 0; i < 10000 && playing(); ++i)
            host_advance(step_us);
        // Counted from the caller's start_us, so time the test advanced before this call is
        // included.
        return host_micros() - start_us;
    }
};

// The virtual time of a call's last line in the call log.
uint64_t log_time(const std::string& call) {
    // Each log line begins with the time and the call's name. The whole name is compared, and
    // later matches overwrite earlier ones, so a repeated call yields its latest time and an
    // unlogged one yields 0.
    std::istringstream log(snd_call_log());
    std::string line;
    uint64_t found = 0;
    while (std::getline(log, line)) {
        std::istringstream fields(line);
        uint64_t time;
        std::string name;
        fields >> time >> name;
        if (name == call)
            found = time;
    }
    return found;
}

// 4000 samples at 8000 Hz, the rate that time constant 131 stands for.
const Bytes HALF_SECOND_VOC = voc_file({voc_sound(131, 4000)});
const Bytes HALF_SECOND_WAV = wav_file(1, 8, 8000, 4000);

// Does not use the fixture, which would start the kit. The calls run in order while the table is
// being initialised, and the loop afterwards only compares the stored results.
TEST(SndKitStart, NumberedCallsBeforeStartFail) {
    snd_close();
    // The music calls get these VOC bytes too: they must report the missing start, not damaged
    // data, so the start is checked first.
    const Bytes& voc = HALF_SECOND_VOC;
    const struct {
        const char* name;
        int result;
        int expected;
    } cases[] = {
        {"sb_init", snd_sb_init(), SND_ERR_NOT_STARTED},
        {"play_voc_sb", snd_play_voc_sb(voc.data(), uint32_t(voc.size())), SND_ERR_NOT_STARTED},
        {"play_voc_speaker", snd_play_voc_speaker(voc.data(), uint32_t(voc.size())), SND_ERR_NOT_STARTED},
        {"play_midi", snd_play_midi(voc.data(), uint32_t(voc.size())), SND_ERR_NOT_STARTED},
        {"play_cmf", snd_play_cmf(voc.data(), uint32_t(voc.size())), SND_ERR_NOT_STARTED},
        {"stop_music", snd_stop_music(), SND_ERR_NOT_STARTED},
        {"service_sample", snd_service_sample(), SND_ERR_NOT_STARTED},
        {"set_music_device", snd_set_music_device(2), SND_ERR_NOT_STARTED},
        {"sample_playing_sb", snd_sample_playing_sb(), 0},
        {"music_playing", snd_music_playing(), 0},
        {"detect_adlib", snd_detect_adlib(), 0},
        {"close", snd_close(), SND_ERR_NOT_STARTED},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
    EXPECT_NE(snd_init_mpu401(), 0);
}

TEST_F(SndKit, DevicesAnswerPresent) {
    EXPECT_NE(snd_detect_adlib(), 0);
    EXPECT_EQ(snd_sb_base_port(), SND_SB_PORT);
    EXPECT_EQ(snd_init_mpu401(), 0);
    // The init above succeeded, yet this one must fail: the soundfont path is looked at again on a
    // later call.
    setenv("KELVORA_SOUNDFONT", "/nonexistent/none.sf2", 1);
    EXPECT_NE(snd_init_mpu401(), 0);
    snd_set_music_device(SND_MUSIC_MPU401);
    const Bytes midi = midi_one_second();
    EXPECT_EQ(snd_play_midi(midi.data(), uint32_t(midi.size())), SND_ERR_NO_DEVICE);
    // The environment outlives the test, and the bad path would make later General MIDI tests
    // fail.
    unsetenv("KELVORA_SOUNDFONT");
}

TEST_F(SndKit, SamplesPlayForTheirLength) {
    const struct {
        const char* name;
        int (*play)(const void*, uint32_t);
        int (*playing)();
        const Bytes* file;
    } cases[] = {
        {"snd_play_voc_sb", snd_play_voc_sb, snd_sample_playing_sb, &HALF_SECOND_VOC},
        {"snd_play_wav_sb", snd_play_wav_sb, snd_sample_playing_sb, &HALF_SECOND_WAV},
        {"snd_play_voc_speaker", snd_play_voc_speaker, snd_sample_playing_speaker, &HALF_SECOND_VOC},
        {"snd_play_wav_speaker", snd_play_wav_speaker, snd_sample_playing_speaker, &HALF_SECOND_WAV},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.play(c.file->data(), uint32_t(c.file->size())), SND_OK);
        // The start is taken from the log, not from host_micros() after the call, because kit
        // calls can themselves move the virtual clock.
        const uint64_t start = log_time(c.name);
        // Ten milliseconds before the end the sound must still play. From there, steps of 997 us
        // pass 500000 at the eleventh, near 500967, which is why the upper limit leaves 2 ms.
        host_advance(490000);
        EXPECT_NE(c.playing(), 0);
        const uint64_t took = time_until_stopped(c.playing, start);
        EXPECT_GE(took, 500000u);
        EXPECT_LT(took, 502000u);
    }
}

TEST_F(SndKit, PlayingTurnsFalseExactlyAtTheEnd) {
    ASSERT_EQ(snd_play_voc_sb(HALF_SECOND_VOC.data(), uint32_t(HALF_SECOND_VOC.size())), SND_OK);
    const uint64_t start = log_time("snd_play_voc_sb");
    host_advance(499000);
    // Nothing here advances the clock explicitly: the loop ends because the queries themselves
    // take virtual time. Inside the body the last logged query is the one that answered true, and
    // after the loop it is the one that answered false.
    while (snd_sample_playing_sb())
        EXPECT_LT(log_time("snd_sample_playing_sb") - start, 500000u);
    EXPECT_GE(log_time("snd_sample_playing_sb") - start, 500000u);
}

TEST_F(SndKit, StopEndsAtOnce) {
    ASSERT_EQ(snd_play_voc_sb(HALF_SECOND_VOC.data(), uint32_t(HALF_SECOND_VOC.size())), SND_OK);
    ASSERT_EQ(snd_play_wav_speaker(HALF_SECOND_WAV.data(), uint32_t(HALF_SECOND_WAV.size())), SND_OK);
    // The clock has not been advanced by the test, so only the stop can explain the silence.
    EXPECT_EQ(snd_stop_sample_sb(), SND_OK);
    EXPECT_EQ(snd_sample_playing_sb(), 0);
    EXPECT_NE(snd_sample_playing_speaker(), 0);   // the voices are independent
    EXPECT_EQ(snd_stop_sample_speaker(), SND_OK);
    EXPECT_EQ(snd_sample_playing_speaker(), 0);
}

TEST_F(SndKit, ServiceModeMovesOnOnlyWhenServiced) {
    snd_sb_close();
    // The option is set while the Sound Blaster is closed, so that the following init takes it up.
    snd_set_sb_option(0);
    ASSERT_GE(snd_sb_init(), 0);
    ASSERT_EQ(snd_play_voc_sb(HALF_SECOND_VOC.data(), uint32_t(HALF_SECOND_VOC.size())), SND_OK);
    // Four times the sample's length passes, but without service calls it must not come to its
    // end.
    host_advance(2000000);
    EXPECT_NE(snd_sample_playing_sb(), 0) << "not serviced: stalled";
    int turns = 0;
    for (; turns < 1000; ++turns) {
        // Service comes before the query, and the clock moves only after both, so each turn offers
        // the next 10 ms of playing.
        snd_service_sample();
        if (!snd_sample_playing_sb())
            break;
        host_advance(10000);
    }
    // Fifty turns of 10 ms cover the half second. The lower bound lets the first grant cover about
    // 120 ms, the upper one allows a single extra turn.
    EXPECT_GE(turns, 38);   // the rest of the half second, beyond the first grant
    EXPECT_LE(turns, 51);
}

TEST_F(SndKit, MusicPlaysForItsLengthOnEveryDevice) {
    const Bytes midi = midi_one_second();
    const Bytes cmf = cmf_file(96, cmf_note(96));
    // Device 7 is none of the named devices and must still play in time. CMF music must also keep
    // its length with General MIDI selected.
    const struct {
        const char* name;
        uint8_t device;
        int (*play)(const void*, uint32_t);
        const Bytes* file;
    } cases[] = {
        {"snd_play_midi", SND_MUSIC_FM, snd_play_midi, &midi},
        {"snd_play_midi", SND_MUSIC_SPEAKER, snd_play_midi, &midi},
        {"snd_play_midi", SND_MUSIC_MPU401, snd_play_midi, &midi},
        {"snd_play_midi", 7, snd_play_midi, &midi},
        {"snd_play_cmf", SND_MUSIC_MPU401, snd_play_cmf, &cmf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " on " + std::to_string(c.device));
        snd_set_music_device(c.device);
        ASSERT_EQ(c.play(c.file->data(), uint32_t(c.file->size())), SND_OK);
        // snd_play_midi appears several times in this log, so the start has to come from its
        // latest line.
        const uint64_t start = log_time(c.name);
        host_advance(990000);
        EXPECT_NE(snd_music_playing(), 0);
        const uint64_t took = time_until_stopped(snd_music_playing, start);
        EXPECT_GE(took, 1000000u);
        EXPECT_LT(took, 1002000u);
    }
}

TEST_F(SndKit, LoopOptionRepeatsTheNextPiece) {
    const Bytes midi = midi_one_second();
    snd_set_music_option(SND_MUSIC_LOOP);
    ASSERT_EQ(snd_play_midi(midi.data(), uint32_t(midi.size())), SND_OK);
    // Ten times the length of the piece, so only repetition can keep it playing.
    host_advance(10000000);
    EXPECT_NE(snd_music_playing(), 0);
    EXPECT_EQ(snd_stop_music(), SND_OK);
    EXPECT_EQ(snd_music_playing(), 0);
    // With the option cleared, the same piece must be over 100 ms after its normal end.
    snd_set_music_option(0);
    ASSERT_EQ(snd_play_midi(midi.data(), uint32_t(midi.size())), SND_OK);
    host_advance(1100000);
    EXPECT_EQ(snd_music_playing(), 0);
}

TEST_F(SndKit, DamagedAndNullDataRefused) {
    Bytes voc = HALF_SECOND_VOC;
    // The header takes 26 bytes and the block type one, so this is the low byte of the three-byte
    // length.
    voc[27] = 0xFF;   // the sound block's length runs past the end
    Bytes midi = midi_one_second();
    // The track's stated length now exceeds the bytes that are left.
    midi.resize(midi.size() - 2);
    // Sound CMF data, but without the RIFF signature a WAV needs.
    const Bytes wav = cmf_file(96, cmf_note(1));
    // The null cases pass a size of 100, so the pointer has to be tested before anything is read;
    // they expect an error distinct from damaged data.
    const struct {
        const char* name;
        int result;
        int expected;
    } cases[] = {
        {"voc", snd_play_voc_sb(voc.data(), uint32_t(voc.size())), SND_ERR_DAMAGED},
        {"wav", snd_play_wav_speaker(wav.data(), uint32_t(wav.size())), SND_ERR_DAMAGED},
        {"midi", snd_play_midi(midi.data(), uint32_t(midi.size())), SND_ERR_DAMAGED},
        {"cmf", snd_play_cmf(midi.data(), uint32_t(midi.size())), SND_ERR_DAMAGED},
        {"short", snd_play_voc_sb(voc.data(), 10), SND_ERR_DAMAGED},
        {"null voc", snd_play_voc_sb(nullptr, 100), SND_ERR_NULL},
        {"null wav", snd_play_wav_sb(nullptr, 100), SND_ERR_NULL},
        {"null speaker", snd_play_voc_speaker(nullptr, 100), SND_ERR_NULL},
        {"null midi", snd_play_midi(nullptr, 100), SND_ERR_NULL},
        {"null cmf", snd_play_cmf(nullptr, 100), SND_ERR_NULL},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.name;
    // A refused file must not leave its voice marked as playing.
    EXPECT_EQ(snd_sample_playing_sb(), 0);
    EXPECT_EQ(snd_sample_playing_speaker(), 0);
    EXPECT_EQ(snd_music_playing(), 0);
}

TEST_F(SndKit, SoundBlasterNeedsItsInit) {
    snd_sb_close();
    EXPECT_EQ(snd_sb_base_port(), 0);
    EXPECT_EQ(snd_play_voc_sb(HALF_SECOND_VOC.data(), uint32_t(HALF_SECOND_VOC.size())), SND_ERR_NO_DEVICE);
    // The speaker voice does not depend on the Sound Blaster being open.
    EXPECT_EQ(snd_play_voc_speaker(HALF_SECOND_VOC.data(), uint32_t(HALF_SECOND_VOC.size())), SND_OK);
}

TEST_F(SndKit, CallLogRecordsCallsWithTheirTimes) {
    // Drops the lines written by SetUp.
    snd_clear_log();
    const uint64_t before = host_micros();
    snd_play_voc_sb(HALF_SECOND_VOC.data(), uint32_t(HALF_SECOND_VOC.size()));
    host_advance(1000);
    snd_sample_playing_sb();
    snd_set_music_device(2);
    snd_play_midi(nullptr, 0);
    const std::string log = snd_call_log();
    const std::string size = std::to_string(HALF_SECOND_VOC.size());
    // The leading space follows the time, which the test does not fix. Data calls log their size
    // or "null", then the result, so the refused MIDI call reads -1.
    EXPECT_NE(log.find(" snd_play_voc_sb " + size + " bytes = 0\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" snd_sample_playing_sb = 1\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" snd_set_music_device 2 = 0\n"), std::string::npos) << log;
    EXPECT_NE(log.find(" snd_play_midi null = -1\n"), std::string::npos) << log;
    // Strictly later than before: the logged time includes what the call itself took on the
    // virtual clock.
    EXPECT_GT(log_time("snd_play_voc_sb"), before);
    EXPECT_GE(log_time("snd_sample_playing_sb"), log_time("snd_play_voc_sb") + 1000);
    snd_clear_log();
    EXPECT_EQ(snd_call_log(), "");
}

}  // namespace
