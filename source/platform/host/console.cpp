// The 80x25 text screen and the DOS console on it: the BIOS teletype rules,
// the video services of interrupt 10h, the console streams (text mode, so
// '\n' ends a line at column 0) and the console keyboard.
#include "platform/console.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/host/host_inner.h"
#include "platform/host/text_screen.h"
#include "platform/pc.h"

namespace {

constexpr uint8_t kBlank = ' ';
constexpr uint8_t kNormalAttribute = 7;
constexpr int kTabWidth = 8;

TextScreen blank_screen() {
  TextScreen t;
  std::memset(t.ch, kBlank, sizeof t.ch);
  std::memset(t.attr, kNormalAttribute, sizeof t.attr);
  return t;
}

struct ConsoleKeys {
  int pending_scan = -1;          // the second byte of an extended key
};

ConsoleKeys& keys() {
  static ConsoleKeys k;
  return k;
}

void clear_row(TextScreen& t, int row, int left, int right, uint8_t attribute) {
  for (int c = left; c <= right; ++c) {
    t.ch[row][c] = kBlank;
    t.attr[row][c] = attribute;
  }
}

// Moves the window's rows up; the rows left at the bottom are blanked. Zero
// lines, or more than the window holds, blank the whole window.
void scroll_window(int lines, uint8_t attribute, int top, int left, int bottom, int right) {
  TextScreen& t = text_screen();
  top = std::clamp(top, 0, TextScreen::ROWS - 1);
  bottom = std::clamp(bottom, 0, TextScreen::ROWS - 1);
  left = std::clamp(left, 0, TextScreen::COLUMNS - 1);
  right = std::clamp(right, 0, TextScreen::COLUMNS - 1);
  if (top > bottom || left > right) return;
  int height = bottom - top + 1;
  if (lines <= 0 || lines > height) lines = height;
  size_t width = static_cast<size_t>(right - left + 1);
  for (int r = top; r + lines <= bottom; ++r) {
    std::memcpy(&t.ch[r][left], &t.ch[r + lines][left], width);
    std::memcpy(&t.attr[r][left], &t.attr[r + lines][left], width);
  }
  for (int r = bottom - lines + 1; r <= bottom; ++r) clear_row(t, r, left, right, attribute);
  ++t.serial;
}

void line_feed(TextScreen& t) {
  if (++t.row < TextScreen::ROWS) return;
  t.row = TextScreen::ROWS - 1;
  scroll_window(1, kNormalAttribute, 0, 0, TextScreen::ROWS - 1, TextScreen::COLUMNS - 1);
}

// The BIOS teletype: a character keeps the cell's attribute; at the end of
// the line the cursor wraps, at the bottom the screen scrolls.
void teletype(uint8_t c) {
  TextScreen& t = text_screen();
  switch (c) {
    case '\a': break;
    case '\b':
      if (t.column > 0) --t.column;
      break;
    case '\n': line_feed(t); break;
    case '\r': t.column = 0; break;
    default:
      t.ch[t.row][t.column] = c;
      if (++t.column == TextScreen::COLUMNS) {
        t.column = 0;
        line_feed(t);
      }
  }
}

// What the DOS console makes of a character written in text mode.
void console_put(uint8_t c) {
  if (c == '\n') {
    teletype('\r');
    teletype('\n');
  } else if (c == '\t') {
    do teletype(kBlank);
    while (text_screen().column % kTabWidth != 0);
  } else {
    teletype(c);
  }
}

ssize_t stream_write(void*, const char* data, size_t n) {
  con_write(data, n);
  return static_cast<ssize_t>(n);
}

FILE* open_stream() {
  cookie_io_functions_t io{};
  io.write = &stream_write;
  FILE* f = fopencookie(nullptr, "w", io);
  if (f) setvbuf(f, nullptr, _IONBF, 0);
  return f;
}

}  // namespace

TextScreen& text_screen() {
  static TextScreen t = blank_screen();
  return t;
}

void console_reset() {
  text_screen() = blank_screen();
  keys() = ConsoleKeys{};
}

void con_write(const char* text, size_t n) {
  pc_poll();
  if (!text || n == 0) return;
  for (size_t i = 0; i < n; ++i) console_put(static_cast<uint8_t>(text[i]));
  ++text_screen().serial;
  term_echo(text, n);
}

FILE* con_stdout() {
  static FILE* stream = open_stream();
  return stream;
}

FILE* con_stderr() {
  static FILE* stream = open_stream();
  return stream;
}

int con_printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = vfprintf(con_stdout(), format, args);
  va_end(args);
  return n;
}

int con_eprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  int n = vfprintf(con_stderr(), format, args);
  va_end(args);
  return n;
}

bool con_kbhit() { return keys().pending_scan >= 0 || bios_key_ready(); }

int con_getch() {
  ConsoleKeys& k = keys();
  if (k.pending_scan >= 0) {
    int scan = k.pending_scan;
    k.pending_scan = -1;
    return scan;
  }
  uint16_t key = bios_key_read();
  if ((key & 0xFF) == 0) {
    k.pending_scan = key >> 8;
    return 0;
  }
  return key & 0xFF;
}

std::string con_screen_text() {
  pc_poll();
  const TextScreen& t = text_screen();
  std::vector<std::string> rows;
  for (int r = 0; r < TextScreen::ROWS; ++r) {
    std::string row(reinterpret_cast<const char*>(t.ch[r]), TextScreen::COLUMNS);
    row.erase(row.find_last_not_of(static_cast<char>(kBlank)) + 1);
    rows.push_back(row);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string text;
  for (const std::string& row : rows) text += row + '\n';
  return text;
}

int con_cursor_row() { return text_screen().row; }
int con_cursor_column() { return text_screen().column; }

// The text screen has one page; other pages are not shown and are ignored.
void bios_set_cursor(int page, int row, int column) {
  pc_poll();
  if (page != 0) return;
  TextScreen& t = text_screen();
  t.row = std::clamp(row, 0, TextScreen::ROWS - 1);
  t.column = std::clamp(column, 0, TextScreen::COLUMNS - 1);
  ++t.serial;
  term_cursor(t.row, t.column);
}

void bios_scroll_up(int lines, int attribute, int top, int left, int bottom, int right) {
  pc_poll();
  scroll_window(lines, static_cast<uint8_t>(attribute), top, left, bottom, right);
  bool whole = top <= 0 && left <= 0 && bottom >= TextScreen::ROWS - 1 && right >= TextScreen::COLUMNS - 1;
  if (whole && lines == 0) term_clear();
}

int bios_video_page() {
  pc_poll();
  return 0;
}
