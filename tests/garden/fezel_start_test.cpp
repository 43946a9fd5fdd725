// FEZEL's start on the platform: a drive map that cannot be used stops it
// at once with one line, a first start killed while it copies the sample
// files into C: leaves no short file for the next start to keep, and
// without a display it ends at once unless the headless backend is asked for.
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
