// The SDL2 window backend: shows the composed frame filling the window with
// its aspect kept, and feeds keyboard, mouse, joystick and close events in.
#include <SDL.h>

#include <algorithm>
#include <bitset>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "platform/graphics/video.h"
#include "platform/host/backend.h"
#include "platform/host/host_inner.h"
#include "platform/host/input.h"
#include "platform/window/sdl_input_map.h"
#include "platform/window/sdl_picture.h"
#include "platform/window/sdl_window.h"
#include "platform/window/window_geometry.h"
#include "platform/window/x11_display.h"

namespace {

constexpr int STICK_PORTS = 2;
constexpr Uint64 MIN_CLICK_MILLIS = 60;
constexpr Uint64 PUMP_INTERVAL_MILLIS = 4;
// With no event waiting on the display connection SDL's queue is still read
// this often, for joysticks plugged in and SDL's own housekeeping.
constexpr Uint64 QUIET_PUMP_MILLIS = 250;

struct Stick {
  SDL_GameController* controller = nullptr;
  SDL_Joystick* joystick = nullptr;   // the controller's own, or a raw one
  SDL_JoystickID id = -1;
};

class SdlBackend;
SdlBackend* live_backend = nullptr;
Size mouse_grid();

class SdlBackend final : public Backend {
 public:
  SdlBackend(SDL_Window* window, bool sticks);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void pump() override;
  void present() override;
  void wait(uint64_t max_micros) override;
  bool read(Frame& out);

 private:
  bool events_may_wait(Uint64 now);
  void read_events();
  void pumped();
  void wait_for_display(uint64_t micros);
  bool sticks_open() const;
  void handle(const SDL_Event& event);
  void handle_key(const SDL_KeyboardEvent& key);
  void handle_button(const SDL_MouseButtonEvent& button);
  void feed_key(SDL_Scancode scancode, bool down);
  void release_all();
  void move_mouse(int window_x, int window_y);
  void follow_kit_mouse();
  void show_host_pointer();
  void add_stick(int device_index);
  void remove_stick(SDL_JoystickID id);
  void read_sticks();
  Size output_size() const;
  Size window_size() const;
  Size shown_size() const;

  SDL_Window* window_;
  // Waited on directly where there is one: SDL's own wait reads its whole
  // queue and the joystick devices each time.
  std::unique_ptr<X11Display> x11_;
  WindowPicture picture_;
  Uint64 last_read_ = 0;        // the last time SDL's queue was read
  bool sticks_enabled_;
  Stick sticks_[STICK_PORTS];
  std::bitset<SDL_NUM_SCANCODES> held_;
  Uint64 last_pump_ = 0;
  int buttons_ = 0;             // host buttons now
  int held_clicks_ = 0;         // released buttons still shown as down
  Uint64 clicks_release_at_ = 0;
  Uint64 pressed_at_[3] = {};   // by bit number
  Point mouse_written_;         // the position last taken from the host
  int pointer_shown_ = -1;
};

SdlBackend::SdlBackend(SDL_Window* window, bool sticks)
    : window_(window), x11_(X11Display::open(window)), picture_(window, x11_.get()), sticks_enabled_(sticks) {
  live_backend = this;
  mouse_written_ = {mouse_input().x, mouse_input().y};
  SDL_StopTextInput();
}

SdlBackend::~SdlBackend() {
  live_backend = nullptr;
  if (X11Display::connection_lost()) return;
  for (int port = 0; port < STICK_PORTS; ++port) {
    if (sticks_[port].joystick) remove_stick(sticks_[port].id);
  }
  x11_.reset();
  SDL_DestroyWindow(window_);
  if (sticks_enabled_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The host core pumps at every poll; the host's queue is read every few
// milliseconds when something may be in it, and at once when wait() wakes
// for an event.
void SdlBackend::pump() {
  const Uint64 now = SDL_GetTicks64();
  if (now - last_pump_ < PUMP_INTERVAL_MILLIS) return;
  follow_kit_mouse();
  if (events_may_wait(now)) read_events();
  else pumped();
}

bool SdlBackend::sticks_open() const {
  return std::any_of(std::begin(sticks_), std::end(sticks_), [](const Stick& s) { return s.joystick != nullptr; });
}

// In SDL's queue (events SDL made itself), in Xlib's, or on the connection.
bool SdlBackend::events_may_wait(Uint64 now) {
  if (!x11_ || sticks_open() || now - last_read_ >= QUIET_PUMP_MILLIS) return true;
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || x11_->events_waiting();
}

// Reads SDL's whole queue.
void SdlBackend::read_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event);
  last_read_ = SDL_GetTicks64();
  pumped();
}

void SdlBackend::wait(uint64_t max_micros) {
  if (max_micros == 0) return;
  follow_kit_mouse();
  if (x11_) {
    wait_for_display(max_micros);
    return;
  }
  // SDL waits whole milliseconds: the part of a millisecond is slept plainly.
  const auto millis = static_cast<int>(std::min<uint64_t>(max_micros / 1000, 1000));
  if (millis == 0) {
    std::this_thread::sleep_for(std::chrono::microseconds(max_micros));
    return;
  }
  SDL_Event event;
  if (!SDL_WaitEventTimeout(&event, millis)) return;
  handle(event);
  read_events();
}

// Sleeps until the display sends something or the time is up; open
// joysticks are read every few milliseconds meanwhile.
void SdlBackend::wait_for_display(uint64_t micros) {
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) {
    read_events();
    return;
  }
  const bool sticks = sticks_open();
  if (sticks) micros = std::min<uint64_t>(micros, PUMP_INTERVAL_MILLIS * 1000);
  if (x11_->wait(static_cast<int64_t>(micros) * 1000) || sticks) read_events();
  else pumped();   // nothing came: the next pump need not look again at once
}

// After the events: what the programs read of the mouse and the sticks.
void SdlBackend::pumped() {
  last_pump_ = SDL_GetTicks64();
  if (held_clicks_ && last_pump_ >= clicks_release_at_) held_clicks_ = 0;
  mouse_input().buttons = buttons_ | held_clicks_;
  read_sticks();
  show_host_pointer();
}

void SdlBackend::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: host_request_close(); break;
    case SDL_KEYDOWN: case SDL_KEYUP: handle_key(event.key); break;
    case SDL_MOUSEMOTION: move_mouse(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN: case SDL_MOUSEBUTTONUP: handle_button(event.button); break;
    case SDL_JOYDEVICEADDED: add_stick(event.jdevice.which); break;
    case SDL_JOYDEVICEREMOVED: remove_stick(event.jdevice.which); break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) release_all();
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) picture_.redraw();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) picture_.refresh();
      break;
    default: break;
  }
}

void SdlBackend::handle_key(const SDL_KeyboardEvent& key) {
  // Held keys repeat through the host core's own typematic, not SDL's.
  if (key.repeat) return;
  feed_key(key.keysym.scancode, key.state == SDL_PRESSED);
}

void SdlBackend::feed_key(SDL_Scancode scancode, bool down) {
  if (scancode < 0 || scancode >= SDL_NUM_SCANCODES || held_[scancode] == down) return;
  held_[scancode] = down;
  const Set1Bytes codes = set1_bytes(scancode, down);
  for (int i = 0; i < codes.count; ++i) pc_feed_scancode(codes.bytes[i]);
}

// Keys and buttons held when the window loses the focus would never come up.
void SdlBackend::release_all() {
  for (int code = 0; code < SDL_NUM_SCANCODES; ++code) {
    if (held_[code]) feed_key(static_cast<SDL_Scancode>(code), false);
  }
  buttons_ = 0;
  held_clicks_ = 0;
}

void SdlBackend::handle_button(const SDL_MouseButtonEvent& button) {
  int bit = 0;
  if (button.button == SDL_BUTTON_LEFT) bit = 1;
  if (button.button == SDL_BUTTON_RIGHT) bit = 2;
  if (button.button == SDL_BUTTON_MIDDLE) bit = 4;
  if (bit == 0) return;
  move_mouse(button.x, button.y);
  if (button.state == SDL_PRESSED) {
    buttons_ |= bit;
    held_clicks_ &= ~bit;
    pressed_at_[bit >> 1] = SDL_GetTicks64();
  } else if (buttons_ & bit) {
    buttons_ &= ~bit;
    // A click shorter than a loop turn of the programs could go unseen.
    const Uint64 shown_until = pressed_at_[bit >> 1] + MIN_CLICK_MILLIS;
    if (shown_until > SDL_GetTicks64()) {
      held_clicks_ |= bit;
      clicks_release_at_ = std::max(clicks_release_at_, shown_until);
    }
  }
}

void SdlBackend::move_mouse(int window_x, int window_y) {
  // Window coordinates can differ from renderer pixels on high-density screens.
  const Size window = window_size(), output = output_size();
  if (window.width <= 0 || window.height <= 0) return;
  const Point pixel{window_x * output.width / window.width, window_y * output.height / window.height};
  MouseInput& mouse = mouse_input();
  const Point at = window_to_frame(pixel, fit_viewport(output, shown_size()), mouse_grid(), mouse);
  if (at.x != mouse.x || at.y != mouse.y) {
    mouse.x = at.x;
    mouse.y = at.y;
    ++mouse.serial;
  }
  mouse_written_ = at;
}

// When the kit moved the cursor itself, the host pointer follows it.
void SdlBackend::follow_kit_mouse() {
  const MouseInput& mouse = mouse_input();
  if (mouse.x == mouse_written_.x && mouse.y == mouse_written_.y) return;
  mouse_written_ = {mouse.x, mouse.y};
  if (SDL_GetMouseFocus() != window_) return;
  const Size window = window_size(), output = output_size();
  if (output.width <= 0 || output.height <= 0) return;
  const Point at = frame_to_window(mouse_written_, fit_viewport(output, shown_size()), mouse_grid());
  SDL_WarpMouseInWindow(window_, at.x * window.width / output.width, at.y * window.height / output.height);
}

void SdlBackend::show_host_pointer() {
  const int shown = mouse_input().visible ? SDL_DISABLE : SDL_ENABLE;
  if (shown == pointer_shown_) return;
  SDL_ShowCursor(shown);
  pointer_shown_ = shown;
}

void SdlBackend::add_stick(int device_index) {
  if (!sticks_enabled_) return;
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device_index);
  int free_port = -1;
  for (int port = STICK_PORTS - 1; port >= 0; --port) {
    if (sticks_[port].joystick && sticks_[port].id == id) return;
    if (!sticks_[port].joystick) free_port = port;
  }
  if (free_port < 0) return;
  Stick& stick = sticks_[free_port];
  if (SDL_IsGameController(device_index)) {
    stick.controller = SDL_GameControllerOpen(device_index);
    stick.joystick = stick.controller ? SDL_GameControllerGetJoystick(stick.controller) : nullptr;
  } else {
    stick.joystick = SDL_JoystickOpen(device_index);
  }
  if (!stick.joystick) {
    stick = Stick{};
    return;
  }
  stick.id = SDL_JoystickInstanceID(stick.joystick);
  joystick_input(free_port + 1).present = true;
}

void SdlBackend::remove_stick(SDL_JoystickID id) {
  for (int port = 0; port < STICK_PORTS; ++port) {
    Stick& stick = sticks_[port];
    if (!stick.joystick || stick.id != id) continue;
    if (stick.controller) {
      SDL_GameControllerClose(stick.controller);
    } else {
      SDL_JoystickClose(stick.joystick);
    }
    stick = Stick{};
    joystick_input(port + 1) = JoystickInput{};
  }
}

JoystickInput controller_state(SDL_GameController* pad) {
  JoystickInput state;
  state.present = true;
  state.dx = stick_direction(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
  state.dy = stick_direction(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
  if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT)) state.dx = -1;
  if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_RIGHT)) state.dx = 1;
  if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_UP)) state.dy = -1;
  if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN)) state.dy = 1;
  if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A)) state.buttons |= 1;
  if (SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_B)) state.buttons |= 2;
  return state;
}

JoystickInput joystick_state(SDL_Joystick* stick) {
  JoystickInput state;
  state.present = true;
  if (SDL_JoystickNumAxes(stick) >= 2) {
    state.dx = stick_direction(SDL_JoystickGetAxis(stick, 0));
    state.dy = stick_direction(SDL_JoystickGetAxis(stick, 1));
  }
  if (SDL_JoystickNumHats(stick) >= 1) {
    const Uint8 hat = SDL_JoystickGetHat(stick, 0);
    if (hat & SDL_HAT_LEFT) state.dx = -1;
    if (hat & SDL_HAT_RIGHT) state.dx = 1;
    if (hat & SDL_HAT_UP) state.dy = -1;
    if (hat & SDL_HAT_DOWN) state.dy = 1;
  }
  if (SDL_JoystickGetButton(stick, 0)) state.buttons |= 1;
  if (SDL_JoystickGetButton(stick, 1)) state.buttons |= 2;
  return state;
}

void SdlBackend::read_sticks() {
  for (int port = 0; port < STICK_PORTS; ++port) {
    const Stick& stick = sticks_[port];
    if (!stick.joystick) continue;
    joystick_input(port + 1) = stick.controller ? controller_state(stick.controller) : joystick_state(stick.joystick);
  }
}

void SdlBackend::present() {
  picture_.show_screen();
  show_host_pointer();
}

bool SdlBackend::read(Frame& out) { return picture_.read(out); }

Size SdlBackend::output_size() const { return picture_.window_pixels(); }

Size SdlBackend::window_size() const {
  Size size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

// The frame shown, or before the first one the current mode's.
Size SdlBackend::shown_size() const {
  if (picture_.frame_size().width > 0) return picture_.frame_size();
  const VideoState& video = video_state();
  return video.width > 0 ? Size{video.width, video.height} : Size{640, 400};
}

// What the mouse moves over: pixels, or in text mode character cells.
Size mouse_grid() {
  const VideoState& video = video_state();
  return video.width > 0 ? Size{video.width, video.height} : Size{80, 25};
}

// Neither an X11 nor a Wayland display is named in the environment.
bool no_display() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* v = std::getenv(name);
    if (v && *v) return false;
  }
  return true;
}

int window_scale() {
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop = SDL_DisplayMode{0, 640, 480, 0, nullptr};
  return window_scale_for(host_settings().scale, {desktop.w, desktop.h});
}

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(std::string& why) {
  if (live_backend) {
    why = "a window is open already";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = no_display() ? "no display" : SDL_GetError();
    return nullptr;
  }
  // Without a display SDL may fall back to a driver that shows nothing; such a
  // driver is used only when asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool invisible = driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (invisible && !SDL_getenv("SDL_VIDEODRIVER")) {
    why = "no display";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  // The screens are small and change at 25 frames a second or less: they are
  // drawn into the window's own surface, with no renderer and no GPU driver
  // loaded (a GL stack would cost some 80 MB and a dozen threads).
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const int scale = window_scale();
  SDL_Window* window = SDL_CreateWindow("Kelvora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        WINDOW_UNIT.width * scale, WINDOW_UNIT.height * scale, SDL_WINDOW_RESIZABLE);
  if (!window || !SDL_GetWindowSurface(window)) {
    why = SDL_GetError();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_SetWindowMinimumSize(window, WINDOW_UNIT.width, WINDOW_UNIT.height);
  const bool sticks = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  return std::make_unique<SdlBackend>(window, sticks);
}

bool sdl_window_read(Frame& out) {
  return live_backend && live_backend->read(out);
}
