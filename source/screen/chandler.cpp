/*
 * Turns polled device state into screen messages: a handle() call looks for a change, posts at
 * most one message and tells whether it did anything. The keyboard interrupt and each joystick
 * port are shared by their handler objects through instance counts, so the first object sets the
 * device up. Only the keyboard interrupt is also taken down here, when its last object goes.
 */
#include "screen/chandler.h"

#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/tmpstr.h"
#include "platform/gfx.h"
#include "screen/cmessage.h"
#include "screen/cscr.h"
#include "screen/helpdesk_pager.h"

namespace {

constexpr int16_t kInt9Source = 3;
int16_t s_port_instances[2] = {0, 0};

bool valid_port(int16_t port) { return port == 1 || port == 2; }

}  // namespace

bool CHandler::handle(CScr*) { return false; }

const char* CHandler::get_name() const { return "Unknown handler type"; }

int16_t CInt9Handler::s_instances = 0;

CInt9Handler::CInt9Handler() : CHandler(HANDLER_INT9) {
  if (s_instances++ == 0) {
    support_logtext("Hardware interrupt", "gebruikt");
    int9_install();
  }
}

CInt9Handler::~CInt9Handler() {
  if (--s_instances == 0) int9_remove();
}

bool CInt9Handler::handle(CScr* scr) {
  if (!int9_key_event()) return false;
  // Alt-X ends here, with no key message posted.
  if (int9_keydown(SCAN_X) && (int9_keydown(SCAN_ALT_LEFT) || int9_keydown(SCAN_ALT_RIGHT))) {
    scr->quit();
    return true;
  }
  const int16_t pos[2] = {0, 0};
  scr->post_message(MSG_KEY, 0, 0, kInt9Source, pos, nullptr, 0);
  return true;
}

const char* CInt9Handler::get_name() const { return "Int9 Handler"; }

// A wrong port leaves the count pointer null, which makes handle() and the destructor do nothing.
CJoystickHandler::CJoystickHandler(int16_t port)
    : CHandler(port), m_instances(valid_port(port) ? &s_port_instances[port - 1] : nullptr), m_port(port) {
  if (!m_instances) {
    assert_fail("portnr==1 || portnr==2", "input04", 18);
    return;
  }
  // Once the count has fallen back to 0, the next object initialises the port again.
  if ((*m_instances)++ == 0) {
    const bool found = gfx_joystick_init(port) == 0;
    support_logtext(tmpsprintf("Joystick %d", port), found ? "gevonden" : "niet gevonden");
  }
}

CJoystickHandler::~CJoystickHandler() {
  if (m_instances) --*m_instances;
}

bool CJoystickHandler::handle(CScr* scr) {
  if (!m_instances) return false;
  int button = 0, direction = 0;
  gfx_joystick_keys(m_port, &button, &direction);
  const int buttons = gfx_joystick_buttons(m_port);
  // Both stored values start at 0, so a first poll that reads 0 for both posts nothing.
  if (uint8_t(direction) == m_direction && uint8_t(buttons) == m_buttons) return false;
  const int16_t pos[2] = {0, 0};
  scr->post_message(MSG_JOYSTICK, int16_t(-direction), uint8_t(buttons), m_port, pos, nullptr, 0);
  m_direction = uint8_t(direction);
  m_buttons = uint8_t(buttons);
  return true;
}

const char* CJoystickHandler::get_name() const { return "Joystickhandler"; }

int16_t CJoystickHandler::instances(int16_t port) {
  return valid_port(port) ? s_port_instances[port - 1] : 0;
}
