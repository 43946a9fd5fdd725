// CFlicMenu plays one FLIC animation on a level of its own over the play
// area and closes that level at the animation's end or at a key (the sound
// keys and the focus keys excepted).
#pragma once
#include <cstdint>

#include "screen/cpanel.h"

class CFlic;

class CFlicMenu : public CPanel {
 public:
  // The animation shows in area, its image row r on screen row r + 20.
  CFlicMenu(const CArea* area, const char* flicname);
  ~CFlicMenu() override;

  int16_t handle_message(CMessage* message) override;
  const CFlic* flic() const { return m_flic; }

 private:
  void start();
  void stop();
  void close();

  char* m_flicname = nullptr;
  CArea m_flicarea;
  CFlic* m_flic = nullptr;
};

// The decimal value of DELAY, 0 when it is not set: the animations' speed.
int16_t flic_delay_setting();
