// The message loop: one turn reads the mouse and the keyboard, lets the
// devices run, carries out a level change, dispatches one queued message and,
// when nothing is left waiting, paints and ticks. The turn never waits.
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "platform/host.h"
#include "screen/cscr.h"

void CScr::run() {
  while (process_message()) {
  }
  send_paint(false);
  while (!m_quit) do_turn();
}

// At most one mouse message a turn, for the first change found: the left
// button, else the right button, else a move. The whole new state is then
// remembered, so the other changes of the turn are absorbed.
void CScr::read_mouse() {
  end_draw();
  mouse_read(&m_mouse_now);
  if (!mouse_state_differs(m_mouse_now, m_mouse_before)) return;
  int16_t type = 0;
  if (m_mouse_now.left != m_mouse_before.left) {
    type = m_mouse_now.left ? MSG_LBUTTONDOWN : MSG_LBUTTONUP;
  } else if (m_mouse_now.right != m_mouse_before.right) {
    type = m_mouse_now.right ? MSG_RBUTTONDOWN : MSG_RBUTTONUP;
  } else if (m_mouse_now.row != m_mouse_before.row || m_mouse_now.column != m_mouse_before.column) {
    type = MSG_MOUSEMOVE;
  }
  if (type != 0) {
    const int16_t pos[2] = {m_mouse_now.row, m_mouse_now.column};
    CMessage msg(type, pos, 0, nullptr, 0);
    dispatch(&msg);
  }
  m_mouse_before = m_mouse_now;
}

void CScr::do_turn() {
  host_end_if_signalled();   // between two turns nothing is half done
  ++m_turndepth;
  if (m_showmouse_pending) show_mouse();
  read_mouse();
  if (!kbd_buffer_empty()) post(MSG_KEY, kbd_getkey(), nullptr, 0);
  poll_devices();
  if (m_turndepth == 1) change_level();
  if (m_nrfocus == 0) pick_focus();
  process_message();
  send_paint(true);
  send_tick(true);
  --m_turndepth;
}

void CScr::begin_draw() {
  if (m_drawing) return;
  m_drawing = 1;
  m_cursor_was_shown = !mouse_hidden();
  if (m_cursor_was_shown) hide_mouse();
}

void CScr::end_draw() {
  if (!m_drawing) return;
  m_drawing = 0;
  if (uint8_t(!mouse_hidden()) != m_cursor_was_shown) show_mouse();
}

int16_t CScr::show_mouse() {
  if (m_drawing) {
    if (mouse_hidden()) m_showmouse_pending = 1;
    return UL_OKAY;
  }
  m_showmouse_pending = 0;
  return mouse_show();
}

int16_t CScr::hide_mouse() { return mouse_hide(); }

int16_t CScr::init_mouse() {
  const int16_t err = mouse_init();
  m_showmouse_pending = 1;
  return err;
}

void CScr::disable_usermsg_level0() {
  if (!(m_disable_usermsg_level0 < 254)) {
    assert_fail("m_disable_usermsg_level0 < 254", "cscr01", __LINE__);
    return;
  }
  ++m_disable_usermsg_level0;
}

void CScr::enable_usermsg_level0() {
  if (!(m_disable_usermsg_level0 > 0)) {
    assert_fail("m_disable_usermsg_level0 > 0", "cscr01", __LINE__);
    return;
  }
  --m_disable_usermsg_level0;
}

CSound* CScr::get_sounddevice() const {
  if (!m_sounddevice) assert_fail("m_sounddevice", "cscr01", __LINE__);
  return m_sounddevice;
}

const char* CScr::get_resourcedir() const {
  if (!m_resourcedir) assert_fail("m_resourcedir", "cscr09", __LINE__);
  return m_resourcedir;
}

const char* CScr::get_resourcefilepath() const {
  if (!m_resourcefilepath) assert_fail("m_resourcefilepath", "cscr09", __LINE__);
  return m_resourcefilepath;
}
