// The game screen's life, its look and its message handling.
#include "games/hangman/changmangame.h"

#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "games/hangman/flic/cflic.h"
#include "screen/cbuttonbase.h"
#include "screen/cscr.h"

namespace {
constexpr const char* MODULE = "snorke.cpp";
constexpr int16_t TABLE_CAPACITY = 10;
}  // namespace

uint8_t hangman_waiting_for_sample = 0;

void style_button(CButtonBase* button) {
  if (!button) {
    assert_fail("button", MODULE, __LINE__);
    return;
  }
  button->m_backcolour = 17;
  CScrObj::update_word(&button->m_facecolour, 18, button);
  CScrObj::update_word(&button->m_lightcolour, 20, button);
  CScrObj::update_word(&button->m_framecolour, 16, button);
  button->m_textcolour = 28;
}

CHangmanGame::CHangmanGame(const CArea* area) : CGame(area, "Snorke", 0, TABLE_CAPACITY) {}

CHangmanGame::~CHangmanGame() {
  if (m_scr) m_scr->stop_sample();
  strlist_free(m_categories);
  nq_freeptr(m_samples);
  nq_freeptr(m_word);
  nq_freeptr(m_guess);
  if (m_flic) m_flic->close(m_scr);
  delete m_flic;
}

int16_t CHangmanGame::handle_message(CMessage* message) {
  if (message->m_type == MSG_PAINT) {
    CGame::default_message(message);
    if (!m_scr->quitting()) paint_steps();
    return 0;
  }
  switch (message->m_type) {
    case MSG_START:
      m_active = 1;
      if (check_firsttime()) set_up();
      return_steps();
      break;
    case MSG_RESUME:
      return_steps();
      break;
    case MSG_REDRAW:
      full_redraw();
      break;
    case MSG_KEY:
      if (m_active) on_key(message->m_key);
      break;
    case MSG_TICK:
      tick_steps();
      break;
    default:
      break;
  }
  if (m_scr->quitting()) return 0;
  return CGame::default_message(message);
}
