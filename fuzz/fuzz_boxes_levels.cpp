// Fuzzes the box game's level file "WOBRAN.LVL": every record, and one past
// the end, through the reader, which must give the file's bytes and cells
// of nothing beyond them; and the first record through the board builder,
// whose strips must stay on the board and whose counts must match the
// target and box cells.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "fuzz_support.h"
#include "games/boxes/box_board.h"
#include "games/boxes/cboxgame.h"
#include "platform/dos.h"

namespace {

const char* const kFile = "C:\\WOBRAN.LVL";
constexpr size_t kMaxRecords = 8;

void check_board(const uint8_t* record) {
  int targets = 0, placed = 0;
  for (int i = 0; i < LEVEL_RECORD_SIZE; ++i) {
    targets += record[i] == CELL_TARGET || record[i] == CELL_BOX_ON_TARGET;
    placed += record[i] == CELL_BOX_ON_TARGET;
  }
  const CArea area(20, 0, 179, 319);
  CBoxGame game(&area, GAME_NAME, 0, 10);
  if (game.build_board(0) != 0) __builtin_trap();
  if (target_count != targets || boxes_on_target != placed) __builtin_trap();
  for (int16_t i = 0; i < game.objects().used(); ++i) {
    const CGameObj* piece = game.objects().object_at(i);
    if (!piece) continue;
    const CGInfo& g = piece->m_geom;
    if (g.m_row < 0 || g.m_column < 0 || g.m_row + g.m_depth > BOARD_UNIT_ROWS ||
        g.m_column + g.m_width > BOARD_UNIT_COLUMNS || g.m_width > 5 * cell_w || g.m_width < cell_w)
      __builtin_trap();
  }
  // Boxes and the start cell now read as floor or target.
  for (int i = 0; i < LEVEL_RECORD_SIZE; ++i)
    if (level_grid[i] == CELL_BOX || level_grid[i] == CELL_BOX_ON_TARGET || level_grid[i] == CELL_MOVER)
      __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_scratch_drive();
  if (size > kMaxRecords * LEVEL_RECORD_SIZE) return 0;
  fuzz_write_file(kFile, data, size);

  const size_t records = size / LEVEL_RECORD_SIZE;
  if (level_file_count(kFile) != static_cast<int16_t>(records)) __builtin_trap();
  uint8_t record[LEVEL_RECORD_SIZE];
  for (size_t l = 0; l <= records; ++l) {
    std::memset(record, 0xAA, sizeof record);
    if (read_level(kFile, static_cast<int16_t>(l), record) != 0) __builtin_trap();
    for (size_t i = 0; i < LEVEL_RECORD_SIZE; ++i) {
      const size_t at = l * LEVEL_RECORD_SIZE + i;
      if (record[i] != (at < size ? data[at] : 0)) __builtin_trap();
    }
  }
  read_level(kFile, 0, record);
  check_board(record);
  return 0;
}
