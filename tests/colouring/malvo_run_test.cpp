// MALVO run as a program on the headless backend: without a start word it
// plays the colouring book once and ends; "/JUPPO" opens the series menu
// first and comes back to it after each game; "-REDISPLAYMENU" plays first
// and then shows the menu. A child's drawing is coloured and saved, also on
// a C: that was an empty folder.
#include "support/program_runner.h"

namespace {

using namespace program_test;

class MalvoRunTest : public ProgramRunTest {
 protected:
  MalvoRunTest() : ProgramRunTest("MALVO") {}
  std::string capture(const std::string& name) const { return "capture " + capture_path(name) + "\n"; }
  Image shot(const std::string& name) const { return read_png(capture_path(name)); }
};

constexpr uint32_t BLUE = 0x0000AA;   // colour 1, the first palette cell

// Opens the house, fills its sky with the first colour and saves it.
const std::string SAVE_THE_HOUSE =
    "press n\nwait 1000\n"
    "click 100 100\nwait 1500\n"
    "click 100 250\nwait 1500\n"
    "press b\nwait 1500\n"
    "press esc\nwait 500\n";

TEST_F(MalvoRunTest, ColourAndSaveADrawingThenEnd) {
  const std::string script = "wait 2000\n" + capture("start") +
                             "press n\nwait 1000\n" + capture("chooser") +
                             "click 100 100\nwait 1500\n"      // the house
                             "click 100 250\nwait 1500\n" +    // fill the sky with the first colour
                             capture("filled") +
                             "press b\nwait 1500\n"            // save
                             "press esc\nwait 500\n";
  const Outcome r = run({}, headless_env(script, "3"));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const Image start = shot("start"), chooser = shot("chooser"), filled = shot("filled");
  ASSERT_FALSE(start.empty());
  EXPECT_EQ(start.width, 640);
  EXPECT_EQ(start.height, 480);
  ASSERT_FALSE(chooser.empty());
  EXPECT_EQ(chooser.at(6, 46), 0x000000u);     // the first thumbnail's outline
  EXPECT_EQ(chooser.at(3, 46), 0x00AAAAu);     // on the chooser's cyan
  ASSERT_FALSE(filled.empty());
  EXPECT_EQ(filled.at(100, 250), BLUE);
  EXPECT_EQ(filled.at(600, 300), BLUE);
  EXPECT_EQ(filled.at(380, 300), 0xFFFFFFu);   // inside the house
  EXPECT_EQ(filled.at(201, 250), 0x000000u);   // its wall
  EXPECT_TRUE(fs::exists(root_ / "C/KELVORA/WUMBEL/TEKEN1.PCX"));
  EXPECT_TRUE(fs::exists(root_ / "C/KELVORA/WUMBEL/KLEIN1.PCC"));
  EXPECT_FALSE(fs::exists(root_ / "C/KELVORA/WUMBEL/FOUT.DOC")) << read_text(root_ / "C/KELVORA/WUMBEL/FOUT.DOC");
}

// A C: that is an empty folder gets the series folder and the sample
// files at the start, so the settings are there and the drawing is saved.
TEST_F(MalvoRunTest, OnAnEmptyCTheSeriesFolderIsMadeAndADrawingSaved) {
  const fs::path fresh = root_ / "fresh";
  fs::create_directory(fresh);
  Env env = headless_env("wait 2000\n" + SAVE_THE_HOUSE, "3");
  env["KELVORA_DRIVES"] = drive_map(fresh, DATA + "/P", DATA + "/D");
  const Outcome r = run({}, env);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const fs::path series = fresh / "KELVORA/WUMBEL";
  EXPECT_EQ(read_text(series / "WUMBEL.SYS"), read_text(DATA + "/C/KELVORA/WUMBEL/WUMBEL.SYS"));
  EXPECT_TRUE(fs::exists(series / "TEKEN1.PCX"));
  EXPECT_TRUE(fs::exists(series / "KLEIN1.PCC"));
  EXPECT_FALSE(fs::exists(series / "FOUT.DOC")) << read_text(series / "FOUT.DOC");
}

TEST_F(MalvoRunTest, OrderOfGameAndMenuForEachStartWord) {
  struct Case {
    const char* word;
    std::vector<int> widths;   // the screens after each step: 320 the menu, 640 the game
  };
  // Each step: a capture, then Esc (from the menu: end; from the game: back),
  // or from the first menu 'k' to play.
  const Case cases[] = {{"/juppo", {320, 640, 320}}, {"-REDISPLAYMENU", {640, 320}}, {"JUPPO", {640}}};
  for (const Case& c : cases) {
    std::string script = "wait 2000\n";
    for (size_t i = 0; i < c.widths.size(); ++i) {
      script += capture("step" + std::to_string(i));
      script += c.widths[i] == 320 && i + 1 < c.widths.size() ? "press k\nwait 2000\n" : "press esc\nwait 2000\n";
    }
    const Outcome r = run({c.word}, headless_env(script, "3"));
    EXPECT_EQ(r.exit_code, 0) << c.word << r.err;
    for (size_t i = 0; i < c.widths.size(); ++i) {
      const Image image = shot("step" + std::to_string(i));
      ASSERT_FALSE(image.empty()) << c.word << " " << i;
      EXPECT_EQ(image.width, c.widths[i]) << c.word << " " << i;
      fs::remove(capture_path("step" + std::to_string(i)));
    }
  }
}

}  // namespace
