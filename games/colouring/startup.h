// MALVO's start: the library's settings that main makes first, the screen
// with its devices, font, library and sounds, and the hand-over of the
// screen to the series launcher, which calls game_start for each game.
#pragma once
#include <cstdint>

#include "screen/series_start.h"

// Colouring book's number in the series.
constexpr int16_t MALVO_PROGRAM = 2;

