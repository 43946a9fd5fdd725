// The ten levels of screen objects. Pushes and pops only request a level;
// the loop carries the change out, one step at a time.
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "screen/cscr.h"

bool CScr::level_valid() const {
  return m_scrobj_level >= 0 && m_scrobj_level < MAXLEVELS && m_scrobj_newlevel >= 0 &&
         m_scrobj_newlevel < MAXLEVELS;
}

// Objects go to the requested level, so one made right after a push lands on
// the new level.
int16_t CScr::add_object(CScrObj* obj) {
  const int16_t err = m_levels[m_scrobj_newlevel].append(obj);
  if (err == UL_OKAY) obj->set_scr(this);
  return err;
}

int16_t CScr::add_or_delete(CScrObj* obj) {
  if (!obj) return UL_NOMEM;
  const int16_t err = add_object(obj);
  if (err != UL_OKAY) delete obj;
  return err;
}

// The object that loses the focus when the level changes: the focused object
// of the current level, else that of level 0.
CScrObj* CScr::focus_holder() const {
  CScrObj* obj = focused_object(m_scrobj_level);
  if (!obj && m_scrobj_level != 0) obj = focused_object(0);
  return obj;
}

int16_t CScr::push_level() {
  CScrObj* holder = focus_holder();
  const int16_t result = holder ? holder->set_focus(false) : int16_t(UL_OKAY);
  m_scrobj_newlevel = int16_t(m_scrobj_level + 1);
  if (!level_valid()) assert_fail("level_valid()", "cscr32", __LINE__);
  return result;
}

int16_t CScr::pop_level() {
  CScrObj* holder = focus_holder();
  const int16_t result = holder ? holder->set_focus(false) : int16_t(UL_OKAY);
  m_scrobj_newlevel = int16_t(m_scrobj_level - 1);
  if (!level_valid()) assert_fail("level_valid()", "cscr32", __LINE__);
  return result;
}

bool CScr::change_level() {
  if (!level_valid()) return false;
  if (m_scrobj_newlevel < m_scrobj_level) {
    close_level();
    return true;
  }
  if (m_scrobj_newlevel > m_scrobj_level) {
    open_level();
    return true;
  }
  return false;
}

void CScr::open_level() {
  if (!level_valid()) assert_fail("level_valid()", "cscr02", __LINE__);
  if (!(m_scrobj_level + 1 < MAXLEVELS)) {
    assert_fail_context(__FILE__, __LINE__, "m_scrobj_level + 1 < MAXLEVELS", "Too many levels");
    return;
  }
  post(MSG_START, 0, nullptr, 0);
  post(MSG_REDRAW, 0, nullptr, 0);
  ++m_scrobj_level;
  if (!level_valid()) assert_fail("level_valid()", "cscr02", __LINE__);
  pick_focus();
}

void CScr::close_level() {
  if (!level_valid() || m_scrobj_level == 0) {
    assert_fail("level_valid()", "cscr02", __LINE__);
    return;
  }
  send_message(MSG_CLOSE, 0, 0, nullptr, 0);
  delete_level_objects(m_scrobj_level);
  --m_scrobj_level;
  if (!level_valid()) assert_fail("level_valid()", "cscr02", __LINE__);
  post(MSG_RESUME, 0, nullptr, 0);
  post(MSG_REDRAW, 0, nullptr, 0);
  pick_focus();
}

void CScr::delete_level_objects(int16_t level) {
  if (level < 0 || level > m_scrobj_level) return;
  while (!m_levels[level].empty()) delete static_cast<CScrObj*>(m_levels[level].remove_head());
}
