// WOBRAN's start: the foundation's settings that main makes first, the
// screen with its devices and music, and the main screen with the frame,
// the bar below the playfield and the game above it.
#pragma once
#include "screen/series_start.h"

class CButtonBase;
class CScr;

void build_screen(CScr* scr);
// The bar's colours on a button or toggle.
void style_button(CButtonBase* button);
// With WENDRIX set (to anything), the library's turn count on stderr.
void report_turns();
