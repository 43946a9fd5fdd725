// The click sound: an invisible object that plays sample A after a button
// was released and sample B after one was pressed. Buttons announce both
// only while their click-sound switch is on.
#pragma once
#include <cstdint>

#include "screen/cscrobj.h"

class CClickSound : public CScrObj {
 public:
  CClickSound(const char* sample_a, const char* sample_b);
  ~CClickSound() override;

  int16_t handle_message(CMessage* message) override;

  // The sample the next paint plays.
  const char* next_sample() const;
  // Keep the loop still until the click has sounded.
  void set_wait_for_end(bool wait) { m_wait_for_end = wait ? 1 : 0; }

  CAStr m_sample_a;                 // after a release
  CAStr m_sample_b;                 // after a press
  uint8_t m_released = 0;           // the last change was a release
  uint8_t m_wait_for_end = 0;

 private:
  void play();
};
