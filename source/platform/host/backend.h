// The seam between the host core and a window backend.
// Not for use above the platform layer.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/window/window_geometry.h"

// What the screen shows now as 0xRRGGBB pixels: page 0 through the DAC in a
// graphics mode, the text screen in text mode; the mouse cursor on request.
struct Frame {
  int width = 0, height = 0;
  std::vector<uint32_t> rgb;
};
Frame compose_frame(bool with_mouse_cursor);
// The same into a frame whose buffer is reused.
void compose_frame_into(Frame& frame, bool with_mouse_cursor);
// One area of a graphics-mode frame composed again, the cursor included when
// asked; nothing when the frame is not of the mode now set.
void compose_area(Frame& frame, const Rect& area, bool with_mouse_cursor);
// The pixels of a frame of that size the mouse cursor covers with its hot
// spot at x, y.
Rect cursor_area(int x, int y, Size frame);

class Backend {
 public:
  virtual ~Backend() = default;
  virtual void pump() = 0;                        // feed host events in
  virtual void present() = 0;                     // show the current frame
  virtual void wait(uint64_t max_micros) = 0;     // sleep until an event or the time
};
// The SDL2 window backend; null, with the reason in why ("no display" when
// there is none), when no window can be opened.
std::unique_ptr<Backend> make_sdl_backend(std::string& why);
