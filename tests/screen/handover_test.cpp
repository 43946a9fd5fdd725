// The hand-over at the end of a run: the return program started with the
// options passed on, the failure texts, the viewer and the text pager.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "platform/console.h"
#include "platform/host.h"
#include "screen/gamelib.h"
#include "screen/helpdesk_pager.h"
#include "support/foundation_env.h"
#include "support/screen_harness.h"

namespace {

// The tests run gamelib_handover and judge it by three traces: the file a started program leaves
// behind, the exit code, and the text screen. The fixture builds a throw-away drive tree with this
// stub text as a program on P:, start() passes a command line through gamelib_init, and the
// hand-over then acts on what was stored there. The pager tests reuse the same tree and screen.
constexpr const char* kStub = "KELVORA-PROGRAM KSTUB\r\n";

class HandoverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TempDrives& drives = platform_.drives();
    drives.map('P', true);
    drives.write("P/KSTUB/KSTUB.EXE", kStub);
    drives.write("P/KSTUB/NOTSTUB.EXE", "MZ not a stub");
    drives.make_dir("C/KELVORA");
    // Read after P: is mapped, so that the exported map includes it.
    setenv("KELVORA_DRIVES", drives.drive_map().c_str(), 1);
    setenv("KELVORA", "C:\\KELVORA", 1);
    setenv("KELVORA_BIN", KELVORA_BINARY_DIR "/bin", 1);
    out_ = drives.host("kstub.out");
    setenv("KSTUB_OUT", out_.c_str(), 1);
    gamelib_reset();
    gamelib_setversion(3);
  }
  void TearDown() override { gamelib_reset(); }

  // words_ owns the characters and argv_ points into them. Both are members because the hand-over
  // runs after start() has returned. The pointers are taken once words_ is complete, and the
  // closing null is not counted: six words give argc 6 and seven entries.
  void start(std::vector<std::string> words, const char* viewer = "\\KELVORA\\PROSVIKA.EXE") {
    words_ = std::move(words);
    argv_.clear();
    for (std::string& w : words_) argv_.push_back(w.data());
    argv_.push_back(nullptr);
    gamelib_init(int(words_.size()), argv_.data(), "1 januari 2000", "Fezel 1.00", "\\KELVORA\\HELPDESK.DOC",
                 nullptr, "\\KELVORA\\WUMBEL.DOC", viewer, "KELVORA", "\\KELVORA\\HELPDESK.DOC");
  }
  std::string started_with() const { return platform_.drives().read("kstub.out"); }

  HeadlessPlatform platform_;
  std::vector<std::string> words_;
  std::vector<char*> argv_;
  std::string out_;
};

TEST_F(HandoverTest, TheReturnProgramReceivesThePassedOnOptions) {
  // Of the five words after the program name, level3 and the /M option itself are dropped. The
  // other three go on in their original order, whether they begin with / or -.
  start({"C:\\TEST.EXE", "/noc", "level3", "/MP:\\KSTUB\\KSTUB.EXE", "-V5", "/nocrit"});
  // The hand-over ends its process, so it runs in a child. What it does to memory is lost there,
  // but kstub.out stays on disk for the parent to read.
  EXPECT_EXIT(gamelib_handover(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(started_with(), "P:\\KSTUB\\KSTUB.EXE\n/noc\n-V5\n/nocrit\n");
}

TEST_F(HandoverTest, StartFailuresAreShownAndEndTheProgram) {
  struct Case { const char* option; const char* pattern; };
  const Case cases[] = {
      {"/MC:\\NOPE\\NOPE.EXE",
       "Het programma C:.NOPE.NOPE.EXE kan niet opgestart worden\nOorzaak: Niet gevonden\nDruk op een toets."},
      {"/MP:\\KSTUB\\NOTSTUB.EXE",
       "Het programma P:.KSTUB.NOTSTUB.EXE kan niet opgestart worden\nOorzaak: Is geen uitvoerbaar programma\n"},
      // A return-program option without a name fails as a missing program.
      {"/M", "Het programma  kan niet opgestart worden\nOorzaak: Niet gevonden\nDruk op een toets."},
  };
  for (const Case& c : cases) {
    gamelib_reset();
    gamelib_setversion(3);
    start({"C:\\TEST.EXE", c.option});
    EXPECT_EXIT(
        {
          host_script(keys_later("press enter"));
          gamelib_handover();
        },
        ::testing::ExitedWithCode(1), c.pattern)
        << c.option;
  }
}

TEST_F(HandoverTest, WithoutReturnProgramOrReportNothingIsStarted) {
  // With neither /M nor /helpdesk the call returns instead of ending the process, so no child is
  // needed.
  start({"C:\\TEST.EXE", "/noc"});
  EXPECT_EQ(gamelib_handover(), UL_NOTAVAIL);
  EXPECT_FALSE(platform_.drives().exists("kstub.out"));
}

TEST_F(HandoverTest, TheViewerGetsTheSupportDocument) {
  start({"C:\\TEST.EXE", "/helpdesk", "/noc"}, "P:\\KSTUB\\KSTUB.EXE");
  EXPECT_EXIT(gamelib_handover(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(started_with(), "P:\\KSTUB\\KSTUB.EXE\nC:\\KELVORA\\HELPDESK.DOC\n");
}

std::vector<std::string> screen_rows() {
  std::vector<std::string> rows;
  std::string text = con_screen_text(), row;
  for (char c : text) {
    if (c == '\n') {
      rows.push_back(row);
      row.clear();
    } else {
      row += c;
    }
  }
  // The text after the last line break is a row too, so even an empty screen gives one row.
  rows.push_back(row);
  return rows;
}

TEST_F(HandoverTest, AViewerThatCannotStartLeavesTheDocumentToThePager) {
  start({"C:\\TEST.EXE", "/helpdesk"});
  // The first page holds the 8 header lines and regel 1 to 16, 24 in all.
  for (int i = 1; i <= 20; ++i) support_log("regel %d", i);   // 8 header lines before these
  // The first Enter turns the page, the second answers the prompt at the end.
  HeadlessPlatform::input(keys_later("press enter\nwait 1000\npress enter"));
  EXPECT_EQ(gamelib_handover(), UL_NOTAVAIL);
  const std::vector<std::string> rows = screen_rows();
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ(rows[0], "regel 17");   // the 25th line opens the second page
  EXPECT_EQ(rows[3], "regel 20");
  EXPECT_EQ(rows[5], "Druk op een toets.");
}

class PagerTest : public HandoverTest {
 protected:
  // Pages the file with the given keys; the rows of the last page.
  std::vector<std::string> page(const std::string& text, int keys) {
    platform_.drives().write("C/PAGE.TXT", text);
    // Each Enter has its own wait, so that it arrives after the pager has emptied the keyboard
    // buffer for that prompt.
    std::string script = "wait 1000\npress enter\n";
    for (int i = 1; i < keys; ++i) script += "wait 1000\npress enter\n";
    HeadlessPlatform::input(script);
    EXPECT_EQ(text_pager("C:\\PAGE.TXT"), UL_OKAY);
    return screen_rows();
  }
};

TEST_F(PagerTest, PagesAfter24LinesAndWaitsAtTheEnd) {
  std::string text;
  for (int i = 1; i <= 30; ++i) text += "line " + std::to_string(i) + "\r\n";
  const std::vector<std::string> rows = page(text, 2);
  EXPECT_EQ(rows[0], "line 25");
  EXPECT_EQ(rows[5], "line 30");
  EXPECT_EQ(rows[7], "Druk op een toets.");
}

TEST_F(PagerTest, LongLinesWrapAndCountTwice) {
  std::string text = std::string(100, 'x') + "\n";   // two screen lines
  for (int i = 2; i <= 23; ++i) text += "line " + std::to_string(i) + "\n";
  text += "tab\tstop\n";
  const std::vector<std::string> rows = page(text, 2);
  EXPECT_EQ(rows[0], "tab     stop");
}

TEST_F(PagerTest, ExactlyOnePageWaitsOnceAndAMissingFileIsReported) {
  std::string text;
  for (int i = 1; i <= 24; ++i) text += "line " + std::to_string(i) + "\n";
  page(text, 1);   // a second wait would find no key and end the run
  // The one key is used up by now, so this call must report the error without waiting for another.
  EXPECT_EQ(text_pager("C:\\NOPE.TXT"), UL_FNOTFOUND);
}

}  // namespace
