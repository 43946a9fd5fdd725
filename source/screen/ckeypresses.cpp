/*
 * Finds fresh key presses by comparing the keyboard table with a copy taken at the last update.
 */
#include "screen/ckeypresses.h"

#include "foundation/keyboard.h"

CKeyPresses::CKeyPresses() : m_new{} {
  for (int scan = 0; scan < 256; ++scan) m_before[scan] = int9_keytable[scan] ? 1 : 0;
}

void CKeyPresses::update() {
  for (int scan = 0; scan < 256; ++scan) {
    const uint8_t down = int9_keytable[scan] ? 1 : 0;
    // With A held and B just pressed, only B is marked; the next update takes B's mark away.
    m_new[scan] = down && !m_before[scan];
    m_before[scan] = down;
  }
}

bool CKeyPresses::pressed(int16_t scan) const { return scan >= 0 && scan < 256 && m_new[scan]; }

bool CKeyPresses::pressed_key(int16_t key) const {
  for (int16_t scan = 0; scan < 256; ++scan)
    if (m_new[scan] && int9_scan_to_key(scan) == key) return true;
  return false;
}
