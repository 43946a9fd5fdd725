// The colouring book's flood fill: a 4-connected scan-line seed fill over the
// 640 by 320 drawing band (screen rows 40 to 359). It never looks at the
// screen; it is bounded by two bit masks, the outline (the drawing's lines)
// and the filled mask (what this fill has painted), and paints the 24 by 32
// pattern of the current colour, tiled from the drawing's top-left corner.
#pragma once
#include <cstdint>

#include "foundation/bitarray.h"

constexpr int16_t DRAWING_WIDTH = 640;
constexpr int16_t DRAWING_HEIGHT = 320;
constexpr int16_t DRAWING_TOP = 40;   // screen row of drawing row 0
constexpr int16_t PATTERN_WIDTH = 24;
constexpr int16_t PATTERN_HEIGHT = 32;
constexpr uint16_t PATTERN_SIZE = PATTERN_WIDTH * PATTERN_HEIGHT;

// A seed: a point of the drawing, the direction from the row of the span
// that found it (+1 or -1), and that span's ends (-1 for the first seed).
struct FillRecord {
  int16_t x, y, dy, parent_left, parent_right;
};

// The span stack: a fixed table, so a fill allocates nothing.
class CFillStack {
 public:
  static constexpr uint16_t m_size = 5000;

  // False, and nothing written, when the stack is full.
  bool push(const FillRecord& record);
  // False when the stack is empty.
  bool pop(FillRecord* record);
  bool empty() const { return m_count == 0; }
  void clear() { m_count = 0; }
  uint16_t count() const { return m_count; }

 private:
  FillRecord m_records[m_size];
  uint16_t m_count = 0;
};

// What a fill works on. tick is called as the fill goes on, with the number
// of steps done since the last call (the pouring sound counts them); it may
// be null.
struct FillJob {
  const CBitArray* outline;
  CBitArray* filled;
  const uint8_t* pattern;   // PATTERN_SIZE colours, row-major
  void (*tick)(void* context, uint16_t steps) = nullptr;
  void* context = nullptr;
};

struct FillResult {
  uint32_t pixels = 0;        // painted
  uint32_t dropped = 0;       // seeds that found the stack full
};

// True for 0 <= x <= 639 and 0 <= y <= 319.
bool in_drawing(int16_t x, int16_t y);
// The outline bit or the filled bit of drawing pixel (x, y) is set.
bool fill_blocked(const FillJob& job, int16_t x, int16_t y);
// The fill from seed (x, y) of the drawing, on the current page of the kit.
// A seed that finds the stack full is dropped: the rest of the area is
// still painted as far as the remaining seeds reach it.
FillResult flood_fill(const FillJob& job, int16_t x, int16_t y);
