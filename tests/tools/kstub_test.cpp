// KSTUB, the return program: started with arguments, it writes them one a
// line to the file KSTUB_OUT names.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Runs the real KSTUB program in a child process, waits for it and gives back the text it wrote to
// the out file. The child gets its settings through the environment, with drive C on the directory
// of that file, and leaves with 127 if the program cannot be started, which the parent reports as
// a failure.
std::string run_kstub(const std::vector<std::string>& args, const std::string& out) {
  const std::string exe = std::string(KELVORA_BINARY_DIR) + "/bin/KSTUB";
  pid_t pid = fork();
  if (pid == 0) {
    setenv("KSTUB_OUT", out.c_str(), 1);
    setenv("KELVORA_BACKEND", "headless", 1);
    std::string drives = "C=" + std::filesystem::path(out).parent_path().string();
    setenv("KELVORA_DRIVES", drives.c_str(), 1);
    std::vector<char*> argv;
    // execv wants pointers that are not const and a null at the end; the strings in args outlive
    // the call.
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(Kstub, WritesItsArgumentsOneALine) {
  if (!std::filesystem::exists(std::string(KELVORA_BINARY_DIR) + "/bin/KSTUB")) GTEST_SKIP() << "KSTUB not built";
  const auto dir = std::filesystem::temp_directory_path() / ("kstub_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const std::string out = (dir / "args.txt").string();
  EXPECT_EQ(run_kstub({"C:\\KSTUB.EXE", "/M:FEZEL", "twee"}, out), "C:\\KSTUB.EXE\n/M:FEZEL\ntwee\n");
  // The second run uses the same file, so a single line shows that old text is replaced.
  EXPECT_EQ(run_kstub({"C:\\KSTUB.EXE"}, out), "C:\\KSTUB.EXE\n");
  std::filesystem::remove_all(dir);
}

}  // namespace
