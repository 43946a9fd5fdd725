// When a pest appears and where: the rule of one tick for one kind, and the
// place each kind is drawn from on the garden grid.
#pragma once
#include <cstdint>

#include "foundation/base.h"
#include "games/garden/levels_logic.h"

// Whether to spawn one pest of a kind now. done is set when every one to
// clear is cleared and none is left in the garden (it is never cleared here).
bool decide_spawn(int16_t alive, int16_t cleared, const SPAWNRULE& rule, bool* done);

enum PestKind : int16_t { PEST_MOLE, PEST_MUSHROOM, PEST_WEED, PEST_KINDS };

// A pest's size, the ranges its top-left cell is drawn from (inclusive) and
// the grid value that reserves its cells until its init runs.
struct SPAWNPLACE {
  int16_t depth, width;
  int16_t row_first, row_last;
  int16_t column_first, column_last;
  uint8_t reserve;
};

constexpr int16_t SPAWN_TRIES = 10;
constexpr int16_t SPAWN_MARGIN_ROWS = 5;
constexpr int16_t SPAWN_MARGIN_COLUMNS = 2;

// The place table of a kind for a grid of rows by columns.
SPAWNPLACE spawn_place(PestKind kind, int16_t rows, int16_t columns);
// The pest's rectangle and the margin around it that must be free.
CArea spawn_rect(const SPAWNPLACE& place, int16_t row, int16_t column);
CArea spawn_margin(const SPAWNPLACE& place, int16_t row, int16_t column);
