// CGardenGame: the hot keys of play and of the announcement, with their
// questions about quitting, restarting and the number of players.
#include <cstdio>

#include "arcade/cqstyle.h"
#include "arcade/game_utils.h"
#include "foundation/keyboard.h"
#include "games/garden/cgardengame.h"
#include "games/garden/garden_globals.h"
#include "games/garden/hotkeys_logic.h"

void CGardenGame::handle_hotkey(int16_t key) {
  switch (hotkey_for(key, int9_keydown)) {
    case HOTKEY_QUIT_NOW:
      stop_after_game();
      pop_level();
      break;
    case HOTKEY_PLAYERS: ask_players(); break;
    case HOTKEY_RESTART: ask_restart(); break;
    case HOTKEY_GIVE_UP:
      // While paused the committee could never be left: ignored then.
      if (m_phase == PHASE_PLAYING && !m_paused) start_comite();
      break;
    case HOTKEY_PAUSE:
      if (!m_paused) toggle_pause();
      break;
    case HOTKEY_GO_ON:
      if (m_paused) toggle_pause();
      break;
    case HOTKEY_PAUSE_TOGGLE: toggle_pause(); break;
    case HOTKEY_ONE_PLAYER: ask_one_player(); break;
    case HOTKEY_TWO_PLAYERS: ask_two_players(); break;
    case HOTKEY_QUIT: ask_quit_game(); break;
    case HOTKEY_SWITCH_PLAYERS: ask_switch_players(); break;
    case HOTKEY_NONE: break;
  }
}

bool CGardenGame::ask(const char* text) { return ask_yesno(m_scr, this, text, m_mousehandle, qstyle()); }

void CGardenGame::restore_toggle() { set_toggle_state(m_scr, PLAYERS_TOGGLE, m_twoplayers); }

void CGardenGame::ask_restart() {
  if (ask("Wil je opnieuw beginnen?")) {
    restart_game();
    pop_level();
  } else {
    keep_playing();
  }
}

void CGardenGame::ask_quit_game() {
  if (ask_quit(m_scr, this, m_mousehandle, qstyle())) {
    stop_after_game();
  } else {
    keep_playing();
  }
}

// F4 comes from the toggle "Spelers" too, after it has changed the choice.
void CGardenGame::ask_players() {
  const bool two = players_choice != 0;
  char text[64];
  std::snprintf(text, sizeof text, "Wil je opnieuw beginnen\nmet %d speler%s?", two ? 2 : 1, two ? "s" : "");
  if (ask(text)) {
    restart_game();
    pop_level();
  } else {
    keep_playing();
    restore_toggle();
  }
}

void CGardenGame::ask_one_player() {
  if (!ask("Wil je opnieuw beginnen\nmet 1 speler?")) {
    keep_playing();
    restore_toggle();
  } else if (m_twoplayers) {
    restart_one_player(m_scr);
    pop_level();
  } else {
    keep_playing();
  }
}

void CGardenGame::ask_two_players() {
  if (!ask("Wil je opnieuw beginnen\nmet 2 spelers?")) {
    keep_playing();
    restore_toggle();
  } else if (!m_twoplayers) {
    restart_two_players(m_scr);
    pop_level();
  } else {
    keep_playing();
  }
}

void CGardenGame::ask_switch_players() {
  if (!ask("Wil je opnieuw beginnen?")) {
    keep_playing();
    restore_toggle();
    return;
  }
  if (m_twoplayers) {
    restart_one_player(m_scr);
  } else {
    restart_two_players(m_scr);
  }
  pop_level();
}
