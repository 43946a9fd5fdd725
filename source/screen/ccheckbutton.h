// The check button: an on/off box with an optional caption. Its look is one
// of four pictures: unchecked, unchecked pressed, checked, checked pressed.
// Each change of state posts the command id.
#pragma once
#include <cstdint>

#include "screen/cbuttonbase.h"

// The four pictures, in the order above; programs may replace them.
extern const char* checkbutton_picnames[4];

class CCheckButton : public CButtonBase {
 public:
  // With layout: the caption right of the box, which takes the left sixth.
  CCheckButton(const CArea* area, const char* caption, const char* name, int32_t id, bool layout);

  bool is_checked() const { return m_checked != 0; }
  void set_checked(bool checked);

  void set_scr(CScr* scr) override;
  int16_t paint() override;
  int16_t handle_message(CMessage* message) override;

  CArea m_boxarea;
  CArea m_captionarea;
  uint8_t m_checked = 0;

 private:
  bool is_my_key(int16_t key) const;
  void show_state();
};
