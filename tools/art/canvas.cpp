/*
 * Draws pictures as palette indexes and builds the palettes that give those indexes their six-bit
 * colours. A canvas holds one byte a pixel, row by row, and its shapes all end in plot, which
 * drops points outside the picture, so shapes may hang over the edges. Palette colours set singly
 * or by ramp pass one range check and are marked as used, while the fixed colours are copied in
 * without that mark. Colour 0 is an ordinary colour to the drawing methods but counts as clear
 * when one canvas is stamped on another.
 */
#include "tools/art/canvas.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace {

// Red, green and blue from 0 to 63 for entries 0 to 79. The first sixteen are the standard VGA
// text colours.
constexpr uint8_t FIXED[80][3] = {
    {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
    {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
    {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}, {0, 0, 0},    {7, 7, 10},
    {15, 15, 22}, {23, 23, 34}, {30, 30, 40}, {37, 37, 47}, {46, 46, 53}, {55, 55, 60},
    {42, 0, 0},   {47, 0, 0},   {52, 0, 0},   {57, 0, 0},   {63, 0, 0},   {63, 12, 13},
    {63, 26, 27}, {63, 40, 41}, {21, 11, 6},  {30, 15, 9},  {39, 20, 12}, {48, 24, 15},
    {51, 29, 19}, {55, 34, 23}, {59, 40, 28}, {63, 46, 33}, {23, 24, 1},  {30, 29, 2},
    {36, 32, 3},  {42, 35, 5},  {48, 37, 7},  {53, 45, 8},  {58, 53, 9},  {63, 63, 10},
    {0, 21, 10},  {0, 31, 11},  {0, 42, 9},   {0, 52, 5},   {0, 63, 0},   {18, 61, 3},
    {35, 59, 7},  {48, 58, 11}, {0, 21, 21},  {1, 29, 29},  {4, 37, 37},  {8, 46, 46},
    {13, 50, 50}, {19, 54, 54}, {25, 57, 58}, {33, 62, 63}, {0, 0, 21},   {0, 0, 32},
    {0, 0, 43},   {0, 0, 54},   {0, 0, 63},   {5, 12, 63},  {12, 23, 63}, {19, 34, 63},
    {63, 11, 0},  {63, 24, 0},  {63, 37, 0},  {63, 50, 0},  {21, 3, 21},  {29, 5, 29},
    {46, 8, 46},  {57, 25, 57},
};

// Goes from a to b in whole steps, exact at both ends. The difference is a signed int, so falling
// ramps work too: 0 to 63 at step 20 of 39 gives 1260 / 39 = 32. The minimum of 1 avoids a
// division by zero when a ramp has a single entry.
uint8_t blend(uint8_t a, uint8_t b, int step, int steps) {
  return static_cast<uint8_t>(a + (b - a) * step / std::max(steps, 1));
}

}  // namespace

// Everything is checked before anything is stored, so a refused call leaves the palette as it was.
// The used mark tells an entry set to black from one never set.
void Palette::set(int index, Rgb colour) {
  if (index < 0 || index > 255 || colour.r > 63 || colour.g > 63 || colour.b > 63)
    throw std::invalid_argument("palette entry or colour out of range");
  entries[static_cast<size_t>(index)] = colour;
  used[static_cast<size_t>(index)] = true;
}

// Both ends are included, and nothing happens when last lies below first. If an index runs out of
// range, the entries before it have already been set when the exception leaves.
void Palette::ramp(int first, int last, Rgb from, Rgb to) {
  for (int i = first; i <= last; ++i) {
    int step = i - first, steps = last - first;
    set(i, {blend(from.r, to.r, step, steps), blend(from.g, to.g, step, steps),
            blend(from.b, to.b, step, steps)});
  }
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Entries 80 to 255 are black.
const std::array<Rgb, 256>& fixed_colours() {
  static const std::array<Rgb, 256> table = [] {
    std::array<Rgb, 256> t{};
    for (int i = 0; i < 80; ++i) t[static_cast<size_t>(i)] = {FIXED[i][0], FIXED[i][1], FIXED[i][2]};
    return t;
  }();
  return table;
}

Palette fixed_palette() {
  Palette p;
  // Assigned directly rather than through set, so no entry becomes marked as used.
  p.entries = fixed_colours();
  return p;
}

Canvas::Canvas(int width, int height, uint8_t colour) : m_width(width), m_height(height) {
  if (width < 1 || height < 1 || width > 4096 || height > 4096)
    throw std::invalid_argument("canvas size out of range");
  m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), colour);
}

// Outside the canvas this reads 0, the value stamp treats as clear.
uint8_t Canvas::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
  return m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

void Canvas::plot(int x, int y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  m_pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = colour;
}

void Canvas::fill(uint8_t colour) { std::fill(m_pixels.begin(), m_pixels.end(), colour); }

// The corners may come in any order and both belong to the box.
void Canvas::box(int x0, int y0, int x1, int y1, uint8_t colour) {
  for (int y = std::min(y0, y1); y <= std::max(y0, y1); ++y)
    for (int x = std::min(x0, x1); x <= std::max(x0, x1); ++x) plot(x, y, colour);
}

void Canvas::frame(int x0, int y0, int x1, int y1, uint8_t colour) {
  box(x0, y0, x1, y0, colour);
  box(x0, y1, x1, y1, colour);
  box(x0, y0, x0, y1, colour);
  box(x1, y0, x1, y1, colour);
}

// Bresenham's line in any direction, both ends included. dy is kept negative so that one error
// term serves both axes. From (0, 0) to (3, 1) it plots (0, 0), (1, 0), (2, 1) and (3, 1).
void Canvas::line(int x0, int y0, int x1, int y1, uint8_t colour) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
  for (;;) {
    plot(x0, y0, colour);
    if (x0 == x1 && y0 == y1) return;
    // Taken once before either step, so that both tests see the same error and a diagonal move can
    // change x and y together.
    int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x0 += sx; }
    if (e2 <= dx) { err += dx; y0 += sy; }
  }
}

void Canvas::ellipse(int cx, int cy, int rx, int ry, uint8_t colour) {
  if (rx < 0 || ry < 0) return;
  // A zero radius counts as 1 here, while the loops still cover only that one column or row, so a
  // flat ellipse becomes a straight line. The extra quarter in the test below rounds the outline:
  // with both radii 2 the limit is 18, so (2, 0) with 16 is drawn and (2, 1) with 20 is not.
  long rx2 = std::max(1L, static_cast<long>(rx) * rx), ry2 = std::max(1L, static_cast<long>(ry) * ry);
  for (int y = -ry; y <= ry; ++y)
    for (int x = -rx; x <= rx; ++x)
      if (x * x * ry2 + y * y * rx2 <= rx2 * ry2 + (rx2 + ry2) / 4) plot(cx + x, cy + y, colour);
}

void Canvas::ring(int cx, int cy, int r, int thickness, uint8_t colour) {
  // r * r + r is close to the square of r + 0.5, which rounds both edges. Radius 5 and thickness 2
  // take squared distances 13 to 30, so columns 4 and 5 on the axis. A thickness equal to r leaves
  // just the centre pixel open.
  long outer = static_cast<long>(r) * r + r, inner = static_cast<long>(r - thickness) * (r - thickness) + (r - thickness);
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x) {
      long d = static_cast<long>(x) * x + static_cast<long>(y) * y;
      if (d <= outer && d > inner) plot(cx + x, cy + y, colour);
    }
}

void Canvas::triangle(int x0, int y0, int x1, int y1, int x2, int y2, uint8_t colour) {
  auto edge = [](int ax, int ay, int bx, int by, int px, int py) {
    return static_cast<long>(bx - ax) * (py - ay) - static_cast<long>(by - ay) * (px - ax);
  };
  long area = edge(x0, y0, x1, y1, x2, y2);
  // The corners lie on one line, and these two lines together cover the whole stretch between the
  // outermost ones.
  if (area == 0) { line(x0, y0, x1, y1, colour); line(x1, y1, x2, y2, colour); return; }
  for (int y = std::min({y0, y1, y2}); y <= std::max({y0, y1, y2}); ++y)
    for (int x = std::min({x0, x1, x2}); x <= std::max({x0, x1, x2}); ++x) {
      long a = edge(x0, y0, x1, y1, x, y), b = edge(x1, y1, x2, y2, x, y), c = edge(x2, y2, x0, y0, x, y);
      // A point is inside when it lies on the same side of all three edges; accepting either sign
      // lets the corners run in either direction. Zero counts as inside, so triangles sharing an
      // edge both paint it.
      if ((a >= 0 && b >= 0 && c >= 0) || (a <= 0 && b <= 0 && c <= 0)) plot(x, y, colour);
    }
}

// Spreads count colours over the rows from y0 to y1, both included. Ten rows and four colours give
// bands of 3, 2, 3 and 2 rows, the last with first + 3. When y1 lies above y0 the loop does not
// run, so rows is never a zero divisor.
void Canvas::vertical_bands(int y0, int y1, uint8_t first, int count) {
  int rows = y1 - y0 + 1;
  for (int y = y0; y <= y1; ++y)
    box(0, y, m_width - 1, y, static_cast<uint8_t>(first + (y - y0) * count / rows));
}

void Canvas::stamp(const Canvas& sprite, int x, int y) {
  for (int sy = 0; sy < sprite.height(); ++sy)
    for (int sx = 0; sx < sprite.width(); ++sx)
      if (uint8_t c = sprite.at(sx, sy)) plot(x + sx, y + sy, c);
}
