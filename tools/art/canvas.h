// Pictures as the builder draws them: a byte a pixel, top row first, with
// simple shape drawing; and palettes of 6-bit components with the fixed
// user-interface colours 0-79 and 255.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;   // 6-bit components, 0-63
  bool operator==(const Rgb&) const = default;
};

// Colour numbers of the fixed range that the art uses by name.
enum FixedColour : uint8_t {
  C_BLACK = 0, C_BLUE = 1, C_GREEN = 2, C_CYAN = 3, C_RED = 4, C_MAGENTA = 5, C_BROWN = 6,
  C_GREY = 7, C_DARKGREY = 8, C_LIGHTBLUE = 9, C_LIGHTGREEN = 10, C_LIGHTCYAN = 11,
  C_LIGHTRED = 12, C_PINK = 13, C_YELLOW = 14, C_WHITE = 15,
  C_INK = 16,          // a second black: visible black in sprites, whose 0 is clear
  C_SKIN = 38, C_GOLD = 47, C_GRASS = 52, C_SKY = 71, C_ORANGE = 74,
};

// The first and the last palette entry a picture may bring.
constexpr int PICTURE_FIRST = 80, PICTURE_LAST = 254;

struct Palette {
  std::array<Rgb, 256> entries{};
  // Which entries the picture brings (the others are kept by the reader).
  std::array<bool, 256> used{};

  void set(int index, Rgb colour);
  // Entries first..last as an even blend from one colour to another.
  void ramp(int first, int last, Rgb from, Rgb to);
};

// The fixed colours 0-79 and 255 (black); the other entries black, unused.
const std::array<Rgb, 256>& fixed_colours();
// A palette of the fixed colours only, none of them marked used.
Palette fixed_palette();

class Canvas {
 public:
  Canvas(int width, int height, uint8_t colour = 0);

  int width() const { return m_width; }
  int height() const { return m_height; }
  const std::vector<uint8_t>& pixels() const { return m_pixels; }
  uint8_t at(int x, int y) const;
  void plot(int x, int y, uint8_t colour);   // ignores points outside

  void fill(uint8_t colour);
  // Inclusive rectangles.
  void box(int x0, int y0, int x1, int y1, uint8_t colour);
  void frame(int x0, int y0, int x1, int y1, uint8_t colour);
  void line(int x0, int y0, int x1, int y1, uint8_t colour);
  void ellipse(int cx, int cy, int rx, int ry, uint8_t colour);
  void disc(int cx, int cy, int r, uint8_t colour) { ellipse(cx, cy, r, r, colour); }
  void ring(int cx, int cy, int r, int thickness, uint8_t colour);
  // A filled triangle.
  void triangle(int x0, int y0, int x1, int y1, int x2, int y2, uint8_t colour);
  // Rows of a gradient: row y gets first + (y - y0) * count / rows.
  void vertical_bands(int y0, int y1, uint8_t first, int count);
  // Copies another canvas in at (x, y), skipping its colour 0.
  void stamp(const Canvas& sprite, int x, int y);

 private:
  int m_width, m_height;
  std::vector<uint8_t> m_pixels;
};
