// The graphics kit's mouse and joysticks, on the input state that the
// backends fill. Every read polls the host first.
#include <algorithm>

#include "platform/gfx.h"
#include "platform/graphics/gfx_inner.h"
#include "platform/host/input.h"
#include "platform/pc.h"

namespace {

// Keypad scan codes of the eight directions, by (dy + 1, dx + 1); 0 centred.
constexpr int kDirectionCodes[3][3] = {
    {0x47, 0x48, 0x49},
    {0x4B, 0x00, 0x4D},
    {0x4F, 0x50, 0x51},
};

constexpr int kMouseButtons = 3;   // left, right and middle

void clamp_mouse(MouseInput& m) {
  m.x = std::clamp(m.x, m.xmin, m.xmax);
  m.y = std::clamp(m.y, m.ymin, m.ymax);
}

}  // namespace

MouseInput& mouse_input() {
  static MouseInput mouse;
  return mouse;
}

// Ports other than 1 and 2 answer a stick that is never present.
JoystickInput& joystick_input(int port) {
  static JoystickInput sticks[3];
  if (port != 1 && port != 2) {
    sticks[0] = JoystickInput{};
    return sticks[0];
  }
  return sticks[port];
}

void gfx_mouse_to_screen() {
  MouseInput& m = mouse_input();
  m.xmin = 0;
  m.xmax = gfx_max_x();
  m.ymin = 0;
  m.ymax = gfx_max_y();
  clamp_mouse(m);
  ++m.serial;
}

// The mouse is always there. A reset hides the cursor and lets it move over
// the whole screen; the answer is the number of buttons.
int gfx_mouse_init() {
  pc_poll();
  mouse_input().visible = false;
  gfx_mouse_to_screen();
  return kMouseButtons;
}

// The cursor is not drawn into any page: the backend lays it over page 0
// when it presents the screen.
void gfx_mouse_visible(int on) {
  MouseInput& m = mouse_input();
  if (m.visible == (on != 0)) return;
  m.visible = on != 0;
  ++m.serial;
}

// Limits given the wrong way round are swapped, as a mouse driver does.
void gfx_mouse_limits(int xmin, int xmax, int ymin, int ymax) {
  MouseInput& m = mouse_input();
  m.xmin = std::min(xmin, xmax);
  m.xmax = std::max(xmin, xmax);
  m.ymin = std::min(ymin, ymax);
  m.ymax = std::max(ymin, ymax);
  clamp_mouse(m);
  ++m.serial;
}

void gfx_mouse_move(int x, int y) {
  MouseInput& m = mouse_input();
  m.x = x;
  m.y = y;
  clamp_mouse(m);
  ++m.serial;
}

// The answer always lies within the limits, whatever a backend wrote.
void gfx_mouse_state(int* x, int* y, int* buttons) {
  pc_poll();
  const MouseInput& m = mouse_input();
  if (x) *x = std::clamp(m.x, m.xmin, m.xmax);
  if (y) *y = std::clamp(m.y, m.ymin, m.ymax);
  if (buttons) *buttons = m.buttons;
}

// This kit installs no mouse event handler of its own, so there is nothing
// to take away.
void gfx_mouse_cancel_handler() {}

int gfx_joystick_init(int port) {
  pc_poll();
  return joystick_input(port).present ? 0 : -1;
}

void gfx_joystick_keys(int port, int* button, int* direction) {
  pc_poll();
  const JoystickInput& j = joystick_input(port);
  int dx = std::clamp(j.dx, -1, 1), dy = std::clamp(j.dy, -1, 1);
  if (button) *button = j.present && j.buttons ? 13 : 0;
  if (direction) *direction = j.present ? kDirectionCodes[dy + 1][dx + 1] : 0;
}

int gfx_joystick_buttons(int port) {
  pc_poll();
  const JoystickInput& j = joystick_input(port);
  return j.present ? j.buttons : 0;
}
