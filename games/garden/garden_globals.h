// What the title menu and the game share: whether another game follows
// (play_again) and the number of players on the toggle "Spelers"
// (players_choice: 0 one player, 1 two), with the ways a game ends.
#pragma once
#include <cstdint>

class CScr;

extern uint8_t play_again;       // 1 at program start
extern int16_t players_choice;   // 0 at program start

constexpr const char* PLAYERS_TOGGLE = "Spelers";

// The program ends after this game.
void stop_after_game();
// The game goes on after a question answered "Nee".
void keep_playing();
// A new game with the same number of players.
void restart_game();
// A new game for one or for two players; the toggle shows the choice.
void restart_one_player(CScr* scr);
void restart_two_players(CScr* scr);
