// The browser list's mouse: rows, the scroll strip and its thumb, and the
// rubber band that moves the window by its title bar or resizes it by its
// edges.
#include "games/courier/cbrlist.h"
#include "platform/gfx.h"
#include "screen/cscr.h"

namespace {

// Positions are {row, column}, so pos[0] is tested against top and bottom. All four borders count
// as inside.
bool holds(const CArea& a, const int16_t pos[2]) {
  return pos[0] >= a.top && pos[0] <= a.bottom && pos[1] >= a.left && pos[1] <= a.right;
}

// Bit i belongs to m_Edges[i]; press() builds m_Dragged as 1 << i and relies on this order.
enum : uint8_t { EDGE_RIGHT = 1, EDGE_LEFT = 2, EDGE_BOTTOM = 4, EDGE_TOP = 8 };

}  // namespace

// Decides what the press starts by testing areas from the inside out; drag() and release() then
// act on m_Press alone. A refused move or resize returns early with PRESS_NONE, so the rest of
// that gesture does nothing.
void CBrowserList::press(const int16_t pos[2]) {
  m_Press = PRESS_NONE;
  if (holds(m_ListArea, pos)) {
    m_Press = PRESS_LIST;
  } else if (m_Thumb.bottom > m_Thumb.top && holds(m_Above, pos) && pos[0] < m_Thumb.top) {
    m_Press = PRESS_ABOVE;
  } else if (m_Thumb.bottom > m_Thumb.top && holds(m_Below, pos) && pos[0] > m_Thumb.bottom) {
    m_Press = PRESS_BELOW;
  } else if (holds(m_Thumb, pos)) {
    m_Press = PRESS_THUMB;
  } else if (holds(m_TitleBar, pos)) {
    if (!m_bMayMove) return;
    m_Press = PRESS_MOVE;
    m_Band = *m_pWindow;
    m_bBandShown = 0;
  } else if (holds(*m_pWindow, pos) && !holds(m_Content, pos)) {
    if (!m_bMayResize) return;
    m_Dragged = 0;
    for (uint8_t i = 0; i < 4; ++i) {
      // Where two edges overlap both bits are set, for example 1 | 4 = 5 for right and bottom, and
      // both sides then follow the mouse.
      if (holds(m_Edges[i], pos)) m_Dragged = static_cast<uint8_t>(m_Dragged | (1 << i));
    }
    if (!m_Dragged) return;
    m_Press = PRESS_RESIZE;
    m_Band = *m_pWindow;
    m_bBandShown = 0;
  }
  m_PressPos[0] = pos[0];
  m_PressPos[1] = pos[1];
}

void CBrowserList::drag(const int16_t pos[2]) {
  switch (m_Press) {
    case PRESS_THUMB: scroll_to(pos[0]); break;
    case PRESS_RESIZE: resize_band(pos); break;
    case PRESS_MOVE: move_band(pos); break;
    default: break;
  }
}

// A band that is inverted or too small is refused whole, so m_Band keeps the last size that was
// allowed and release() can take it over unchecked.
void CBrowserList::resize_band(const int16_t pos[2]) {
  CArea band = m_Band;
  if (m_Dragged & EDGE_RIGHT) {
    band.right = pos[1];
  } else if (m_Dragged & EDGE_LEFT) {
    band.left = pos[1];
  }
  if (m_Dragged & EDGE_TOP) {
    band.top = pos[0];
  } else if (m_Dragged & EDGE_BOTTOM) {
    band.bottom = pos[0];
  }
  const int32_t min_width = int32_t{m_Content.right} - m_Strip.left + 10;
  const int32_t min_height = int32_t{m_h1} * m_iNumButtons + 4 * int32_t{m_h2};
  if (band.bottom <= band.top || band.right <= band.left) return;
  if (int32_t{band.right} - band.left < min_width || int32_t{band.bottom} - band.top < min_height) return;
  if (band == m_Band) return;
  m_Band = band;
  mark_dirty();
}

// The offset is taken from the press position and applied to the unmoved window, not to the last
// band, so refused steps don't add up to an error. The sums stay in 32 bits until the screen
// limits have been checked; only then is narrowing to 16 bits harmless.
void CBrowserList::move_band(const int16_t pos[2]) {
  const int32_t dr = int32_t{pos[0]} - m_PressPos[0], dc = int32_t{pos[1]} - m_PressPos[1];
  const CArea& w = *m_pWindow;
  const int32_t top = w.top + dr, left = w.left + dc, bottom = w.bottom + dr, right = w.right + dc;
  if (top < 0 || left < 0 || bottom > gfx_max_y() || right > gfx_max_x()) return;
  const CArea band(static_cast<int16_t>(top), static_cast<int16_t>(left), static_cast<int16_t>(bottom),
                   static_cast<int16_t>(right));
  if (band == m_Band) return;
  m_Band = band;
  mark_dirty();
}

void CBrowserList::scroll_to(int16_t row) {
  const int32_t count = m_StrList ? m_StrList->count : 0;
  const int32_t h = int32_t{m_Strip.bottom} - m_Strip.top + 1;
  if (count <= 0 || h <= 0) return;
  // Scales the strip row to an index. With the strip at 100 to 299 and 50 names, row 200 gives 100
  // * 50 / 200 = 25, and the last row gives 49.
  select((int32_t{row} - m_Strip.top) * count / h, false);
}

void CBrowserList::release(const int16_t pos[2]) {
  const Press pressed = m_Press;
  m_Press = PRESS_NONE;
  if (pressed == PRESS_MOVE || pressed == PRESS_RESIZE) {
    // The list closes at once: take the band away and draw normally again.
    erase_band();
    *m_pWindow = m_Band;
    // Tells CBrowserWindow, when it resumes after pop_level(), to make a new list at the area just
    // stored instead of closing too.
    if (m_pRebuild) *m_pRebuild = 1;
    mark_dirty();
    pop_level();
    return;
  }
  if ((pressed == PRESS_ABOVE && holds(m_Above, pos) && pos[0] < m_Thumb.top) ||
      (pressed == PRESS_BELOW && holds(m_Below, pos) && pos[0] > m_Thumb.bottom)) {
    scroll_to(pos[0]);
  } else if (pressed == PRESS_LIST && holds(m_ListArea, pos)) {
    // With the list's top at 40, m_h2 12 and m_iFirst 5, a release on row 65 gives 24 / 12 + 5 =
    // 7.
    select((int32_t{pos[0]} - m_ListArea.top - 1) / m_h2 + m_iFirst, false);
    click_in_list();
  }
}

// Two clicks in the list on the same name within the double-click time
// choose it, as Enter does.
void CBrowserList::click_in_list() {
  const uint32_t now = browser_clock_ms();
  if (!m_bPairOpen) {
    m_bPairOpen = 1;
    m_iPairIndex = m_iCurrent;
    m_lPairTime = now;
    return;
  }
  // The second click ends the pair whether it matches or not, so a third click starts a new one.
  m_bPairOpen = 0;
  // Unsigned subtraction keeps the elapsed time right when the clock wraps. Up to 917 ms passes,
  // since 917 / 18 is 50 and 918 / 18 is 51.
  if (m_iCurrent == m_iPairIndex && (now - m_lPairTime) / 18 <= 50) get_scr()->post_key(13);
}
