// What the browser list draws: the frame, the rows, the scroll strip, the
// typed text and, while it is dragged, the rubber band.
#include <cstring>

#include "games/courier/cbrlist.h"
#include "platform/gfx.h"
#include "screen/cscr.h"

namespace {

enum : int16_t {
  COLOUR_WHITE = 15,
  COLOUR_BLACK = 0,
  COLOUR_FRAME = 2,
  COLOUR_STRIP = 7,
  COLOUR_THUMB = 8,
};

void fill_outlined(CScr* scr, const CArea& area, int16_t fill, int16_t outline) {
  fill_area(&area, fill);
  scr->draw_outline(&area, outline);
}

// The number of characters of the text that fit in the width.
int16_t fitting(CScr* scr, int16_t font, const char* text, int16_t width) {
  // Characters are dropped from the end until the text is strictly narrower than the width. The
  // result can be 0, and callers print with "%.*s" so that the text itself stays uncut.
  int16_t n = static_cast<int16_t>(std::strlen(text));
  while (n > 0 && scr->text_width(font, text, n) >= width) --n;
  return n;
}

}  // namespace

// While a band is dragged nothing else may be drawn, because the exclusive-or outline can only be
// removed from an unchanged screen. The change flags stay set meanwhile and are served by a later
// normal paint.
void CBrowserList::paint_all() {
  if (m_Press == PRESS_MOVE || m_Press == PRESS_RESIZE) {
    paint_band();
    return;
  }
  if (m_bFrameChanged) {
    paint_frame();
    m_bFrameChanged = 0;
    m_bListChanged = m_bTextChanged = 1;
    // -1 matches no first row, which makes paint_items() clear and draw the whole list again.
    m_iDrawnFirst = m_iDrawnSelection = -1;
  }
  if (m_bListChanged) paint_items();
  if (m_bTextChanged) paint_typed();
}

// Paints from the outside in, as each fill covers what lies below it. The closing paint_strip()
// also sets the thumb and the areas around it that press() tests.
void CBrowserList::paint_frame() {
  CScr* scr = get_scr();
  gfx_show_pcx("FRAME.PCX", 0);
  const CArea& w = *m_pWindow;
  fill_outlined(scr, w, COLOUR_FRAME, COLOUR_BLACK);
  for (const CArea& edge : m_Edges) scr->draw_outline(&edge, COLOUR_BLACK);
  fill_outlined(scr, m_Content, COLOUR_WHITE, COLOUR_BLACK);
  fill_outlined(scr, m_TypedBox, COLOUR_WHITE, COLOUR_BLACK);
  fill_outlined(scr, m_ListArea, COLOUR_WHITE, COLOUR_BLACK);
  fill_outlined(scr, m_TitleBar, COLOUR_FRAME, COLOUR_WHITE);
  const char* title = m_name.text ? m_name.text : "";
  const int16_t width = static_cast<int16_t>(m_TitleBar.right - m_TitleBar.left - 1);
  const int16_t n = fitting(scr, m_iTitleFont, title, width);
  // Centres the part of the title that fits: a bar from 100 to 299 and a text 80 wide give 100 +
  // 100 - 40 = 160.
  const int16_t x = static_cast<int16_t>(m_TitleBar.left + (m_TitleBar.right - m_TitleBar.left + 1) / 2 -
                                         scr->text_width(m_iTitleFont, title, n) / 2);
  gfx_move_to(x, m_TitleBar.top + 3 * m_h1 / 2);
  scr->print(m_iTitleFont, COLOUR_BLACK, "%.*s", int{n}, title);
  paint_strip();
}

// Scrolls just far enough to bring the current name into view, then repaints as little as it can.
// Changing m_iCurrent and setting m_bListChanged is therefore enough to make the list follow the
// selection.
void CBrowserList::paint_items() {
  CScr* scr = get_scr();
  m_bListChanged = 0;
  const int32_t count = m_StrList ? m_StrList->count : 0;
  if (count <= 0) return;
  while (m_iFirst + m_iVisible - 1 < m_iCurrent) ++m_iFirst;
  while (m_iCurrent < m_iFirst) --m_iFirst;
  if (m_iFirst < 0) m_iFirst = 0;
  // Only a changed scroll position clears the inside and moves the thumb. Without scrolling, the
  // fills are limited to the old and the new selection.
  if (m_iFirst != m_iDrawnFirst) {
    // Shrinking by one keeps the outline that paint_frame() drew.
    CArea inside = m_ListArea;
    inside.shrink(1);
    fill_area(&inside, COLOUR_WHITE);
    paint_strip();
    m_iDrawnSelection = -1;
  }
  const CArea& l = m_ListArea;
  const int16_t row_width = static_cast<int16_t>(l.right - l.left - 2);
  for (int16_t i = 0; i < m_iVisible; ++i) {
    const int32_t index = int32_t{m_iFirst} + i;
    if (index >= count) break;
    const char* name = m_StrList->items[index] ? m_StrList->items[index] : "";
    // With the list's top at 40 and m_h2 12, row 0 runs from 44 to 56 and row 1 from 56 to 68.
    const CArea row(static_cast<int16_t>(l.top + m_h2 / 3 + m_h2 * i), static_cast<int16_t>(l.left + 1),
                    static_cast<int16_t>(l.top + m_h2 / 3 + m_h2 * (i + 1)), static_cast<int16_t>(l.right - 1));
    const bool current = index == m_iCurrent;
    if (current) fill_area(&row, COLOUR_FRAME);
    // Takes the highlight off the name that was selected at the last paint.
    if (!current && index == m_iDrawnSelection) fill_area(&row, COLOUR_WHITE);
    const int16_t n = fitting(scr, m_iListFont, name, row_width);
    gfx_move_to(l.left + 1, l.top + 1 + m_h2 * (i + 1));
    scr->print(m_iListFont, current ? COLOUR_WHITE : COLOUR_BLACK, "%.*s", int{n}, name);
  }
  m_iDrawnFirst = m_iFirst;
  m_iDrawnSelection = m_iCurrent;
}

void CBrowserList::paint_strip() {
  CScr* scr = get_scr();
  const int32_t n = m_StrList ? m_StrList->count : 0;
  fill_outlined(scr, m_Strip, COLOUR_STRIP, COLOUR_BLACK);
  if (n <= 0) return;
  const int32_t top = m_Strip.top, h = m_Strip.bottom - m_Strip.top + 1;
  // The thumb covers the visible share of the names. With the strip at 100 to 299, 50 names,
  // m_iFirst 10 and 10 visible, it runs from 100 + 40 + 1 = 141 to 100 + 80 - 1 = 179.
  int32_t first_row = top + int32_t{m_iFirst} * h / n + 1;
  int32_t last_row = top + (int32_t{m_iFirst} + m_iVisible) * h / n - 1;
  // A list shorter than the rows shown fills the whole strip.
  if (last_row > m_Strip.bottom - 1) last_row = m_Strip.bottom - 1;
  // In a long list the share can be less than one row: 1000 names, 5 visible and m_iFirst 0 give
  // 101 and 100, so both become 100.
  if (first_row > last_row) first_row = last_row;
  m_Thumb = CArea(static_cast<int16_t>(first_row), static_cast<int16_t>(m_Strip.left + 1),
                  static_cast<int16_t>(last_row), static_cast<int16_t>(m_Strip.right - 1));
  m_Above = CArea(m_Strip.top, m_Strip.left, static_cast<int16_t>(m_Thumb.top - 1), m_Strip.right);
  m_Below = CArea(static_cast<int16_t>(m_Thumb.bottom + 1), m_Strip.left, m_Strip.bottom, m_Strip.right);
  fill_outlined(scr, m_Thumb, COLOUR_THUMB, COLOUR_BLACK);
}

// The box is filled again at each call, so a text that became shorter leaves no old characters
// behind.
void CBrowserList::paint_typed() {
  CScr* scr = get_scr();
  m_bTextChanged = 0;
  fill_outlined(scr, m_TypedBox, COLOUR_WHITE, COLOUR_BLACK);
  if (m_Typed.is_blank()) return;
  const int16_t n =
      fitting(scr, m_iListFont, m_Typed.text, static_cast<int16_t>(m_TypedBox.right - m_TypedBox.left - 3));
  gfx_move_to(m_TypedBox.left + 2, m_TypedBox.top + m_h2);
  scr->print(m_iListFont, COLOUR_BLACK, "%.*s", int{n}, m_Typed.text);
}

// Exclusive-or outlines: drawing the previous band again takes it away.
void CBrowserList::paint_band() {
  CScr* scr = get_scr();
  // Exclusive-or mode stays on after this call; erase_band() must run before normal drawing
  // resumes.
  gfx_set_write_mode(3);
  if (m_bBandShown) scr->draw_outline(&m_PrevBand, COLOUR_WHITE);
  scr->draw_outline(&m_Band, COLOUR_WHITE);
  m_PrevBand = m_Band;
  m_bBandShown = 1;
}

void CBrowserList::erase_band() {
  if (m_bBandShown) {
    gfx_set_write_mode(3);
    get_scr()->draw_outline(&m_PrevBand, COLOUR_WHITE);
    m_bBandShown = 0;
  }
  // Outside the test on purpose of order: normal mode is set even when no band was on the screen.
  gfx_set_write_mode(0);
}
