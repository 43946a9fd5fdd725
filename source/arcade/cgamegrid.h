// The playfield grid: its size, the conversions between grid cells and
// area-relative pixels that each game overrides, and a byte per cell (a map
// read from a map file, plus the occupancy counts of the objects).
#pragma once
#include <cstdint>

#include "foundation/base.h"

// A grid cell or a screen point, (row, column).
struct GPOINT {
  int16_t row;
  int16_t column;
};

// One byte per cell, row-major.
class CByteGrid {
 public:
  CByteGrid() = default;
  CByteGrid(const CByteGrid&) = delete;
  CByteGrid& operator=(const CByteGrid&) = delete;
  ~CByteGrid() { destroy(); }

  // A zeroed grid: 0, or UL_NOMEM without memory (the grid stays empty).
  int16_t create(int16_t rows, int16_t columns);
  void destroy();
  // UL_INVALIDARG when the grid is empty or the cell lies outside it.
  int16_t set(int16_t row, int16_t column, uint8_t value);
  // 0 for an empty grid or a cell outside it.
  uint8_t get(int16_t row, int16_t column) const;
  // Reads a map file: a little-endian 16-bit row count and column count that
  // must match the grid, then the cells row by row. UL_NOTAVAIL for an empty grid
  // or a null name, UL_NOTFOUND when the file cannot be opened, UL_FERROR for a
  // header that does not match or a read error. A short file keeps the cells it lacks.
  int16_t load(const char* name);

  bool valid() const { return m_valid != 0; }
  int16_t rows() const { return m_rows; }
  int16_t columns() const { return m_columns; }
  uint16_t size() const { return m_size; }
  uint8_t* data() const { return m_data; }

 private:
  bool inside(int16_t row, int16_t column) const;

  uint8_t m_valid = 0;
  int16_t m_rows = 0;
  int16_t m_columns = 0;
  uint16_t m_size = 0;
  uint8_t* m_data = nullptr;
};

class CGameGrid {
 public:
  CGameGrid(int16_t rows, int16_t columns);
  CGameGrid(const CGameGrid&) = delete;
  CGameGrid& operator=(const CGameGrid&) = delete;
  virtual ~CGameGrid();

  // Cell under an area-relative point, and the area-relative pixel of a
  // cell; all 0 here.
  virtual int16_t screen_to_col(const GPOINT* point);
  virtual int16_t screen_to_row(const GPOINT* point);
  virtual int16_t col_to_screen(const GPOINT* cell);
  virtual int16_t row_to_screen(const GPOINT* cell);

  // Fills the screen pixels of the cells (top, left)..(bottom, right) on the
  // visible page: from the pixel of the first cell to that of the cell below
  // and right of the last, inclusive.
  void fill_rect(const CArea& cells, int colour);

  int16_t rows() const { return m_rows; }
  int16_t columns() const { return m_columns; }
  bool valid() const { return m_valid != 0; }
  CByteGrid& bytes() { return m_bytes; }
  const CByteGrid& bytes() const { return m_bytes; }

 private:
  int16_t m_rows;
  int16_t m_columns;
  int16_t m_valid = 0;
  CByteGrid m_bytes;
};
