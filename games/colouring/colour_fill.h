// The colouring book's flood fill: a 4-connected scan-line seed fill over the
// 640 by 320 drawing band (screen rows 40 to 359). It is bounded by two bit
// masks alone, never by the colours on the screen: the outline (the
// drawing's lines) and the filled mask (what this fill has painted); it
// paints the 24 by 32 pattern of the current colour, tiled from the
// drawing's top-left corner.
#pragma once
#include <cstdint>

#include "foundation/bitarray.h"

constexpr int16_t DRAWING_WIDTH = 640;
constexpr int16_t DRAWING_HEIGHT = 320;
constexpr int16_t DRAWING_TOP = 40;   // screen row of drawing row 0
constexpr int16_t PATTERN_WIDTH = 24;
constexpr int16_t PATTERN_HEIGHT = 32;
constexpr uint16_t PATTERN_SIZE = PATTERN_WIDTH * PATTERN_HEIGHT;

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
