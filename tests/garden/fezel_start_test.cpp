// FEZEL's start on the platform: a drive map or sample data tree that cannot
// be used stops it at once with one line, a first start killed while it
// copies the sample files into C: leaves no short file for the next start to
// keep, without a display it ends at once unless the headless backend is
// asked for, and the reports that end a headless start reach stderr.
#include "support/program_runner.h"

namespace {

using namespace program_test;

class FezelStartTest : public ProgramRunTest {
 protected:
  FezelStartTest() : ProgramRunTest("FEZEL") {}

  // A run on the default drives: C: is the user's folder under home/, P:
  // and D: come from the sample data.
  Outcome run_on_default_drives(bool no_writes) const {
    Env env = headless_env("wait 100\n", "1");
    env.erase("KELVORA_DRIVES");
    env["KELVORA_DATA"] = DATA;
    env["XDG_DATA_HOME"] = (root_ / "home").string();
    return run({}, env, {{"KELVORA_DRIVES"}, no_writes});
  }
};

TEST_F(FezelStartTest, AnUnusableDriveMapEntryEndsTheStartWithOneLine) {
  struct Case {
    std::string entry, problem;
  };
  const Case cases[] = {
      {"T=relative/folder", "the folder must be an absolute path"},
      {"T=" + (root_ / "missing").string(), "no such folder"},
      {"T=" + (root_ / "C").string() + ",readonly", "unknown flag \"readonly\" (known: ro, cdrom)"},
      {"TT", "expected L=/host/dir[,ro][,cdrom]"},
  };
  for (const Case& c : cases) {
    Env env = headless_env("", "1");
    env["KELVORA_DRIVES"] += ";" + c.entry;
    const Outcome r = run({}, env);
    EXPECT_EQ(r.exit_code, 2) << c.entry;
    EXPECT_EQ(r.err, "kelvora: KELVORA_DRIVES: entry \"" + c.entry + "\": " + c.problem + "\n");
  }
  EXPECT_FALSE(fs::exists(root_ / "C/KELVORA/WUMBEL/FOUT.DOC"));
}

TEST_F(FezelStartTest, AKelvoraDataThatIsNoSampleTreeEndsTheStartWithOneLine) {
  struct Case {
    std::string folder, problem;
  };
  const Case cases[] = {
      {(root_ / "missing").string(), "no such folder"},
      {BIN, "no folder C in it (a sample data tree holds C, D and P)"},
  };
  for (const Case& c : cases) {
    Env env = headless_env("", "1");
    env["KELVORA_DATA"] = c.folder;
    const Outcome r = run({}, env);
    EXPECT_EQ(r.exit_code, 2) << c.folder;
    EXPECT_EQ(r.err, "kelvora: KELVORA_DATA: \"" + c.folder + "\": " + c.problem + "\n");
  }
}

// The texts that end a start on the text screen reach stderr, with a line on
// the drive map where the disc is at fault.
TEST_F(FezelStartTest, AStartEndedOnTheTextScreenShowsItsTextOnStderr) {
  const fs::path settings = root_ / "C/KELVORA/WUMBEL/WUMBEL.SYS";
  const std::string sample = read_text(settings);
  struct Case {
    std::string what, settings, drives;
    int exit_code;
    std::vector<std::string> texts;
  };
  const std::string no_disc = drive_map(root_ / "C", DATA + "/P", "");
  const Case cases[] = {
      {"no disc",
       sample,
       no_disc,
       1,
       {"of er in uw AUTOEXEC.BAT bestand een regel met \"MSCDEX\" voorkomt.\n",
        "opstartparameter /HELPDESK meer informatie krijgen.\n"
        "kelvora: KELVORA_DRIVES maps no CD-ROM drive D: (an entry \"D=/path/of/the/disc,cdrom,ro\" adds one)\n"}},
      {"settings naming drive Q",
       sample.substr(0, sample.size() - 1) + "Q",
       drives(),
       1,
       {"Drive Q: wordt niet herkend als CD-ROM drive.", "kelvora: KELVORA_DRIVES maps no CD-ROM drive Q: "}},
      // A settings file that cannot be read brings up the questions; no key answers them.
      {"damaged settings", "\x01\x02", drives(), 3, {"Wat voor geluiden wil je?\n\n S- SoundBlaster\n"}},
  };
  for (const Case& c : cases) {
    std::ofstream(settings, std::ios::binary) << c.settings;
    Env env = headless_env("wait 100\n", "1");
    env["KELVORA_DRIVES"] = c.drives;
    const Outcome r = run({}, env);
    EXPECT_EQ(r.exit_code, c.exit_code) << c.what << "\n" << r.err;
    for (const std::string& text : c.texts) EXPECT_NE(r.err.find(text), std::string::npos) << c.what << "\n" << r.err;
  }
}

TEST_F(FezelStartTest, ADamagedFontIsNamedInTheReport) {
  fs::create_directory(root_ / "P");
  fs::copy(DATA + "/P/FEZEL", root_ / "P/FEZEL", fs::copy_options::recursive);
  fs::resize_file(root_ / "P/FEZEL/FEZEL.FGF", 100);
  Env env = headless_env("wait 10000\npress enter\n", "1");   // the key for the report
  env["KELVORA_DRIVES"] = drive_map(root_ / "C", root_ / "P", DATA + "/D");
  const Outcome r = run({}, env);
  EXPECT_EQ(r.exit_code, 1) << r.err;
  const std::string context = "Situatie omschrijving : Lettertype P:\\FEZEL\\FEZEL.FGF kon niet geladen worden";
  EXPECT_NE(r.err.find("Fatale fout           : font_valid(n)\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find(context + "\n"), std::string::npos) << r.err;
  EXPECT_NE(read_text(root_ / "C/KELVORA/WUMBEL/FOUT.DOC").find(context + "\r\n"), std::string::npos);
}

TEST_F(FezelStartTest, AFirstStartKilledDuringTheCopyLeavesNoShortFile) {
  const fs::path settings = root_ / "home/kelvora/C/KELVORA/WUMBEL/WUMBEL.SYS";
  const std::string sample = read_text(DATA + "/C/KELVORA/WUMBEL/WUMBEL.SYS");
  ASSERT_FALSE(sample.empty());
  EXPECT_EQ(run_on_default_drives(true).exit_code, -1);   // killed by its first write
  EXPECT_FALSE(fs::exists(settings));
  // The next start (stopped by the platform a second after its input) copies them whole.
  EXPECT_EQ(run_on_default_drives(false).exit_code, 3);
  EXPECT_EQ(read_text(settings), sample);
  for (const auto& e : fs::directory_iterator(settings.parent_path()))
    EXPECT_NE(e.path().filename().string().front(), '.') << e.path();   // no part file left
}

TEST_F(FezelStartTest, WithoutADisplayItEndsAtOnceUnlessHeadlessWasAskedFor) {
  Env env = headless_env("wait 100\n", "1");
  env["KELVORA_BACKEND"] = "sdl";
  env["SDL_VIDEODRIVER"] = "x11";
  const Outcome r = run({}, env, {{"DISPLAY", "WAYLAND_DISPLAY"}});
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_EQ(r.err,
            "kelvora: no display: run it in a desktop session, or set KELVORA_BACKEND=headless for a run without a "
            "window\n");
  env["KELVORA_BACKEND"] = "headless";
  EXPECT_EQ(run({}, env, {{"DISPLAY", "WAYLAND_DISPLAY"}}).exit_code, 3);   // played until stopped
}

}  // namespace
