// FEZEL's start: the foundation's settings that main makes first, the
// screen with its devices, sounds and fonts in their fixed order, and the
// title screen with the button bar and the title menu.
#pragma once
#include <cstdint>

class CScr;

// The error document, the heap's handler and thresholds, the language, the
// fixed random seed and the library edition, before anything else runs.
void prepare_library();
// The fatal report "Niet genoeg geheugen (%u bytes)"; never asks for a retry.
int16_t out_of_memory(uint16_t size, uint16_t retry);
// Makes the screen, sets up every device, shows the title, runs the loop
// and deletes the screen again.
void startup(int argc, char** argv);
// The bar of hidden buttons, the title menu on its own level, and the title
// faded in with its music for five seconds (a key ends them early).
void build_screen(CScr* scr);
// With WENDRIX set (to anything), the library's turn count on stderr.
void report_turns();
