// The host beneath the layer: settings, the choice of backend (the window is
// made when first needed), the clock, presentation and closing, and the
// reset that lets a test start afresh.
#include "platform/host.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/graphics/gfx_inner.h"
#include "platform/graphics/video.h"
#include "platform/host/backend.h"
#include "platform/host/host_inner.h"
#include "platform/host/input.h"
#include "platform/host/text_screen.h"
#include "platform/pc/keymap.h"
#include "platform/pc/pc_inner.h"

namespace {

constexpr uint64_t kMinPresentInterval = 1'000'000 / 70;
constexpr int kMaxScale = 16;
// A close request is Alt-X pressed: held long enough for a program that reads
// the key-down table between two frames, released before the typematic
// repeat would start.
constexpr uint64_t kCloseHold = 200'000;
constexpr uint8_t kMakeX = 0x2D;

// What the screen showed at the last present: the picture, and the mouse
// cursor drawn over it.
struct Shown {
  uint64_t page0 = 0, dac = 0, mode = 0, mouse = 0, text = 0;
  int mouse_x = 0, mouse_y = 0;
  bool mouse_visible = false;
  bool operator==(const Shown&) const = default;
  bool same_picture(const Shown& o) const {
    return page0 == o.page0 && dac == o.dac && mode == o.mode && text == o.text;
  }
};

struct Host {
  HostSettings settings;
  bool settings_read = false;
  std::unique_ptr<Backend> backend;
  bool window_tried = false;
  bool close_requested = false;
  bool closed = false;                   // a close was ever requested
  uint64_t close_release = UINT64_MAX;   // when the pressed Alt-X is let go
  bool presented = false;
  uint64_t last_present = 0;
  uint64_t last_frame = 0;   // the last present of a changed picture
  Shown shown;
};

Host& host() {
  static Host h;
  return h;
}

uint64_t real_micros() {
  using namespace std::chrono;
  static const steady_clock::time_point epoch = steady_clock::now();
  return static_cast<uint64_t>(duration_cast<microseconds>(steady_clock::now() - epoch).count());
}

// A bad value is reported and the default kept.
void read_backend(HostSettings& s) {
  const char* v = std::getenv("KELVORA_BACKEND");
  std::string name = v ? v : "sdl";
  if (name != "sdl" && name != "headless") {
    std::fprintf(stderr, "kelvora: KELVORA_BACKEND must be \"sdl\" or \"headless\", not \"%s\"; using sdl\n", v);
    name = "sdl";
  }
  s.headless = name == "headless";
  s.want_window = !s.headless;
}

void read_scale(HostSettings& s) {
  const char* v = std::getenv("KELVORA_SCALE");
  if (!v || !*v) return;
  char* end = nullptr;
  long n = std::strtol(v, &end, 10);
  if (*end != '\0' || n < 1 || n > kMaxScale) {
    std::fprintf(stderr, "kelvora: KELVORA_SCALE must be a whole number from 1 to %d, not \"%s\"\n", kMaxScale, v);
    return;
  }
  s.scale = static_cast<int>(n);
}

// Seconds, 0 for no timeout.
void read_timeout(HostSettings& s) {
  const char* v = std::getenv("KELVORA_TIMEOUT");
  if (!v || !*v) return;
  char* end = nullptr;
  double seconds = std::strtod(v, &end);
  if (*end != '\0' || !(seconds >= 0) || seconds > 1e9) {
    std::fprintf(stderr, "kelvora: KELVORA_TIMEOUT must be a number of seconds, not \"%s\"\n", v);
    return;
  }
  s.timeout_micros = static_cast<uint64_t>(seconds * 1e6);
}

// A window is wanted but none can be opened: a run without one is asked for
// by name, so the program ends here rather than play unseen.
[[noreturn]] void end_without_window(const std::string& why) {
  const char* advice = "run it in a desktop session, or set KELVORA_BACKEND=headless for a run without a window";
  if (why == "no display") std::fprintf(stderr, "kelvora: no display: %s\n", advice);
  else std::fprintf(stderr, "kelvora: no window could be opened (%s): %s\n", why.c_str(), advice);
  std::exit(HOST_EXIT_NO_WINDOW);
}

// KELVORA_FRAME_LOG names a file that gets the wall-clock time of every
// present of the window in microseconds and "frame" or "pointer" (only the
// mouse cursor moved), one a line (for the benchmarks).
void log_present(bool frame) {
  static FILE* log = [] {
    const char* path = std::getenv("KELVORA_FRAME_LOG");
    return path && *path ? std::fopen(path, "w") : nullptr;
  }();
  if (!log) return;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  std::fprintf(log, "%lld %s\n", static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000,
               frame ? "frame" : "pointer");
  std::fflush(log);
}

Shown what_is_shown() {
  const VideoState& v = video_state();
  const MouseInput& m = mouse_input();
  Shown s;
  s.page0 = v.page0_serial;
  s.dac = v.dac_serial;
  s.mode = v.mode_serial;
  s.mouse = m.visible ? m.serial : 0;   // a hidden cursor's moves change nothing shown
  s.mouse_visible = m.visible;
  s.mouse_x = m.visible ? m.x : 0;
  s.mouse_y = m.visible ? m.y : 0;
  s.text = v.mode == 3 ? text_screen().serial : 0;
  return s;
}

}  // namespace

void host_read_settings() {
  Host& h = host();
  HostSettings s;
  read_backend(s);
  read_scale(s);
  read_timeout(s);
  h.settings = s;
  h.settings_read = true;
}

const HostSettings& host_settings() {
  Host& h = host();
  if (!h.settings_read) host_read_settings();
  return h.settings;
}

bool host_headless() { return host_settings().headless; }

uint64_t host_micros() { return host_settings().headless ? vclock_read() : real_micros(); }
uint64_t host_now() { return host_settings().headless ? vclock_peek() : real_micros(); }

void host_advance(uint64_t micros) {
  if (host_settings().headless) vclock_set(vclock_peek() + micros);
}

// A window is needed for a graphics mode, and for the text screen when no
// terminal shows it.
Backend* host_backend() {
  Host& h = host();
  if (host_settings().headless) {
    if (!h.backend) h.backend = make_headless_backend();
    return h.backend.get();
  }
  if (!h.backend && !h.window_tried) {
    bool text_to_show = text_screen().serial != 0 && !term_active();
    if (video_state().mode != 3 || text_to_show) host_need_window();
  }
  return h.backend.get();
}

void host_need_window() {
  Host& h = host();
  if (!host_settings().want_window || h.backend || h.window_tried) return;
  h.window_tried = true;
  std::string why;
  h.backend = make_sdl_backend(why);
  if (!h.backend) end_without_window(why);
}

// Presents are held back to at most one per kMinPresentInterval: a changed
// picture counts from the last changed picture, a moved cursor from the last
// present of either kind, so the cursor never delays the program's frames.
uint64_t present_held_until(const Host& h, const Shown& now) {
  const bool frame = !now.same_picture(h.shown);
  return (frame ? h.last_frame : h.last_present) + kMinPresentInterval;
}

void host_present_due(bool force) {
  Host& h = host();
  if (host_settings().headless) return;
  Shown now = what_is_shown();
  if (h.presented && now == h.shown) return;
  uint64_t t = real_micros();
  if (!force && h.presented && t < present_held_until(h, now)) return;
  Backend* b = host_backend();
  if (!b || host_settings().headless) return;
  const bool frame = !h.presented || !now.same_picture(h.shown);
  b->present();
  log_present(frame);
  h.shown = now;
  h.presented = true;
  h.last_present = t;
  if (frame) h.last_frame = t;
}

uint64_t host_present_deadline() {
  const Host& h = host();
  if (host_settings().headless || !h.presented) return UINT64_MAX;
  const Shown now = what_is_shown();
  return now == h.shown ? UINT64_MAX : present_held_until(h, now);
}

void host_present() { host_present_due(true); }

void host_request_close() { host().close_requested = host().closed = true; }

bool host_closed() { return host().closed; }

// One press at a time: a request while Alt-X is held is that press.
void host_handle_close(uint64_t now) {
  Host& h = host();
  if (h.close_requested && h.close_release == UINT64_MAX) {
    pc_feed_scancode(SC_ALT);
    pc_feed_scancode(kMakeX);
    h.close_release = now + kCloseHold;
  } else if (now >= h.close_release) {
    pc_feed_scancode(kMakeX | SC_BREAK);
    pc_feed_scancode(SC_ALT | SC_BREAK);
    h.close_release = UINT64_MAX;
  }
  h.close_requested = false;
}

uint64_t host_close_release() { return host().close_release; }

void host_reset() {
  Host& h = host();
  host_read_settings();
  if (h.settings.headless) {
    h.backend.reset();
    h.window_tried = false;
    vclock_reset();
  }
  h.close_requested = h.closed = false;
  h.close_release = UINT64_MAX;
  h.presented = false;
  gfx_reset();
  console_reset();
  term_reset();
  pit_reset(host_now());
  kbc_reset();
  bios_reset(!h.settings.headless);
  pc_reset_interrupts();
  dac_log_reset();
  script_reset();
}
