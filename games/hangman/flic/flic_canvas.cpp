/*
 * Turns the player's runs into graphics kit calls, setting the position or colour each one depends
 * on first; players share one canvas, which holds no data of its own.
 */
#include "games/hangman/flic/flic_canvas.h"

#include "platform/gfx.h"

void CFlicGfxCanvas::literal(int16_t x, int16_t y, const uint8_t* pixels, int16_t count) {
  gfx_move_to(x, y);
  gfx_show_bitmap_transparent(pixels, count, 1);
}

void CFlicGfxCanvas::repeat(int16_t x, int16_t y, uint8_t colour, int16_t count) {
  gfx_set_colour(colour);
  gfx_move_to(x, y);
  // The end point is part of the line: x 10 with count 5 ends at 14.
  gfx_line_to(x + count - 1, y);
}

void CFlicGfxCanvas::point(int16_t x, int16_t y, uint8_t colour) {
  gfx_set_colour(colour);
  gfx_point(x, y);
}

void CFlicGfxCanvas::palette(int16_t first, int16_t count, const uint8_t* rgb) { gfx_set_dacs(first, count, rgb); }

void CFlicGfxCanvas::black(const CArea& area) {
  gfx_set_colour(0);
  gfx_fill_rect(area.left, area.right, area.top, area.bottom);
}

void CFlicGfxCanvas::copy(const uint8_t* pixels, int16_t width, int16_t rows) {
  // The position is that of the bottom row: 200 rows start from row 199, which puts the top row on
  // row 0.
  gfx_move_to(0, rows - 1);
  gfx_show_bitmap(pixels, width, rows);
}

CFlicCanvas* flic_gfx_canvas() {
  static CFlicGfxCanvas canvas;
  return &canvas;
}
