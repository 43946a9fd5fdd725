// Runs a real program of bin/ headless for the end-to-end tests: a fresh
// copy of the sample data's C: drive for each test, the drive map, the
// script and timeout of the run, its exit code and stderr, and the reading
// of the screen captures it wrote.
//
//   class MyRunTest : public program_test::ProgramRunTest {
//    protected:
//     MyRunTest() : ProgramRunTest("FEZEL") {}
//   };
#pragma once
#include <gtest/gtest.h>

#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/sample_data.h"
#include "support/temp_drives.h"

extern char** environ;

namespace program_test {

namespace fs = std::filesystem;

inline const std::string BIN = std::string(KELVORA_BINARY_DIR) + "/bin";
inline const std::string DATA = std::string(KELVORA_BINARY_DIR) + "/data";
constexpr int REAL_SECONDS_LIMIT = 60;   // a run that takes longer is killed

struct Outcome {
  int exit_code = -1;   // -1: killed or did not end normally
  int signal = 0;       // the signal that ended it, if one did
  std::string err;      // what the program wrote to stderr
};

using Env = std::map<std::string, std::string>;

// How a run's process differs from the test's: the variables taken out of
// its environment, and with no_writes it may write no byte to a file (its
// first write kills it).
struct RunLimits {
  std::vector<std::string> unset;
  bool no_writes = false;
};

class ProgramRunTest : public ::testing::Test {
 protected:
  explicit ProgramRunTest(std::string program) : program_(std::move(program)) {}

  void SetUp() override {
    if (!fs::exists(BIN + "/" + program_)) GTEST_SKIP() << program_ << " not built";
    drives_ = std::make_unique<TempDrives>();
    drives_->map('C');
    root_ = drives_->root();
    fs::copy(DATA + "/C", root_ / "C", fs::copy_options::recursive);
  }

  const std::string& program() const { return program_; }
  // C: the fresh copy; P: (the programs) and D: (the disc) the sample data's, read-only.
  std::string drives() const { return drive_map(root_ / "C", DATA + "/P", DATA + "/D"); }
  // A drive map of these folders for C:, P: and the CD-ROM drive D: (left
  // out when its folder is empty).
  static std::string drive_map(const fs::path& c, const fs::path& p, const fs::path& d) {
    return "C=" + c.string() + ";P=" + p.string() + ",ro" + (d.empty() ? "" : ";D=" + d.string() + ",cdrom,ro");
  }
  // Where the stand-in program KSTUB writes the arguments it was started with.
  fs::path kstub_out() const { return root_ / "kstub.out"; }
  // The host file of a capture by name, for the script's "capture" command.
  std::string capture_path(const std::string& name) const { return (root_ / (name + ".png")).string(); }

  // The environment of a headless run with the script as its input and the
  // virtual seconds after its end before the run is stopped.
  Env headless_env(const std::string& script, const std::string& timeout) const {
    const fs::path script_file = root_ / "script.txt";
    std::ofstream(script_file) << script;
    return {{"KELVORA_BACKEND", "headless"}, {"KELVORA_DRIVES", drives()},
            {"KELVORA_SCRIPT", script_file.string()}, {"KELVORA_TIMEOUT", timeout},
            {"KELVORA_BIN", BIN}, {"KSTUB_OUT", kstub_out().string()}};
  }

  // Runs the program with the arguments; stderr is kept, stdout dropped.
  Outcome run(const std::vector<std::string>& args, const Env& env, const RunLimits& limits = {}) const {
    return finish(start(args, env, limits));
  }

  // Runs the program, sends it the signal after the delay in real time and
  // waits for its end; took is the real time from the signal to the end.
  Outcome run_and_signal(const std::vector<std::string>& args, const Env& env, std::chrono::milliseconds delay,
                         int signal, std::chrono::milliseconds& took) const {
    const pid_t pid = start(args, env, {});
    std::this_thread::sleep_for(delay);
    const auto sent = std::chrono::steady_clock::now();
    kill(pid, signal);
    Outcome result = finish(pid);
    took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - sent);
    return result;
  }

  // Starts the program in a child process; stderr goes to a file, stdout is dropped.
  pid_t start(const std::vector<std::string>& args, const Env& env, const RunLimits& limits) const {
    const fs::path err_file = root_ / "stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
      const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int null = open("/dev/null", O_RDWR);
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      dup2(err, STDERR_FILENO);
      for (const std::string& name : limits.unset) unsetenv(name.c_str());
      if (limits.no_writes) {
        const rlimit none{0, 0};
        setrlimit(RLIMIT_CORE, &none);
        setrlimit(RLIMIT_FSIZE, &none);
      }
      exec_program(args, env);
    }
    return pid;
  }

  Outcome finish(pid_t pid) const {
    Outcome result;
    const int status = wait_for(pid);
    if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    result.err = read_text(root_ / "stderr.txt");
    return result;
  }

  // In a child process: replaces it with the program. The series settings,
  // the sample data tree (the program's own, beside bin/, unless env names
  // one) and every variable of the program's own (NAME_...) are cleared
  // first, so the test's environment cannot change the run.
  [[noreturn]] void exec_program(const std::vector<std::string>& args, const Env& env) const {
    std::vector<std::string> cleared{"WENDRIX", "KELVORA", "KELVORA_CDROM", "KELVORA_DATA"};
    const std::string own = program_ + "_";
    for (char** entry = environ; *entry; ++entry) {
      const std::string text = *entry;
      if (text.compare(0, own.size(), own) == 0) cleared.push_back(text.substr(0, text.find('=')));
    }
    for (const std::string& name : cleared) unsetenv(name.c_str());
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    const std::string exe = BIN + "/" + program_;
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }

  // The wait status; a run past the real-time limit is killed.
  int wait_for(pid_t pid) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(REAL_SECONDS_LIMIT);
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ADD_FAILURE() << program_ << " did not end within " << REAL_SECONDS_LIMIT << " s";
        return status;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return status;
  }

  fs::path root_;   // the temporary tree: C/ is drive C:

 private:
  std::string program_;
  std::unique_ptr<TempDrives> drives_;
};

// A capture read back: 8-bit RGB, row by row; empty when the file is
// missing or not a PNG.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  bool empty() const { return rgb.empty(); }
  uint32_t at(int x, int y) const {
    const size_t i = 3 * (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x));
    return static_cast<uint32_t>(rgb[i]) << 16 | static_cast<uint32_t>(rgb[i + 1]) << 8 | rgb[i + 2];
  }
};

// libpng reports errors by a long jump: nothing with a destructor lives in
// this function between the setjmp and the reads.
inline bool decode_png(FILE* file, Image& image) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    image.rgb.clear();
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_strip_alpha(png);
  png_set_gray_to_rgb(png);
  png_read_update_info(png, info);
  image.width = static_cast<int>(png_get_image_width(png, info));
  image.height = static_cast<int>(png_get_image_height(png, info));
  image.rgb.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3);
  for (int y = 0; y < image.height; ++y)
    png_read_row(png, &image.rgb[static_cast<size_t>(y) * static_cast<size_t>(image.width) * 3], nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

inline Image read_png(const fs::path& path) {
  Image image;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return image;
  if (!decode_png(file, image)) image = Image{};
  std::fclose(file);
  return image;
}

}  // namespace program_test
