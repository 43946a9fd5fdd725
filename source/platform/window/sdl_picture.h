// The picture in the SDL window: composed frames drawn into the window's own
// surface, scaled nearest-pixel and letterboxed, with only what changed
// since the last frame drawn and uploaded. Not for use above the platform
// layer.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/host/backend.h"
#include "platform/window/window_geometry.h"
#include "platform/window/x11_display.h"

class WindowPicture {
 public:
  // Uploads go through the X11 display where there is one.
  WindowPicture(SDL_Window* window, X11Display* x11) : window_(window), x11_(x11) {}

  // Composes the screen and draws and uploads what differs from the last.
  bool show_screen();
  void redraw();              // the whole window again (after a resize)
  void refresh();             // uploads the window again (after an expose)
  bool read(Frame& out);      // the window's pixels, letterbox included
  Size frame_size() const { return {shown_.width, shown_.height}; }
  Size window_pixels() const;

 private:
  bool layout_current(SDL_Surface* surface) const;
  void lay_out(SDL_Surface* surface);
  bool draw_all(SDL_Surface* surface);   // and uploads it
  SDL_Rect draw_area(SDL_Surface* surface, const Rect& area);
  bool upload(SDL_Surface* surface, const SDL_Rect* rects, int count);
  bool upload_all(SDL_Surface* surface);
  bool page_changes(std::vector<Rect>& areas) const;
  void keep_source(const std::vector<Rect>* changed);   // null: all of it

  // What shown_ was composed of in a graphics mode.
  struct Source {
    bool kept = false;
    int mode = 0;
    std::vector<uint8_t> page;
    uint8_t dac[768] = {};
    bool cursor = false;
    int cursor_x = 0, cursor_y = 0;
  };

  SDL_Window* window_;
  X11Display* x11_;
  SDL_Surface* surface_ = nullptr;   // the surface the layout is for
  Size surface_size_;
  Frame shown_;
  Frame next_;                       // the buffer the next frame is composed in
  Source source_;
  Rect view_;
  std::vector<int> columns_, rows_;  // frame pixel of each view column and row
  std::vector<uint32_t> line_;
};
