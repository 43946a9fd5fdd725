// Keyboard entry: an invisible object that turns the keyboard interrupt's
// key notices (key code 0) into key messages with characters, so that text
// can be typed while the keyboard-interrupt device owns the keyboard. Only a
// key that went down since the previous notice is typed; of several, the
// one with the lowest scan code.
#pragma once
#include <cstdint>

#include "screen/ckeypresses.h"
#include "screen/cscrobj.h"

class CKeyInput : public CScrObj {
 public:
  CKeyInput(const char* name, int32_t id);

  void set_lowercase(bool on);
  void set_uppercase(bool on);
  int16_t handle_message(CMessage* message) override;

  uint8_t m_lowercase = 0;
  uint8_t m_uppercase = 0;

 private:
  int16_t typed_key() const;

  CKeyPresses m_keys;
};
