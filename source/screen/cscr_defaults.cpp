// The screen's default font and drawing an image on a given page.
#include "foundation/errors.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "platform/gfx.h"
#include "screen/cscr.h"

// Keeps the default font by name rather than by slot, so each request looks its slot up again, and
// draws an image on a chosen page, returning to the page selected before even when drawing fails.
int16_t CScr::set_defaultfont(const char* fontname) {
  if (!fontname) return UL_NULLARG;
  const int16_t err = load_font(fontname);
  if (err != UL_OKAY) return err;
  char* copy = nq_strdup(fnamep(fontname));
  if (!copy) return UL_NOMEM;
  // The old name is freed only once the new copy exists, so a failed call leaves the default
  // unchanged.
  nq_free(m_defaultfont);
  m_defaultfont = copy;
  return UL_OKAY;
}

int16_t CScr::get_defaultfont() { return m_defaultfont ? find_font(m_defaultfont) : int16_t(-1); }

int16_t CScr::draw_image_onpage(int16_t n, int16_t row, int16_t column, const CArea* clip, int16_t page) {
  const int before = gfx_get_page();
  if (page != before) gfx_set_page(page);
  const int16_t err = draw_image_in(n, row, column, clip);
  if (page != before) gfx_set_page(before);
  return err;
}
