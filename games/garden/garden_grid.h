// The garden's grid of 44 rows by 100 columns: a cell is 3 pixels wide and
// 2.8 pixels high, the garden covering x 10 to 307 and y 45 to about 165 of
// the animation area; and the helpers on its bytes (0 free, anything else
// blocks walking and spawning).
#pragma once
#include <cstdint>

#include "arcade/cgamegrid.h"
#include "foundation/base.h"

class CGardenGrid : public CGameGrid {
 public:
  CGardenGrid(int16_t rows, int16_t columns) : CGameGrid(rows, columns) {}

  // From screen coordinates (the animation area's place is taken off).
  int16_t screen_to_col(const GPOINT* point) override;
  int16_t screen_to_row(const GPOINT* point) override;
  // To coordinates within the animation area.
  int16_t col_to_screen(const GPOINT* cell) override;
  int16_t row_to_screen(const GPOINT* cell) override;
};

// The rectangle pulled onto the grid: each bound kept within its rows or
// columns.
CArea area_clamped(const CGameGrid& grid, const CArea& rect);
// Whether every cell of the (clamped) rectangle is 0.
bool area_free(CGameGrid* grid, const CArea& rect);
void area_fill(CGameGrid* grid, const CArea& rect, uint8_t value);
void area_clear(CGameGrid* grid, const CArea& rect);
