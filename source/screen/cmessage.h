// The message record that carries every event to the screen objects: keys,
// mouse, joystick, paint and tick passes, level changes, show and hide
// requests and the notices of buttons.
#pragma once
#include <cstdint>

#include "foundation/base.h"
#include "foundation/keyboard.h"

enum : int16_t {
  MSG_KEY = 1,
  MSG_LBUTTONDOWN = 2,
  MSG_LBUTTONUP = 3,
  MSG_RBUTTONDOWN = 4,
  MSG_RBUTTONUP = 5,
  MSG_MOUSEMOVE = 6,
  MSG_PAINT = 7,
  MSG_DISABLE = 8,
  MSG_ENABLE = 9,
  MSG_START = 10,
  MSG_CLOSE = 11,
  MSG_REDRAW = 12,
  MSG_RESUME = 13,
  MSG_SHOW = 14,
  MSG_HIDE = 15,
  MSG_TICK = 16,
  MSG_JOYSTICK = 17,
  MSG_PRESSED = 18,
  MSG_RELEASED = 19,
};

// A position is two 16-bit values, row first, then column. The key is taken
// as an int so that a literal 0 picks the key form.
class CMessage : public CAny {
 public:
  CMessage(int16_t type, int key, int32_t target_id, const char* target_name, int32_t sender);
  CMessage(int16_t type, const int16_t* pos, int32_t target_id, const char* target_name, int32_t sender);
  CMessage(const CMessage&) = delete;
  CMessage& operator=(const CMessage&) = delete;
  ~CMessage() override;

  // Sets type, target and sender, clears key, handled flag and source; the
  // name is copied (UL_NOMEM when the copy fails, the name then null).
  int16_t set(int16_t type, int32_t target_id, const char* target_name, int32_t sender);
  // Every field but the time stamp, for a queue record; no target id.
  int16_t reset(int16_t type, int16_t key, uint8_t buttons, int16_t source, const int16_t* pos,
                const char* target_name, int32_t sender);

  bool is_paint() const { return m_type == MSG_PAINT || m_type == MSG_REDRAW; }
  bool is_focusmove() const;
  bool is_escape() const { return m_type == MSG_KEY && m_key == KEY_ESC; }
  bool is_altx() const;
  bool is_userinput() const;

  uint32_t m_time = 0;
  int16_t m_type = 0;
  int16_t m_pos[2] = {0, 0};
  int16_t m_key = 0;
  int32_t m_target_id = 0;
  char* m_target_name = nullptr;   // owned copy
  uint8_t m_handled = 0;
  uint8_t m_buttons = 0;
  int16_t m_source = 0;
  int32_t m_sender = 0;

 private:
  int16_t set_name(const char* name);
};
