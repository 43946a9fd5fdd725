// Video modes, the screen areas the games lay out their screens with, and
// the per-mode look values of the widgets.
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/tmpstr.h"
#include "platform/gfx.h"
#include "screen/clibfile.h"
#include "screen/cmouse.h"
#include "screen/cpixdef.h"
#include "screen/cscr.h"
#include "screen/helpdesk_pager.h"

void CScr::create_pixdefs() {
  m_pixdefs = new (std::nothrow) CPixDef();
  if (!m_pixdefs) assert_fail("m_pixdefs", "cscr01", __LINE__);
}

void CScr::delete_metrics() {
  delete m_pixdefs;
  m_pixdefs = nullptr;
  delete m_libfile;
  m_libfile = nullptr;
}

// The mouse is put aside over the switch and comes back as it was:
// initialised again when it was, shown again when it was.
int16_t CScr::set_videomode(int16_t mode) {
  MOUSEKEPT kept;
  if (m_mouse) m_mouse->suspend(&kept);
  gfx_set_video_mode(mode);
  const int testmode = gfx_get_video_mode();
  if (testmode != mode) {
    support_logtext(tmpsprintf("Videomode %u", static_cast<unsigned>(mode)), "wordt niet ondersteund");
    assert_fail("testmode==mode", "cscr31", 25, "Video mode %d wordt niet ondersteund.", mode);
  }
  if (m_mouse) m_mouse->resume(kept);
  CArea::set_cliparea(0, 0, static_cast<int16_t>(gfx_max_y()), static_cast<int16_t>(gfx_max_x()));
  return m_pixdefs ? m_pixdefs->set_mode(mode) : int16_t{UL_OKAY};
}

CArea CScr::get_mainarea(int16_t mode) {
  switch (mode) {
    case 18: return CArea(40, 0, 359, 639);
    case 22: return CArea(20, 0, 179, 319);
    case 23: return CArea(40, 0, 359, 319);
    default:
      assert_fail("0", "cscr19", 18, "No adjustment for video mode %d", mode);
      return CArea(0, 0, 0, 0);
  }
}

CArea CScr::get_upperarea(int16_t mode) {
  const CArea main = get_mainarea(mode);
  return CArea(0, 0, static_cast<int16_t>(main.top - 1), static_cast<int16_t>(gfx_max_x()));
}

CArea CScr::get_lowerarea(int16_t mode) {
  const CArea main = get_mainarea(mode);
  return CArea(static_cast<int16_t>(main.bottom + 1), 0, static_cast<int16_t>(gfx_max_y()),
               static_cast<int16_t>(gfx_max_x()));
}
