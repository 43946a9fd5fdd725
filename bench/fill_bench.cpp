// The colouring book's fill, as a click runs it: the current colour's 24 by
// 32 pattern tiled from the drawing's origin, bounded by the outline and
// filled masks, painted on the 16-colour page through the graphics kit.
// Outlines of the 640 by 320 drawing, each refilled over and over for a
// second from its seed:
//   open        every pixel white: one area of 204800 pixels;
//   cells       a line on every 8th row and column: one 7 by 7 cell;
//   serpentine  a wall on every 4th column, its gap alternately at the top
//               and the bottom: one corridor winding through the drawing;
//   noise       a quarter of the pixels lines, at random (a fixed seed);
//   rings       nested rectangles 4 pixels apart, each with a gap on
//               alternate sides.
// Each with a plain colour and with stripes; prints fills per second.
//   fill_bench [NAME]           measures that outline alone
//   fill_bench --fills N [NAME] N fills of each instead of a second's worth,
//                               for counting instructions (callgrind)
//   fill_bench --write DIR      writes each outline as DIR/NAME.pbm (binary
//                               PBM, 1 a line pixel) and DIR/NAME.seed ("X Y")
// bench/fill_compare.sh runs OpenCV's floodFill on the written files.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/bitarray.h"
#include "games/colouring/colour_fill.h"
#include "platform/gfx.h"
#include "platform/host.h"

namespace {

using Clock = std::chrono::steady_clock;
using Lines = std::vector<bool>;   // DRAWING_HEIGHT rows of DRAWING_WIDTH, true a line pixel

struct Pattern {
  const char* name;
  uint8_t first, second;   // stripes four pixels wide; one colour when equal
};

struct Outline {
  const char* name;
  int seed_x, seed_y;
  Lines (*make)();
};

void line(Lines& lines, int x, int y) { lines[static_cast<size_t>(y) * DRAWING_WIDTH + x] = true; }

Lines open_outline() { return Lines(DRAWING_WIDTH * DRAWING_HEIGHT, false); }

Lines cells_outline() {
  Lines lines = open_outline();
  for (int y = 0; y < DRAWING_HEIGHT; ++y)
    for (int x = 0; x < DRAWING_WIDTH; ++x)
      if (x % 8 == 0 || y % 8 == 0) line(lines, x, y);
  return lines;
}

Lines serpentine_outline() {
  Lines lines = open_outline();
  for (int x = 4, n = 0; x < DRAWING_WIDTH; x += 4, ++n) {
    const int gap = n % 2 ? 0 : DRAWING_HEIGHT - 2;   // two rows open
    for (int y = 0; y < DRAWING_HEIGHT; ++y)
      if (y < gap || y >= gap + 2) line(lines, x, y);
  }
  return lines;
}

Lines noise_outline() {
  Lines lines = open_outline();
  uint32_t state = 12345;
  for (int y = 0; y < DRAWING_HEIGHT; ++y)
    for (int x = 0; x < DRAWING_WIDTH; ++x) {
      state ^= state << 13, state ^= state >> 17, state ^= state << 5;
      if (state % 4 == 0) line(lines, x, y);
    }
  lines[static_cast<size_t>(160) * DRAWING_WIDTH + 320] = false;   // the seed
  return lines;
}

Lines rings_outline() {
  Lines lines = open_outline();
  for (int d = 2, n = 0; d < DRAWING_HEIGHT / 2 - 2; d += 4, ++n) {
    const int x0 = d, x1 = DRAWING_WIDTH - 1 - d, y0 = d, y1 = DRAWING_HEIGHT - 1 - d;
    for (int x = x0; x <= x1; ++x) line(lines, x, y0), line(lines, x, y1);
    for (int y = y0; y <= y1; ++y) line(lines, x0, y), line(lines, x1, y);
    // The gap: two pixels in the middle of the left or the right side.
    const int gx = n % 2 ? x1 : x0, gy = (y0 + y1) / 2;
    lines[static_cast<size_t>(gy) * DRAWING_WIDTH + gx] = false;
    lines[static_cast<size_t>(gy + 1) * DRAWING_WIDTH + gx] = false;
  }
  return lines;
}

const Outline kOutlines[] = {
    {"open", 5, 5, open_outline},       {"cells", 4, 4, cells_outline},     {"serpentine", 1, 1, serpentine_outline},
    {"noise", 320, 160, noise_outline}, {"rings", 320, 160, rings_outline},
};

void to_mask(const Lines& lines, CBitArray& outline) {
  outline.fill(false);
  for (uint16_t y = 0; y < DRAWING_HEIGHT; ++y)
    for (uint16_t x = 0; x < DRAWING_WIDTH; ++x)
      if (lines[static_cast<size_t>(y) * DRAWING_WIDTH + x]) outline.set(y, x, true);
}

long fixed_fills = 0;   // --fills: this many, else for a second

void fills_per_second(const Outline& o, const Pattern& p, CBitArray& outline, CBitArray& filled) {
  uint8_t pattern[PATTERN_SIZE];
  for (uint16_t i = 0; i < PATTERN_SIZE; ++i) pattern[i] = (i % PATTERN_WIDTH) / 4 % 2 ? p.second : p.first;
  const FillJob job{&outline, &filled, pattern};
  const auto start = Clock::now();
  long fills = 0;
  uint32_t pixels = 0;
  while (fixed_fills ? fills < fixed_fills : Clock::now() - start < std::chrono::seconds(1)) {
    for (int i = 0; i < (fixed_fills ? 1 : 16); ++i) {
      filled.fill(false);   // each click starts with an empty filled mask
      pixels = flood_fill(job, static_cast<int16_t>(o.seed_x), static_cast<int16_t>(o.seed_y)).pixels;
      ++fills;
    }
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::printf("%-10s %-7s %7u pixels a fill: %10.0f fills/s\n", o.name, p.name, pixels, fills / seconds);
}

bool write_outline(const std::string& dir, const Outline& o) {
  const Lines lines = o.make();
  const std::string base = dir + "/" + o.name;
  FILE* pbm = std::fopen((base + ".pbm").c_str(), "wb");
  FILE* seed = std::fopen((base + ".seed").c_str(), "w");
  bool ok = pbm && seed;
  if (ok) {
    std::fprintf(pbm, "P4\n%d %d\n", DRAWING_WIDTH, DRAWING_HEIGHT);
    for (int y = 0; y < DRAWING_HEIGHT; ++y)
      for (int x = 0; x < DRAWING_WIDTH; x += 8) {
        int byte = 0;
        for (int b = 0; b < 8; ++b)
          if (lines[static_cast<size_t>(y) * DRAWING_WIDTH + x + b]) byte |= 0x80 >> b;
        std::fputc(byte, pbm);
      }
    std::fprintf(seed, "%d %d\n", o.seed_x, o.seed_y);
  }
  if (pbm) ok = std::fclose(pbm) == 0 && ok;
  if (seed) ok = std::fclose(seed) == 0 && ok;
  if (!ok) std::fprintf(stderr, "fill_bench: cannot write %s.pbm or .seed\n", base.c_str());
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--write") == 0) {
    for (const Outline& o : kOutlines)
      if (!write_outline(argv[2], o)) return 1;
    return 0;
  }
  setenv("KELVORA_BACKEND", "headless", 1);
  host_startup(argc, argv);
  gfx_set_video_mode(18);
  CBitArray outline, filled;
  if (outline.create(DRAWING_HEIGHT, DRAWING_WIDTH) || filled.create(DRAWING_HEIGHT, DRAWING_WIDTH)) return 1;
  int arg = 1;
  if (argc > 2 && std::strcmp(argv[1], "--fills") == 0) {
    fixed_fills = std::max(1L, std::atol(argv[2]));
    arg = 3;
  }
  const char* only = argc > arg ? argv[arg] : nullptr;
  for (const Outline& o : kOutlines) {
    if (only && std::strcmp(only, o.name) != 0) continue;
    to_mask(o.make(), outline);
    for (const Pattern& p : {Pattern{"plain", 12, 12}, Pattern{"stripes", 1, 9}})
      fills_per_second(o, p, outline, filled);
  }
  return 0;
}
