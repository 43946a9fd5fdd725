#include "games/colouring/colour_fill.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "platform/gfx.h"

namespace {

// A free run of one drawing row, found and set in the filled mask, whose
// neighbour rows are still to be scanned: the row in its direction dy (+1 or
// -1; the seed's run is pushed once each way) and, behind it, what sticks
// out beyond the run it was found from (its parent).
struct FillRecord {
  int16_t left, right, y, dy, parent_left, parent_right;
};

// The span stack. A run is pushed once, when it is found, so the stack never
// holds more records than the drawing has runs (320 a row at most); it grows
// as a fill needs it and its memory goes with the fill.
class CFillStack {
 public:
  void push(const FillRecord& record) { m_records.push_back(record); }
  // False when the stack is empty.
  bool pop(FillRecord* record) {
    if (m_records.empty()) return false;
    *record = m_records.back();
    m_records.pop_back();
    return true;
  }
 private:
  std::vector<FillRecord> m_records;
};

constexpr int kWords = DRAWING_WIDTH / 64;   // 64-bit words a mask row
constexpr uint64_t kAll = ~uint64_t{0};

uint64_t load(const uint8_t* bytes, int word) {
  uint64_t w;
  std::memcpy(&w, bytes + 8 * word, sizeof w);
  return w;
}

void store(uint8_t* bytes, int word, uint64_t w) { std::memcpy(bytes + 8 * word, &w, sizeof w); }

// Bits from..63 of a word.
uint64_t from_bit(int bit) { return kAll << bit; }
// Bits 0..to of a word.
uint64_t to_bit(int bit) { return kAll >> (63 - bit); }

// The two masks of one drawing row, read 64 pixels at a time (bit k of word
// w is column 64 w + k).
class MaskRow {
 public:
  MaskRow(const uint8_t* outline, uint8_t* filled) : m_outline(outline), m_filled(filled) {}
  MaskRow(const FillJob& job, int y)
      : MaskRow(job.outline->byte_at(static_cast<uint16_t>(y), 0), job.filled->byte_at(static_cast<uint16_t>(y), 0)) {}

  uint64_t blocked_word(int w) const { return load(m_outline, w) | load(m_filled, w); }
  bool blocked_at(int x) const { return ((m_outline[x >> 3] | m_filled[x >> 3]) >> (x & 7)) & 1; }

  // The first free column in x..to, or to + 1.
  int next_free(int x, int to) const {
    int w = x >> 6;
    uint64_t bits = ~blocked_word(w) & from_bit(x & 63);
    while (bits == 0) {
      if (++w == kWords || 64 * w > to) return to + 1;
      bits = ~blocked_word(w);
    }
    return std::min(64 * w + __builtin_ctzll(bits), to + 1);
  }
  // The first blocked column from x on, or DRAWING_WIDTH.
  int next_blocked(int x) const {
    int w = x >> 6;
    uint64_t bits = blocked_word(w) & from_bit(x & 63);
    while (bits == 0) {
      if (++w == kWords) return DRAWING_WIDTH;
      bits = blocked_word(w);
    }
    return 64 * w + __builtin_ctzll(bits);
  }
  // The last blocked column at or before x, or -1.
  int prev_blocked(int x) const {
    int w = x >> 6;
    uint64_t bits = blocked_word(w) & to_bit(x & 63);
    while (bits == 0) {
      if (--w < 0) return -1;
      bits = blocked_word(w);
    }
    return 64 * w + 63 - __builtin_clzll(bits);
  }
  void set_filled(int left, int right) {
    const int first = left >> 6, last = right >> 6;
    if (first == last) {
      store(m_filled, first, load(m_filled, first) | (from_bit(left & 63) & to_bit(right & 63)));
      return;
    }
    store(m_filled, first, load(m_filled, first) | from_bit(left & 63));
    for (int w = first + 1; w < last; ++w) store(m_filled, w, kAll);
    store(m_filled, last, load(m_filled, last) | to_bit(right & 63));
  }

 private:
  const uint8_t* m_outline;
  uint8_t* m_filled;
};

// Every bit first..last of a mask row set.
bool all_set(const uint8_t* bits, int first, int last) {
  const int first_word = first >> 6, last_word = last >> 6;
  for (int w = first_word; w <= last_word; ++w) {
    uint64_t want = kAll;
    if (w == first_word) want &= from_bit(first & 63);
    if (w == last_word) want &= to_bit(last & 63);
    if ((load(bits, w) & want) != want) return false;
  }
  return true;
}

// Eight mask bits as eight bytes of FFh or 0, bit 0 the first byte.
constexpr std::array<uint64_t, 256> kByteMasks = [] {
  std::array<uint64_t, 256> masks{};
  for (int m = 0; m < 256; ++m)
    for (int bit = 0; bit < 8; ++bit)
      if (m & (1 << bit)) masks[m] |= uint64_t{0xFF} << (8 * bit);
  return masks;
}();

// Finds the area into the filled mask, a run at a time: each run found is
// set in the mask at once, so it is taken only once, and the rows next to it
// are scanned for more. Then it paints the area row by row.
class Filler {
 public:
  explicit Filler(const FillJob& job)
      : m_job(job),
        m_outline(job.outline->byte_at(0, 0)),
        m_filled(job.filled->byte_at(0, 0)),
        m_stride(job.outline->bytewidth()) {}

  FillResult run(int16_t x, int16_t y) {
    if (!in_drawing(x, y) || row(y).blocked_at(x)) {
      tick();
      flush_ticks();
      return {};
    }
    // The seed's run, once for each way; behind it there is nothing to scan.
    m_top = m_bottom = y;
    FillRecord seed = find_run(row(y), y, 1, x, 0, 0);
    seed.parent_left = seed.left, seed.parent_right = seed.right;
    m_stack.push(seed);
    seed.dy = -1;
    m_stack.push(seed);
    FillRecord r;
    while (m_stack.pop(&r)) {
      // The run found first in the way the fill goes is followed at once.
      const int16_t start = r.y;
      do {
        // Behind, the parent run is filled: only what sticks out beyond it.
        if (r.left < r.parent_left) scan(r, -r.dy, r.left, r.parent_left - 1, nullptr);
        if (r.right > r.parent_right) scan(r, -r.dy, r.parent_right + 1, r.right, nullptr);
      } while (same_run_next(r) || scan(r, r.dy, r.left, r.right, &r));
      // The rows followed run from start to r.y.
      m_top = std::min<int>(m_top, std::min(start, r.y));
      m_bottom = std::max<int>(m_bottom, std::max(start, r.y));
      flush_ticks();
    }
    for (int painted = m_top; painted <= m_bottom; ++painted) paint_row(painted);
    return {m_pixels};
  }

 private:
  MaskRow row(int y) const { return {m_outline + y * m_stride, m_filled + y * m_stride}; }

  void tick(uint32_t steps = 1) { m_ticks += steps; }
  void flush_ticks() {
    if (m_ticks && m_job.tick)
      m_job.tick(m_job.context, static_cast<uint16_t>(std::min<uint32_t>(m_ticks, UINT16_MAX)));
    m_ticks = 0;
  }

  // Columns left..right of a row taken into the area.
  void take(MaskRow mask, int left, int right) {
    mask.set_filled(left, right);
    const auto n = static_cast<uint32_t>(right - left + 1);
    m_pixels += n;
    tick(n + 1);
  }

  // The free run of row y through free column x, set in the filled mask; it
  // goes on in the way dy and was found from the run parent_left..right.
  [[gnu::always_inline]] FillRecord find_run(MaskRow mask, int y, int dy, int x, int16_t parent_left,
                                             int16_t parent_right) {
    const int left = mask.prev_blocked(x) + 1;
    const int right = mask.next_blocked(x) - 1;
    take(mask, left, right);
    return {static_cast<int16_t>(left),
            static_cast<int16_t>(right),
            static_cast<int16_t>(y),
            static_cast<int16_t>(dy),
            parent_left,
            parent_right};
  }

  // When the next row in r's way has a free run of exactly r's columns
  // (blocked or the drawing's edge on both sides), within one mask word:
  // that run taken, and r moved onto it.
  bool same_run_next(FillRecord& r) {
    const int y = r.y + r.dy;
    if (y < 0 || y >= DRAWING_HEIGHT) return false;
    const int lo = std::max(r.left - 1, 0), hi = std::min(r.right + 1, DRAWING_WIDTH - 1);
    const int w = lo >> 6;
    if (w != hi >> 6) return false;
    uint64_t bounds = 0;
    if (r.left > 0) bounds |= uint64_t{1} << (lo & 63);
    if (r.right < DRAWING_WIDTH - 1) bounds |= uint64_t{1} << (hi & 63);
    MaskRow mask = row(y);
    if ((mask.blocked_word(w) & from_bit(lo & 63) & to_bit(hi & 63)) != bounds) return false;
    take(mask, r.left, r.right);
    r.y = static_cast<int16_t>(y);
    r.parent_left = r.left, r.parent_right = r.right;
    return true;
  }

  // Every free run of the row dy from run r's that reaches into columns
  // from..to. With first, the first one found is put there instead of on
  // the stack; false when there was none.
  [[gnu::always_inline]] bool scan(const FillRecord& r, int dy, int from, int to, FillRecord* first) {
    const int y = r.y + dy;
    if (y < 0 || y >= DRAWING_HEIGHT) return false;
    const MaskRow mask = row(y);
    int x = mask.next_free(from, to);
    if (x > to) return false;
    const int16_t parent_left = r.left, parent_right = r.right;
    for (;;) {
      const FillRecord found = find_run(mask, y, dy, x, parent_left, parent_right);
      if (first) {
        *first = found;
        first = nullptr;
      } else {
        m_stack.push(found);
      }
      if (found.right + 2 > to) return true;   // found.right + 1 is blocked
      x = mask.next_free(found.right + 2, to);
      if (x > to) return true;
    }
  }

  // Row y of the area: its pixels between the first and last painted column
  // are read from the page, the pattern is laid over those the area covers,
  // and the row is written back in one piece; a row of one run is drawn
  // straight away.
  void paint_row(int y) {
    const uint8_t* filled = m_filled + y * m_stride;
    int first_word = 0, last_word = kWords - 1;
    while (first_word < kWords && load(filled, first_word) == 0) ++first_word;
    if (first_word == kWords) return;
    while (load(filled, last_word) == 0) --last_word;
    const int first = 64 * first_word + __builtin_ctzll(load(filled, first_word));
    const int last = 64 * last_word + 63 - __builtin_clzll(load(filled, last_word));
    const uint8_t* pattern_row = m_job.pattern + (y % PATTERN_HEIGHT) * PATTERN_WIDTH;
    const int screen_y = y + DRAWING_TOP;
    if (all_set(filled, first, last)) {   // one run: nothing between to keep
      if (plain(y)) {
        if (gfx_get_colour() != pattern_row[0]) gfx_set_colour(pattern_row[0]);
        gfx_fill_rect(first, last, screen_y, screen_y);
      } else {
        gfx_move_to(first, screen_y);
        gfx_show_bitmap(tiled(y) + first, last - first + 1, 1);
      }
      return;
    }
    // Whole mask bytes: columns from a multiple of 8 to the end of one.
    const int from = first & ~7, to = last | 7, width = to - from + 1;
    uint8_t pixels[DRAWING_WIDTH];
    gfx_move_to(from, screen_y);
    gfx_read_rect(pixels, width, 1);
    const uint8_t* colours = tiled(y);
    for (int b = from >> 3; b <= to >> 3; ++b) {
      const uint64_t mask = kByteMasks[filled[b]];
      if (mask == 0) continue;
      uint64_t old, fresh;
      std::memcpy(&old, pixels + 8 * b - from, 8);
      std::memcpy(&fresh, colours + 8 * b, 8);
      old = (old & ~mask) | (fresh & mask);
      std::memcpy(pixels + 8 * b - from, &old, 8);
    }
    gfx_show_bitmap(pixels, width, 1);
  }

  bool plain(int y) const {
    const uint8_t* pattern_row = m_job.pattern + (y % PATTERN_HEIGHT) * PATTERN_WIDTH;
    return std::all_of(pattern_row, pattern_row + PATTERN_WIDTH, [&](uint8_t c) { return c == pattern_row[0]; });
  }

  // The pattern row of drawing row y laid over the drawing's width.
  const uint8_t* tiled(int y) {
    const int r = y % PATTERN_HEIGHT;
    uint8_t* tiled_row = m_tiled[r].data();
    if (!m_tiled_made[r]) {
      const uint8_t* pattern_row = m_job.pattern + r * PATTERN_WIDTH;
      for (int x = 0; x < DRAWING_WIDTH; x += PATTERN_WIDTH)
        std::memcpy(tiled_row + x, pattern_row, static_cast<size_t>(std::min<int>(PATTERN_WIDTH, DRAWING_WIDTH - x)));
      m_tiled_made[r] = true;
    }
    return tiled_row;
  }

  const FillJob& m_job;
  const uint8_t* m_outline;
  uint8_t* m_filled;
  int m_stride;   // bytes a mask row
  CFillStack m_stack;
  uint32_t m_pixels = 0;
  uint32_t m_ticks = 0;
  int m_top = 0, m_bottom = 0;   // the rows the area reaches
  std::array<std::array<uint8_t, DRAWING_WIDTH>, PATTERN_HEIGHT> m_tiled;
  std::array<bool, PATTERN_HEIGHT> m_tiled_made{};
};

}  // namespace

bool in_drawing(int16_t x, int16_t y) { return x >= 0 && x < DRAWING_WIDTH && y >= 0 && y < DRAWING_HEIGHT; }

bool fill_blocked(const FillJob& job, int16_t x, int16_t y) { return MaskRow(job, y).blocked_at(x); }

FillResult flood_fill(const FillJob& job, int16_t x, int16_t y) { return Filler(job).run(x, y); }
