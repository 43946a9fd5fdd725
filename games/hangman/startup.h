// SNORKE's start: the foundation's settings that main makes first, the
// screen with its devices, music and fonts, and the game screen.
#pragma once
#include <cstdint>

class CScr;

// The error document, the heap's handler, the language and the library
// edition, before anything else runs.
void prepare_library();
// The fatal report "Niet genoeg geheugen (%u bytes)"; never asks for a retry.
int16_t out_of_memory(uint16_t size, uint16_t retry);
// Makes the screen, sets up every device, runs the loop and deletes the
// screen again.
void startup(int argc, char** argv);
// The game screen on a level of its own.
void build_screen(CScr* scr);
