#include "games/colouring/colour_fill.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx.h"

namespace {

CFillStack fill_stack;

// The last span painted on each row, and by which fill: a row 32 above or
// below holds the same pattern, so a span inside one painted there by the
// same fill is copied from it.
struct PaintedSpan {
  uint32_t fill = 0;
  int16_t left = 0, right = -1;
};
PaintedSpan painted[DRAWING_HEIGHT];
uint32_t fill_serial = 0;

// The two masks of one drawing row. The scans look at whole bytes where
// they can: eight pixels that are all free or all blocked at once.
class MaskRow {
 public:
  MaskRow(const FillJob& job, int16_t y)
      : m_outline(job.outline->byte_at(static_cast<uint16_t>(y), 0)),
        m_filled(job.filled->byte_at(static_cast<uint16_t>(y), 0)) {}

  bool blocked(int x) const { return ((m_outline[x >> 3] | m_filled[x >> 3]) >> (x & 7)) & 1; }
  // The first free column in from..to, or to + 1.
  int16_t next_free(int from, int to) const {
    int x = from;
    while (x <= to) {
      if ((x & 63) == 0 && word_blocked(x >> 3)) {
        x += 64;
      } else if ((x & 7) == 0 && byte(x >> 3) == 0xFF) {
        x += 8;
      } else if (blocked(x)) {
        ++x;
      } else {
        return static_cast<int16_t>(x);
      }
    }
    return static_cast<int16_t>(to + 1);
  }
  // The last free column of the free run that starts at x.
  int16_t extend_right(int x) const {
    while (x + 1 < DRAWING_WIDTH) {
      const int n = x + 1;
      if ((n & 63) == 0 && word_free(n >> 3)) {
        x += 64;
      } else if ((n & 7) == 0 && byte(n >> 3) == 0) {
        x += 8;
      } else if (blocked(n)) {
        break;
      } else {
        x = n;
      }
    }
    return static_cast<int16_t>(x);
  }
  // The first free column of the free run that ends at x.
  int16_t extend_left(int x) const {
    while (x - 1 >= 0) {
      const int n = x - 1;
      if ((n & 63) == 63 && word_free((n >> 3) - 7)) {
        x -= 64;
      } else if ((n & 7) == 7 && byte(n >> 3) == 0) {
        x -= 8;
      } else if (blocked(n)) {
        break;
      } else {
        x = n;
      }
    }
    return static_cast<int16_t>(x);
  }
  void set_filled(int left, int right) {
    int x = left;
    for (; x <= right && (x & 7) != 0; ++x) set_bit(x);
    const int whole = (right + 1 - x) / 8;
    if (whole > 0) {
      std::memset(m_filled + (x >> 3), 0xFF, static_cast<size_t>(whole));
      x += 8 * whole;
    }
    for (; x <= right; ++x) set_bit(x);
  }

 private:
  uint8_t byte(int i) const { return static_cast<uint8_t>(m_outline[i] | m_filled[i]); }
  // The 64 pixels from byte i on (a multiple of 8) all free, or all blocked.
  bool word_free(int i) const { return i + 8 <= DRAWING_WIDTH / 8 && (word(m_outline, i) | word(m_filled, i)) == 0; }
  bool word_blocked(int i) const {
    return i + 8 <= DRAWING_WIDTH / 8 && (word(m_outline, i) | word(m_filled, i)) == ~uint64_t{0};
  }
  static uint64_t word(const uint8_t* bytes, int i) {
    uint64_t w;
    std::memcpy(&w, bytes + i, sizeof w);
    return w;
  }
  void set_bit(int x) { m_filled[x >> 3] = static_cast<uint8_t>(m_filled[x >> 3] | (1u << (x & 7))); }

  const uint8_t* m_outline;
  uint8_t* m_filled;
};

class Filler {
 public:
  explicit Filler(const FillJob& job) : m_job(job) {
    for (int r = 0; r < PATTERN_HEIGHT; ++r) {
      const uint8_t* row = job.pattern + r * PATTERN_WIDTH;
      m_plain[r] = std::all_of(row, row + PATTERN_WIDTH, [row](uint8_t c) { return c == row[0]; });
    }
  }

  FillResult run(int16_t x, int16_t y) {
    fill_stack.clear();
    m_serial = ++fill_serial;
    m_page = gfx_get_page();
    push({x, y, 1, -1, -1});
    FillRecord r;
    while (fill_stack.pop(&r)) span(r);
    flush_ticks();
    return m_result;
  }

 private:
  void tick(uint16_t steps = 1) { m_ticks = static_cast<uint16_t>(m_ticks + steps); }
  void flush_ticks() {
    if (m_ticks && m_job.tick) m_job.tick(m_job.context, m_ticks);
    m_ticks = 0;
  }
  void push(const FillRecord& r) {
    if (!fill_stack.push(r)) ++m_result.dropped;
  }

  void span(FillRecord r) {
    if (!in_drawing(r.x, r.y) || fill_blocked(m_job, r.x, r.y)) {
      tick();
      return;
    }
    MaskRow row(m_job, r.y);
    const int16_t left = row.extend_left(r.x);
    tick(static_cast<uint16_t>(r.x - left));
    const int16_t right = row.extend_right(r.x);
    if (r.parent_left == -1) r.parent_left = r.x;
    if (r.parent_right == -1) r.parent_right = r.x;
    paint(row, r.y, left, right);
    const auto next = static_cast<int16_t>(r.y + r.dy);
    if (next >= 0 && next < DRAWING_HEIGHT) seeds(next, r.dy, left, right, left, right, false);
    const auto back = static_cast<int16_t>(r.y - r.dy);
    if (back >= 0 && back < DRAWING_HEIGHT) {
      seeds(back, static_cast<int16_t>(-r.dy), left, r.parent_left, left, right, true);
      seeds(back, static_cast<int16_t>(-r.dy), r.parent_right, right, left, right, true);
    }
    flush_ticks();
  }

  // The span's pixels in the pattern, set in the filled mask: a pattern row
  // of one colour as a line in that colour, any other as one row of a
  // bitmap for the kit.
  void paint(MaskRow& row, int16_t y, int16_t left, int16_t right) {
    const uint8_t* pattern_row = m_job.pattern + (y % PATTERN_HEIGHT) * PATTERN_WIDTH;
    const int n = right - left + 1;
    row.set_filled(left, right);
    m_result.pixels += static_cast<uint32_t>(n);
    tick(static_cast<uint16_t>(n));
    if (copy_from_row(y, y - PATTERN_HEIGHT, left, right) || copy_from_row(y, y + PATTERN_HEIGHT, left, right)) {
      remember(y, left, right);
      return;
    }
    remember(y, left, right);
    if (m_plain[y % PATTERN_HEIGHT]) {
      if (gfx_get_colour() != pattern_row[0]) gfx_set_colour(pattern_row[0]);
      gfx_fill_rect(left, right, y + DRAWING_TOP, y + DRAWING_TOP);
      return;
    }
    uint8_t pixels[DRAWING_WIDTH];
    // The pattern row from the span's column on, a piece at a time.
    for (int i = 0, j = left % PATTERN_WIDTH; i < n; j = 0) {
      const int piece = std::min(PATTERN_WIDTH - j, n - i);
      std::memcpy(pixels + i, pattern_row + j, static_cast<size_t>(piece));
      i += piece;
    }
    gfx_move_to(left, y + DRAWING_TOP);
    gfx_show_bitmap(pixels, n, 1);
  }

  bool copy_from_row(int y, int from, int left, int right) const {
    if (from < 0 || from >= DRAWING_HEIGHT) return false;
    const PaintedSpan& span = painted[from];
    if (span.fill != m_serial || span.left > left || span.right < right) return false;
    gfx_copy_rect(left, right, from + DRAWING_TOP, from + DRAWING_TOP, left, y + DRAWING_TOP, m_page, m_page);
    return true;
  }
  void remember(int y, int16_t left, int16_t right) const { painted[y] = {m_serial, left, right}; }

  // One seed for each free run of row y that starts within from..to.
  void seeds(int16_t y, int16_t dy, int16_t from, int16_t to, int16_t left, int16_t right, bool reverse) {
    if (from > to) return;
    const MaskRow row(m_job, y);
    if (reverse) tick(static_cast<uint16_t>(to - from + 1));
    for (int i = row.next_free(from, to); i <= to; i = row.next_free(i + 1, to)) {
      push({static_cast<int16_t>(i), y, dy, left, right});
      i = row.extend_right(i);
      if (!reverse) tick();
    }
  }

  const FillJob& m_job;
  bool m_plain[PATTERN_HEIGHT];   // the pattern row is one colour
  uint32_t m_serial = 0;
  int m_page = 0;
  FillResult m_result;
  uint16_t m_ticks = 0;
};

}  // namespace

bool CFillStack::push(const FillRecord& record) {
  if (m_count >= m_size) return false;
  m_records[m_count++] = record;
  return true;
}

bool CFillStack::pop(FillRecord* record) {
  if (m_count == 0) return false;
  *record = m_records[--m_count];
  return true;
}

bool in_drawing(int16_t x, int16_t y) { return x >= 0 && x < DRAWING_WIDTH && y >= 0 && y < DRAWING_HEIGHT; }

bool fill_blocked(const FillJob& job, int16_t x, int16_t y) { return MaskRow(job, y).blocked(x); }

FillResult flood_fill(const FillJob& job, int16_t x, int16_t y) { return Filler(job).run(x, y); }
