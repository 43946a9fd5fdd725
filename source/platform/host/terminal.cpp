// The terminal a program runs in: the text screen's output mirrored to it
// (code page 437 shown as UTF-8; in headless runs to stderr instead), and,
// once the program waits for keys, the terminal read in raw mode with its
// bytes and escape sequences turned into key presses of a US-layout keyboard.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <termios.h>
#include <unistd.h>

#include "platform/host/host_inner.h"
#include "platform/host/input.h"
#include "platform/pc/keymap.h"

namespace {

struct Terminal {
  bool checked = false;
  bool active = false;
  bool raw = false;
  bool hooks_installed = false;
  termios saved{};
};

Terminal& term() {
  static Terminal t;
  return t;
}

// Code page 437, characters 80h to FFh.
constexpr char16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

void append_utf8(std::string& out, char16_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void write_to(int fd, const std::string& s) {
  size_t done = 0;
  while (done < s.size()) {
    ssize_t n = write(fd, s.data() + done, s.size() - done);
    if (n <= 0) return;
    done += static_cast<size_t>(n);
  }
}

void write_out(const std::string& s) { write_to(STDOUT_FILENO, s); }

// A program ended by SIGQUIT leaves the terminal as it found it (the other
// signals that end a program are signals.cpp's).
void restore_and_reraise(int signal_number) {
  term_restore();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

void install_restore_hooks() {
  Terminal& t = term();
  if (t.hooks_installed) return;
  t.hooks_installed = true;
  std::atexit(&term_restore);
  std::signal(SIGQUIT, &restore_and_reraise);
}

// The modifiers held around a key press.
struct Modifiers {
  bool shift = false, ctrl = false, alt = false;
};

void feed_make_break(uint8_t make, bool grey, bool down) {
  if (grey) pc_feed_scancode(SC_PREFIX);
  pc_feed_scancode(down ? make : static_cast<uint8_t>(make | SC_BREAK));
}

// A whole key press with its modifiers held around it.
void press(uint8_t make, bool grey, Modifiers m) {
  if (m.ctrl) feed_make_break(SC_CTRL, false, true);
  if (m.alt) feed_make_break(SC_ALT, false, true);
  if (m.shift) feed_make_break(SC_LSHIFT, false, true);
  feed_make_break(make, grey, true);
  feed_make_break(make, grey, false);
  if (m.shift) feed_make_break(SC_LSHIFT, false, false);
  if (m.alt) feed_make_break(SC_ALT, false, false);
  if (m.ctrl) feed_make_break(SC_CTRL, false, false);
}

void press_char(char c, Modifiers m) {
  uint8_t make = 0;
  bool shift = false;
  if (!us_layout_key(c, make, shift)) return;
  m.shift = m.shift || shift;
  press(make, false, m);
}

// Keys of "ESC [ n ~" sequences, by n.
uint8_t tilde_key(int n, bool& grey) {
  grey = n >= 1 && n <= 8;
  switch (n) {
    case 1: case 7: return 0x47;
    case 2: return 0x52;
    case 3: return 0x53;
    case 4: case 8: return 0x4F;
    case 5: return 0x49;
    case 6: return 0x51;
    case 11: case 12: case 13: case 14: case 15: return static_cast<uint8_t>(0x3B + n - 11);
    case 17: case 18: case 19: case 20: case 21: return static_cast<uint8_t>(0x40 + n - 17);
    case 23: return 0x57;
    case 24: return 0x58;
    default: return 0;
  }
}

// Keys of sequences ending in a letter.
uint8_t letter_key(char final, bool& grey) {
  grey = true;
  switch (final) {
    case 'A': return 0x48;
    case 'B': return 0x50;
    case 'C': return 0x4D;
    case 'D': return 0x4B;
    case 'H': return 0x47;
    case 'F': return 0x4F;
    default: break;
  }
  grey = false;
  if (final >= 'P' && final <= 'S') return static_cast<uint8_t>(0x3B + final - 'P');
  return 0;
}

// Parses one escape sequence at s[i] (after ESC [ or ESC O); returns the
// index after it.
size_t parse_sequence(const std::string& s, size_t i) {
  int params[2] = {0, 0};
  int count = 0;
  while (i < s.size() && ((s[i] >= '0' && s[i] <= '9') || s[i] == ';')) {
    if (s[i] == ';') {
      if (++count > 1) count = 1;
    } else {
      params[count] = params[count] * 10 + (s[i] - '0');
    }
    ++i;
  }
  if (i >= s.size()) return i;
  char final = s[i++];
  Modifiers m;
  if (params[1] > 1) {
    int bits = params[1] - 1;
    m.shift = bits & 1;
    m.alt = bits & 2;
    m.ctrl = bits & 4;
  }
  if (final == 'Z') {
    m.shift = true;
    press(SC_TAB, false, m);
    return i;
  }
  bool grey = false;
  uint8_t make = final == '~' ? tilde_key(params[0], grey) : letter_key(final, grey);
  if (make) press(make, grey, m);
  return i;
}

void feed_terminal_bytes(const std::string& s) {
  for (size_t i = 0; i < s.size();) {
    unsigned char b = static_cast<unsigned char>(s[i++]);
    if (b == 0x1B) {
      if (i < s.size() && (s[i] == '[' || s[i] == 'O')) {
        i = parse_sequence(s, i + 1);
      } else if (i < s.size() && s[i] != 0x1B) {
        Modifiers alt;
        alt.alt = true;
        press_char(s[i++], alt);
      } else {
        press(SC_ESC, false, {});
      }
    } else if (b == 0x7F) {
      press(SC_BACKSPACE, false, {});
    } else if (b == '\r' || b == '\n' || b == '\t' || b == '\b') {
      press_char(static_cast<char>(b), {});
    } else if (b >= 1 && b <= 26) {
      Modifiers ctrl;
      ctrl.ctrl = true;
      press_char(static_cast<char>('a' + b - 1), ctrl);
    } else if (b < 0x80) {
      press_char(static_cast<char>(b), {});
    }
  }
}

}  // namespace

void term_restore() {
  Terminal& t = term();
  if (!t.raw) return;
  tcsetattr(STDIN_FILENO, TCSANOW, &t.saved);
  t.raw = false;
}

void term_reset() {
  term_restore();
  Terminal& t = term();
  t.checked = false;
  t.active = false;
}

bool term_active() {
  Terminal& t = term();
  if (!t.checked) {
    t.checked = true;
    t.active = !host_settings().headless && isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
  }
  return t.active;
}

// The text screen's output shown in the terminal. A headless run shows the
// text screen nowhere, so its text (reports, the option list, the settings
// questions) is copied to stderr, without the controls that only move the
// cursor or ring.
void term_echo(const char* text, size_t n) {
  const bool terminal = term_active();
  if (!terminal && !host_settings().headless) return;
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) append_utf8(out, kCp437High[c - 0x80]);
    else if (c >= 0x20 || c == '\t' || c == '\n') out += static_cast<char>(c);
    else if (terminal && (c == '\a' || c == '\b' || c == '\r')) out += static_cast<char>(c);
  }
  write_to(terminal ? STDOUT_FILENO : STDERR_FILENO, out);
}

void term_clear() {
  if (term_active()) write_out("\x1b[2J\x1b[H");
}

void term_cursor(int row, int column) {
  if (term_active()) write_out("\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H");
}

// Raw mode: no line editing and no echo; Ctrl-C still ends the program.
void term_start_input() {
  Terminal& t = term();
  if (t.raw || !term_active() || tcgetattr(STDIN_FILENO, &t.saved) != 0) return;
  termios raw = t.saved;
  raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  raw.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  install_restore_hooks();
  if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0) t.raw = true;
}

void term_poll_input() {
  if (!term().raw) return;
  char buffer[256];
  ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
  if (n > 0) feed_terminal_bytes(std::string(buffer, static_cast<size_t>(n)));
}
