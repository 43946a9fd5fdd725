#include "platform/window/x11_display.h"

#include <SDL_syswm.h>

#include <poll.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "platform/host.h"

#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

bool lost = false;

// Xlib calls this when the connection to the server breaks, and ends the
// program if it returns. Nothing on the way out may touch the display again:
// SDL's own teardown would wait for the dead server for ever.
int end_with_connection_lost(Display*) {
  lost = true;
  std::fprintf(stderr, "kelvora: the connection to the display was lost; the program ends\n");
  std::exit(HOST_EXIT_NO_WINDOW);
}

}  // namespace

bool X11Display::connection_lost() { return lost; }

struct X11Display::State {
  Display* display = nullptr;
  ::Window window = 0;
  GC gc = nullptr;
  int connection = -1;
  Visual* visual = nullptr;   // null where the uploads are SDL's
  int depth = 0;
  XImage* image = nullptr;   // wraps the surface's pixels, which it does not own
  void* image_pixels = nullptr;
  int image_width = 0, image_height = 0, image_pitch = 0;

  ~State() {
    drop_image();
    if (gc && !lost) XFreeGC(display, gc);
  }
  void drop_image() {
    if (!image) return;
    image->data = nullptr;   // the surface's, not the image's to free
    XDestroyImage(image);
    image = nullptr;
  }
  bool wrap(SDL_Surface* surface) {
    if (image && image_pixels == surface->pixels && image_width == surface->w && image_height == surface->h &&
        image_pitch == surface->pitch) {
      return true;
    }
    drop_image();
    image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0,
                         static_cast<char*>(surface->pixels), static_cast<unsigned>(surface->w),
                         static_cast<unsigned>(surface->h), 32, surface->pitch);
    if (!image) return false;
    image_pixels = surface->pixels;
    image_width = surface->w;
    image_height = surface->h;
    image_pitch = surface->pitch;
    return true;
  }
};

X11Display::X11Display(std::unique_ptr<State> state) : state_(std::move(state)) {}
X11Display::~X11Display() = default;

std::unique_ptr<X11Display> X11Display::open(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  XSetIOErrorHandler(&end_with_connection_lost);
  auto state = std::make_unique<State>();
  state->display = info.info.x11.display;
  state->window = info.info.x11.window;
  state->connection = ConnectionNumber(state->display);
  XWindowAttributes attributes;
  // The surface SDL makes for such a visual holds 0xRRGGBB in 32 bits.
  if (XGetWindowAttributes(state->display, state->window, &attributes) && attributes.depth == 24 &&
      attributes.visual->red_mask == 0xFF0000 && attributes.visual->green_mask == 0xFF00 &&
      attributes.visual->blue_mask == 0xFF) {
    state->gc = XCreateGC(state->display, state->window, 0, nullptr);
    if (state->gc) {
      state->visual = attributes.visual;
      state->depth = attributes.depth;
    }
  }
  return std::unique_ptr<X11Display>(new X11Display(std::move(state)));
}

bool X11Display::events_waiting() const {
  if (XEventsQueued(state_->display, QueuedAlready) > 0) return true;
  pollfd connection{state_->connection, POLLIN, 0};
  return ::poll(&connection, 1, 0) > 0;
}

bool X11Display::wait(int64_t nanos) const {
  if (XEventsQueued(state_->display, QueuedAlready) > 0) return true;
  const timespec timeout{static_cast<time_t>(nanos / 1'000'000'000), static_cast<long>(nanos % 1'000'000'000)};
  pollfd connection{state_->connection, POLLIN, 0};
  return ::ppoll(&connection, 1, &timeout, nullptr) > 0;
}

bool X11Display::put(SDL_Surface* surface, const SDL_Rect* rects, int count) {
  State& s = *state_;
  if (!s.visual || surface->format->BytesPerPixel != 4 || !s.wrap(surface)) return false;
  for (int i = 0; i < count; ++i) {
    const SDL_Rect& r = rects[i];
    if (r.w <= 0 || r.h <= 0) continue;
    XPutImage(s.display, s.window, s.gc, s.image, r.x, r.y, r.x, r.y, static_cast<unsigned>(r.w),
              static_cast<unsigned>(r.h));
  }
  XFlush(s.display);
  return true;
}

bool X11Display::read(int width, int height, Frame& out) {
  State& s = *state_;
  if (!s.visual) return false;
  XSync(s.display, False);   // every upload is shown
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(s.display, s.window, &attributes) || attributes.map_state != IsViewable ||
      attributes.width != width || attributes.height != height) {
    return false;
  }
  XImage* shot = XGetImage(s.display, s.window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                           AllPlanes, ZPixmap);
  if (!shot) return false;
  out = Frame{width, height, {}};
  out.rgb.resize(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) out.rgb[static_cast<size_t>(y) * width + x] = XGetPixel(shot, x, y) & 0xFFFFFF;
  }
  XDestroyImage(shot);
  return true;
}

#else

struct X11Display::State {};
X11Display::X11Display(std::unique_ptr<State> state) : state_(std::move(state)) {}
X11Display::~X11Display() = default;
std::unique_ptr<X11Display> X11Display::open(SDL_Window*) { return nullptr; }
bool X11Display::connection_lost() { return false; }
bool X11Display::events_waiting() const { return true; }
bool X11Display::wait(int64_t) const { return true; }
bool X11Display::put(SDL_Surface*, const SDL_Rect*, int) { return false; }
bool X11Display::read(int, int, Frame&) { return false; }

#endif
