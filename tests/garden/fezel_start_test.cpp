// FEZEL's start on the platform: a drive map that cannot be used stops it
// at once with one line, and a first start killed while it copies the
// sample files into C: leaves no short file for the next start to keep.
#include <sys/resource.h>

#include "support/program_runner.h"

namespace {

using namespace program_test;

class FezelStartTest : public ProgramRunTest {
 protected:
  FezelStartTest() : ProgramRunTest("FEZEL") {}

  // A run on the default drives: C: is the user's folder under home/, P:
  // and D: come from the sample data. With no_writes the process may write
  // no byte to a file: its first write kills it.
  int run_on_default_drives(const std::vector<std::string>& args, bool no_writes) {
    Env env = headless_env("wait 100\n", "1");
    env.erase("KELVORA_DRIVES");
    env["KELVORA_DATA"] = DATA;
    env["XDG_DATA_HOME"] = (root_ / "home").string();
    const pid_t pid = fork();
    if (pid == 0) {
      const int null = open("/dev/null", O_RDWR);
      for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(null, fd);
      unsetenv("KELVORA_DRIVES");
      if (no_writes) {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        setrlimit(RLIMIT_FSIZE, &none);
      }
      exec_program(args, env);
    }
    return wait_for(pid);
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
  EXPECT_EQ(run_on_default_drives({}, true), -1);   // killed by its first write
  EXPECT_FALSE(fs::exists(settings));
  // The next start (stopped by the platform a second after its input) copies them whole.
  EXPECT_EQ(run_on_default_drives({}, false), 3);
  EXPECT_EQ(read_text(settings), sample);
  for (const auto& e : fs::directory_iterator(settings.parent_path()))
    EXPECT_NE(e.path().filename().string().front(), '.') << e.path();   // no part file left
}

}  // namespace
