/*
 * Decides whether one more pest of a kind may appear and works out the cells it would take.
 * spawn_place gives the size and ranges of a kind; spawn_rect and spawn_margin then turn that and
 * a chosen top-left cell into inclusive corners.
 */
#include "games/garden/spawn_logic.h"

#include "foundation/strings.h"
#include "games/garden/garden_consts.h"

bool decide_spawn(int16_t alive, int16_t cleared, const SPAWNRULE& rule, bool* done) {
  if (cleared >= rule.clear) {
    if (alive == 0) *done = true;
    return false;
  }
  // Pests still alive count toward the quota: with clear 10, cleared 7 and alive 3, nothing more
  // spawns.
  if (alive + cleared >= rule.clear) return false;
  if (alive >= rule.max) return false;
  if (alive < rule.min) return true;
  return random_range(0, 1000) < static_cast<uint16_t>(rule.chance);
}

SPAWNPLACE spawn_place(PestKind kind, int16_t rows, int16_t columns) {
  switch (kind) {
    case PEST_MOLE:
      // With 80 columns column_last is 58, so a mole covers 58 to 63 and 16 columns stay free.
      return {1, 6, 4, static_cast<int16_t>(rows - 1 - 5), 5, static_cast<int16_t>(columns - 6 - 16),
              RESERVE_MOLE};
    case PEST_MUSHROOM:
      return {1, 3, 4, static_cast<int16_t>(rows - 1 - 5), 15, static_cast<int16_t>(columns - 3 - 6),
              RESERVE_MUSHROOM};
    default:
      return {1, 3, 10, static_cast<int16_t>(rows - 1 - 5), 5, static_cast<int16_t>(columns - 3 - 6),
              RESERVE_WEED};
  }
}

CArea spawn_rect(const SPAWNPLACE& place, int16_t row, int16_t column) {
  return CArea(row, column, static_cast<int16_t>(row + place.depth - 1),
               static_cast<int16_t>(column + place.width - 1));
}

CArea spawn_margin(const SPAWNPLACE& place, int16_t row, int16_t column) {
  // Row 4 gives top -1, so the margin can reach outside the grid.
  const int16_t top = static_cast<int16_t>(row - SPAWN_MARGIN_ROWS);
  const int16_t left = static_cast<int16_t>(column - SPAWN_MARGIN_COLUMNS);
  return CArea(top, left, static_cast<int16_t>(top + place.depth + 2 * SPAWN_MARGIN_ROWS - 1),
               static_cast<int16_t>(left + place.width + 2 * SPAWN_MARGIN_COLUMNS - 1));
}
