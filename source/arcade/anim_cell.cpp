// One cell of the dirty grid and its cached background: a rectangle of page 2
// in mode 22, an image buffer of its own in mode 23.
#include <new>

#include "arcade/anim.h"
#include "foundation/errors.h"
#include "platform/gfx.h"
#include "screen/cimagebuffer.h"

CDirtyCell::~CDirtyCell() { delete m_buffer; }

void CDirtyCell::set_geometry(int16_t row, int16_t column) {
  m_area.set(static_cast<int16_t>(row * anim_cellheight), static_cast<int16_t>(column * anim_cellwidth),
             static_cast<int16_t>((row + 1) * anim_cellheight - 1),
             static_cast<int16_t>((column + 1) * anim_cellwidth - 1));
  m_screenarea.set(static_cast<int16_t>(m_area.top + anim_top), static_cast<int16_t>(m_area.left + anim_left),
                   static_cast<int16_t>(m_area.bottom + anim_top),
                   static_cast<int16_t>(m_area.right + anim_left));
}

// The background is taken from the page it was composed on, the active one.
int16_t CDirtyCell::save_background() {
  if (anim_bgpage >= 0) {
    gfx_copy_rect(m_area.left, m_area.right, m_area.top, m_area.bottom, m_area.left, m_area.bottom,
                  gfx_get_page(), anim_bgpage);
    return UL_OKAY;
  }
  if (!m_buffer) {
    m_buffer = new (std::nothrow) CImageBuffer;
    if (!m_buffer) return UL_NOMEM;
  }
  return m_buffer->grab(m_area);
}

void CDirtyCell::restore_background() {
  if (anim_bgpage >= 0) {
    gfx_copy_rect(m_area.left, m_area.right, m_area.top, m_area.bottom, m_area.left, m_area.bottom,
                  anim_bgpage, 1);
  } else if (m_buffer) {
    m_buffer->put(m_area.top, m_area.left, false);
  }
}
