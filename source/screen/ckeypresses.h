// A copy of the keyboard interrupt's key-down table, kept by an object that
// reads the table on key notices (key code 0), so that it acts only on keys
// that went down since its previous notice: a letter held while another key
// goes down or up is not typed again.
#pragma once
#include <cstdint>

class CKeyPresses {
 public:
  // Starts from the table as it is now: keys already held are not new.
  CKeyPresses();

  // Compares the table with the copy, then takes a new copy. Call once for
  // every key notice the owner receives.
  void update();
  // The key went down between the previous update and the last one.
  bool pressed(int16_t scan) const;
  // Some key with that key value went down (the grey and keypad twins too).
  bool pressed_key(int16_t key) const;

 private:
  uint8_t m_before[256];
  uint8_t m_new[256];
};
