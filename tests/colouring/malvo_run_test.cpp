// MALVO run as a program on the headless backend: without a start word it
// plays the colouring book once and ends; "/JUPPO" opens the series menu
// first and comes back to it after each game; "-REDISPLAYMENU" plays first
// and then shows the menu. A child's drawing is coloured and saved, also on
// a C: that was an empty folder.
#include <sstream>
#include <utility>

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

TEST_F(MalvoRunTest, AKillAtAnyFileCallOfASaveLeavesTheOldOrTheNewPairAfterTheNextStart) {
  const fs::path series = root_ / "C/KELVORA/WUMBEL";
  const fs::path drawing = series / "TEKEN1.PCX", thumbnail = series / "KLEIN1.PCC";
  // C: afresh (the calls a run makes depend on what is there) with an old pair.
  auto old_pair = [&] {
    fs::remove_all(root_ / "C");
    fs::copy(DATA + "/C", root_ / "C", fs::copy_options::recursive);
    std::ofstream(drawing) << "the old drawing";
    std::ofstream(thumbnail) << "the old thumbnail";
  };
  const std::string save = "wait 2000\n" + SAVE_THE_HOUSE;
  // A whole save, its file calls logged: the save's are those that name the pair.
  old_pair();
  Env env = headless_env(save, "3");
  env["KELVORA_FILE_CALLS"] = (root_ / "calls.txt").string();
  ASSERT_EQ(run({}, env).exit_code, 0);
  const std::pair<std::string, std::string> new_pair{read_text(drawing), read_text(thumbnail)};
  ASSERT_NE(new_pair.first, "the old drawing");
  std::istringstream calls(read_text(root_ / "calls.txt"));
  int first = 0, last = 0;
  for (std::string line; std::getline(calls, line);) {
    if (line.find("\\TEKEN1.") == std::string::npos && line.find("\\KLEIN1.") == std::string::npos) continue;
    last = std::stoi(line);
    if (!first) first = last;
  }
  ASSERT_GT(first, 0);
  std::vector<int> became_new;
  for (int call = first; call <= last; ++call) {
    old_pair();
    Env kill = headless_env(save, "3");   // each run writes its script anew
    kill["KELVORA_KILL_AT_FILE_CALL"] = std::to_string(call);
    ASSERT_EQ(run({}, kill).exit_code, -1) << "not killed at call " << call;
    // The next start, ended at once.
    ASSERT_EQ(run({}, headless_env("wait 1000\npress esc\nwait 500\n", "3")).exit_code, 0) << call;
    const std::pair<std::string, std::string> pair{read_text(drawing), read_text(thumbnail)};
    const bool old = pair == std::pair<std::string, std::string>{"the old drawing", "the old thumbnail"};
    EXPECT_TRUE(old || pair == new_pair) << "a mix or a missing file after a kill at call " << call;
    if (pair == new_pair) became_new.push_back(call);
    EXPECT_FALSE(fs::exists(series / "TEKEN1.NEW") || fs::exists(series / "KLEIN1.NEW")) << call;
  }
  // Killed before the drawing took its new file the old pair stays; after it, the thumbnail follows.
  EXPECT_EQ(became_new, std::vector<int>{last}) << "the save's calls " << first << " to " << last;
}

// Closing the window is Alt-X: a changed drawing brings the save question,
// which waits for its answer; "J" saves the drawing, "N" leaves it. From the
// series menu's game the program ends too, without the menu again.
TEST_F(MalvoRunTest, ClosingTheWindowAsksToSaveAChangedDrawing) {
  struct Case {
    const char* word;
    const char* answer;
    bool saved;
  };
  const Case cases[] = {{"", "j", true}, {"", "n", false}, {"/JUPPO", "j", true}};
  for (const Case& c : cases) {
    const std::string word = c.word;
    const std::string script = "wait 2000\n" + std::string(word.empty() ? "" : "press k\nwait 2000\n") +
                               "press n\nwait 1000\nclick 100 100\nwait 1500\nclick 100 250\nwait 1500\n"
                               "close\nwait 3000\n" +
                               capture("question") + "press " + c.answer + "\nwait 1500\n";
    const fs::path drawing = root_ / "C/KELVORA/WUMBEL/TEKEN1.PCX";
    fs::remove(drawing);
    const Outcome r =
        run(word.empty() ? std::vector<std::string>{} : std::vector<std::string>{word}, headless_env(script, "3"));
    EXPECT_EQ(r.exit_code, 0) << word << c.answer << r.err;
    const Image question = shot("question");
    ASSERT_FALSE(question.empty()) << word << c.answer;
    EXPECT_EQ(question.width, 640) << word << c.answer;
    EXPECT_EQ(question.at(230, 240), 0x55FFFFu) << word << c.answer << ": the \"Ja\" button";
    EXPECT_EQ(fs::exists(drawing), c.saved) << word << c.answer;
    fs::remove(capture_path("question"));
  }
}

// Whether a PCX file is whole: its runs give every row of every plane that
// its header promises.
bool whole_pcx(const fs::path& path) {
  const std::string text = read_text(path);
  const auto* b = reinterpret_cast<const uint8_t*>(text.data());
  if (text.size() < 128 || b[0] != 0x0A) return false;
  auto word = [b](size_t at) { return static_cast<size_t>(b[at] | b[at + 1] << 8); };
  const size_t rows = word(10) - word(6) + 1, needed = rows * b[65] * word(66);
  size_t have = 0;
  for (size_t i = 128; i < text.size() && have < needed; ++i) {
    if ((b[i] & 0xC0) != 0xC0) {
      ++have;
    } else if (++i < text.size()) {
      have += b[i - 1] & 0x3F;
    }
  }
  return have >= needed;
}

// SIGTERM, SIGHUP and SIGINT end the program within a second, asking
// nothing, by that signal, with every saved file whole: the signals come
// while the drawing is coloured and saved again and again.
TEST_F(MalvoRunTest, ASignalEndsTheProgramAtOnceWithItsFilesWhole) {
  std::string script = "wait 2000\npress n\nwait 1000\nclick 100 100\nwait 1500\n";
  for (int i = 0; i < 300; ++i)
    script += std::string(i % 2 ? "click 310 393" : "click 360 393") +
              "\nwait 50\nclick 100 250\nwait 50\npress b\nwait 100\n";
  const fs::path folder = root_ / "C/KELVORA/WUMBEL";
  const int signals[] = {SIGTERM, SIGHUP, SIGINT};
  for (int delay_ms = 150; delay_ms <= 600; delay_ms += 150) {   // the saves take about 0.7 s
    const int signal = signals[delay_ms / 150 % 3];
    std::chrono::milliseconds took{};
    const Outcome r = run_and_signal({}, headless_env(script, "0"), std::chrono::milliseconds(delay_ms), signal, took);
    EXPECT_EQ(r.signal, signal) << delay_ms << " ms: " << r.err;
    EXPECT_LT(took.count(), 1000) << delay_ms;
    for (const char* name : {"TEKEN1.PCX", "KLEIN1.PCC"}) {
      if (fs::exists(folder / name)) {
        EXPECT_TRUE(whole_pcx(folder / name)) << name << " after " << delay_ms << " ms";
      }
    }
  }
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
