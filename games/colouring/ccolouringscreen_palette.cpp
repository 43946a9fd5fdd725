// The pattern palette, the choice of the current colour and its mark, and
// the fill started by a click into the drawing.
#include <cstring>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "games/colouring/ccolouringscreen.h"
#include "platform/gfx.h"
#include "platform/pc.h"
#include "screen/cscr.h"
#include "screen/csound.h"

namespace {

constexpr const char* MODULE = "malvotin";
constexpr int16_t PALETTE_TOP = 374, PALETTE_LEFT = 272;
constexpr int16_t CELL_PITCH_Y = 34, CELL_PITCH_X = 26;
constexpr uint8_t TICKS_PER_POLL = 10;
constexpr uint8_t WHITE = 15;

void tick_callback(void* context, uint16_t steps) { static_cast<CColouringScreen*>(context)->fill_tick(steps); }

}  // namespace

int16_t palette_cell_at(int16_t y, int16_t x) {
  if (y < PALETTE_TOP || y > 479 || x < PALETTE_LEFT || x > 634) return -1;
  const int16_t c = static_cast<int16_t>((x - PALETTE_LEFT) / CELL_PITCH_X);
  const int16_t r = static_cast<int16_t>((y - PALETTE_TOP) / CELL_PITCH_Y);
  const int16_t dy = static_cast<int16_t>(y - PALETTE_TOP - CELL_PITCH_Y * r);
  const int16_t dx = static_cast<int16_t>(x - PALETTE_LEFT - CELL_PITCH_X * c);
  if (dy < 1 || dy > 33 || dx < 1 || dx > 25) return -1;
  const auto n = static_cast<int16_t>(r * COLOURS_PER_ROW + c);
  return CColouringScreen::valid_color(n) ? n : int16_t{-1};
}

bool CColouringScreen::valid_color(int16_t colornr) { return colornr >= 0 && colornr < COLOUR_COUNT; }

CArea CColouringScreen::cell_area(int16_t colornr) {
  if (!valid_color(colornr)) {
    assert_fail("valid_color( colornr )", MODULE, __LINE__);
    colornr = 0;
  }
  const int top = PALETTE_TOP + CELL_PITCH_Y * (colornr / COLOURS_PER_ROW);
  const int left = PALETTE_LEFT + CELL_PITCH_X * (colornr % COLOURS_PER_ROW);
  return CArea(static_cast<int16_t>(top + 2), static_cast<int16_t>(left + 2), static_cast<int16_t>(top + 35),
               static_cast<int16_t>(left + 27));
}

void CColouringScreen::read_pattern(const CArea& cell) {
  for (int16_t i = 0; i < PATTERN_HEIGHT; ++i)
    for (int16_t j = 0; j < PATTERN_WIDTH; ++j)
      m_pattern[i * PATTERN_WIDTH + j] = static_cast<uint8_t>(gfx_get_pixel(cell.left + 1 + j, cell.top + 1 + i));
}

void CColouringScreen::reset_colours() {
  m_curcolour = NO_COLOUR;
  m_markcolour = NO_COLOUR;
}

void CColouringScreen::choose_colour(int16_t colornr) {
  if (m_status != STATUS_COLOURING || !valid_color(colornr)) return;
  if (colornr == m_curcolour && colornr == m_markcolour) return;
  CScr* scr = get_scr();
  scr->begin_draw();
  unmark_colour();
  const CArea cell = cell_area(colornr);
  read_pattern(cell);
  m_curcolour = colornr;
  save_under_mark(cell);
  m_markcolour = static_cast<uint8_t>(colornr);
  mark_colour(cell);
  scr->play_sound("CHCOLOR.VOC", 0, 1);
  while (scr->m_sounddevice && scr->m_sounddevice->sample_playing()) {
    scr->update_sound();
    pc_idle();
  }
}

void CColouringScreen::unmark_colour() {
  if (!valid_color(m_markcolour)) return;
  const CArea cell = cell_area(m_markcolour);
  if (m_underimage == -1) {
    for (int16_t i = 0; i < PATTERN_HEIGHT; ++i) {
      for (int16_t j = 0; j < PATTERN_WIDTH; ++j) {
        gfx_set_colour(m_pattern[i * PATTERN_WIDTH + j]);
        gfx_point(cell.left + 1 + j, cell.top + 1 + i);
      }
    }
  } else {
    get_scr()->draw_image_centred(m_underimage, &cell, 0);
  }
  m_markcolour = NO_COLOUR;
}

void CColouringScreen::save_under_mark(const CArea& cell) {
  if (m_underimage == -1) {
    get_scr()->save_area(&cell, 0, &m_underimage);
  } else {
    get_scr()->resave_area(&cell, 0, &m_underimage);
  }
}

void CColouringScreen::mark_colour(const CArea& cell) {
  CScr* scr = get_scr();
  if (m_markimage == -1) scr->claim_image("V.LCI", &m_markimage);
  if (scr->image_valid(m_markimage)) {
    scr->draw_image_centred(m_markimage, &cell, 0);
  } else {
    draw_tick(cell);
  }
}

void CColouringScreen::draw_tick(const CArea& cell) {
  const int l = cell.left, t = cell.top, b = cell.bottom;
  gfx_set_colour(8);
  for (int i = 0; i < 5; ++i) {
    gfx_move_to(l + 1 + i, t + 3);
    gfx_line_to(l + 9 + i, b - 3);
  }
  for (int i = 0; i < 5; ++i) {
    gfx_move_to(l + 9 + i, b - 3);
    gfx_line_to(l + 19 + i, t + 8);
  }
  gfx_set_colour(15);
  const int lines[4][4] = {{l + 1, t + 2, l + 6, t + 2},
                           {l + 20, t + 7, l + 24, t + 7},
                           {l + 1, t + 2, l + 8, b - 3},
                           {l + 8, b - 3, l + 20, t + 7}};
  for (const auto& line : lines) {
    gfx_move_to(line[0], line[1]);
    gfx_line_to(line[2], line[3]);
  }
}

int16_t CColouringScreen::paint_palette() {
  CScr* scr = get_scr();
  if (m_status != STATUS_COLOURING) {
    reset_colours();
    scr->show_picture("NOPAL.LCX", m_palettearea.top, m_palettearea.left);
    return UL_OKAY;
  }
  const int16_t result = scr->show_picture("PAL.LCX", m_palettearea.top, m_palettearea.left);
  // The picture covers the mark: it is drawn again on the current colour.
  m_markcolour = NO_COLOUR;
  choose_colour(valid_color(m_curcolour) ? m_curcolour : int16_t{0});
  return result;
}

void CColouringScreen::palette_or_fill_click(int16_t y, int16_t x) {
  if (y >= m_palettearea.top && y <= m_palettearea.bottom && x >= m_palettearea.left && x <= m_palettearea.right) {
    get_scr()->begin_draw();
    const int16_t n = palette_cell_at(y, x);
    if (n >= 0) choose_colour(n);
    return;
  }
  if (y >= m_area.top && y <= m_area.bottom && x >= m_area.left && x <= m_area.right) fill_at(y, x);
}

void CColouringScreen::white_fill_click(int16_t y, int16_t x) {
  uint8_t kept[PATTERN_SIZE];
  std::memcpy(kept, m_pattern, sizeof kept);
  std::memset(m_pattern, WHITE, sizeof m_pattern);
  palette_or_fill_click(y, x);
  std::memcpy(m_pattern, kept, sizeof kept);
}

void CColouringScreen::fill_at(int16_t y, int16_t x) {
  if (m_status != STATUS_COLOURING) return;
  if (y < m_area.top || y > m_area.bottom || x < m_area.left || x > m_area.right) return;
  m_filled.fill(false);
  const int16_t fx = x, fy = static_cast<int16_t>(y - DRAWING_TOP);
  FillJob job{&m_outline, &m_filled, m_pattern, tick_callback, this};
  CScr* scr = get_scr();
  if (!in_drawing(fx, fy) || fill_blocked(job, fx, fy)) {
    scr->play_sound("NOFILL.VOC", 0, 1);
    return;
  }
  scr->begin_draw();
  m_poured = 0;
  flood_fill(job, fx, fy);
  // A fill is over before a pour could be heard: the last pour plays on to
  // its end, and a fill too quick to start one starts it now.
  if (!m_poured) scr->play_sound("SCHENK.VOC", 0, 1);
  if (!m_changed) show_button("Bewaar");
  m_changed = 1;
}

void CColouringScreen::fill_tick(uint16_t steps) {
  const uint32_t total = uint32_t{m_filltick} + steps;
  m_filltick = static_cast<uint8_t>(total % TICKS_PER_POLL);
  if (total < TICKS_PER_POLL) return;
  CScr* scr = get_scr();
  scr->update_sound();
  if (scr->m_sounddevice && scr->m_sounddevice->sample_playing()) return;
  scr->play_sound("SCHENK.VOC", 0, 1);
  m_poured = 1;
}
