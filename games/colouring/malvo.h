// MALVO's start: the library's settings that main makes first, the screen
// with its devices, font, library and sounds, and the hand-over of the
// screen to the series launcher, which calls game_start for each game.
#pragma once
#include <cstdint>

class CScr;

// Colouring book's number in the series.
constexpr int16_t MALVO_PROGRAM = 2;

// The error document, the heap's handler, the language and the library
// edition, before anything else runs.
void prepare_library();
// The fatal report "Juppo heeft niet genoeg geheugen (%u getalletjes)";
// never asks for a retry.
int16_t out_of_memory(uint16_t size, uint16_t retry);
// Makes the screen, sets up every device, runs the launcher and deletes the
// screen again.
void startup(int argc, char** argv);
