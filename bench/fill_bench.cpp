// The colouring book's fill, as a click runs it: the current colour's 24 by
// 32 pattern tiled from the drawing's origin, bounded by the outline and
// filled masks, painted on the 16-colour page through the graphics kit.
// Two 640 by 320 drawings, each refilled over and over for a second:
//   open   every pixel white, seed (5, 5): one area of 204800 pixels;
//   cells  a black line on every 8th row and column, seed (4, 4): one
//          7 by 7 cell.
// Each with a plain colour (the palette's first 15 cells) and with stripes.
// Prints fills per second for each. bench/fill_opencv.py measures OpenCV's
// 4-connected floodFill on the same two drawings for comparison.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/bitarray.h"
#include "games/colouring/colour_fill.h"
#include "platform/gfx.h"
#include "platform/host.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Pattern {
  const char* name;
  uint8_t first, second;   // stripes four pixels wide; one colour when equal
};

struct Drawing {
  const char* name;
  int seed_x, seed_y;
  bool cells;
};

void make_outline(CBitArray& outline, bool cells) {
  outline.fill(false);
  if (!cells) return;
  for (uint16_t y = 0; y < DRAWING_HEIGHT; ++y)
    for (uint16_t x = 0; x < DRAWING_WIDTH; ++x)
      if (x % 8 == 0 || y % 8 == 0) outline.set(y, x, true);
}

double fills_per_second(const Drawing& d, const Pattern& p, CBitArray& outline, CBitArray& filled) {
  uint8_t pattern[PATTERN_SIZE];
  for (uint16_t i = 0; i < PATTERN_SIZE; ++i) pattern[i] = (i % PATTERN_WIDTH) / 4 % 2 ? p.second : p.first;
  make_outline(outline, d.cells);
  const FillJob job{&outline, &filled, pattern};
  const auto start = Clock::now();
  long fills = 0;
  uint32_t pixels = 0;
  while (Clock::now() - start < std::chrono::seconds(1)) {
    for (int i = 0; i < 16; ++i) {
      filled.fill(false);   // each click starts with an empty filled mask
      pixels = flood_fill(job, static_cast<int16_t>(d.seed_x), static_cast<int16_t>(d.seed_y)).pixels;
      ++fills;
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%-6s %-7s %7u pixels a fill: %10.0f fills/s\n", d.name, p.name, pixels, fills / seconds);
  return fills / seconds;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("KELVORA_BACKEND", "headless", 1);
  host_startup(argc, argv);
  gfx_set_video_mode(18);
  CBitArray outline, filled;
  if (outline.create(DRAWING_HEIGHT, DRAWING_WIDTH) || filled.create(DRAWING_HEIGHT, DRAWING_WIDTH)) return 1;
  // A drawing's name as the argument measures that one alone.
  const char* only = argc > 1 ? argv[1] : nullptr;
  for (const Drawing& d : {Drawing{"open", 5, 5, false}, Drawing{"cells", 4, 4, true}}) {
    if (only && std::strcmp(only, d.name) != 0) continue;
    for (const Pattern& p : {Pattern{"plain", 12, 12}, Pattern{"stripes", 1, 9}})
      fills_per_second(d, p, outline, filled);
  }
  return 0;
}
