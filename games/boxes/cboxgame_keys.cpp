// CBoxGame's controls: the key table for key codes and for the key notices
// of the keyboard interrupt, the arrow test, the level choice and its
// button, and the quit question.
//
// Every key the game acts on is marked handled, so that a focused "Nivo"
// toggle does not step a second time on '+', '-' or the arrows, and the
// buttons' own keys do not act twice; keys it leaves alone (the sound keys
// and Tab among them) go on to the bar.
#include <cstring>
#include <initializer_list>

#include "arcade/cqstyle.h"
#include "arcade/game_utils.h"
#include "foundation/keyboard.h"
#include "games/boxes/box_board.h"
#include "games/boxes/cboxgame.h"
#include "games/boxes/cmover.h"
#include "screen/cbutton.h"
#include "screen/cmessage.h"
#include "screen/cscr.h"

namespace {

constexpr const char* START_PICTURE = "GOTO.LCI";
constexpr const char* UNDO_CAPTION = "oePs!";
constexpr int16_t QUIT_TEXT = 0, QUIT_TEXT_COLOUR = 1, QUIT_FILL = 11, QUIT_FRAME = 9;

bool held(int16_t scan) { return int9_keydown(scan); }

bool arrow_held() {
  for (int16_t scan : {SCAN_LEFT, SCAN_GREYLEFT, SCAN_RIGHT, SCAN_GREYRIGHT, SCAN_UP, SCAN_GREYUP, SCAN_DN,
                       SCAN_GREYDN})
    if (held(scan)) return true;
  return false;
}

bool arrow_key(int16_t key) { return key == KEY_LEFT || key == KEY_RIGHT || key == KEY_UP || key == KEY_DOWN; }

}  // namespace

void CBoxGame::key(CMessage* msg) {
  switch (msg->m_key) {
    case KEY_ESC:
    case 'E':
    case 'e':
    case KEY_F7:
      msg->m_handled = 1;
      ask_to_quit();
      return;
    case KEY_ALT_X:
      msg->m_handled = 1;
      confirm_quit();
      return;
    case '+':
      msg->m_handled = 1;
      step_selection(1);
      return;
    case '-':
      msg->m_handled = 1;
      step_selection(-1);
      return;
    case 'O':
    case 'o':
      msg->m_handled = 1;
      restart_level();
      return;
    case 'P':
    case 'p':
      msg->m_handled = 1;
      send_undo();
      if (!key_notice(msg)) arrow_test(msg);
      return;
    case 'S':
    case 's':
      msg->m_handled = 1;
      start_or_undo();
      return;
    case KEY_ALT_T:
      msg->m_handled = 1;
      update_start_button();
      set_toggle_state(m_scr, LEVEL_TOGGLE, selected_level);
      return;
    case 0:
      if (held(SCAN_P)) {
        msg->m_handled = 1;
        send_undo();
      }
      if (!key_notice(msg)) arrow_test(msg);
      return;
    default:
      arrow_test(msg);
      return;
  }
}

// The keys held at a notice of the keyboard interrupt, in the table's order
// from '=' on; false when none of them is held.
bool CBoxGame::key_notice(CMessage* msg) {
  bool acted = true;
  if (held(SCAN_PLUS) || held(SCAN_GREYPLUS)) step_selection(1);
  else if (held(SCAN_MIN) || held(SCAN_GREYMIN)) step_selection(-1);
  else if (held(SCAN_F7) || held(SCAN_ESC) || held(SCAN_E)) ask_to_quit();
  else if ((held(SCAN_ALT_LEFT) || held(SCAN_ALT_RIGHT)) && held(SCAN_X)) confirm_quit();
  else if (held(SCAN_O)) restart_level();
  else if (held(SCAN_S)) start_or_undo();
  else acted = false;
  if (acted) msg->m_handled = 1;
  return acted;
}

// Arrows go to the mover; moving the figure takes back a pending level
// choice. Arrow key codes count as well as arrows held in the key-down
// table, so the arrows work on the BIOS keyboard too.
void CBoxGame::arrow_test(CMessage* msg) {
  if (!arrow_key(msg->m_key) && !arrow_held()) return;
  msg->m_handled = 1;
  object_send(m_verhuizerhandle, msg);
  if (selected_level != current_level) {
    selected_level = current_level;
    update_start_button();
    set_toggle_state(m_scr, LEVEL_TOGGLE, selected_level);
  }
  if (undo_available()) update_start_button();
}

void CBoxGame::step_selection(int16_t delta) {
  selected_level = static_cast<int16_t>(selected_level + delta);
  update_start_button();
  set_toggle_state(m_scr, LEVEL_TOGGLE, selected_level);
}

void CBoxGame::restart_level() { start_level(); }

void CBoxGame::start_or_undo() {
  if (selected_level == current_level) {
    send_undo();
    return;
  }
  current_level = selected_level;
  start_level();
  send_message(MSG_HIDE, 0, 0, START_BUTTON, 0);
}

void CBoxGame::send_undo() {
  CMessage undo(MSG_UNDO, 0, 0, nullptr, 0);
  object_send(m_verhuizerhandle, &undo);
}

void CBoxGame::update_start_button() {
  if (selected_level > LEVELS_OFFERED - 1) selected_level = 0;
  if (selected_level < 0) selected_level = LEVELS_OFFERED - 1;
  CButton* button = m_scr ? m_scr->find_button(START_BUTTON, 0) : nullptr;
  if (selected_level != current_level || undo_available()) {
    if (!button) return;
    const bool choice = selected_level != current_level;
    const char* caption = choice ? START_BUTTON : UNDO_CAPTION;
    const char* now = button->m_caption.text;
    if (!now || std::strcmp(now, caption) != 0) {
      button->set_caption(caption);
      if (choice) button->set_image(START_PICTURE);
    }
    if (button->m_hidden) send_message(MSG_SHOW, 0, 0, START_BUTTON, 0);
    return;
  }
  send_message(MSG_HIDE, 0, 0, START_BUTTON, 0);
}

void CBoxGame::ask_to_quit() {
  if (quitting) return;
  update_start_button();
  CQStyleLower style(QUIT_TEXT, QUIT_TEXT_COLOUR, QUIT_FILL, FONT, nullptr, QUIT_FRAME);
  if (ask_quit(m_scr, this, m_mousesprite, &style)) {
    confirm_quit();
  } else if (get_dirtygrid()) {
    get_dirtygrid()->set_all_dirty();
  }
}

void CBoxGame::confirm_quit() {
  if (quitting) return;
  quitting = 1;
  if (exit_step() != 0) quit();
}
