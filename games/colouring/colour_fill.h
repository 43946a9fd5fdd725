// The colouring book's flood fill: a 4-connected scan-line seed fill over the
// 640 by 320 drawing band (screen rows 40 to 359). It never looks at the
// screen; it is bounded by two bit masks, the outline (the drawing's lines)
// and the filled mask (what this fill has painted), and paints the 24 by 32
// pattern of the current colour, tiled from the drawing's top-left corner.
#pragma once
#include <cstdint>
#include <vector>

#include "foundation/bitarray.h"

constexpr int16_t DRAWING_WIDTH = 640;
constexpr int16_t DRAWING_HEIGHT = 320;
constexpr int16_t DRAWING_TOP = 40;   // screen row of drawing row 0
constexpr int16_t PATTERN_WIDTH = 24;
constexpr int16_t PATTERN_HEIGHT = 32;
constexpr uint16_t PATTERN_SIZE = PATTERN_WIDTH * PATTERN_HEIGHT;

// A free run of one drawing row, found and set in the filled mask, whose
// neighbour rows are still to be scanned: the row in its direction dy (+1 or
// -1; 0 for the seed's run, scanned both ways) and, behind it, what sticks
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
  bool pop(FillRecord* record);
  bool empty() const { return m_records.empty(); }

 private:
  std::vector<FillRecord> m_records;
};

// What a fill works on. tick is called as the fill goes on, with the number
// of steps done since the last call (the pouring sound counts them); it may
// be null.
struct FillJob {
  const CBitArray* outline;
  CBitArray* filled;        // empty when the fill starts
  const uint8_t* pattern;   // PATTERN_SIZE colours, row-major
  void (*tick)(void* context, uint16_t steps) = nullptr;
  void* context = nullptr;
};

struct FillResult {
  uint32_t pixels = 0;   // painted
};

// True for 0 <= x <= 639 and 0 <= y <= 319.
bool in_drawing(int16_t x, int16_t y);
// The outline bit or the filled bit of drawing pixel (x, y) is set.
bool fill_blocked(const FillJob& job, int16_t x, int16_t y);
// The fill from seed (x, y) of the drawing, on the current page of the kit:
// every pixel 4-connected to the seed through pixels the masks leave free.
FillResult flood_fill(const FillJob& job, int16_t x, int16_t y);
