// The look values that widgets size themselves by in the current video
// mode: standard button size, the button grid's margins and gaps, frame
// widths and the cell bytes. Also two small queries on the current mode.
#pragma once
#include <cstdint>

#include "foundation/base.h"

class CPixDef : public CAny {
 public:
  // The values of mode 23.
  CPixDef();

  // Modes 18, 22 and 23 set every field; the text modes 0-3 and 7 only the
  // cell and zero bytes. Another mode is an assertion report. 0.
  int16_t set_mode(int16_t mode);
  // A program's own button grid: the first cell's offsets, the gaps between
  // cells and the standard button size.
  void set_button_grid(int16_t left, int16_t top, int16_t colgap, int16_t rowgap, int16_t width, int16_t height);

  int16_t m_button_height = 0;
  int16_t m_button_width = 0;
  int16_t m_grid_left = 0;       // column offset of button cell (0, 0)
  int16_t m_grid_top = 0;        // row offset of button cell (0, 0)
  int16_t m_grid_colgap = 0;     // columns between button cells
  int16_t m_grid_rowgap = 0;     // rows between button cells
  int16_t m_frame1a = 0, m_frame1b = 0;
  int16_t m_frame2a = 0, m_frame2b = 0;
  int16_t m_frame3a = 0, m_frame3b = 0;
  int16_t m_frame4a = 0, m_frame4b = 0;
  int16_t m_frame5a = 0, m_frame5b = 0;
  int16_t m_spare = 0;
  uint8_t m_cell_a = 0, m_cell_b = 0;
  uint8_t m_zero_a = 0, m_zero_b = 0;
  int16_t m_frame6a = 0, m_frame6b = 0;

 private:
  void set_cells(uint8_t cell);
};

// Rows that video page n offers in the current mode (0 for a negative page
// or one the mode does not have).
int16_t page_rows(int16_t page);
// The current mode has 256 colours (kit mode 19 or higher).
bool mode_has_256_colours();
