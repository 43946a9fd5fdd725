// WOBRAN run as a program on the headless backend, as a player sees it: the
// first level solved with one push and the next one shown, the same screens
// in two runs (calendar and random colours fixed by the backend), the quit
// question answered no and yes, Alt-X on the BIOS keyboard, a missing level
// file and the developer's turn count.
#include <algorithm>

#include "support/program_runner.h"

namespace {

using namespace program_test;

// The playfield, rows 20-179 of the screen.
constexpr int FIELD_TOP = 20, FIELD_BOTTOM = 179;
// The first wall cell of the first two levels (their plans stand at board
// cell (6, 7)): a brick's pixel.
constexpr int BRICK_X = 126, BRICK_Y = 20 + 16 + 6 * 8 + 1;
// The score's box in the panel.
constexpr int SCORE_LEFT = 236, SCORE_RIGHT = 289, SCORE_TOP = 188, SCORE_BOTTOM = 202;

int count_in(const Image& i, uint32_t colour, int left, int top, int right, int bottom) {
  int n = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) n += i.at(x, y) == colour;
  return n;
}

// Pixels of the wall colour (as the reference picture shows it) in the playfield.
int bricks(const Image& i, const Image& reference) {
  return count_in(i, reference.at(BRICK_X, BRICK_Y), 0, FIELD_TOP, 319, FIELD_BOTTOM);
}
int bricks(const Image& i) { return bricks(i, i); }
// The closing picture covers the title band of the frame and the board.
void expect_closing_picture(const Image& closing, const Image& board) {
  EXPECT_NE(closing.at(2, 10), board.at(2, 10));
  EXPECT_LT(bricks(closing, board) * 10, bricks(board));
}
int score_ink(const Image& i) {
  const uint32_t box = i.at(SCORE_LEFT, SCORE_TOP);
  return (SCORE_RIGHT - SCORE_LEFT + 1) * (SCORE_BOTTOM - SCORE_TOP + 1) -
         count_in(i, box, SCORE_LEFT, SCORE_TOP, SCORE_RIGHT, SCORE_BOTTOM);
}

class WobranRunTest : public ProgramRunTest {
 protected:
  WobranRunTest() : ProgramRunTest("WOBRAN") {}
  Image image(const std::string& name) const { return read_png(capture_path(name)); }
  std::string capture(int ms, const std::string& name) const {
    return "at " + std::to_string(ms) + "\ncapture " + capture_path(name) + "\n";
  }
};

TEST_F(WobranRunTest, OnePushSolvesTheFirstLevelAndTheNextOneIsShownTheSameInEveryRun) {
  const std::string script = capture(1500, "first") + "press right\n" + capture(3000, "second") +
                             "key down alt\npress x\nkey up alt\n";
  std::vector<Image> seconds;
  for (int run_nr = 0; run_nr < 2; ++run_nr) {
    const Outcome r = run({}, headless_env(script, "2"));
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const Image first = image("first"), second = image("second");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    // Level 2 has fourteen wall cells where level 1 had twelve.
    EXPECT_EQ(bricks(second) * 12, bricks(first) * 14);
    // The score went from 0 to its three digits.
    EXPECT_GT(score_ink(second), score_ink(first));
    seconds.push_back(second);
  }
  EXPECT_EQ(seconds[0].rgb, seconds[1].rgb);
}

TEST_F(WobranRunTest, NoToTheQuitQuestionPlaysOnAndYesEndsThroughTheClosingPicture) {
  const std::string script = capture(1500, "board") + "press esc\nwait 500\npress n\n" + capture(3000, "after_no") +
                             "press esc\nwait 500\npress j\n" + capture(6500, "closing");
  auto env = headless_env(script, "6");
  env["WENDRIX"] = "1";
  const Outcome r = run({}, env);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const Image board = image("board"), after_no = image("after_no"), closing = image("closing");
  ASSERT_FALSE(board.empty());
  ASSERT_FALSE(after_no.empty());
  ASSERT_FALSE(closing.empty());
  EXPECT_EQ(bricks(after_no), bricks(board));   // the board is back whole, the question gone
  expect_closing_picture(closing, after_no);
  EXPECT_NE(r.err.find(" turns this game"), std::string::npos) << r.err;
}

// The quit question is the low box (rows 47-126) and Esc
// closes it like "Nee": the board comes back and the next push plays on.
TEST_F(WobranRunTest, TheQuitQuestionIsALowBoxAndEscClosesIt) {
  const std::string script = capture(1500, "board") + "press esc\n" + capture(2000, "question") + "press esc\n" +
                             capture(2500, "after_esc") + "press right\n" + capture(4000, "next") +
                             "key down alt\npress x\nkey up alt\n";
  const Outcome r = run({}, headless_env(script, "6"));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const Image board = image("board"), question = image("question"), after_esc = image("after_esc");
  const Image next = image("next");
  for (const Image* i : {&board, &question, &after_esc, &next}) ASSERT_FALSE(i->empty());
  // The rows of the box: where the question differs from the board inside
  // its left border.
  int top = -1, bottom = -1;
  for (int y = FIELD_TOP; y <= FIELD_BOTTOM; ++y) {
    if (question.at(58, y) == board.at(58, y)) continue;
    if (top < 0) top = y;
    bottom = y;
  }
  EXPECT_EQ(top, 47);
  EXPECT_EQ(bottom, 126);
  int changed = 0;
  for (int y = FIELD_TOP; y <= FIELD_BOTTOM; ++y)
    for (int x = 0; x < 320; ++x) changed += after_esc.at(x, y) != board.at(x, y);
  EXPECT_EQ(changed, 0) << "the question is gone from the board";
  EXPECT_EQ(bricks(next) * 12, bricks(board) * 14) << "level 1 solved after the question";
}

TEST_F(WobranRunTest, AltXOnTheBiosKeyboardShowsTheClosingPictureOnceAndEnds) {
  // The show takes up to six seconds; shown twice, the run would outlast
  // its timeout (exit code 3).
  const std::string script = capture(1500, "board") + "key down alt\npress x\nkey up alt\n" + capture(6500, "closing");
  const Outcome r = run({"/no9"}, headless_env(script, "3"));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  const Image board = image("board"), closing = image("closing");
  ASSERT_FALSE(board.empty());
  ASSERT_FALSE(closing.empty());
  expect_closing_picture(closing, board);
  EXPECT_EQ(r.err.find("turns this game"), std::string::npos) << r.err;   // WENDRIX unset
}

// Closing the window is Alt-X: with the keyboard interrupt the game ends at
// once with its turn count, on the BIOS keyboard through the closing picture.
TEST_F(WobranRunTest, ClosingTheWindowEndsTheWayAltXDoes) {
  auto env = headless_env(capture(1500, "board") + "close\n", "2");
  env["WENDRIX"] = "1";
  const Outcome r = run({}, env);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find(" turns this game"), std::string::npos) << r.err;

  const Outcome bios = run({"/no9"}, headless_env(capture(1500, "board") + "close\n" + capture(6500, "closing"), "3"));
  EXPECT_EQ(bios.exit_code, 0) << bios.err;
  const Image board = image("board"), closing = image("closing");
  ASSERT_FALSE(board.empty());
  ASSERT_FALSE(closing.empty());
  expect_closing_picture(closing, board);
}

TEST_F(WobranRunTest, AMissingLevelFileIsReported) {
  // A program folder of its own, without the level file.
  const fs::path own = root_ / "P";
  fs::create_directories(own / "WOBRAN");
  for (const auto& entry : fs::directory_iterator(DATA + "/P/WOBRAN"))
    if (entry.path().filename() != "WOBRAN.LVL") fs::copy(entry.path(), own / "WOBRAN" / entry.path().filename());
  auto env = headless_env("wait 2000\npress enter\n", "5");
  std::string map = env["KELVORA_DRIVES"];
  const std::string shipped = "P=" + DATA + "/P,ro";
  map.replace(map.find(shipped), shipped.size(), "P=" + own.string() + ",ro");
  env["KELVORA_DRIVES"] = map;
  const Outcome r = run({}, env);
  EXPECT_EQ(r.exit_code, 1) << r.err;
  std::string report;
  for (const auto& entry : fs::recursive_directory_iterator(root_ / "C"))
    if (entry.path().filename() == "FOUT.DOC") report += read_text(entry.path());
  EXPECT_NE(report.find("Bestand WOBRAN.LVL niet gevonden!"), std::string::npos) << report;
}

TEST_F(WobranRunTest, ABadPaceSettingIsReportedAndPlayGoesOn) {
  auto env = headless_env("wait 1500\nkey down alt\npress x\nkey up alt\n", "1");
  env["WOBRAN_FRAME_MS"] = "traag";
  const Outcome r = run({}, env);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("WOBRAN_FRAME_MS moet een getal van 0 tot 1000 zijn"), std::string::npos) << r.err;
}

}  // namespace
