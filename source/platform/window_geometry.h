// Where a frame appears in the window and how window positions map back to
// pixels of the frame. Pure functions, shared by the window backend and its
// tests.
//
// Every mode is shown as a 4:3 screen, integer-scaled and letterboxed:
//   320x240 (mode 22)           square pixels,       shown at 320x240 * k
//   320x200 (modes 19 and 20)   stretched to 4:3,    shown at 320x240 * k
//   320x480 (mode 23)           double width,        shown at 640x480 * k
//   640x480 (mode 18)           square pixels,       shown at 640x480 * k
//   640x400 (the text screen)   square pixels,       shown at 640x400 * k
// with k the largest integer that fits the window (a smaller window gets the
// largest fractional fit instead). The window itself is 320x240 times the
// window scale, so a mode-22 pixel is one scale unit square.
#pragma once
#include "platform/input.h"

struct Size {
  int width = 0, height = 0;
};
struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};
struct Point {
  int x = 0, y = 0;
};

constexpr Size WINDOW_UNIT{320, 240};
constexpr int MAX_WINDOW_SCALE = 16;

// The size a frame of these pixels is shown at for k = 1.
Size display_base_size(Size frame);
// The part of the window the frame is drawn into, centred.
Rect fit_viewport(Size window, Size frame);

// The frame pixel under a window position, clamped to the frame and then to
// the mouse limits.
Point window_to_frame(Point window, const Rect& viewport, Size frame, const MouseInput& limits);
// The window position at the centre of a frame pixel.
Point frame_to_window(Point pixel, const Rect& viewport, Size frame);

// The window scale: the one asked for (1 to 16), or for 0 the largest that
// fits 80% of the desktop.
int window_scale_for(int asked, Size desktop);
