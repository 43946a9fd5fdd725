// SNORKE run as a program on the headless backend: two-player games won and
// lost (the first player types the word, so it is known), the word box of a
// word with a blank and a lower-case letter, the closing show, and a missing
// gallows animation.
#include <fstream>

#include "support/program_runner.h"

namespace {

using namespace program_test;

constexpr int PLAY_TOP = 20, PLAY_BOTTOM = 179;

// Two players chosen on the "Spelers" toggle's up arrow, the word entry
// opened with Space and the word typed; ends in the game.
std::string two_player_start(const std::string& word) {
  return "wait 3000\nclick 65 189\nwait 500\npress space\nwait 500\ntype " + word +
         "\nwait 200\npress enter\nwait 800\n";
}

std::string presses(const std::string& letters, int gap_ms) {
  std::string script;
  for (char c : letters) script += std::string("press ") + c + "\nwait " + std::to_string(gap_ms) + "\n";
  return script;
}

// Pixels that differ between two captures inside the rectangle.
int differences(const Image& a, const Image& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += a.at(x, y) != b.at(x, y);
  return n;
}

// The word box: the run of the box colour through the middle row of the
// screen, found from the centre outwards.
struct Box {
  int left = 0, right = 0;
};
Box word_box(const Image& image) {
  const int y = 119;
  const uint32_t colour = image.at(160, y - 8);
  Box b{160, 160};
  while (b.left > 0 && image.at(b.left - 1, y - 8) == colour) --b.left;
  while (b.right < 319 && image.at(b.right + 1, y - 8) == colour) ++b.right;
  return b;
}

class SnorkeRunTest : public ProgramRunTest {
 protected:
  SnorkeRunTest() : ProgramRunTest("SNORKE") {}

  Image capture(const std::string& name) const { return read_png(capture_path(name)); }
  std::string capture_line(const std::string& name) const { return "capture " + capture_path(name) + "\n"; }
  fs::path error_document() const { return root_ / "C/KELVORA/WUMBEL/FOUT.DOC"; }

  // A copy of the program's folder as drive P:, with one file replaced
  // (empty text: removed).
  Env with_program_file(Env env, const std::string& file, const std::string& text) const {
    const fs::path copy = root_ / "P";
    fs::create_directories(copy);
    fs::copy(DATA + "/P/SNORKE", copy / "SNORKE", fs::copy_options::recursive);
    fs::remove(copy / "SNORKE" / file);
    if (!text.empty()) std::ofstream(copy / "SNORKE" / file, std::ios::binary) << text;
    std::string& drives = env["KELVORA_DRIVES"];
    drives.replace(drives.find(";P="), drives.find(",ro") - drives.find(";P="), ";P=" + copy.string());
    return env;
  }
};

TEST_F(SnorkeRunTest, TwoPlayersWinWithTheWinAnimation) {
  const std::string script = two_player_start("kat") + capture_line("game") + presses("kat", 300) +
                             capture_line("won") + "wait 2500\npress esc\n";
  const Outcome r = run({}, headless_env(script, "10"));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_FALSE(fs::exists(error_document())) << read_text(error_document());
  const Image game = capture("game"), won = capture("won");
  ASSERT_FALSE(game.empty());
  ASSERT_FALSE(won.empty());
  // The figure cheers in its corner of the play area; the rest stays.
  EXPECT_GT(differences(game, won, 210, 100, 279, 179), 200);
  EXPECT_EQ(differences(game, won, 0, PLAY_TOP, 100, 90), 0);
  // The letter buttons (A-G from column 213 on the first row) are hidden.
  EXPECT_GT(differences(game, won, 213, 180, 317, 194), 100);
}

TEST_F(SnorkeRunTest, TwoPlayersLoseAfterTenMissesAndLettersThenDoNothing) {
  const std::string script = two_player_start("kat") + capture_line("game") + presses("bcdefghijl", 700) +
                             "wait 500\n" + capture_line("lost") + presses("ka", 400) + capture_line("after") +
                             "press esc\n";
  const Outcome r = run({}, headless_env(script, "10"));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const Image game = capture("game"), lost = capture("lost"), after = capture("after");
  ASSERT_FALSE(lost.empty());
  ASSERT_FALSE(after.empty());
  // The gallows stand at the right of the play area with the figure.
  EXPECT_GT(differences(game, lost, 150, 25, 260, 100), 1500);
  // The word is shown in its box.
  const Box box = word_box(lost);
  EXPECT_GT(differences(game, lost, box.left, 100, box.right, 138), 20);
  // Letters after the loss change nothing.
  EXPECT_EQ(differences(lost, after, 0, PLAY_TOP, 319, 239), 0);
}

// "de KAT" from the word list shows "de" and the blank from the start;
// the same word typed by the first player ("DE KAT") hides all five letters.
TEST_F(SnorkeRunTest, ABlankAndALowerCaseLetterShowFromTheStart) {
  const std::string list = "{CATEGORIE}\r\nTest\r\n{Test}\r\nde KAT";
  const Outcome one = run({}, with_program_file(headless_env("wait 3000\npress space\nwait 800\n" + capture_line("one"),
                                                             "1"),
                                                "WOORDEN.LST", list));
  EXPECT_EQ(one.exit_code, 3) << one.err;   // stopped after its script
  const Outcome two = run({}, headless_env(two_player_start("de kat") + capture_line("two"), "1"));
  EXPECT_EQ(two.exit_code, 3) << two.err;
  const Image a = capture("one"), b = capture("two");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  const Box box = word_box(a);
  ASSERT_EQ(box.left, word_box(b).left);
  // Six cells of w pixels in the middle of the box (its edge found within a
  // pixel: the bevel may match the box's colour).
  const int w = static_cast<int>((box.right - box.left + 1 - 30) / 6.0 + 0.5);
  ASSERT_GT(w, 3);
  auto cell = [&](int i) { return 160 - 3 * w + i * w; };
  EXPECT_GT(differences(a, b, cell(0), 100, cell(2) - 1, 138), 10) << "d and e shown at once";
  EXPECT_EQ(differences(a, b, cell(2), 100, cell(6) - 1, 138), 0) << "the blank, then three hidden letters";
}

// Settings with two stop frames: the third miss plays the gallows on to
// their end, and the game is lost.
TEST_F(SnorkeRunTest, MoreMissesThanStopFramesPlayTheGallowsToTheEnd) {
  const std::string settings = "{Animatie}\r\n0, 3, 8\r\n4, 8, HAMER.VOC\r\n30, -1, BOEM.VOC";
  const std::string script = two_player_start("kat") + capture_line("game") + presses("bcd", 700) + "wait 2500\n" +
                             capture_line("short") +
                             presses("efghijl", 700) + "wait 500\n" + capture_line("full") + "press esc\n";
  const Outcome r = run({}, with_program_file(headless_env(script, "10"), "SNORKE.INI", settings));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const Image game = capture("game"), after_three = capture("short"), later = capture("full");
  ASSERT_FALSE(after_three.empty());
  ASSERT_FALSE(later.empty());
  EXPECT_GT(differences(game, after_three, 150, 25, 260, 100), 1500) << "the whole gallows";
  EXPECT_EQ(differences(after_three, later, 0, PLAY_TOP, 319, PLAY_BOTTOM), 0) << "lost at the third miss";
}

TEST_F(SnorkeRunTest, EscapeEndsWithTheClosingShow) {
  const Outcome r = run({}, headless_env("wait 3000\npress esc\nwait 1000\n" + capture_line("show"), "10"));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const Image show = capture("show");
  ASSERT_FALSE(show.empty());
}

// Closing the window is Alt-X: the closing picture, then the end.
TEST_F(SnorkeRunTest, ClosingTheWindowEndsWithTheClosingShow) {
  const Outcome shown =
      run({}, headless_env("wait 3000\n" + capture_line("game") + "close\nwait 2000\n" + capture_line("show"), "10"));
  EXPECT_EQ(shown.exit_code, 0) << shown.err;
  const Image game = capture("game"), show = capture("show");
  ASSERT_FALSE(game.empty());
  ASSERT_FALSE(show.empty());
  EXPECT_GT(differences(game, show, 0, 0, 319, 239), 20000) << "the closing picture";
}

TEST_F(SnorkeRunTest, AMissingGallowsAnimationIsAFatalReport) {
  const Outcome r = run({}, with_program_file(headless_env("wait 3000\npress enter\n", "5"), "SNORKE.FLI", ""));
  EXPECT_EQ(r.exit_code, 1) << r.err;
  const std::string report = read_text(error_document());
  EXPECT_NE(report.find("SNORKE.FLI"), std::string::npos) << report;
}

}  // namespace
