// The launcher's invisible base panel: on entering its level and on every
// return to it, it runs one step of the launcher's state machine.
#pragma once
#include <cstdint>

#include "screen/cpanel.h"

class CLauncherBase : public CPanel {
 public:
  CLauncherBase();
  int16_t handle_message(CMessage* message) override;

 private:
  // Mode 22 again, the screen faded to black and cleared.
  void back_to_black();
  void state_step();
  void open_menu();
};
