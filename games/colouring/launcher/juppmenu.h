// The series launcher: a program of the first series hands its screen over
// at the end of its start-up. An invisible base panel decides, by a small
// state machine, whether to play the program's own game, to show the series
// menu with a button for each sibling program installed beside it, or to end.
#pragma once
#include <cstdint>

class CScr;

// The program's own game entry, defined by each program that links the
// launcher: pushes the game screen as a new level and returns 0.
int16_t game_start(CScr* scr);

enum : int16_t {
  LAUNCHER_IDLE = 0,
  LAUNCHER_OTHER = 1,     // another program was chosen: end
  LAUNCHER_PLAY = 2,      // play the own game
  LAUNCHER_MENU = 3,      // open the menu
  LAUNCHER_END = 4,
};

// The programs of the series, numbered 1 to 4.
struct LauncherProgram {
  int16_t number;
  const char* file;       // relative to the running program's directory
  const char* caption;
  const char* picture;
  int16_t command;
};
constexpr int16_t LAUNCHER_PROGRAMS = 4;
extern const LauncherProgram launcher_programs[LAUNCHER_PROGRAMS];
// The order in which the menu looks for the programs: 4, 2, 1, 3.
extern const int16_t launcher_menu_order[LAUNCHER_PROGRAMS];
// The table entry of a program number, or null.
const LauncherProgram* launcher_program(int16_t number);

extern uint8_t launcher_menu;     // started from the series menu
extern uint8_t launcher_title;    // show the menu before the game
extern int16_t own_program;
extern int16_t launcher_state;

// Reads the start words "JUPPO" and "REDISPLAYMENU" (after '/' or '-', any
// letter case) from the arguments after the first into the two flags; the
// first match decides.
void launcher_scan_options(int argc, char** argv, uint8_t* menu, uint8_t* title);

// Sets the default focus colour, stores the flags and runs the base menu.
int16_t juppmenu_run(CScr* scr, int16_t program, uint8_t menu, uint8_t title);
// A program's play on the launcher: its start words read, the launcher run.
void launcher_play(CScr* scr, int16_t program, int argc, char** argv);
// The library's settings of a program on the launcher, before anything else:
// the error document appended to, the heap's handler, the long form of
// messages, Dutch.
void launcher_prepare_library(int16_t (*out_of_memory)(uint16_t size, uint16_t retry));
// The fatal report of a program on the launcher that is out of memory,
// "Juppo heeft niet genoeg geheugen (%u getalletjes)", at the module and line
// the program gives; never asks for a retry.
int16_t launcher_out_of_memory(const char* module, int16_t line, uint16_t size);
// Puts the base panel on a level of its own and runs the loop until it ends.
int16_t juppmenu_basemenu(CScr* scr, int16_t program);
