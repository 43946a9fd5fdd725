/*
 * Stores one byte per playfield cell and fills blocks of cells on the screen. A CByteGrid must be
 * created before it can be loaded or changed; until then reads give 0 and writes are refused.
 * CGameGrid holds such a byte grid but does not create it, so its own row and column counts are
 * separate from those of the bytes. Its fill goes through the virtual cell-to-pixel conversions,
 * which a derived grid has to supply for a useful result.
 */
#include "arcade/cgamegrid.h"

#include <cstdio>

#include "arcade/anim.h"
#include "foundation/errors.h"
#include "foundation/files.h"
#include "foundation/memory.h"
#include "platform/gfx.h"

// The old cells are dropped first, even when the new size is then refused. m_valid is set only
// after the allocation succeeds, so a failure leaves an empty grid.
int16_t CByteGrid::create(int16_t rows, int16_t columns) {
  destroy();
  if (rows <= 0 || columns <= 0) return UL_INVALIDARG;
  const uint32_t bytes = static_cast<uint32_t>(rows) * static_cast<uint32_t>(columns);
  m_data = static_cast<uint8_t*>(nq_calloc(bytes, 1));
  if (!m_data) return UL_NOMEM;
  m_rows = rows;
  m_columns = columns;
  m_size = static_cast<uint16_t>(bytes);
  m_valid = 1;
  return UL_OKAY;
}

void CByteGrid::destroy() {
  nq_freeptr(m_data);
  m_valid = 0;
  m_rows = m_columns = 0;
  m_size = 0;
}

bool CByteGrid::inside(int16_t row, int16_t column) const {
  // The unsigned casts fold the test for negative values into the upper bound: -1 becomes 65535,
  // which is never below a positive int16_t count.
  return m_valid && static_cast<uint16_t>(row) < static_cast<uint16_t>(m_rows) &&
         static_cast<uint16_t>(column) < static_cast<uint16_t>(m_columns);
}

int16_t CByteGrid::set(int16_t row, int16_t column, uint8_t value) {
  if (!inside(row, column)) return UL_INVALIDARG;
  m_data[row * m_columns + column] = value;
  return UL_OKAY;
}

uint8_t CByteGrid::get(int16_t row, int16_t column) const {
  return inside(row, column) ? m_data[row * m_columns + column] : 0;
}

int16_t CByteGrid::load(const char* name) {
  if (!m_valid || !name) return UL_NOTAVAIL;
  FILE* file = fio_open(name, "rb");
  if (!file) return UL_NOTFOUND;
  uint16_t rows = 0;
  uint16_t columns = 0;
  // The header is checked before any cell is read, so a map of the wrong size leaves the grid
  // untouched.
  if (fio_read_word(&rows, file) != UL_OKAY || fio_read_word(&columns, file) != UL_OKAY ||
      static_cast<int16_t>(columns) != m_columns || static_cast<int16_t>(rows) != m_rows) {
    fio_close(file);
    return UL_FERROR;
  }
  // A file that ends early leaves the rest of the cells as they were.
  std::fread(m_data, 1, m_size, file);
  // The short count from fread alone does not tell a read error from the end of the file, so the
  // error flag is asked for, and that must happen before the file is closed.
  const bool failed = std::ferror(file) != 0;
  fio_close(file);
  return failed ? UL_FERROR : UL_OKAY;
}

CGameGrid::CGameGrid(int16_t rows, int16_t columns) : m_rows(rows), m_columns(columns), m_valid(1) {}

CGameGrid::~CGameGrid() { m_valid = 0; }

int16_t CGameGrid::screen_to_col(const GPOINT*) { return 0; }
int16_t CGameGrid::screen_to_row(const GPOINT*) { return 0; }
int16_t CGameGrid::col_to_screen(const GPOINT*) { return 0; }
int16_t CGameGrid::row_to_screen(const GPOINT*) { return 0; }

void CGameGrid::fill_rect(const CArea& cells, int colour) {
  const GPOINT first{cells.top, cells.left};
  const GPOINT beyond{static_cast<int16_t>(cells.bottom + 1), static_cast<int16_t>(cells.right + 1)};
  gfx_set_page(0);
  gfx_set_colour(colour);
  // gfx_fill_rect takes both columns first and then both rows. The conversions give area-relative
  // pixels, so anim_left and anim_top are added to reach the screen.
  gfx_fill_rect(col_to_screen(&first) + anim_left, col_to_screen(&beyond) + anim_left,
                row_to_screen(&first) + anim_top, row_to_screen(&beyond) + anim_top);
}
