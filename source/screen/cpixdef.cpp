/*
 * Fills in the sizes that widgets use from a table with one row per supported graphics mode, and
 * answers two questions about the current video mode. set_mode works on the mode it is given,
 * while page_rows and mode_has_256_colours ask the kit for the current one.
 */
#include "screen/cpixdef.h"

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "platform/gfx.h"

namespace {

// The fields from m_button_height to m_spare, mode by mode.
struct Metrics {
  // The values are matched to fields by position alone, so their order must stay that of the
  // pointer list in set_mode.
  int16_t mode;
  int16_t values[17];
};

constexpr Metrics kMetrics[3] = {
    {18, {30, 120, 10, 10, 10, 10, 4, 1, 2, 2, 2, 2, 2, 2, 1, 1, 6}},
    {22, {20, 90, 10, 5, 10, 5, 4, 4, 1, 1, 1, 1, 1, 1, 1, 1, 5}},
    {23, {40, 90, 10, 10, 10, 10, 4, 4, 4, 2, 4, 2, 4, 2, 1, 2, 5}},
};
// Runs parallel to kMetrics: row i belongs to the mode in kMetrics[i].
constexpr int16_t kFrame6[][2] = {{2, 2}, {2, 2}, {2, 4}};

bool is_text_mode(int16_t mode) { return (mode >= 0 && mode <= 3) || mode == 7; }

}  // namespace

// Gives every field a value, so a later switch to a text mode leaves usable button and frame sizes
// behind.
CPixDef::CPixDef() { set_mode(23); }

void CPixDef::set_cells(uint8_t cell) {
  m_cell_a = m_cell_b = cell;
  m_zero_a = m_zero_b = 0;
}

// A later set_mode to 18, 22 or 23 overwrites these six values, so call this after it.
void CPixDef::set_button_grid(int16_t left, int16_t top, int16_t colgap, int16_t rowgap, int16_t width,
                              int16_t height) {
  m_grid_left = left;
  m_grid_top = top;
  m_grid_colgap = colgap;
  m_grid_rowgap = rowgap;
  m_button_width = width;
  m_button_height = height;
}

int16_t CPixDef::set_mode(int16_t mode) {
  for (int i = 0; i < 3; ++i) {
    if (kMetrics[i].mode != mode) continue;
    int16_t* fields[17] = {&m_button_height, &m_button_width, &m_grid_left, &m_grid_top,
                           &m_grid_colgap,   &m_grid_rowgap,  &m_frame1a,   &m_frame1b,
                           &m_frame2a,       &m_frame2b,      &m_frame3a,   &m_frame3b,
                           &m_frame4a,       &m_frame4b,      &m_frame5a,   &m_frame5b,
                           &m_spare};
    for (int f = 0; f < 17; ++f) *fields[f] = kMetrics[i].values[f];
    m_frame6a = kFrame6[i][0];
    m_frame6b = kFrame6[i][1];
    set_cells(16);
    return UL_OKAY;
  }
  if (is_text_mode(mode)) {
    set_cells(1);
    return UL_OKAY;
  }
  assert_fail("0", "cpixdef2", 87, "No support for mode %d", mode);
  set_cells(16);
  return UL_OKAY;
}

int16_t page_rows(int16_t page) {
  const int16_t mode = static_cast<int16_t>(gfx_get_video_mode());
  // gfx_max_y is the last row, so 479 makes 480 rows.
  const int16_t full = static_cast<int16_t>(gfx_max_y() + 1);
  // Tested ahead of the mode, so a negative page gives 0 without a report even in an unsupported
  // mode.
  if (page < 0) return 0;
  switch (mode) {
    case 11: case 16: case 18: case 23:
      return page == 0 ? full : page == 1 ? 320 : 0;
    case 20: case 21:
      return page <= 1 ? full : 0;
    case 22:
      return page <= 2 ? full : page == 3 ? 99 : 0;
    default:
      assert_fail("0", "fg03", 76, "Mode %d not supported", mode);
      return full;
  }
}

bool mode_has_256_colours() { return gfx_get_video_mode() >= 19; }
