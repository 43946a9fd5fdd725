// TRONSEL run as a program on the headless backend: the welcome, the main
// menu, an assignment skipped to its congratulation, the atlas with the
// browser list, and Alt-X back out through the launcher.
#include <cstdint>
#include <string>

#include "support/program_runner.h"

namespace {

using namespace program_test;

constexpr uint32_t CYAN = 0x00AAAA;    // colour 3: button faces
constexpr uint32_t GREEN = 0x00AA00;   // colour 2: the browser's frame
constexpr uint32_t WHITE = 0xFFFFFF;

class TronselRunTest : public ProgramRunTest {
 protected:
  TronselRunTest() : ProgramRunTest("TRONSEL") {}

  Image capture(const std::string& name) const { return read_png(capture_path(name)); }
  std::string shot(const std::string& name) const { return "capture " + capture_path(name) + "\n"; }
  // Pixels that differ between two captures of the same size.
  static int differing(const Image& a, const Image& b) {
    int n = 0;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) n += a.at(x, y) != b.at(x, y);
    return n;
  }
  // The program's folder copied, with another atlas in place of its own.
  Env with_atlas(const std::string& fixture, const std::string& script, const std::string& timeout) const {
    fs::copy(DATA + "/P", root_ / "P", fs::copy_options::recursive);
    fs::copy_file(DATA + "/T/ATLAS/" + fixture + ".LST", root_ / "P/TRONSEL/TRONSEL.LST",
                  fs::copy_options::overwrite_existing);
    Env env = headless_env(script, timeout);
    env["KELVORA_DRIVES"] =
        "C=" + (root_ / "C").string() + ";P=" + (root_ / "P").string() + ",ro;D=" + DATA + "/D,cdrom,ro";
    return env;
  }
  std::string error_document() const { return read_text(root_ / "C/KELVORA/WUMBEL/FOUT.DOC"); }
  void expect_clean_run(const Outcome& r) const {
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const fs::path doc = root_ / "C/KELVORA/WUMBEL/FOUT.DOC";
    EXPECT_FALSE(fs::exists(doc)) << read_text(doc);
  }
};

// The welcome's "Begin" and the main menu's first ready-made assignment.
constexpr const char* TO_MENU = "wait 3000\nclick 320 390\nwait 1500\n";
constexpr const char* ALT_X = "key down alt\npress x\nkey up alt\nwait 1000\n";

TEST_F(TronselRunTest, AnAssignmentSkippedToItsEndOpensTheCongratulation) {
  std::string script = std::string("wait 3000\n") + shot("welcome") + "click 320 390\nwait 1500\n" + shot("menu") +
                       "click 320 96\nwait 3000\n" + shot("map");
  for (int i = 0; i < 5; ++i) script += "press f2\nwait 800\n";
  script += "wait 1000\n" + shot("hoera") + "click 320 395\nwait 2000\n" + shot("atlas") + ALT_X;
  const Outcome r = run({}, headless_env(script, "3"));
  expect_clean_run(r);

  const Image welcome = capture("welcome"), menu = capture("menu"), map = capture("map"), hoera = capture("hoera");
  const Image atlas = capture("atlas");
  for (const Image* image : {&welcome, &menu, &map, &hoera, &atlas}) {
    ASSERT_EQ(image->width, 640);
    ASSERT_EQ(image->height, 480);
  }
  EXPECT_EQ(menu.at(320, 56), CYAN) << "the first ready-made assignment's button";
  EXPECT_GT(differing(menu, map), 20000) << "the map of Europe replaces the menu";
  EXPECT_EQ(map.at(300, 440), WHITE) << "the destination label";
  EXPECT_GT(differing(map, hoera), 20000) << "the congratulation";
  EXPECT_EQ(hoera.at(400, 380), CYAN) << "its Atlas button";
  EXPECT_GT(differing(hoera, atlas), 20000) << "the atlas after the congratulation";
}

TEST_F(TronselRunTest, TheBrowserListFindsANameAndShowsItsMap) {
  const std::string script = std::string(TO_MENU) + "click 320 395\nwait 2000\n" + shot("world") +
                             "press f2\nwait 1500\n" + shot("browser") + "type neder\nwait 500\n" + shot("typed") +
                             "press enter\nwait 2500\n" + shot("found") + ALT_X;
  const Outcome r = run({}, headless_env(script, "3"));
  expect_clean_run(r);
  const Image world = capture("world"), browser = capture("browser"), typed = capture("typed");
  const Image found = capture("found");
  EXPECT_EQ(browser.at(320, 62), GREEN) << "the window's frame";
  EXPECT_GT(differing(browser, typed), 50) << "the typed text and the new selection";
  EXPECT_GT(differing(world, found), 20000) << "Europe's map with the chosen country";
}

// The list window dragged by its title bar 60 pixels left and 20 down, then
// Alt-4 ("Steden "): the cities' list opens at the first place, and the map
// is drawn again in the strip that only the moved window covered.
TEST_F(TronselRunTest, AnotherCategoryTakesTheMovedBrowserWindowAway) {
  const std::string script = std::string(TO_MENU) + "click 320 395\nwait 2000\n" + shot("world") +
                             "press f2\nwait 1500\nmouse 320 66 1\nwait 100\nmouse 290 76 1\nwait 100\n" +
                             "mouse 260 86 1\nwait 200\nmouse 260 86 0\nwait 1000\n" + shot("moved") +
                             "key down alt\npress 0x05\nkey up alt\nwait 1500\n" + shot("cities") +
                             "press esc\nwait 1500\n" + ALT_X;
  const Outcome r = run({}, headless_env(script, "2"));
  expect_clean_run(r);
  const Image world = capture("world"), moved = capture("moved"), cities = capture("cities");
  EXPECT_EQ(moved.at(8, 200), GREEN) << "the moved window's frame";
  EXPECT_EQ(cities.at(320, 62), GREEN) << "the new window at the first place";
  int left_behind = 0;
  for (int y = 80; y <= 357; ++y)
    for (int x = 7; x < 67; ++x) left_behind += world.at(x, y) != cities.at(x, y);
  EXPECT_EQ(left_behind, 0) << "the map where the moved window was";
}

TEST_F(TronselRunTest, AltXInTheMainMenuEndsTheProgram) {
  const Outcome r = run({}, headless_env(std::string(TO_MENU) + ALT_X, "2"));
  expect_clean_run(r);
}

// Closing the window is Alt-X: from the main menu, and from a game started
// in the series menu, the program ends and hands over to the return program
// as at its own end; from the series menu's game it does not go back to the
// menu.
TEST_F(TronselRunTest, ClosingTheWindowEndsTheProgram) {
  const std::vector<std::vector<std::string>> starts = {{}, {"/JUPPO"}};
  for (const auto& start : starts) {
    std::vector<std::string> args = start;
    args.push_back("/MP:\\KSTUB\\KSTUB.EXE");
    const std::string script = start.empty() ? std::string(TO_MENU) + "close\n"
                                             : "wait 5000\npress o\nwait 3000\n"
                                               "click 320 390\nwait 1500\nclose\n";
    fs::remove(kstub_out());
    expect_clean_run(run(args, headless_env(script, "3")));
    EXPECT_TRUE(fs::exists(kstub_out())) << start.size();
  }
}

// From the series menu ("o" chooses Tronsel): Alt-X in the game returns to
// the series menu, and the next game starts afresh, at the main menu.
TEST_F(TronselRunTest, ASecondGameFromTheSeriesMenuStartsAfresh) {
  const std::string script = std::string("wait 5000\npress o\nwait 3000\n") + shot("welcome") +
                             "click 320 390\nwait 1500\n" + ALT_X + "wait 2000\n" + shot("series") +
                             "press o\nwait 3000\n" + shot("second") + ALT_X + "wait 2000\n" + ALT_X;
  const Outcome r = run({"/JUPPO"}, headless_env(script, "2"));
  expect_clean_run(r);
  const Image welcome = capture("welcome"), series = capture("series"), second = capture("second");
  EXPECT_EQ(welcome.width, 640);
  EXPECT_EQ(series.width, 320) << "the series menu";
  ASSERT_EQ(second.width, 640) << "the second game stays open";
  EXPECT_EQ(second.at(320, 56), CYAN) << "its main menu, without the welcome";
}

// The series menu after a game played in the atlas, the pointer moved over
// the map: the first program button holds the focus again, its frame drawn
// as when the menu first opened, and Tab walks the menu's own buttons (the
// game's "Hoofdmenu" button, on the level below the menu, takes no part).
TEST_F(TronselRunTest, TheSeriesMenuKeepsItsFirstButtonsFocusAfterAGame) {
  const std::string script = std::string("wait 5000\n") + shot("first") + "press o\nwait 3000\n" +
                             "click 320 390\nwait 1500\nclick 320 395\nwait 2000\n" +
                             "mouse 300 200\nwait 300\nmouse 420 260\nwait 300\n" + ALT_X + "wait 2000\n" +
                             shot("back") + "press tab\nwait 200\npress tab\nwait 200\npress tab\nwait 200\n" +
                             "press tab\nwait 500\n" + shot("tabbed") + ALT_X;
  const Outcome r = run({"/JUPPO"}, headless_env(script, "2"));
  expect_clean_run(r);
  const Image first = capture("first"), back = capture("back");
  ASSERT_EQ(back.width, 320);
  // The buttons' row: the first button at columns 5-79, the second beside it.
  EXPECT_NE(first.at(5, 210), first.at(80, 210)) << "the focus frame at the first opening";
  int changed = 0;
  for (int y = 180; y < back.height; ++y)
    for (int x = 0; x < back.width; ++x) changed += first.at(x, y) != back.at(x, y);
  EXPECT_EQ(changed, 0) << "the buttons' row as at the first opening";
  // Tab from the last program button goes round to "Einde" (top left).
  const Image tabbed = capture("tabbed");
  int framed = 0;
  for (int y = 20; y <= 50; ++y)
    for (int x = 0; x <= 50; ++x) framed += back.at(x, y) != tabbed.at(x, y);
  EXPECT_GT(framed, 0) << "the focus frame on Einde";
}

// The damaged atlases of the sample data: each still gives a playable atlas
// with its browser list; a sub-region naming itself or a region above it is
// skipped with a note in the error document.
TEST_F(TronselRunTest, DamagedAtlasesStillPlay) {
  const std::string script =
      std::string(TO_MENU) + "click 320 395\nwait 2000\npress f2\nwait 1500\npress esc\n" + "wait 1500\n" + ALT_X;
  for (const char* fixture : {"SELFREF", "NOSECT", "EMPTYSEC", "DUPSECT", "BADKIND", "NONUMBER", "NOCAPITL", "NOEND",
                              "LONGLINE", "NAMES", "MINI"}) {
    SCOPED_TRACE(fixture);
    fs::remove_all(root_ / "P");
    const Outcome r = run({}, with_atlas(fixture, script, "2"));
    EXPECT_EQ(r.exit_code, 0) << r.err;
  }
  EXPECT_NE(error_document().find("overgeslagen"), std::string::npos) << error_document();
}

// The report gives the file's true size, also past 2 and 4 GB (sparse files).
TEST_F(TronselRunTest, AnAtlasTooLargeForItsBufferIsRefusedWithItsSize) {
  const uintmax_t padded = fs::file_size(DATA + "/T/ATLAS/TOOBIG.LST");
  for (const uintmax_t size : {padded, uintmax_t{3} << 30, (uintmax_t{4} << 30) + 100}) {
    SCOPED_TRACE(size);
    fs::remove_all(root_ / "P");
    fs::remove(root_ / "C/KELVORA/WUMBEL/FOUT.DOC");
    const Env env = with_atlas("TOOBIG", "wait 4000\npress enter\nwait 1000\n", "2");
    fs::resize_file(root_ / "P/TRONSEL/TRONSEL.LST", size);
    const Outcome r = run({}, env);
    EXPECT_EQ(r.exit_code, 1);
    const std::string report = "TRONSEL.LST is te groot (" + std::to_string(size) + " bytes)";
    EXPECT_NE(error_document().find(report), std::string::npos) << error_document();
  }
}

TEST_F(TronselRunTest, EscOnTheWorldMapOpensTheMainMenuAgain) {
  const std::string script = std::string(TO_MENU) + shot("menu") + "click 320 395\nwait 2000\n" + shot("world") +
                             "press esc\nwait 1500\n" + shot("again") + ALT_X;
  const Outcome r = run({}, headless_env(script, "2"));
  expect_clean_run(r);
  const Image menu = capture("menu"), again = capture("again");
  // No welcome the second time: the menu itself, but "Atlas" kept its focus.
  EXPECT_LT(differing(menu, again), 5000);
  EXPECT_EQ(again.at(320, 56), CYAN);
}

}  // namespace
