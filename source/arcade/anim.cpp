/*
 * Sets the geometry of the animation area and runs the cycle that repairs only its changed cells.
 * Rectangles become ranges of cells, and marks are kept per cell together with a first and last
 * dirty column per row, so restoring and flushing walk just those spans. Marking comes before
 * restore_dirty, which leaves the marks standing, and flush comes last because it clears them.
 * Constructing a grid also resets the geometry globals, from which the cells' rectangles are
 * computed.
 */
#include "arcade/anim.h"

#include <algorithm>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "platform/gfx.h"

int16_t anim_top = 40;
int16_t anim_left = 0;
int16_t anim_height = 320;
int16_t anim_width = 320;
int16_t anim_bottom = 359;
int16_t anim_right = 319;
int16_t anim_cellheight = 16;
int16_t anim_cellwidth = 8;
int16_t anim_bgpage = -1;
CArea anim_area(0, 0, 319, 319);

namespace {

void set_geometry(int16_t top, int16_t height, int16_t bgpage) {
  anim_top = top;
  anim_left = 0;
  anim_height = height;
  anim_width = 320;
  anim_bgpage = bgpage;
  // Bottom and right are inclusive: top 20 and height 160 give bottom 179, with cells of 160 / 20
  // = 8 rows by 320 / 40 = 8 columns.
  anim_bottom = static_cast<int16_t>(anim_top + anim_height - 1);
  anim_right = static_cast<int16_t>(anim_left + anim_width - 1);
  anim_cellheight = static_cast<int16_t>(anim_height / ANIM_ROWS);
  anim_cellwidth = static_cast<int16_t>(anim_width / ANIM_COLUMNS);
  anim_area.set(0, 0, static_cast<int16_t>(anim_height - 1), static_cast<int16_t>(anim_width - 1));
}

// Clamps while the value is still an int, so the cast only narrows a number that lies between the
// two bounds.
int16_t clamp16(int value, int16_t low, int16_t high) {
  return static_cast<int16_t>(std::clamp(value, static_cast<int>(low), static_cast<int>(high)));
}

}  // namespace

void anim_init() { set_geometry(40, 320, -1); }

void anim_set_mode(int mode) {
  switch (mode) {
    case 22: set_geometry(20, 160, 2); break;
    case 23: set_geometry(40, 320, -1); break;
    default:
      assert_fail(ul_fataltext(), "anim02", __LINE__, "Mode %d not supported (yet)", mode);
      break;
  }
}

CDirtyGrid::CDirtyGrid() {
  // Has to precede the loop, since each cell derives its rectangles from the globals set here.
  anim_set_mode(gfx_get_video_mode());
  for (int16_t row = 0; row < ANIM_ROWS; ++row) {
    for (int16_t column = 0; column < ANIM_COLUMNS; ++column) cell(row, column).set_geometry(row, column);
  }
}

// In mode 23 a rectangle with rows 30..50 and columns 10..25 covers cell rows 1..3 and cell
// columns 1..3. Parts beyond the area are clamped to the border cells, so the indices stay within
// the arrays.
CDirtyGrid::CellRange CDirtyGrid::cells_of(const CArea& rect) {
  return {clamp16(rect.top / anim_cellheight, 0, ANIM_ROWS - 1),
          clamp16(rect.bottom / anim_cellheight, 0, ANIM_ROWS - 1),
          clamp16(rect.left / anim_cellwidth, 0, ANIM_COLUMNS - 1),
          clamp16(rect.right / anim_cellwidth, 0, ANIM_COLUMNS - 1)};
}

// The span only widens: marking 2..4 and then 10..12 gives 2..12, though cells 5..9 stay clean.
// Code walking a span must therefore still test m_dirty. In a clean row the old bounds are stale
// and get overwritten.
void CDirtyGrid::mark_row(int16_t row, int16_t first, int16_t last) {
  if (m_rowdirty[row]) {
    m_firstdirty[row] = std::min(m_firstdirty[row], first);
    m_lastdirty[row] = std::max(m_lastdirty[row], last);
  } else {
    m_rowdirty[row] = 1;
    m_firstdirty[row] = first;
    m_lastdirty[row] = last;
  }
  for (int16_t column = first; column <= last; ++column) cell(row, column).m_dirty = 1;
}

void CDirtyGrid::mark_area(const CArea& rect) {
  const CellRange range = cells_of(rect);
  for (int16_t row = range.first_row; row <= range.last_row; ++row) {
    mark_row(row, range.first_column, range.last_column);
  }
}

bool CDirtyGrid::touches_dirty(const CArea& rect) const {
  const CellRange range = cells_of(rect);
  for (int16_t row = range.first_row; row <= range.last_row; ++row) {
    for (int16_t column = range.first_column; column <= range.last_column; ++column) {
      if (cell(row, column).m_dirty) return true;
    }
  }
  return false;
}

void CDirtyGrid::set_all_dirty() {
  // The rows are marked as well as the flag, because restore_dirty skips rows without a mark even
  // when m_alldirty is set.
  for (int16_t row = 0; row < ANIM_ROWS; ++row) mark_row(row, 0, ANIM_COLUMNS - 1);
  m_alldirty = 1;
}

int16_t CDirtyGrid::save_background() {
  int16_t result = UL_OKAY;
  for (int16_t row = 0; row < ANIM_ROWS; ++row) {
    mark_row(row, 0, ANIM_COLUMNS - 1);
    for (int16_t column = 0; column < ANIM_COLUMNS; ++column) {
      const int16_t error = save_cell(row, column);
      if (error != UL_OKAY) {
        if (result == UL_OKAY) result = error;
        // Ends only this row; the following rows are still saved, and the first error is the one
        // returned.
        break;
      }
    }
  }
  return result;
}

int16_t CDirtyGrid::save_cell(int16_t row, int16_t column) { return cell(row, column).save_background(); }

void CDirtyGrid::restore_cell(int16_t row, int16_t column) { cell(row, column).restore_background(); }

void CDirtyGrid::restore_dirty() {
  gfx_set_page(1);
  for (int16_t row = 0; row < ANIM_ROWS; ++row) {
    if (!m_rowdirty[row]) continue;
    for (int16_t column = m_firstdirty[row]; column <= m_lastdirty[row]; ++column) {
      if (m_alldirty || cell(row, column).m_dirty) restore_cell(row, column);
    }
  }
  gfx_set_page(0);
}

void CDirtyGrid::flush_run(int16_t row, int16_t first, int16_t last) {
  const CDirtyCell& head = cell(row, first);
  const CDirtyCell& tail = cell(row, last);
  // Both cells lie in one row, so the head supplies top and bottom. The destination is passed as
  // left and bottom edge: row 2, columns 3..5 in mode 23 copies x 24..47, y 32..47 to left 24,
  // bottom 87.
  gfx_copy_rect(head.m_area.left, tail.m_area.right, head.m_area.top, head.m_area.bottom,
                head.m_screenarea.left, head.m_screenarea.bottom, 1, 0);
}

void CDirtyGrid::flush_row(int16_t row) {
  m_rowdirty[row] = 0;
  // -1 means no run is open. With cells 2, 3, 6 and 7 dirty, column 4 closes the run 2..3, and
  // 6..7 is left for the call after the loop.
  int16_t run_start = -1;
  for (int16_t column = m_firstdirty[row]; column <= m_lastdirty[row]; ++column) {
    CDirtyCell& c = cell(row, column);
    if (c.m_dirty) {
      c.m_dirty = 0;
      if (run_start < 0) run_start = column;
    } else if (run_start >= 0) {
      flush_run(row, run_start, static_cast<int16_t>(column - 1));
      run_start = -1;
    }
  }
  if (run_start >= 0) flush_run(row, run_start, m_lastdirty[row]);
}

void CDirtyGrid::flush() {
  gfx_set_page(1);
  if (m_alldirty) {
    gfx_copy_rect(0, anim_width - 1, 0, anim_height - 1, anim_left, anim_bottom, 1, 0);
    m_alldirty = 0;
    // One copy has moved the whole area, so only the marks remain to be cleared; mark_row sets no
    // cell outside its row's span, so walking the spans reaches them all.
    for (int16_t row = 0; row < ANIM_ROWS; ++row) {
      if (!m_rowdirty[row]) continue;
      for (int16_t column = m_firstdirty[row]; column <= m_lastdirty[row]; ++column) {
        cell(row, column).m_dirty = 0;
      }
      m_rowdirty[row] = 0;
    }
  } else {
    for (int16_t row = 0; row < ANIM_ROWS; ++row) {
      if (m_rowdirty[row]) flush_row(row);
    }
  }
  gfx_set_page(0);
}
