// A program that wants a window where none can be opened ends at once with
// one line on stderr, rather than play on unseen, unless the headless
// backend was asked for.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gfx.h"
#include "platform/host.h"
#include "support/temp_drives.h"

namespace {

// In the death test's child: the window backend, and no display to open it on.
void enter_a_graphics_mode_without_a_display(const std::string& drive_map) {
  setenv("KELVORA_DRIVES", drive_map.c_str(), 1);
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("KELVORA_BACKEND", "sdl", 1);
  char name[] = "no_display_test";
  char* argv[] = {name, nullptr};
  host_startup(1, argv);
  gfx_set_video_mode(22);
  host_present();
}

TEST(NoDisplayDeathTest, AProgramThatNeedsTheWindowEndsWithOneLine) {
  TempDrives drives;
  drives.map('C');
  EXPECT_EXIT(enter_a_graphics_mode_without_a_display(drives.drive_map()), ::testing::ExitedWithCode(HOST_EXIT_NO_WINDOW),
              "^kelvora: no display: run it in a desktop session, or set KELVORA_BACKEND=headless for a run "
              "without a window\n$");
}

}  // namespace
