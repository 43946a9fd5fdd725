// A program in a real window, started without a terminal (from a desktop
// menu, in the background, under timeout), ends within a second of SIGTERM,
// SIGHUP or SIGINT, by that signal. Needs a display (run under Xvfb).
#include "support/program_runner.h"

namespace {

using namespace program_test;

class SignalInAWindow : public ProgramRunTest, public ::testing::WithParamInterface<const char*> {
 protected:
  SignalInAWindow() : ProgramRunTest(GetParam()) {}
};

TEST_P(SignalInAWindow, EndsWithinASecondByTheSignal) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  const Env env{{"KELVORA_BACKEND", "sdl"}, {"SDL_AUDIODRIVER", "dummy"}, {"KELVORA_DRIVES", drives()}};
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    std::chrono::milliseconds took{};
    const Outcome r = run_and_signal({}, env, std::chrono::milliseconds(800), signal, took);
    EXPECT_EQ(r.signal, signal) << r.err;
    EXPECT_LT(took.count(), 1000) << signal;
  }
}

INSTANTIATE_TEST_SUITE_P(Programs, SignalInAWindow, ::testing::Values("WOBRAN", "MALVO"));

}   // namespace
