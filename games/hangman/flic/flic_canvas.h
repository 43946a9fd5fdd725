// Where the FLIC player's decoded runs go, in screen coordinates after the
// player's window clipping: the screen through the graphics kit (the game's
// drawing), or any other surface that decodes off-screen.
#pragma once
#include <cstdint>

#include "foundation/base.h"

class CFlicCanvas {
 public:
  virtual ~CFlicCanvas() = default;
  // Pixels of colour 0 leave the surface as it was.
  virtual void literal(int16_t x, int16_t y, const uint8_t* pixels, int16_t count) = 0;
  virtual void repeat(int16_t x, int16_t y, uint8_t colour, int16_t count) = 0;
  virtual void point(int16_t x, int16_t y, uint8_t colour) = 0;
  // Entries of 6-bit components.
  virtual void palette(int16_t first, int16_t count, const uint8_t* rgb) = 0;
  virtual void black(const CArea& area) = 0;
  // rows of width pixels, the top row first, from the surface's corner.
  virtual void copy(const uint8_t* pixels, int16_t width, int16_t rows) = 0;
};

// The graphics kit on its current page and the hardware palette.
class CFlicGfxCanvas : public CFlicCanvas {
 public:
  void literal(int16_t x, int16_t y, const uint8_t* pixels, int16_t count) override;
  void repeat(int16_t x, int16_t y, uint8_t colour, int16_t count) override;
  void point(int16_t x, int16_t y, uint8_t colour) override;
  void palette(int16_t first, int16_t count, const uint8_t* rgb) override;
  void black(const CArea& area) override;
  void copy(const uint8_t* pixels, int16_t width, int16_t rows) override;
};

// The kit's canvas that game-library players draw on unless told otherwise.
CFlicCanvas* flic_gfx_canvas();
