// Every program played with sound and music both off, set in the series
// settings file ("*Geen*" for both devices) or by the start-up switches
// /nomusic /nosample: started, a game begun, a few moves, ended with Alt-X.
// Without a sound object each plays silently to its normal end.
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/program_runner.h"

namespace {

using namespace program_test;

constexpr const char* ALT_X = "key down alt\npress x\nkey up alt\n";

struct Game {
  const char* program;
  const char* begin;     // from the start into a game
  const char* moves;     // a few moves, which change the screen
  const char* end;       // after Alt-X: the answer to what the program asks then
  const char* seconds;   // the virtual seconds the program has to end after the script
};

const Game GAMES[] = {
    {"FEZEL", "wait 12000\npress esc\nwait 1500\n",
     "key down right\nwait 600\nkey up right\nkey down ctrl\npress left\nkey up ctrl\nwait 500\n", "", "2"},
    {"WOBRAN", "wait 1500\n", "press right\nwait 500\npress up\nwait 500\npress left\nwait 500\n", "", "2"},
    {"SNORKE", "wait 3000\npress space\nwait 800\n", "press a\nwait 700\npress e\nwait 700\npress q\nwait 1500\n", "",
     "8"},   // the closing show
    {"MALVO", "wait 2000\npress n\nwait 1000\nclick 100 100\nwait 1500\n", "click 100 250\nwait 1500\n",
     "wait 500\npress n\n", "2"},   // "Nee" to saving the drawing
    {"TRONSEL", "wait 3000\nclick 320 390\nwait 1500\nclick 320 96\nwait 3000\n",
     "click 300 200\nwait 800\npress f2\nwait 800\npress f2\nwait 800\n", "", "2"},
};

// The game, and whether the settings file (else the switches) turns the sound off.
using Case = std::tuple<Game, bool>;

class SoundOffRunTest : public ProgramRunTest, public ::testing::WithParamInterface<Case> {
 protected:
  SoundOffRunTest() : ProgramRunTest(std::get<0>(GetParam()).program) {}
};

TEST_P(SoundOffRunTest, PlaysSilentlyToItsEnd) {
  const auto& [game, by_settings_file] = GetParam();
  if (by_settings_file)
    std::ofstream(root_ / "C/KELVORA/WUMBEL/WUMBEL.SYS", std::ios::binary)
        << "{Geluid & Muziek}\r\n*Geen*\r\n*Geen*\r\n{CD-ROM drive}\r\nD";
  const std::vector<std::string> args =
      by_settings_file ? std::vector<std::string>{} : std::vector<std::string>{"/nomusic", "/nosample"};
  const std::string script = std::string(game.begin) + "capture " + capture_path("before") + "\n" + game.moves +
                             "capture " + capture_path("after") + "\n" + ALT_X + game.end;
  const Outcome r = run(args, headless_env(script, game.seconds));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const fs::path error_document = root_ / "C/KELVORA/WUMBEL/FOUT.DOC";
  EXPECT_FALSE(fs::exists(error_document)) << read_text(error_document);
  const Image before = read_png(capture_path("before")), after = read_png(capture_path("after"));
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(before.rgb.size(), after.rgb.size());
  EXPECT_NE(before.rgb, after.rgb) << "the moves changed nothing on the screen";
}

INSTANTIATE_TEST_SUITE_P(Programs, SoundOffRunTest, ::testing::Combine(::testing::ValuesIn(GAMES), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<Case>& param_info) {
                           return std::string(std::get<0>(param_info.param).program) +
                                  (std::get<1>(param_info.param) ? "_SettingsFile" : "_Switches");
                         });

}   // namespace
