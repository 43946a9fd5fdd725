// Program start: stubs, the command tail and argument vector, and a real
// start (of a script, which sees the arguments after the first).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include "platform/dos.h"
#include "support/temp_drives.h"

namespace {

using Words = std::vector<std::string>;

TEST(DosExecPieces, ProgramStubs) {
  TempDrives drives;
  struct Case { const char* text; bool ok; const char* name; };
  const Case cases[] = {
      {"KELVORA-PROGRAM fezel\n", true, "fezel"},
      {"KELVORA-PROGRAM malvo\r\nrest", true, "malvo"},
      {"KELVORA-PROGRAM snorke  ", true, "snorke"},
      {"KELVORA-PROGRAM ../evil\n", false, ""},
      {"KELVORA-PROGRAM /bin/sh\n", false, ""},
      {"KELVORA-PROGRAM \n", false, ""},
      {"kelvora-program fezel\n", false, ""},
      {"MZ\x90\x00binary", false, ""},
      {"", false, ""},
  };
  // The same file is rewritten for each case. A name counts only up to the line end and without
  // trailing blanks, and one with a path in it is refused; the name is compared only where the
  // stub is accepted.
  for (const Case& c : cases) {
    drives.write("STUB.EXE", c.text);
    std::string name;
    EXPECT_EQ(dos_read_program_stub(drives.host("STUB.EXE"), name), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(name, c.name);
    }
  }
  std::string name;
  EXPECT_FALSE(dos_read_program_stub(drives.host("MISSING.EXE"), name));
}

// The tail puts one space before each argument after the first, and the argument vector is split
// from that tail again. Boundaries are therefore lost: "", "a b" and a tab with c become the tail
// "  a b \tc" and come back as a, b and c. The first entry is the program path given, not the
// caller's first argument.
TEST(DosExecPieces, TailAndArgumentVector) {
  struct Case { Words args; std::string tail; Words argv; };
  const Case cases[] = {
      {{"P:\\MALVO\\MALVO.EXE"}, "", {"P:\\X.EXE"}},
      {{"x", "/noc"}, " /noc", {"P:\\X.EXE", "/noc"}},
      {{"x", "C:\\KELVORA\\SUP*.DOC", "/helpdesk"}, " C:\\KELVORA\\SUP*.DOC /helpdesk",
       {"P:\\X.EXE", "C:\\KELVORA\\SUP*.DOC", "/helpdesk"}},
      {{"x", "", "a b", "\tc"}, "  a b \tc", {"P:\\X.EXE", "a", "b", "c"}},
      {{}, "", {"P:\\X.EXE"}},
  };
  for (const Case& c : cases) {
    std::string tail = dos_command_tail(c.args);
    EXPECT_EQ(tail, c.tail);
    EXPECT_EQ(dos_exec_argv("P:\\X.EXE", tail), c.argv) << tail;
  }
}

// Sets up a drive P with a valid stub, a file that is no stub, and a stub whose program does not
// exist. The program started is a shell script in the folder named by KELVORA_BIN; it writes its
// arguments and KELVORA_PROGRAM_PATH, each ended by a bar, to the file ran beside itself.
class DosExec : public ::testing::Test {
 protected:
  void SetUp() override {
    drives.map('P', true);
    drives.write("P/FEZEL/FEZEL.EXE", "KELVORA-PROGRAM fezel\n");
    drives.write("P/FEZEL/DATA.FGI", "not a stub");
    drives.write("P/GONE/GONE.EXE", "KELVORA-PROGRAM gone\n");
    drives.write("bin/fezel",
                 "#!/bin/sh\nprintf '%s|' \"$@\" \"$KELVORA_PROGRAM_PATH\" > \"$(dirname \"$0\")/ran\"\n");
    // The script is written as a plain file and needs the execute bit before it can be started.
    chmod(drives.host("bin/fezel").c_str(), 0755);
    setenv("KELVORA_BIN", drives.host("bin").c_str(), 1);
    unsetenv("KELVORA_PROGRAM_PATH");
  }
  void TearDown() override { unsetenv("KELVORA_BIN"); }
  TempDrives drives;
};

TEST_F(DosExec, Failures) {
  EXPECT_EQ(dos_exec("P:\\FEZEL\\MISSING.EXE", {"x"}), DOS_ENOENT);
  EXPECT_EQ(dos_exec("Q:\\FEZEL.EXE", {"x"}), DOS_ENOENT);
  EXPECT_EQ(dos_exec("P:\\FEZEL", {"x"}), DOS_ENOENT);
  EXPECT_EQ(dos_exec(nullptr, {"x"}), DOS_ENOENT);
  EXPECT_EQ(dos_exec("P:\\FEZEL\\DATA.FGI", {"x"}), DOS_ENOEXEC);
  EXPECT_EQ(dos_exec("P:\\GONE\\GONE.EXE", {"x"}), DOS_ENOENT);
  // With its leading space this tail has 127 characters, one too many. The start in
  // ReplacesTheProcess uses exactly 126: 5 for " /noc" and 121 for the z's with their space.
  EXPECT_EQ(dos_exec("P:\\FEZEL\\FEZEL.EXE", {"x", std::string(126, 'a')}), DOS_E2BIG);
  // A carriage return ends a DOS command tail, so it cannot be part of an argument.
  EXPECT_EQ(dos_exec("P:\\FEZEL\\FEZEL.EXE", {"x", "a\rb"}), DOS_EINVAL);
  EXPECT_EQ(dos_find_program("fezel"), drives.host("bin/fezel"));
  EXPECT_EQ(dos_find_program("../bin/fezel"), "");
  // None of the failed starts may leave the program path behind in the environment of the caller,
  // which goes on running.
  EXPECT_EQ(getenv("KELVORA_PROGRAM_PATH"), nullptr);
}

TEST_F(DosExec, ReplacesTheProcess) {
  // A successful dos_exec does not return, so it runs in a child process and the test itself
  // survives to look at the result.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int err = dos_exec("p:\\fezel\\fezel.exe", {"FEZEL", "/noc", std::string(120, 'z')});
    // Reached only if the start failed. The exit status then carries the error as 100 + err, and
    // _exit keeps the child from running the parent's exit handlers.
    _exit(100 + err);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // The caller's first argument, FEZEL, is not passed on, and the path given in lower case arrives
  // in capitals.
  EXPECT_EQ(drives.read("bin/ran"),
            "/noc|" + std::string(120, 'z') + "|P:\\FEZEL\\FEZEL.EXE|");
}

}  // namespace
