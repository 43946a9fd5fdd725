// TRONSEL's start: the library's settings that main makes first, the screen
// with its devices, fonts, library, sounds and the "Hoofdmenu" button, the
// hand-over of the screen to the series launcher, and the game entry that
// the launcher calls for each game.
#pragma once
#include <cstdint>

class CScr;

// The courier game's number in the series.
constexpr int16_t TRONSEL_PROGRAM = 4;

void prepare_library();
// The fatal report "Juppo heeft niet genoeg geheugen (%u getalletjes)".
int16_t out_of_memory(uint16_t size, uint16_t retry);
// Makes the screen, sets up every device, runs the launcher and deletes the
// screen again.
void startup(int argc, char** argv);
// The 640 by 480 screen with the welcome picture, the game screen on a new
// level, its music and the look of the objects made from then on.
void build_screen(CScr* scr);
