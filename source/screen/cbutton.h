// The push button: a raised, bevelled face with a caption (its hot-key
// letter in its own colour) and an optional picture. A click, its Alt hot
// key from anywhere on its level, or Enter or the letter while it has the
// focus, post its command id as a key message.
#pragma once
#include <cstdint>

#include "foundation/base.h"
#include "screen/cbuttonbase.h"

class CButton : public CButtonBase {
 public:
  CButton(const CArea* area, const char* caption, const char* name, int32_t id);

  int16_t paint() override;
  int16_t handle_message(CMessage* message) override;

 private:
  bool is_my_key(int16_t key) const;
  void paint_caption(const CArea& work, bool pressed_look);
  void paint_picture(const CArea& work, bool pressed_look);
};

// The caption with the colour escapes around the hot-key character (the
// caption itself when it has none), into a buffer of at least 256 bytes.
void button_caption_text(const CScrObj* object, char* buffer, int size);
