#include "games/colouring/colour_fill.h"

#include "platform/gfx.h"

namespace {

CFillStack fill_stack;

// The two masks of one drawing row, read a bit at a time.
class MaskRow {
 public:
  MaskRow(const FillJob& job, int16_t y)
      : m_outline(job.outline->byte_at(static_cast<uint16_t>(y), 0)),
        m_filled(job.filled->byte_at(static_cast<uint16_t>(y), 0)) {}

  bool blocked(int16_t x) const {
    const uint8_t bit = static_cast<uint8_t>(1u << (x & 7));
    return ((m_outline[x >> 3] | m_filled[x >> 3]) & bit) != 0;
  }
  // The last free column of the free run that starts at x.
  int16_t extend_right(int16_t x) const {
    while (x + 1 < DRAWING_WIDTH && !blocked(static_cast<int16_t>(x + 1))) ++x;
    return x;
  }
  void set_filled(int16_t x) { m_filled[x >> 3] = static_cast<uint8_t>(m_filled[x >> 3] | (1u << (x & 7))); }

 private:
  const uint8_t* m_outline;
  uint8_t* m_filled;
};

class Filler {
 public:
  explicit Filler(const FillJob& job) : m_job(job) {}

  FillResult run(int16_t x, int16_t y) {
    fill_stack.clear();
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
    int16_t left = r.x;
    while (left - 1 >= 0 && !row.blocked(static_cast<int16_t>(left - 1))) --left;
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

  // The span's pixels in the pattern, set in the filled mask; one row of a
  // bitmap for the kit.
  void paint(MaskRow& row, int16_t y, int16_t left, int16_t right) {
    const uint8_t* pattern_row = m_job.pattern + (y % PATTERN_HEIGHT) * PATTERN_WIDTH;
    uint8_t pixels[DRAWING_WIDTH];
    int16_t n = 0;
    for (int16_t i = left; i <= right; ++i) {
      pixels[n++] = pattern_row[i % PATTERN_WIDTH];
      row.set_filled(i);
    }
    gfx_move_to(left, y + DRAWING_TOP);
    gfx_show_bitmap(pixels, n, 1);
    m_result.pixels += static_cast<uint32_t>(n);
    tick(static_cast<uint16_t>(n));
  }

  // One seed for each free run of row y that starts within from..to.
  void seeds(int16_t y, int16_t dy, int16_t from, int16_t to, int16_t left, int16_t right, bool tick_each) {
    const MaskRow row(m_job, y);
    for (int16_t i = from; i <= to; ++i) {
      if (tick_each) tick();
      if (row.blocked(i)) continue;
      push({i, y, dy, left, right});
      i = row.extend_right(i);
      if (!tick_each) tick();
    }
  }

  const FillJob& m_job;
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
