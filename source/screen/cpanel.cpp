/*
 * Sets up a panel that cannot take the focus and leaves the message work to the class derived from
 * it.
 */
#include "screen/cpanel.h"

namespace {
constexpr int16_t kTopBand = 40;
}

CPanel::CPanel(const CArea* area, const char* name, int32_t id) : CScrObj(area, name, id) {
  m_classid = CLASS_PANEL;
  set_focus(false);
  m_focusable = 0;
  m_inner = m_area;
  // A panel with top 0 gets an inner top of 40; the other edges stay those of m_area.
  m_inner.top = static_cast<int16_t>(m_inner.top + kTopBand);
}

int16_t CPanel::default_message(CMessage*) { return 0; }

bool CPanel::check_firsttime() {
  if (!m_firsttime) return false;
  m_firsttime = 0;
  return true;
}
