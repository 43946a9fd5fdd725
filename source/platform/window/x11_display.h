// The SDL window's X11 display, used directly where SDL's own way costs:
// waiting on the connection, looking at Xlib's event queue without reading
// the connection, and uploading parts of the window's surface with plain
// XPutImage requests. The pixels travel inside the requests, so the surface
// may be drawn again at once and nothing waits for the server (SDL's own
// update waits for the server's reply to every frame). Not for use above the
// platform layer.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/host/backend.h"

class X11Display {
 public:
  // Null where the window is not on X11. A connection that breaks later
  // ends the program with HOST_EXIT_NO_WINDOW.
  static std::unique_ptr<X11Display> open(SDL_Window* window);
  // The program is ending because the connection broke: the window and SDL's
  // video must be left as they are.
  static bool connection_lost();
  ~X11Display();
  X11Display(const X11Display&) = delete;
  X11Display& operator=(const X11Display&) = delete;

  // Events in Xlib's queue or on the connection.
  bool events_waiting() const;
  // Sleeps until events come or the time is up; true when they came.
  bool wait(int64_t nanos) const;

  // False where the window's visual is not 32-bit true colour, or the
  // surface does not match it: SDL's own update must be used.
  bool put(SDL_Surface* surface, const SDL_Rect* rects, int count);
  // What the server's window shows, as 0xRRGGBB pixels; false when the
  // window is not wholly on the screen.
  bool read(int width, int height, Frame& out);

 private:
  struct State;
  explicit X11Display(std::unique_ptr<State> state);
  std::unique_ptr<State> state_;
};
