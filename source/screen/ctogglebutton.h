// The toggle button: steps through a list of choices (texts, pictures or
// both) shown beside an up and a down arrow, and keeps the current choice in
// a 16-bit variable of the program. Every step posts the command id with the
// direction in the buttons byte: 1 forwards, 0 backwards.
#pragma once
#include <cstdint>

#include "foundation/strings.h"
#include "screen/cbuttonbase.h"
#include "screen/ckeypresses.h"

enum : int16_t { TOGGLE_ARROW_UP, TOGGLE_ARROW_UP_PRESSED, TOGGLE_ARROW_DOWN, TOGGLE_ARROW_DOWN_PRESSED };

class CScrToggleButton : public CButtonBase {
 public:
  // texts and pictures are null-terminated arrays, or null.
  CScrToggleButton(const CArea* area, int16_t* variable, const char* const* texts,
                   const char* const* pictures, const char* name, bool bevel);
  ~CScrToggleButton() override;

  // After the toggle is on a screen: claims the four arrow pictures (UL_NULLARG
  // when one is missing, else a claim's error) and lays out the arrows, the
  // picture and the text; then shows the current choice.
  int16_t setup(const char* const arrows[4], bool bevel);
  void count_choices();
  void apply();
  void set_toggle(int16_t value);
  void step(bool forward);
  const char* choice_text(int16_t index) const;
  const char* choice_picture(int16_t index) const;
  void track_arrow(const CMessage* message, uint8_t* pressed, const CArea& area, bool forward);

  int16_t handle_message(CMessage* message) override;

  CArea m_picarea, m_textarea;
  CArea m_uparea, m_downarea;
  uint8_t m_uppressed = 0, m_downpressed = 0;
  STRLIST* m_texts;
  STRLIST* m_picnames;
  uint8_t m_bevel;
  int16_t m_upkey = 0, m_downkey = 0;   // extra keys; 0 for none
  int16_t* m_toggle;
  int16_t m_arrows[4] = {-1, -1, -1, -1};
  int16_t m_nrchoices = 1;
  int16_t m_textindex = -1;

 private:
  bool handle_key(CMessage* message);
  int16_t key_notice_direction() const;
  void draw();
  void draw_arrow(const CArea& area, int16_t slot);
  void layout(int16_t arrow_width, int16_t picture_width);

  CKeyPresses m_keys;
};
