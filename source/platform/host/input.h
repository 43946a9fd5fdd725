// Inner input state that the backends fill and the kit reads.
// Not for use above the platform layer.
#pragma once
#include <cstdint>

struct MouseInput {
  int x = 0, y = 0;                 // position in pixels of the current mode
  int buttons = 0;                  // bit 0 left, bit 1 right, bit 2 middle
  bool visible = false;             // the kit's cursor is shown
  int xmin = 0, xmax = 319, ymin = 0, ymax = 199;
  uint64_t serial = 0;              // bumped when the cursor must be redrawn
};
MouseInput& mouse_input();

struct JoystickInput {
  bool present = false;
  int dx = 0, dy = 0;               // -1, 0 or 1 on each axis
  int buttons = 0;                  // bit 0 first button, bit 1 second
};
JoystickInput& joystick_input(int port);   // port 1 or 2

// Raw keyboard-controller bytes (set-1 make and break codes, E0h prefixes as
// bytes of their own), queued for the keyboard interrupt.
void pc_feed_scancode(uint8_t byte);
// The window was closed.
void host_request_close();
