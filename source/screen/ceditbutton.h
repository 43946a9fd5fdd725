// The edit button: a button whose caption is a line the player types. Enter
// (with the focus) or a click starts editing; Enter keeps the text, Esc
// brings back the text from before, a click anywhere ends editing with what
// was typed. While editing, Right takes over the old text a character at a
// time. The button is pressed while it is being edited; with its click-sound
// switch on, the end of editing is announced by MSG_RELEASED.
#pragma once
#include <cstdint>

#include "screen/cbuttonbase.h"

class CEditButton : public CButtonBase {
 public:
  CEditButton(const CArea* area, int16_t max_length, const char* name, int32_t id);
  ~CEditButton() override;

  // Texts of max_length characters or more are refused.
  void set_text(const char* text);
  const char* text() const { return m_caption.text ? m_caption.text : ""; }
  void append_char(char c);
  void start_edit();
  void accept();
  void restore();
  bool is_editing() const { return m_pressed != 0; }

  int16_t paint() override;
  int16_t handle_message(CMessage* message) override;

  int16_t m_maxlength;
  char* m_previous = nullptr;       // the text when editing started

 private:
  void edit_key(CMessage* message);
  void click(const CMessage* message);
};
