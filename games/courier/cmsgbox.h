// CMessageBox, the tip box: three centred lines and an "Oh ja!" button; any
// key closes it.
#pragma once
#include <cstdint>

#include "foundation/base.h"
#include "screen/cpanel.h"

class CMessageBox : public CPanel {
 public:
  CMessageBox(const CArea* area, const char* line1, const char* line2, const char* line3);
  int16_t handle_message(CMessage* message) override;
  const char* line(int16_t i) const { return i >= 0 && i < 3 ? m_lines[i].text : nullptr; }

 private:
  void start();
  void draw();

  CAStr m_lines[3];
  int16_t m_h = 0;
  uint8_t m_bStarted = 0;
  int16_t m_font = -1;
};
