// Helpers for playfield tests: pictures made in the screen's image pool from
// drawn pixels, a grid of one pixel a cell, and a playfield that passes every
// message to the framework.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "arcade/cgame.h"
#include "platform/gfx.h"
#include "screen/cimagebuffer.h"
#include "screen/cscr.h"

// A height by width picture in the pool, filled with colour (a one-pixel
// frame of frame_colour when that is not negative); its pool name. The pool
// holds one use of it.
inline std::string make_picture(CScr& scr, int16_t height, int16_t width, int colour, int frame_colour = -1) {
  const int previous = gfx_get_page();
  gfx_set_page(3);
  gfx_set_colour(colour);
  gfx_fill_rect(0, width - 1, 0, height - 1);
  if (frame_colour >= 0) {
    gfx_set_colour(frame_colour);
    gfx_fill_rect(0, width - 1, 0, 0);
    gfx_fill_rect(0, width - 1, height - 1, height - 1);
    gfx_fill_rect(0, 0, 0, height - 1);
    gfx_fill_rect(width - 1, width - 1, 0, height - 1);
  }
  gfx_set_page(previous);
  const CArea area(0, 0, static_cast<int16_t>(height - 1), static_cast<int16_t>(width - 1));
  int16_t n = -1;
  EXPECT_EQ(scr.save_area(&area, 3, &n), 0);
  return n >= 0 ? std::string(scr.m_images[n]->name()) : std::string();
}

// Cell (row, column) is the area-relative pixel (y = row, x = column).
class PixelGrid : public CGameGrid {
 public:
  PixelGrid(int16_t rows, int16_t columns) : CGameGrid(rows, columns) {}
  int16_t col_to_screen(const GPOINT* cell) override { return cell->column; }
  int16_t row_to_screen(const GPOINT* cell) override { return cell->row; }
};

class TestGame : public CGame {
 public:
  explicit TestGame(CArea area = CArea(20, 0, 179, 319), int16_t capacity = 4)
      : CGame(&area, "game", 0, capacity) {}
  int16_t handle_message(CMessage* msg) override { return default_message(msg); }
  using CGame::paint_pass;
  using CGame::tick_pass;
};
