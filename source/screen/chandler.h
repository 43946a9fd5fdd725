// Input devices that the screen's loop polls once a turn and that post their
// own messages: the keyboard-interrupt device and the two joysticks.
#pragma once
#include <cstdint>

#include "foundation/base.h"

class CScr;

enum : int16_t { HANDLER_JOYSTICK1 = 1, HANDLER_JOYSTICK2 = 2, HANDLER_INT9 = 3 };

class CHandler : public CAny {
 public:
  explicit CHandler(int16_t kind) : m_kind(kind) {}
  // True when the device posted or did something.
  virtual bool handle(CScr* scr);
  virtual const char* get_name() const;

  int16_t m_kind;
};

// Our own keyboard interrupt while any instance lives. Alt-X quits; any
// other key going down or up posts a key message with key code 0 and
// source 3, and the receivers read the key-down table.
class CInt9Handler : public CHandler {
 public:
  CInt9Handler();
  ~CInt9Handler() override;
  CInt9Handler(const CInt9Handler&) = delete;
  CInt9Handler& operator=(const CInt9Handler&) = delete;
  bool handle(CScr* scr) override;
  const char* get_name() const override;

  static int16_t instances() { return s_instances; }

 private:
  static int16_t s_instances;
};

// A joystick on port 1 or 2: posts MSG_JOYSTICK whenever its direction or
// its buttons change (key = minus the direction's keypad scan code).
class CJoystickHandler : public CHandler {
 public:
  explicit CJoystickHandler(int16_t port);
  ~CJoystickHandler() override;
  CJoystickHandler(const CJoystickHandler&) = delete;
  CJoystickHandler& operator=(const CJoystickHandler&) = delete;
  bool handle(CScr* scr) override;
  const char* get_name() const override;

  static int16_t instances(int16_t port);

 private:
  int16_t* m_instances;   // the count of this port, null for a wrong port
  uint8_t m_buttons = 0;
  uint8_t m_direction = 0;
  int16_t m_port;
};
