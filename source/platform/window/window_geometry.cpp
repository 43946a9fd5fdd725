#include "platform/window/window_geometry.h"

#include <algorithm>
#include <cstdint>

namespace {

int frame_axis(int window_pos, int view_origin, int view_length, int frame_length) {
  if (view_length <= 0 || frame_length <= 0) return 0;
  const int64_t offset = static_cast<int64_t>(window_pos) - view_origin;
  if (offset < 0) return 0;
  return static_cast<int>(std::min<int64_t>(offset * frame_length / view_length, frame_length - 1));
}

int64_t ceil_div(int64_t a, int64_t b) { return (a + b - 1) / b; }

// The middle of the window columns that show the pixel (the first column
// whose nearest pixel it is, to the last).
int window_axis(int pixel, int view_origin, int view_length, int frame_length) {
  if (frame_length <= 0) return view_origin;
  const int64_t first = ceil_div(static_cast<int64_t>(pixel) * view_length, frame_length);
  const int64_t last = std::max(first, ceil_div((static_cast<int64_t>(pixel) + 1) * view_length, frame_length) - 1);
  return view_origin + static_cast<int>((first + last) / 2);
}

}  // namespace

Size display_base_size(Size frame) {
  if (frame.width == 320 && frame.height == 200) return {320, 240};
  if (frame.width == 320 && frame.height == 480) return {640, 480};
  return frame;
}

Rect fit_viewport(Size window, Size frame) {
  const Size base = display_base_size(frame);
  if (base.width <= 0 || base.height <= 0 || window.width <= 0 || window.height <= 0) return {};
  const int64_t across = static_cast<int64_t>(window.width) * base.height;
  const int64_t down = static_cast<int64_t>(window.height) * base.width;
  Size shown = window;
  if (across > down) shown.width = static_cast<int>(down / base.height);   // bars left and right
  else shown.height = static_cast<int>(across / base.width);               // bars above and below
  shown = {std::max(1, shown.width), std::max(1, shown.height)};
  return {(window.width - shown.width) / 2, (window.height - shown.height) / 2, shown.width, shown.height};
}

Point window_to_frame(Point window, const Rect& viewport, Size frame, const MouseInput& limits) {
  const int x = frame_axis(window.x, viewport.x, viewport.width, frame.width);
  const int y = frame_axis(window.y, viewport.y, viewport.height, frame.height);
  return {std::clamp(x, limits.xmin, std::max(limits.xmin, limits.xmax)),
          std::clamp(y, limits.ymin, std::max(limits.ymin, limits.ymax))};
}

Point frame_to_window(Point pixel, const Rect& viewport, Size frame) {
  return {window_axis(pixel.x, viewport.x, viewport.width, frame.width),
          window_axis(pixel.y, viewport.y, viewport.height, frame.height)};
}

int window_scale_for(int asked, Size desktop) {
  if (asked > 0) return std::min(asked, MAX_WINDOW_SCALE);
  const int fits = std::min(desktop.width * 4 / (5 * WINDOW_UNIT.width), desktop.height * 4 / (5 * WINDOW_UNIT.height));
  return std::clamp(fits, 1, MAX_WINDOW_SCALE);
}
