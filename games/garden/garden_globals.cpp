/*
 * Holds the two values that outlive a game; only the restarts for a given number of players change
 * players_choice, and they move the toggle along with it.
 */
#include "games/garden/garden_globals.h"

#include "arcade/game_utils.h"

uint8_t play_again = 1;
int16_t players_choice = 0;

void stop_after_game() { play_again = 0; }

void keep_playing() { play_again = 1; }

void restart_game() { play_again = 1; }

void restart_one_player(CScr* scr) {
  play_again = 1;
  players_choice = 0;
  set_toggle_state(scr, PLAYERS_TOGGLE, 0);
}

void restart_two_players(CScr* scr) {
  play_again = 1;
  players_choice = 1;
  set_toggle_state(scr, PLAYERS_TOGGLE, 1);
}
