// WOBRAN's start: the foundation's settings that main makes first, the
// screen with its devices and music, and the main screen with the frame,
// the bar below the playfield and the game above it.
#pragma once
#include <cstdint>

class CButtonBase;
class CScr;

// The error document, the heap's handler, the language and the edition.
void prepare_library();
// The fatal report "Niet genoeg geheugen (%u bytes)"; never asks for a retry.
int16_t out_of_memory(uint16_t size, uint16_t retry);
// Makes the screen, sets up every device, builds the main screen, runs the
// loop until the game ends it and deletes the screen.
void startup(int argc, char** argv);
void build_screen(CScr* scr);
// The bar's colours on a button or toggle.
void style_button(CButtonBase* button);
// With WENDRIX set (to anything), the library's turn count on stderr.
void report_turns();
