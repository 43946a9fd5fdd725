// TRONSEL's start: the library's settings that main makes first, the screen
// with its devices, fonts, library, sounds and the "Hoofdmenu" button, the
// hand-over of the screen to the series launcher, and the game entry that
// the launcher calls for each game.
#pragma once
#include <cstdint>

#include "screen/series_start.h"

class CScr;

// The courier game's number in the series.
constexpr int16_t TRONSEL_PROGRAM = 4;

// The 640 by 480 screen with the welcome picture, the game screen on a new
// level, its music and the look of the objects made from then on.
void build_screen(CScr* scr);
