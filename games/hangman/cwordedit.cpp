// The two-player word entry: an edit field over the "Categorie" toggle; its
// text goes into the game's typed-word buffer, and the level closes at the
// first tick after the paint that follows the copy.
#include "arcade/frame_pace.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/strings.h"
#include "games/hangman/changmangame.h"
#include "screen/ceditbutton.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "snorke.cpp";
constexpr int16_t EDIT_LENGTH = 28;
constexpr int16_t EDIT_SHIFT = 53, EDIT_WIDEN = 100;

CEditButton* s_edit = nullptr;
uint8_t s_copied = 0;
uint8_t s_done = 0;

}  // namespace

CWordEdit::CWordEdit(const CArea* area, char* word) : CPanel(area, "WordEdit", 0), m_word(word) {
  if (!word) assert_fail("word", MODULE, __LINE__);
  s_edit = nullptr;
  s_copied = s_done = 0;
}

int16_t CWordEdit::handle_message(CMessage* message) {
  switch (message->m_type) {
    case MSG_START: {
      const CArea lower = m_scr->get_lowerarea(22);
      const int16_t origin[2] = {lower.top, lower.left};
      CArea area;
      m_scr->button_area(&area, origin, 1, 0);
      area.left = static_cast<int16_t>(area.left + EDIT_SHIFT);
      area.right = static_cast<int16_t>(area.right + EDIT_SHIFT + EDIT_WIDEN);
      s_edit = m_scr->add_editbutton(&area, EDIT_LENGTH, "", "SNORKE.FGF", "EditButton", 0);
      if (s_edit) {
        style_button(s_edit);
        s_edit->start_edit();
      }
      return 0;
    }
    case MSG_TICK:
      if (s_done) {
        s_edit = nullptr;
        pop_level();
      } else if (s_edit && !s_edit->is_editing() && !s_copied) {
        s_edit->hide();
        strcopy(m_word, s_edit->text(), HANGMAN_WORDMAX + 1);
        s_copied = 1;
        set_dirty(true);
      }
      pace_end_tick();   // the entry waits for keys at the game's pace
      return 0;
    case MSG_PAINT:
      s_done = s_copied;
      s_copied = 0;
      return 0;
    case MSG_KEY:
      if (message->m_key == KEY_ALT_X) quit();
      break;
    default:
      break;
  }
  return CPanel::default_message(message);
}
