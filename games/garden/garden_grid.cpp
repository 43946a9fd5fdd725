/*
 * Converts between screen points and grid cells in whole numbers, and tests or fills rectangles of
 * the cell map. Rectangles are clamped first, so callers may pass ones that stick out over the
 * edge.
 */
#include "games/garden/garden_grid.h"

#include "arcade/anim.h"
#include "foundation/fatal.h"

namespace {

int16_t clamp16(int16_t value, int16_t last) {
  if (value < 0) return 0;
  return value > last ? last : value;
}

// A missing grid is reported, a map without valid bytes is passed over quietly.
bool grid_ready(CGameGrid* grid) {
  if (!grid) assert_fail("m_grid", "game", __LINE__);
  return grid && grid->bytes().valid();
}

}  // namespace

int16_t CGardenGrid::screen_to_col(const GPOINT* point) {
  return static_cast<int16_t>((point->column - anim_left - 10) / 3);
}

int16_t CGardenGrid::screen_to_row(const GPOINT* point) {
  // Times 10 over 28 divides by 2.8 without fractions. Both directions cut off the remainder: row
  // 10 gives y 73 and comes back as 10, but row 1 gives y 47 and comes back as 0.
  return static_cast<int16_t>((point->row - anim_top - 45) * 10 / 28);
}

int16_t CGardenGrid::col_to_screen(const GPOINT* cell) { return static_cast<int16_t>(3 * cell->column + 10); }

int16_t CGardenGrid::row_to_screen(const GPOINT* cell) {
  const int16_t product = static_cast<int16_t>(28 * cell->row);
  return static_cast<int16_t>(product / 10 + 45);
}

// A rectangle wholly outside ends up on the border cells: columns 105 to 110 become 99 to 99.
CArea area_clamped(const CGameGrid& grid, const CArea& rect) {
  const int16_t last_row = static_cast<int16_t>(grid.rows() - 1);
  const int16_t last_column = static_cast<int16_t>(grid.columns() - 1);
  return CArea(clamp16(rect.top, last_row), clamp16(rect.left, last_column), clamp16(rect.bottom, last_row),
               clamp16(rect.right, last_column));
}

// Without a usable grid everything counts as free.
bool area_free(CGameGrid* grid, const CArea& rect) {
  if (!grid_ready(grid)) return true;
  const CArea r = area_clamped(*grid, rect);
  for (int16_t row = r.top; row <= r.bottom; ++row)
    for (int16_t column = r.left; column <= r.right; ++column)
      if (grid->bytes().get(row, column) != 0) return false;
  return true;
}

void area_fill(CGameGrid* grid, const CArea& rect, uint8_t value) {
  if (!grid_ready(grid)) return;
  const CArea r = area_clamped(*grid, rect);
  for (int16_t row = r.top; row <= r.bottom; ++row)
    for (int16_t column = r.left; column <= r.right; ++column) grid->bytes().set(row, column, value);
}

void area_clear(CGameGrid* grid, const CArea& rect) { area_fill(grid, rect, 0); }
