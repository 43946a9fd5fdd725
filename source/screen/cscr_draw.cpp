// Small drawing helpers of the screen, on the graphics kit (x is the column,
// y the row).
#include "platform/gfx.h"
#include "screen/cscr.h"

void fill_area(const CArea* area, int16_t colour) {
  if (colour < 0 || !area || !area->valid()) return;
  gfx_set_colour(colour);
  gfx_fill_rect(area->left, area->right, area->top, area->bottom);
}

void CScr::draw_outline(const CArea* area, int16_t colour) {
  if (colour < 0 || !area || !area->valid()) return;
  gfx_set_colour(colour);
  gfx_move_to(area->left, area->top);
  gfx_line_to(area->right, area->top);
  gfx_line_to(area->right, area->bottom);
  gfx_line_to(area->left, area->bottom);
  gfx_line_to(area->left, area->top);
}

void CScr::move_to(const int16_t* point) { gfx_move_to(point[1], point[0]); }

void CScr::reset_clip() { gfx_set_clip(0, gfx_max_x(), 0, gfx_max_y()); }
