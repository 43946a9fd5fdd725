// Scripted input: a small text format, one command a line, turned into timed
// input events that pc_poll hands out as the clock passes their times.
//
//   # a comment (also after a command)
//   at <ms>                 wait until the clock reads <ms> milliseconds
//   wait <ms>               wait <ms> milliseconds more
//   key down <key>          press a key and hold it
//   key up <key>            release it
//   press <key>             down, held 40 ms, up
//   type <text>             the rest of the line (no '#') typed on a US layout,
//                           Shift as needed, each key held 40 ms, 40 ms between keys
//   mouse <x> <y> [buttons] move the mouse; buttons bit 0 left, 1 right, 2 middle
//                           (left out: the buttons stay as they are)
//   click <x> <y>           left button down at (x, y), up 40 ms later
//   joy <port> <dx> <dy> <buttons>   joystick 1 or 2: directions -1, 0 or 1,
//                           buttons bit 0 first, bit 1 second
//   close                   close the window
//   capture <file>          write what the screen shows to the host file <file>
//                           (PNG in a graphics mode; the text screen as text,
//                           to <file>.txt, always)
//
// A <key> is a set-1 make code, decimal or hex (0x1c or 1ch), or "e0:" and a
// make code in hex (scan codes are written so) for the grey keys (e0:48, like
// e0:0x48, is the grey Up), or one of the names esc,
// enter, space, tab, backspace, shift, rshift, ctrl, alt, capslock, numlock,
// f1 to f12, up, down, left, right, home, end, pgup, pgdn, ins, del (the
// keypad keys; e0:up is the grey one) and a to z.
// A joystick named in the script is present from the moment it is loaded.
// When the last command has run, the timeout of headless runs starts.
#include "platform/host/host_inner.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/graphics/video.h"
#include "platform/host.h"
#include "platform/host/input.h"
#include "platform/pc/keymap.h"

namespace {

constexpr uint64_t kHold = 40'000;       // microseconds a pressed key or button is held
constexpr uint64_t kGap = 40'000;        // between typed keys
constexpr uint64_t kMaxMillis = 1'000'000'000'000;
constexpr long long kFarOff = 1'000'000;

struct Event {
  enum Kind { KEY, MOUSE, JOY, CLOSE, CAPTURE } kind;
  uint64_t time;
  int a = 0, b = 0, c = 0, d = 0;   // key: make, grey, down; mouse: x, y, buttons; joy: port, dx, dy, buttons
  std::string path = {};            // capture: the host file
};

struct Script {
  std::vector<Event> events;
  size_t next = 0;
};

Script& script() {
  static Script s;
  return s;
}

struct KeyName {
  const char* name;
  uint8_t make;
};
constexpr KeyName kKeyNames[] = {
    {"esc", 0x01}, {"enter", 0x1C}, {"space", 0x39}, {"tab", 0x0F}, {"backspace", 0x0E},
    {"shift", 0x2A}, {"rshift", 0x36}, {"ctrl", 0x1D}, {"alt", 0x38}, {"capslock", 0x3A},
    {"numlock", 0x45}, {"f1", 0x3B}, {"f2", 0x3C}, {"f3", 0x3D}, {"f4", 0x3E}, {"f5", 0x3F},
    {"f6", 0x40}, {"f7", 0x41}, {"f8", 0x42}, {"f9", 0x43}, {"f10", 0x44}, {"f11", 0x57},
    {"f12", 0x58}, {"up", 0x48}, {"down", 0x50}, {"left", 0x4B}, {"right", 0x4D},
    {"home", 0x47}, {"end", 0x4F}, {"pgup", 0x49}, {"pgdn", 0x51}, {"ins", 0x52}, {"del", 0x53},
};

// Builds the events of a script, line by line, keeping the time cursor.
class Parser {
 public:
  explicit Parser(uint64_t start) : time_(start) {}

  bool line(const std::string& raw, std::string& error) {
    std::string text = raw.substr(0, raw.find('#'));
    std::istringstream in(text);
    std::string command;
    if (!(in >> command)) return true;
    if (command == "at") return at(in, error);
    if (command == "wait") return wait(in, error);
    if (command == "key") return key(in, error);
    if (command == "press") return press(in, error);
    if (command == "type") return type(text, error);
    if (command == "mouse") return mouse(in, error);
    if (command == "click") return click(in, error);
    if (command == "joy") return joy(in, error);
    if (command == "close") return close(in, error);
    if (command == "capture") return capture(in, error);
    error = "unknown command \"" + command + "\"";
    return false;
  }

  std::vector<Event>& events() { return events_; }

 private:
  // Decimal unless written as hex (0x1c, 1ch); plain digits are hex too
  // when hex_digits is set.
  static bool number(const std::string& word, long long& value, bool hex_digits = false) {
    if (word.empty()) return false;
    const char* begin = word.c_str();
    char* end = nullptr;
    if (word.size() > 1 && (word.back() == 'h' || word.back() == 'H')) {
      value = std::strtoll(begin, &end, 16);
      return end == begin + word.size() - 1;
    }
    bool prefix = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    const char* digits = prefix ? begin + 2 : begin;
    value = std::strtoll(digits, &end, prefix || hex_digits ? 16 : 10);
    return *end == '\0' && end != digits;
  }

  static bool read_number(std::istringstream& in, long long& value) {
    std::string word;
    return in >> word && number(word, value);
  }

  // Far enough off any screen to be clamped, near enough to stay an int.
  static bool on_screen(long long v) { return v >= -kFarOff && v <= kFarOff; }

  static bool at_end(std::istringstream& in, std::string& error) {
    std::string extra;
    if (in >> extra) {
      error = "unexpected \"" + extra + "\"";
      return false;
    }
    return true;
  }

  static bool key_code(const std::string& word, uint8_t& make, bool& grey) {
    std::string w = word;
    std::transform(w.begin(), w.end(), w.begin(), [](unsigned char c) { return std::tolower(c); });
    grey = w.rfind("e0:", 0) == 0;
    if (grey) w = w.substr(3);
    for (const KeyName& k : kKeyNames) {
      if (w == k.name) {
        make = k.make;
        return true;
      }
    }
    bool shift = false;
    if (w.size() == 1 && w[0] >= 'a' && w[0] <= 'z') return us_layout_key(w[0], make, shift);
    long long value = 0;
    if (!number(w, value, grey) || value < 1 || value > 0x7F) return false;
    make = static_cast<uint8_t>(value);
    return true;
  }

  bool millis(std::istringstream& in, uint64_t& micros, std::string& error) {
    long long ms = 0;
    if (!read_number(in, ms) || ms < 0 || ms > static_cast<long long>(kMaxMillis)) {
      error = "expected a time in milliseconds";
      return false;
    }
    micros = static_cast<uint64_t>(ms) * 1000;
    return at_end(in, error);
  }

  bool at(std::istringstream& in, std::string& error) {
    uint64_t t = 0;
    if (!millis(in, t, error)) return false;
    time_ = std::max(time_, t);
    return true;
  }

  bool wait(std::istringstream& in, std::string& error) {
    uint64_t t = 0;
    if (!millis(in, t, error)) return false;
    time_ += t;
    return true;
  }

  void add_key(uint8_t make, bool grey, bool down, uint64_t t) {
    events_.push_back({Event::KEY, t, make, grey, down});
  }

  bool read_key(std::istringstream& in, uint8_t& make, bool& grey, std::string& error) {
    std::string word;
    if (!(in >> word) || !key_code(word, make, grey)) {
      error = "expected a key: a make code, e0:<code> or a key name";
      return false;
    }
    return at_end(in, error);
  }

  bool key(std::istringstream& in, std::string& error) {
    std::string direction;
    in >> direction;
    if (direction != "down" && direction != "up") {
      error = "expected \"key down\" or \"key up\"";
      return false;
    }
    uint8_t make = 0;
    bool grey = false;
    if (!read_key(in, make, grey, error)) return false;
    add_key(make, grey, direction == "down", time_);
    return true;
  }

  bool press(std::istringstream& in, std::string& error) {
    uint8_t make = 0;
    bool grey = false;
    if (!read_key(in, make, grey, error)) return false;
    add_key(make, grey, true, time_);
    time_ += kHold;
    add_key(make, grey, false, time_);
    return true;
  }

  bool type(const std::string& text, std::string& error) {
    size_t start = text.find("type") + 4;
    if (start < text.size() && text[start] == ' ') ++start;
    std::string chars = text.substr(start);
    while (!chars.empty() && (chars.back() == '\r' || chars.back() == '\n')) chars.pop_back();
    for (char c : chars) {
      uint8_t make = 0;
      bool shift = false;
      if (!us_layout_key(c, make, shift)) {
        error = "cannot type the character " + std::to_string(static_cast<unsigned char>(c));
        return false;
      }
      if (shift) add_key(SC_LSHIFT, false, true, time_);
      add_key(make, false, true, time_);
      add_key(make, false, false, time_ + kHold);
      if (shift) add_key(SC_LSHIFT, false, false, time_ + kHold);
      time_ += kHold + kGap;
    }
    return true;
  }

  bool mouse(std::istringstream& in, std::string& error) {
    long long x = 0, y = 0, buttons = -1;
    if (!read_number(in, x) || !read_number(in, y) || !on_screen(x) || !on_screen(y)) {
      error = "expected mouse <x> <y> [buttons]";
      return false;
    }
    std::string word;
    if (in >> word && (!number(word, buttons) || buttons < 0 || buttons > 7)) {
      error = "mouse buttons must be 0 to 7";
      return false;
    }
    if (!at_end(in, error)) return false;
    events_.push_back({Event::MOUSE, time_, static_cast<int>(x), static_cast<int>(y), static_cast<int>(buttons)});
    return true;
  }

  bool click(std::istringstream& in, std::string& error) {
    long long x = 0, y = 0;
    if (!read_number(in, x) || !read_number(in, y) || !on_screen(x) || !on_screen(y)) {
      error = "expected click <x> <y>";
      return false;
    }
    if (!at_end(in, error)) return false;
    events_.push_back({Event::MOUSE, time_, static_cast<int>(x), static_cast<int>(y), 1});
    time_ += kHold;
    events_.push_back({Event::MOUSE, time_, static_cast<int>(x), static_cast<int>(y), 0});
    return true;
  }

  bool joy(std::istringstream& in, std::string& error) {
    long long port = 0, dx = 0, dy = 0, buttons = 0;
    if (!read_number(in, port) || !read_number(in, dx) || !read_number(in, dy) || !read_number(in, buttons) ||
        (port != 1 && port != 2) || dx < -1 || dx > 1 || dy < -1 || dy > 1 || buttons < 0 || buttons > 3) {
      error = "expected joy <1|2> <dx -1..1> <dy -1..1> <buttons 0..3>";
      return false;
    }
    if (!at_end(in, error)) return false;
    events_.push_back({Event::JOY, time_, static_cast<int>(port), static_cast<int>(dx), static_cast<int>(dy),
                       static_cast<int>(buttons)});
    return true;
  }

  bool close(std::istringstream& in, std::string& error) {
    if (!at_end(in, error)) return false;
    events_.push_back({Event::CLOSE, time_});
    return true;
  }

  bool capture(std::istringstream& in, std::string& error) {
    std::string path;
    if (!(in >> path)) {
      error = "capture needs a file name";
      return false;
    }
    if (!at_end(in, error)) return false;
    events_.push_back({Event::CAPTURE, time_, 0, 0, 0, 0, path});
    return true;
  }

  uint64_t time_;
  std::vector<Event> events_;
};

void capture_screen(const std::string& path) {
  if (video_state().mode != 3) host_capture_png(path);
  std::ofstream(path + ".txt") << con_screen_text();
}

void run(const Event& e) {
  switch (e.kind) {
    case Event::KEY:
      if (e.b) pc_feed_scancode(SC_PREFIX);
      pc_feed_scancode(static_cast<uint8_t>(e.c ? e.a : e.a | SC_BREAK));
      break;
    case Event::MOUSE: {
      MouseInput& m = mouse_input();
      m.x = std::clamp(e.a, m.xmin, m.xmax);
      m.y = std::clamp(e.b, m.ymin, m.ymax);
      if (e.c >= 0) m.buttons = e.c;
      ++m.serial;
      break;
    }
    case Event::JOY: {
      JoystickInput& j = joystick_input(e.a);
      j.present = true;
      j.dx = e.b;
      j.dy = e.c;
      j.buttons = e.d;
      break;
    }
    case Event::CLOSE: host_request_close(); break;
    case Event::CAPTURE: capture_screen(e.path); break;
  }
}

}  // namespace

bool host_script(const std::string& text, std::string* error) {
  Parser parser(host_now());
  std::istringstream lines(text);
  std::string line, why;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!parser.line(line, why)) {
      if (error) *error = "line " + std::to_string(number) + ": " + why;
      return false;
    }
  }
  // Events of one script run in time order; those at the same time in the
  // order they were written.
  std::vector<Event>& events = parser.events();
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
  for (const Event& e : events)
    if (e.kind == Event::JOY) joystick_input(e.a).present = true;
  Script& s = script();
  s.events = std::move(events);
  s.next = 0;
  if (s.events.empty()) timeout_start(host_now());
  else timeout_stop();
  return true;
}

void script_reset() {
  script() = Script{};
  timeout_start(host_now());
}

void script_run_due(uint64_t now) {
  Script& s = script();
  if (s.next >= s.events.size()) return;
  while (s.next < s.events.size() && s.events[s.next].time <= now) run(s.events[s.next++]);
  if (s.next >= s.events.size()) timeout_start(now);
}

uint64_t script_next_time() {
  const Script& s = script();
  return s.next < s.events.size() ? s.events[s.next].time : UINT64_MAX;
}

void script_load_from_environment() {
  const char* path = std::getenv("KELVORA_SCRIPT");
  if (!path || !*path) return;
  std::ifstream file(path);
  std::stringstream text;
  if (file) text << file.rdbuf();
  std::string error = "cannot be read";
  if (file && host_script(text.str(), &error)) return;
  std::fprintf(stderr, "kelvora: KELVORA_SCRIPT %s: %s\n", path, error.c_str());
  std::exit(2);
}
