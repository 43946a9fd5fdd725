// The font and image slots of a screen object, shared through the screen.
#include "foundation/errors.h"
#include "screen/cscr.h"

// The new font is loaded and found before the old slot is released, so a failure leaves the object
// its former font.
int16_t CScrObj::set_font(const char* fontname) {
  if (!m_scr) return UL_NOTAVAIL;
  const int16_t err = m_scr->load_font(fontname);
  if (err != UL_OKAY) return err;
  const int16_t slot = m_scr->find_font(fontname);
  if (slot < 0) return UL_UNKNOWNERROR;
  m_scr->release_font(&m_fontslot);
  m_fontslot = slot;
  return UL_OKAY;
}

// Here the old image goes first: when the claim fails, the object does not get it back.
int16_t CScrObj::set_image(const char* imagename) {
  if (!m_scr) return UL_NULLARG;
  mark_dirty();
  m_scr->release_image(&m_imageslot);
  return m_scr->claim_image(imagename, &m_imageslot);
}

void CScrObj::release_image() {
  if (m_scr) m_scr->release_image(&m_imageslot);
  m_imageslot = -1;
}
