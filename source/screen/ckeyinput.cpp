/*
 * Turns key notices into typed characters: each notice refreshes the key copy, typed_key() picks
 * one new key, and its value is posted as a key message of its own.
 */
#include "screen/ckeyinput.h"

#include <cctype>

#include "foundation/keyboard.h"
#include "screen/cscr.h"

namespace {
const CArea kNoArea(0, 0, 0, 0);
}

CKeyInput::CKeyInput(const char* name, int32_t id) : CScrObj(&kNoArea, name, id) {
  m_hidden = 1;
  m_focusable = 0;
  m_dirty = 0;
}

void CKeyInput::set_lowercase(bool on) {
  // Cleared even when on is false, so switching lowercase off ends uppercase too.
  m_uppercase = 0;
  m_lowercase = on ? 1 : 0;
}

void CKeyInput::set_uppercase(bool on) {
  m_lowercase = 0;
  m_uppercase = on ? 1 : 0;
}

// The key value of the newly pressed key with the lowest scan code, in the
// case asked for; 0 when there is none.
int16_t CKeyInput::typed_key() const {
  for (int16_t scan = 0; scan < 256; ++scan) {
    if (!m_keys.pressed(scan)) continue;
    const int16_t key = int9_scan_to_key(scan);
    if (key == 0 || key == -1) continue;
    // The range test keeps std::isalpha to values it is defined for.
    if (key > 0 && key < 128 && std::isalpha(key)) {
      if (m_lowercase) return static_cast<int16_t>(std::tolower(key));
      if (m_uppercase) return static_cast<int16_t>(std::toupper(key));
    }
    return key;
  }
  return 0;
}

int16_t CKeyInput::handle_message(CMessage* message) {
  if (message->m_type == MSG_KEY && message->m_key == 0) {
    // Runs even while disabled, so a key held since then is not typed once the object is enabled.
    m_keys.update();
    const int16_t key = typed_key();
    if (!m_disabled && key != 0 && m_scr) {
      // The posted key is not 0, so the new message can't enter this branch again.
      m_scr->post(MSG_KEY, key, nullptr, 0);
      message->m_handled = 1;
      return 0;
    }
  }
  return default_message(message);
}
