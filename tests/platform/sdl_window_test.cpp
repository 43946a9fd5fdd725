// Opens the real window (under Xvfb in CI) and checks that it shows exactly
// the composed frame, scaled.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/gfx.h"
#include "platform/host.h"
#include "platform/host/backend.h"
#include "platform/host/input.h"
#include "platform/host/text_screen.h"
#include "platform/pc.h"
#include "platform/window/sdl_window.h"
#include "platform/window/window_geometry.h"
#include "support/headless.h"

namespace {

uint32_t at(const Frame& frame, int x, int y) { return frame.rgb[static_cast<size_t>(y) * frame.width + x]; }

// Every window pixel shows the frame pixel it covers; the letterbox is black.
void expect_window_shows(const Frame& window, const Frame& frame) {
  const Rect view = fit_viewport({window.width, window.height}, {frame.width, frame.height});
  ASSERT_GT(view.width, 0);
  int wrong = 0;
  for (int y = 0; y < window.height && wrong < 10; ++y) {
    for (int x = 0; x < window.width && wrong < 10; ++x) {
      const bool inside = x >= view.x && x < view.x + view.width && y >= view.y && y < view.y + view.height;
      const uint32_t expected =
          inside ? at(frame, (x - view.x) * frame.width / view.width, (y - view.y) * frame.height / view.height) : 0;
      if (at(window, x, y) != expected) {
        ADD_FAILURE() << "window pixel " << x << "," << y << " is " << std::hex << at(window, x, y) << ", expected "
                      << expected;
        ++wrong;
      }
    }
  }
}

// A colour bar per DAC entry, a frame around the screen and a diagonal.
void draw_pattern() {
  uint8_t dac[16 * 3];
  for (int i = 0; i < 16; ++i) {
    dac[3 * i] = static_cast<uint8_t>(i * 4);
    dac[3 * i + 1] = static_cast<uint8_t>(63 - i * 4);
    dac[3 * i + 2] = static_cast<uint8_t>((i * 17) & 63);
  }
  gfx_set_dacs(100, 16, dac);
  for (int i = 0; i < 16; ++i) {
    gfx_set_colour(100 + i);
    gfx_fill_rect(i * 20, i * 20 + 19, 20, 219);
  }
  gfx_set_colour(115);
  gfx_fill_rect(0, 319, 0, 0);
  gfx_fill_rect(0, 319, 239, 239);
  gfx_fill_rect(0, 0, 0, 239);
  gfx_fill_rect(319, 319, 0, 239);
  gfx_set_colour(100);
  gfx_move_to(10, 10);
  gfx_line_to(309, 229);
}

bool read_window(Frame& shot) {
  host_present();
  return sdl_window_read(shot);
}

TEST(SdlWindow, ShowsThePresentedFrameExactly) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "no display to open a window on";
  setenv("KELVORA_SCALE", "2", 1);
  const auto drives = host_start_fresh("sdl_window_test", "sdl");

  gfx_set_video_mode(22);
  gfx_mouse_visible(0);
  draw_pattern();
  Frame shot;
  if (!read_window(shot)) GTEST_SKIP() << "no window could be opened";
  EXPECT_EQ(shot.width, 640);
  EXPECT_EQ(shot.height, 480);
  expect_window_shows(shot, compose_frame(false));

  // A new picture drawn just after the cursor moved is shown at once: the
  // cursor's present does not hold the program's next frame back.
  gfx_mouse_visible(1);
  host_present();
  SDL_Delay(30);
  MouseInput& mouse = mouse_input();
  mouse.x = 40;
  mouse.y = 40;
  ++mouse.serial;
  pc_poll();
  gfx_set_colour(107);
  gfx_fill_rect(300, 315, 200, 215);
  pc_poll();
  ASSERT_TRUE(sdl_window_read(shot));
  EXPECT_EQ(at(shot, 2 * 308, 2 * 208), at(compose_frame(false), 308, 208));
  // Only the changed parts were drawn again, and the window shows it all.
  expect_window_shows(shot, compose_frame(true));
  gfx_mouse_visible(0);
  // A new colour of the DAC alone, the pixels unchanged, is shown too.
  const uint8_t white[3] = {63, 63, 63};
  gfx_set_dacs(107, 1, white);
  ASSERT_TRUE(read_window(shot));
  EXPECT_EQ(at(shot, 2 * 308, 2 * 208), 0xFFFFFFu);
  expect_window_shows(shot, compose_frame(false));

  // A resized window shows the whole frame again at its new size.
  SDL_Window* window = SDL_GetWindowFromID(1);   // the only window of this run
  ASSERT_NE(window, nullptr);
  SDL_SetWindowSize(window, 900, 480);   // still on the screen, to be read back
  SDL_Delay(50);
  pc_poll();
  ASSERT_TRUE(read_window(shot));
  EXPECT_EQ(shot.width, 900);
  expect_window_shows(shot, compose_frame(false));

  // A 640x480 screen fills the 960x720 window too, at one and a half.
  SDL_SetWindowSize(window, 960, 720);
  SDL_Delay(50);
  gfx_set_video_mode(18);
  const uint8_t grey[3] = {40, 40, 40};
  gfx_set_dacs(7, 1, grey);
  gfx_set_colour(7);
  gfx_fill_rect(0, 639, 0, 479);
  draw_pattern();
  ASSERT_TRUE(read_window(shot));
  ASSERT_EQ(shot.width, 960);
  const uint32_t ground = at(compose_frame(false), 639, 479);
  EXPECT_NE(ground, 0u);
  EXPECT_EQ(at(shot, 0, 719), ground);
  EXPECT_EQ(at(shot, 959, 0), ground);
  expect_window_shows(shot, compose_frame(false));

  // The text screen is shown in the same window, letterboxed.
  gfx_set_video_mode(3);
  TextScreen& screen = text_screen();
  const std::string text = "Kelvora 0123 {[|]} ~";
  for (size_t i = 0; i < text.size(); ++i) {
    screen.ch[3][i] = static_cast<uint8_t>(text[i]);
    screen.attr[3][i] = static_cast<uint8_t>(0x10 + (i % 15) + 1);
  }
  ++screen.serial;
  ASSERT_TRUE(read_window(shot));
  expect_window_shows(shot, compose_frame(false));
}

}  // namespace
