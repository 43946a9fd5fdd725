// The board of the box game: 16 rows of 20 cells read from the level file,
// the counts of targets and placed boxes, the busy flags of the moving
// pieces and the geometry that maps cells and units onto the screen.
#pragma once
#include <cstdint>

#include "arcade/cgamegrid.h"

constexpr int16_t BOARD_ROWS = 16, BOARD_COLUMNS = 20;
constexpr int16_t LEVEL_RECORD_SIZE = BOARD_ROWS * BOARD_COLUMNS;   // 320 bytes a level
constexpr int16_t LEVELS_OFFERED = 86;

// Cell values of a level record; any other value is outside the walls.
enum : uint8_t {
  CELL_FLOOR = 1, CELL_WALL = 2, CELL_TARGET = 3, CELL_BOX_ON_TARGET = 6, CELL_BOX = 9, CELL_MOVER = 10
};

// Board objects' types.
enum : int16_t { TYPE_FLOOR = 1, TYPE_TARGET = 2, TYPE_WALL = 3, TYPE_CRATE = 4, TYPE_MOVER = 5 };

// Units: a cell is cell_w units wide and cell_h tall; a unit unit_w by
// unit_h pixels. Every board object's feet stand at (feet_row, feet_col).
constexpr int16_t cell_w = 4, cell_h = 2;
constexpr int16_t unit_w = 3, unit_h = 4;
constexpr int16_t feet_row = 1, feet_col = 2;
constexpr int16_t BOARD_UNIT_ROWS = BOARD_ROWS * cell_h, BOARD_UNIT_COLUMNS = BOARD_COLUMNS * cell_w;

// Units a piece moves in one animation tick: 1 and 1, or a whole cell with
// the speed-maximising start-up option.
extern int16_t step_x, step_y;
void set_step_size(bool whole_cells);

extern uint8_t level_grid[LEVEL_RECORD_SIZE];
extern int16_t target_count;
extern int16_t boxes_on_target;
extern uint8_t mover_busy;
extern uint8_t box_busy;

// Reads record level (from 0) of the file into buffer: 0, UL_FERROR when
// the stream reports a read error. A missing file ends the program with
// "Bestand %s niet gevonden!". A record that lies (partly) beyond the end
// of the file reads as cells of nothing.
int16_t read_level(const char* path, int16_t level, uint8_t* buffer);
// Records in the file (its length / 320); 0 when it cannot be opened.
int16_t level_file_count(const char* path);

// The cell at (row, column); 0 outside the board.
uint8_t board_cell(int16_t row, int16_t column);
// The cell under a position in units.
uint8_t board_cell_at_units(int16_t row, int16_t column);
void set_board_cell(int16_t row, int16_t column, uint8_t value);

// Depth key of a board object at (row, column) in units: whole cells from
// the top, walls, boxes and the mover 320 in front of floors and targets.
int16_t board_sortkey(int16_t type, int16_t row, int16_t column);

// 32 rows and 80 columns of units; a unit's screen point lies at
// (row * unit_h + 16, column * unit_w + 40).
class CBoxGrid : public CGameGrid {
 public:
  CBoxGrid() : CGameGrid(BOARD_UNIT_ROWS, BOARD_UNIT_COLUMNS) {}
  int16_t col_to_screen(const GPOINT* cell) override;
  int16_t row_to_screen(const GPOINT* cell) override;
};
