// The animation area of the arcade playfield and its dirty-tile grid.
//
// Page 0 is the visible screen, page 1 the work page on which the area is
// composed with its top-left corner at (0, 0); the area's background is cached
// on page 2 in mode 22 and cell by cell in image buffers in mode 23. The area
// is cut into 20 rows by 40 columns of cells; a paint pass restores the
// background into the dirty cells of page 1, draws the objects there and then
// copies only the dirty cells, in runs per row, to their place on page 0.
// Every coordinate here is area-relative unless it says "screen".
#pragma once
#include <cstdint>

#include "foundation/base.h"

class CImageBuffer;
class CScr;

constexpr int16_t ANIM_ROWS = 20;
constexpr int16_t ANIM_COLUMNS = 40;

// Geometry of the area for the current mode (mode 23 until a grid is made).
extern int16_t anim_top;         // first screen row of the area
extern int16_t anim_left;        // first screen column
extern int16_t anim_height;
extern int16_t anim_width;
extern int16_t anim_bottom;      // last screen row
extern int16_t anim_right;       // last screen column
extern int16_t anim_cellheight;
extern int16_t anim_cellwidth;
extern int16_t anim_bgpage;      // page caching the background; -1: image buffers
extern CArea anim_area;          // (0, 0, height - 1, width - 1), the sprites' clip area

// Back to the start geometry (that of mode 23).
void anim_init();
// The geometry of mode 22 or 23; any other mode is a fatal report.
void anim_set_mode(int mode);

class CDirtyCell {
 public:
  CDirtyCell() = default;
  CDirtyCell(const CDirtyCell&) = delete;
  CDirtyCell& operator=(const CDirtyCell&) = delete;
  virtual ~CDirtyCell();

  // The rectangles of cell (row, column) in the current geometry.
  void set_geometry(int16_t row, int16_t column);
  // Caches what the active page shows in the cell: 0, or the failure.
  int16_t save_background();
  // Draws the cached background into the cell on page 1 (the active page in
  // mode 23); a cell that was never cached is left alone.
  void restore_background();

  CImageBuffer* m_buffer = nullptr;  // mode 23 cache, owned
  uint8_t m_dirty = 0;
  CArea m_screenarea;                // place on page 0
  CArea m_area;                      // place on pages 1 and 2
};

class CDirtyGrid {
 public:
  // Takes the geometry of the kit's current video mode; nothing is dirty.
  CDirtyGrid();
  CDirtyGrid(const CDirtyGrid&) = delete;
  CDirtyGrid& operator=(const CDirtyGrid&) = delete;
  virtual ~CDirtyGrid() = default;

  // Shows the picture on the page that is not active and caches the area's
  // part of it as the background; every cell is left dirty. UL_FERROR when the
  // picture cannot be shown, else the first failed save.
  int16_t draw_background(CScr* scr, const char* picture);
  // Caches every cell from the active page and marks it dirty; 0 or the
  // first failure (the cells after a failure keep their old cache).
  int16_t save_background();

  void mark_area(const CArea& rect);
  bool touches_dirty(const CArea& rect) const;
  void set_all_dirty();
  // Puts the background back into the dirty cells of page 1.
  void restore_dirty();
  // Copies the dirty cells from page 1 to page 0 and clears every mark.
  void flush();

  int16_t save_cell(int16_t row, int16_t column);
  void restore_cell(int16_t row, int16_t column);

  CDirtyCell& cell(int16_t row, int16_t column) { return m_cells[row * ANIM_COLUMNS + column]; }
  const CDirtyCell& cell(int16_t row, int16_t column) const {
    return m_cells[row * ANIM_COLUMNS + column];
  }
  bool row_dirty(int16_t row) const { return m_rowdirty[row] != 0; }
  int16_t first_dirty(int16_t row) const { return m_firstdirty[row]; }
  int16_t last_dirty(int16_t row) const { return m_lastdirty[row]; }
  bool all_dirty() const { return m_alldirty != 0; }

 private:
  struct CellRange {
    int16_t first_row, last_row, first_column, last_column;
  };
  static CellRange cells_of(const CArea& rect);
  void mark_row(int16_t row, int16_t first, int16_t last);
  void flush_row(int16_t row);
  void flush_run(int16_t row, int16_t first, int16_t last);

  CDirtyCell m_cells[ANIM_ROWS * ANIM_COLUMNS];
  uint8_t m_rowdirty[ANIM_ROWS] = {};
  int16_t m_firstdirty[ANIM_ROWS] = {};
  int16_t m_lastdirty[ANIM_ROWS] = {};
  int16_t m_alldirty = 0;
};
