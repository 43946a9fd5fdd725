// The garden game's fixed numbers: its phases, the garden grid, the values
// that reserve grid cells, and the keys the game itself sends.
#pragma once
#include <cstdint>

#include "foundation/keyboard.h"

enum : int16_t {
  PHASE_INTRO = 0,
  PHASE_PLAYING = 1,
  PHASE_BONUS = 2,
  PHASE_BUURTCOMITE = 3,   // the garden committee
  PHASE_GAMEOVER = 4,
  PHASE_NONE = 99,         // before the game is attached
};

constexpr int16_t GARDEN_ROWS = 44;
constexpr int16_t GARDEN_COLUMNS = 100;

// Grid values that keep a cell taken while a piece is being created.
enum : uint8_t {
  RESERVE_MOLE = 9,
  RESERVE_MUSHROOM = 10,
  RESERVE_GARDENER = 11,
  RESERVE_WEED = 12,
};

// The key the game sends the gardener to make him cheer.
constexpr int16_t KEY_CHEER = KEY_ALT_D;
// The go-on key of the "Verder" button.
constexpr int16_t KEY_GOON = KEY_SPACE;

// The garden's frame-time floor: its setting and its default, 25 frames a
// second, about the drawing speed of the machines the game was made for.
constexpr const char* GARDEN_PACE_VARIABLE = "FEZEL_FRAME_MS";
constexpr uint32_t GARDEN_PACE_MS = 40;

// The clock interval of a level before its record is taken.
constexpr int16_t DEFAULT_LEVEL_SPEED = 30;
constexpr int32_t DEFAULT_TIME_QUOTA = 100;
constexpr int16_t START_LIVES = 3;
