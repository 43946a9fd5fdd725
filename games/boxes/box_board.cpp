/*
 * Keeps a level as a flat array of cell bytes, row after row, filled from a file of equal records
 * and then used through accessors that check the bounds. Positions come as cells or as finer
 * units, which are divided down to cells for lookups and depth keys and multiplied up to pixels
 * for the screen. The counts and busy flags are shared globals that the functions here leave
 * alone.
 */
#include "games/boxes/box_board.h"

#include <cstdio>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/files.h"

namespace {

constexpr const char* MODULE = "board";
constexpr int16_t SCREEN_LEFT = 40, SCREEN_TOP = 16;
constexpr int16_t FRONT_KEY_OFFSET = LEVEL_RECORD_SIZE;

bool on_board(int16_t row, int16_t column) {
  return row >= 0 && row < BOARD_ROWS && column >= 0 && column < BOARD_COLUMNS;
}

}  // namespace

int16_t step_x = 1, step_y = 1;
uint8_t level_grid[LEVEL_RECORD_SIZE] = {};
int16_t target_count = 0;
int16_t boxes_on_target = 0;
uint8_t mover_busy = 0;
uint8_t box_busy = 0;

void set_step_size(bool whole_cells) {
  step_x = whole_cells ? cell_w : 1;
  step_y = whole_cells ? cell_h : 1;
}

int16_t read_level(const char* path, int16_t level, uint8_t* buffer) {
  FILE* file = fio_open(path, "rb");
  if (!file) {
    assert_fail(ul_fataltext(), MODULE, __LINE__, "Bestand %s niet gevonden!", path);
    return UL_FNOTFOUND;
  }
  std::memset(buffer, 0, LEVEL_RECORD_SIZE);
  int16_t result = UL_OKAY;
  if (level < 0 || std::fseek(file, static_cast<long>(level) * LEVEL_RECORD_SIZE, SEEK_SET) != 0) {
    result = UL_FERROR;
  } else {
    std::fread(buffer, 1, LEVEL_RECORD_SIZE, file);
    if (std::ferror(file)) result = UL_FERROR;
  }
  fio_close(file);
  return result;
}

int16_t level_file_count(const char* path) {
  FILE* file = fio_open(path, "rb");
  if (!file) return 0;
  long size = 0;
  if (std::fseek(file, 0, SEEK_END) == 0) size = std::ftell(file);
  fio_close(file);
  const long records = size > 0 ? size / LEVEL_RECORD_SIZE : 0;
  // Capped first, because a larger count would not survive the cast to 16 bits.
  return static_cast<int16_t>(records > INT16_MAX ? INT16_MAX : records);
}

uint8_t board_cell(int16_t row, int16_t column) {
  return on_board(row, column) ? level_grid[row * BOARD_COLUMNS + column] : 0;
}

uint8_t board_cell_at_units(int16_t row, int16_t column) {
  // Must come before the division, which rounds towards zero: row -1 / 2 would give 0 and wrongly
  // hit the top row.
  if (row < 0 || column < 0) return 0;
  return board_cell(static_cast<int16_t>(row / cell_h), static_cast<int16_t>(column / cell_w));
}

void set_board_cell(int16_t row, int16_t column, uint8_t value) {
  if (on_board(row, column)) level_grid[row * BOARD_COLUMNS + column] = value;
}

// Cell numbers run from 0 to 319, so the offset of 320 keeps the two groups apart. At unit row 6,
// column 8 the cell is 62: a floor gets -62, a wall -382.
int16_t board_sortkey(int16_t type, int16_t row, int16_t column) {
  const int16_t cell = static_cast<int16_t>((row / cell_h) * BOARD_COLUMNS + column / cell_w);
  const bool front = type == TYPE_WALL || type == TYPE_CRATE || type == TYPE_MOVER;
  return static_cast<int16_t>(-cell - (front ? FRONT_KEY_OFFSET : 0));
}

int16_t CBoxGrid::col_to_screen(const GPOINT* cell) {
  return static_cast<int16_t>(cell->column * unit_w + SCREEN_LEFT);
}

int16_t CBoxGrid::row_to_screen(const GPOINT* cell) {
  return static_cast<int16_t>(cell->row * unit_h + SCREEN_TOP);
}
