// FEZEL's start: the foundation's settings that main makes first (with the
// heap's thresholds and the fixed random seed), the screen with its devices,
// sounds and fonts in their fixed order, and the title screen with the
// button bar and the title menu, shown before the loop runs.
#pragma once
#include "screen/series_start.h"

class CScr;

// The bar of hidden buttons, the title menu on its own level, and the title
// faded in with its music for five seconds (a key ends them early).
void build_screen(CScr* scr);
// With WENDRIX set (to anything), the library's turn count on stderr.
void report_turns();
