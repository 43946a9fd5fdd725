/*
 * Builds and refills event records and sorts them into kinds by type and key. Both constructors
 * take a time stamp and pass the shared fields to set, while reset refills an existing record and
 * leaves its stamp alone. Each of them sets the name through set_name, so m_target_name is a copy
 * that the record owns and the destructor frees.
 */
#include "screen/cmessage.h"

#include "foundation/errors.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "screen/gametime.h"

CMessage::CMessage(int16_t type, int key, int32_t target_id, const char* target_name, int32_t sender)
    : m_time(gametime_next()) {
  set(type, target_id, target_name, sender);
  // Stored last, because set clears m_key.
  m_key = int16_t(key);
}

CMessage::CMessage(int16_t type, const int16_t* pos, int32_t target_id, const char* target_name,
                   int32_t sender)
    : m_time(gametime_next()) {
  if (pos) {
    m_pos[0] = pos[0];
    m_pos[1] = pos[1];
  }
  set(type, target_id, target_name, sender);
}

CMessage::~CMessage() { nq_freeptr(m_target_name); }

// The old copy is freed first, so name must not point into the current m_target_name.
int16_t CMessage::set_name(const char* name) {
  nq_freeptr(m_target_name);
  if (!name) return UL_OKAY;
  m_target_name = nq_strdup(name);
  return m_target_name ? UL_OKAY : UL_NOMEM;
}

int16_t CMessage::set(int16_t type, int32_t target_id, const char* target_name, int32_t sender) {
  m_type = type;
  m_key = 0;
  const int16_t err = set_name(target_name);
  m_target_id = target_id;
  m_handled = 0;
  m_source = 0;
  m_sender = sender;
  return err;
}

int16_t CMessage::reset(int16_t type, int16_t key, uint8_t buttons, int16_t source, const int16_t* pos,
                        const char* target_name, int32_t sender) {
  m_type = type;
  m_key = key;
  m_buttons = buttons;
  m_source = source;
  m_pos[0] = pos ? pos[0] : 0;
  m_pos[1] = pos ? pos[1] : 0;
  m_target_id = 0;
  m_handled = 0;
  m_sender = sender;
  return set_name(target_name);
}

bool CMessage::is_focusmove() const {
  if (m_type == MSG_LBUTTONDOWN) return true;
  return m_type == MSG_KEY && (m_key == KEY_TAB || m_key == KEY_SHIFTTAB);
}

bool CMessage::is_altx() const { return m_type == MSG_KEY && m_key == KEY_ALT_X; }

// Relies on MSG_KEY to MSG_MOUSEMOVE being the unbroken run 1 to 6; MSG_JOYSTICK is 17 and needs
// its own test.
bool CMessage::is_userinput() const {
  return (m_type >= MSG_KEY && m_type <= MSG_MOUSEMOVE) || m_type == MSG_JOYSTICK;
}
