/*
 * Shows the picture on another page, caches the area from there while that page is active, and
 * reactivates the previous page on success and failure alike.
 */
#include "arcade/anim.h"
#include "foundation/errors.h"
#include "platform/gfx.h"
#include "screen/cscr.h"

int16_t CDirtyGrid::draw_background(CScr* scr, const char* picture) {
  const int previous = gfx_get_page();
  gfx_set_page(previous == 0 ? 1 : 0);
  if (!scr || scr->show_picture(picture, 0, 0) != UL_OKAY) {
    gfx_set_page(previous);
    return UL_FERROR;
  }
  const int16_t result = save_background();
  gfx_set_page(previous);
  return result;
}
