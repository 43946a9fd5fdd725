// The series menu: the menu picture, the "Einde" button and one button for
// each program of the series whose program file is installed.
#pragma once
#include <cstdint>

#include "screen/cpanel.h"

class CLauncherMenu : public CPanel {
 public:
  CLauncherMenu();
  int16_t handle_message(CMessage* message) override;

  uint8_t m_setup = 0;

 private:
  void set_up();
  void add_program_buttons();
  void redraw();
  void handle_key(int16_t key);
};
