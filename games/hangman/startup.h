// SNORKE's start: the foundation's settings that main makes first, the
// screen with its devices, music and fonts, and the game screen.
#pragma once
#include "screen/series_start.h"

class CScr;

// The game screen on a level of its own.
void build_screen(CScr* scr);
