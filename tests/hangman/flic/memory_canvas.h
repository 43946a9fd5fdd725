// A 320 by 200 surface that the FLIC player's tests decode into: the
// player's drawing rules (literal colour 0 clear), the palette written, and
// a failure for any write outside the surface.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "games/hangman/flic/flic_canvas.h"

constexpr int FLIC_CANVAS_WIDTH = 320, FLIC_CANVAS_HEIGHT = 200;

class MemoryCanvas : public CFlicCanvas {
 public:
  // The 0xEE fill is not 0, so a pixel that was never written can be told from one drawn in colour
  // 0 by repeat, point or copy.
  std::vector<uint8_t> pixels = std::vector<uint8_t>(FLIC_CANVAS_WIDTH * FLIC_CANVAS_HEIGHT, 0xEE);
  std::array<uint8_t, 768> dac{};
  std::array<bool, 256> dac_written{};
  int blacks = 0;

  uint8_t at(int x, int y) const { return pixels[static_cast<size_t>(y * FLIC_CANVAS_WIDTH + x)]; }
  // The source index moves on over clear pixels too: {5, 0, 7} at x = 10 writes columns 10 and 12
  // and leaves 11 as it was. A clear pixel never reaches put, so its position is not checked.
  void literal(int16_t x, int16_t y, const uint8_t* p, int16_t n) override {
    for (int i = 0; i < n; ++i)
      if (p[i]) put(x + i, y, p[i]);
  }
  void repeat(int16_t x, int16_t y, uint8_t c, int16_t n) override {
    for (int i = 0; i < n; ++i) put(x + i, y, c);
  }
  void point(int16_t x, int16_t y, uint8_t c) override { put(x, y, c); }
  void palette(int16_t first, int16_t count, const uint8_t* rgb) override {
    ASSERT_GE(first, 0);
    ASSERT_LE(first + count, 256);
    for (int i = 0; i < count; ++i) {
      dac_written[static_cast<size_t>(first + i)] = true;
      for (int k = 0; k < 3; ++k) dac[static_cast<size_t>(3 * (first + i) + k)] = rgb[3 * i + k];
    }
  }
  void black(const CArea&) override { ++blacks; }
  // Rows lie in p without padding, width bytes apart, and land at the top left corner; unlike
  // literal, colour 0 is written.
  void copy(const uint8_t* p, int16_t width, int16_t rows) override {
    for (int y = 0; y < rows; ++y)
      for (int x = 0; x < width; ++x) put(x, y, p[y * width + x]);
  }

 private:
  void put(int x, int y, uint8_t c) {
    // A failed ASSERT returns from put alone, before the store, so the calling loop goes on and
    // reports each further bad pixel.
    ASSERT_TRUE(x >= 0 && x < FLIC_CANVAS_WIDTH && y >= 0 && y < FLIC_CANVAS_HEIGHT) << x << "," << y;
    pixels[static_cast<size_t>(y * FLIC_CANVAS_WIDTH + x)] = c;
  }
};

