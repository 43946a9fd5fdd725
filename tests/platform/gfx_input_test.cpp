// Mouse and joysticks of the graphics kit.
#include <gtest/gtest.h>

#include "platform/gfx.h"
#include "platform/graphics/gfx_inner.h"
#include "platform/graphics/video.h"
#include "platform/host/input.h"

namespace {

// Drives the kit's mouse and joystick calls and compares the results with the shared input state
// behind them. The kit's state outlives a test, so the fixture resets it and sets mode 22, whose
// 320 x 240 page gives the default mouse limits. Joystick tests write the device state straight
// into joystick_input and read it back through the kit.
class GfxInput : public ::testing::Test {
 protected:
  void SetUp() override {
    gfx_reset();
    gfx_set_video_mode(22);
  }
};

TEST_F(GfxInput, InitResetsLimitsAndHidesTheCursor) {
  gfx_mouse_visible(1);
  gfx_mouse_limits(50, 60, 70, 80);
  int buttons = gfx_mouse_init();
  EXPECT_TRUE(buttons == 2 || buttons == 3);
  const MouseInput& m = mouse_input();
  EXPECT_FALSE(m.visible);
  EXPECT_EQ(m.xmin, 0);
  EXPECT_EQ(m.xmax, 319);
  EXPECT_EQ(m.ymin, 0);
  EXPECT_EQ(m.ymax, 239);
}

TEST_F(GfxInput, LimitsClampThePosition) {
  gfx_mouse_limits(100, 200, 50, 150);
  struct { int x, y, want_x, want_y; } cases[] = {
      {150, 100, 150, 100}, {0, 0, 100, 50}, {999, 999, 200, 150}, {100, 150, 100, 150}, {-5, 120, 100, 120},
  };
  for (const auto& c : cases) {
    gfx_mouse_move(c.x, c.y);
    int x = -1, y = -1, buttons = -1;
    gfx_mouse_state(&x, &y, &buttons);
    EXPECT_EQ(x, c.want_x) << c.x << "," << c.y;
    EXPECT_EQ(y, c.want_y) << c.x << "," << c.y;
    EXPECT_EQ(buttons, 0);
  }
  // New limits pull the position in; reversed limits are swapped.
  gfx_mouse_move(200, 150);
  // Sorted, the limits are 10-20 and 30-40, so the position 200, 150 ends at 20, 40.
  gfx_mouse_limits(20, 10, 40, 30);
  const MouseInput& m = mouse_input();
  EXPECT_EQ(m.xmin, 10);
  EXPECT_EQ(m.xmax, 20);
  EXPECT_EQ(m.x, 20);
  EXPECT_EQ(m.y, 40);
}

TEST_F(GfxInput, CursorChangesAreCountedAndNeverDrawn) {
  uint64_t serial = mouse_input().serial;
  gfx_mouse_visible(1);
  EXPECT_TRUE(mouse_input().visible);
  EXPECT_GT(mouse_input().serial, serial);
  serial = mouse_input().serial;
  gfx_mouse_move(30, 30);
  EXPECT_GT(mouse_input().serial, serial);
  // The cursor lives in the mouse state only; a visible and moved one must leave page 0 all zero.
  for (uint8_t p : video_state().pages[0]) ASSERT_EQ(p, 0);
}

TEST_F(GfxInput, JoystickDirectionsAreKeypadScanCodes) {
  EXPECT_EQ(gfx_joystick_init(1), -1);
  // The first init has to fail, so the joystick must be absent after the reset; only this flag
  // makes it count.
  joystick_input(1).present = true;
  EXPECT_EQ(gfx_joystick_init(1), 0);
  EXPECT_EQ(gfx_joystick_init(2), -1);
  EXPECT_EQ(gfx_joystick_init(3), -1);
  struct { int dx, dy, code; } cases[] = {
      {-1, -1, 0x47}, {0, -1, 0x48}, {1, -1, 0x49}, {-1, 0, 0x4B}, {0, 0, 0},
      {1, 0, 0x4D},   {-1, 1, 0x4F}, {0, 1, 0x50},  {1, 1, 0x51},
  };
  for (const auto& c : cases) {
    joystick_input(1).dx = c.dx;
    joystick_input(1).dy = c.dy;
    int button = -1, direction = -1;
    gfx_joystick_keys(1, &button, &direction);
    EXPECT_EQ(direction, c.code) << c.dx << "," << c.dy;
    EXPECT_EQ(button, 0);
  }
  // Whichever button is down, the key is 13; the separate bits come from gfx_joystick_buttons.
  for (int bits : {1, 2, 3}) {
    joystick_input(1).buttons = bits;
    int button = -1, direction = -1;
    gfx_joystick_keys(1, &button, &direction);
    EXPECT_EQ(button, 13);
    EXPECT_EQ(gfx_joystick_buttons(1), bits);
  }
  EXPECT_EQ(gfx_joystick_buttons(2), 0);
}

}  // namespace
