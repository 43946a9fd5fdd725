// A program whose display goes away while it runs ends at once with the
// window's exit code, instead of waiting for the dead server for ever. Runs
// its own X server (Xvfb) and the program in a child process.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/pc.h"
#include "support/headless.h"

namespace {

// Reads what the other end writes within the time; empty when nothing came.
std::string read_within(int fd, int millis) {
  pollfd ready{fd, POLLIN, 0};
  if (poll(&ready, 1, millis) <= 0) return {};
  char text[32] = {};
  const ssize_t n = read(fd, text, sizeof text - 1);
  return n > 0 ? std::string(text, static_cast<size_t>(n)) : std::string();
}

pid_t start_server(std::string& display) {
  int number[2];
  if (pipe(number) != 0) return -1;
  const pid_t server = fork();
  if (server == 0) {
    close(number[0]);
    const std::string fd = std::to_string(number[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24", "-nolisten", "tcp",
           static_cast<char*>(nullptr));
    _exit(127);
  }
  close(number[1]);
  display = read_within(number[0], 10000);
  close(number[0]);
  while (!display.empty() && display.back() == '\n') display.pop_back();
  return server;
}

// The child: a window on the display, then a program waiting on its clock.
[[noreturn]] void run_program(const std::string& display, int ready) {
  setenv("DISPLAY", (":" + display).c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  static const auto drives = host_start_fresh("sdl_window_lost_test", "sdl");   // removed at exit
  gfx_set_video_mode(22);
  host_present();
  if (write(ready, "r", 1) != 1) _exit(126);
  for (;;) pc_wait_until(host_micros() + 20000);
}

TEST(SdlWindowLost, ProgramEndsWhenItsDisplayGoesAway) {
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) GTEST_SKIP() << "no Xvfb to run a display on";
  std::string display;
  const pid_t server = start_server(display);
  ASSERT_GT(server, 0);
  ASSERT_FALSE(display.empty()) << "the X server did not start";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t program = fork();
  if (program == 0) {
    close(ready[0]);
    run_program(display, ready[1]);
  }
  close(ready[1]);
  const bool shown = read_within(ready[0], 20000) == "r";
  close(ready[0]);
  kill(server, SIGKILL);
  waitpid(server, nullptr, 0);

  int status = 0;
  pid_t ended = 0;
  for (int i = 0; i < 200 && ended == 0; ++i) {
    ended = waitpid(program, &status, WNOHANG);
    if (ended == 0) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (ended == 0) {
    kill(program, SIGKILL);
    waitpid(program, nullptr, 0);
  }
  ASSERT_TRUE(shown) << "the window did not open";
  ASSERT_NE(ended, 0) << "still running 10 s after its display went away";
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(WEXITSTATUS(status), HOST_EXIT_NO_WINDOW);
}

}  // namespace
