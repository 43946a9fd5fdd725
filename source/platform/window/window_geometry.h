// Where a frame appears in the window and how window positions map back to
// pixels of the frame. Pure functions, shared by the window backend and its
// tests.
//
// Every mode fills the window as a 4:3 screen (the text screen as 16:10),
// its aspect kept and the rest of the window black:
//   320x240 (mode 22)           square pixels
//   320x200 (modes 19 and 20)   stretched to 4:3
//   320x480 (mode 23)           double width
//   640x480 (mode 18)           square pixels
//   640x400 (the text screen)   square pixels
// Each window pixel shows its nearest frame pixel, so a window that is a
// whole multiple of the mode shows every pixel the same size. The window
// itself is 320x240 times the window scale, so every mode fills it.
#pragma once
#include "platform/host/input.h"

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

// The shape a frame of these pixels is shown in (its size at scale 1).
Size display_base_size(Size frame);
// The part of the window the frame is drawn into: the largest of the
// frame's shape that fits, centred.
Rect fit_viewport(Size window, Size frame);

// The frame pixel under a window position, clamped to the frame and then to
// the mouse limits.
Point window_to_frame(Point window, const Rect& viewport, Size frame, const MouseInput& limits);
// The window position at the centre of a frame pixel.
Point frame_to_window(Point pixel, const Rect& viewport, Size frame);

// The window scale: the one asked for (1 to 16), or for 0 the largest that
// fits 80% of the desktop.
int window_scale_for(int asked, Size desktop);
