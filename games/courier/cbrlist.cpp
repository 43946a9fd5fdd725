/*
 * Runs a pop-up list in which one name is chosen with arrow keys, page keys or typed letters,
 * beside a column of buttons. start sorts the names, opens the fonts and calls layout, which
 * divides the window and places the buttons. After that handle_message sends keys to handle_key,
 * and select moves the current entry and raises the change flags that lead to repainting.
 * close_with writes the result through the caller's pointers and pops the level, so those pointers
 * must stay valid while the list is open.
 */
#include "games/courier/cbrlist.h"

#include <cstdlib>
#include <cstring>

#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "games/courier/atlas_file.h"
#include "games/courier/courier_keys.h"
#include "games/courier/text_width.h"
#include "platform/gfx.h"
#include "screen/cbutton.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "cbrlist";

enum : int16_t {
  COLOUR_TYPED_BOX = 15,
  COLOUR_TYPED_TEXT = 0,
  COLOUR_CONTENT = 15,
  COLOUR_LIST = 15,
  COLOUR_TEXT = 0,
  COLOUR_SELECTED_TEXT = 15,
  COLOUR_FRAME = 2,
  COLOUR_STRIP = 7,
  COLOUR_THUMB = 8,
  COLOUR_OUTLINE = 0,
};
// Rows taken by an arrow button at either end of the strip.
constexpr int16_t STRIP_BUTTON_ROWS = 20;
// Width in pixels of the bands along the window's four sides.
constexpr int16_t EDGE = 10;

// Both border rows belong to an area: top 10 and bottom 19 make 10 rows.
int16_t height_of(const CArea& a) { return static_cast<int16_t>(a.bottom - a.top + 1); }

// qsort hands over pointers to the elements, and the elements are themselves pointers, hence the
// double step.
int compare_names(const void* a, const void* b) {
  const char* x = *static_cast<char* const*>(a);
  const char* y = *static_cast<char* const*>(b);
  if (!x || !y) return x == y ? 0 : (x ? 1 : -1);
  return atlas_name_cmp(x, y);
}

}  // namespace

// The window area, the name list and the two result variables are kept as pointers, not copied,
// and must outlive the panel. The button names and pictures are duplicated.
CBrowserList::CBrowserList(CArea* window_area, const char* title, int32_t id, const char* title_font,
                           const char* list_font, STRLIST* names, int16_t* chosen, int16_t* closing_key,
                           char* const* button_names, const int16_t* button_keys, char* const* button_pictures,
                           int16_t button_count, const char* disabled_button, uint8_t* rebuild)
    : CPanel(window_area, title, id),
      m_pRebuild(rebuild),
      m_pChosen(chosen),
      m_pWindow(window_area),
      m_szTitleFont(title_font),
      m_szListFont(list_font),
      m_StrList(names),
      m_pKey(closing_key),
      m_szDisabled(disabled_button) {
  // A missing list is reported, but the panel goes on as if it had no names.
  if (!names) assert_fail("List", MODULE, __LINE__);
  const int32_t count = names ? names->count : 0;
  // An index outside the list falls back to 0: 7 with 5 names, or -1. It counts as a position in
  // the sorted list, because start sorts later without adjusting it.
  m_iCurrent = chosen && *chosen >= 0 && *chosen < count ? *chosen : int16_t{0};
  // Zeroed at once, so that 0 afterwards means that no special key closed the list.
  if (m_pKey) *m_pKey = 0;
  // Buttons beyond the size of the member arrays are ignored.
  m_iNumButtons = button_count < BROWSER_MAX_BUTTONS ? button_count : BROWSER_MAX_BUTTONS;
  for (int16_t i = 0; i < m_iNumButtons; ++i) {
    m_szButtonNames[i] = nq_strdup(button_names[i]);
    m_szButtonImages[i] = button_pictures && button_pictures[i] ? nq_strdup(button_pictures[i]) : nullptr;
    m_iButtonKeys[i] = button_keys[i];
  }
}

CBrowserList::~CBrowserList() {
  for (int16_t i = 0; i < m_iNumButtons; ++i) {
    nq_freeptr(m_szButtonNames[i]);
    nq_freeptr(m_szButtonImages[i]);
  }
  // The fonts can only be given back through a screen. A default font used in place of one that
  // did not open was not opened here and is left alone.
  if (m_scr) {
    if (m_bOwnTitleFont) m_scr->release_font(&m_iTitleFont);
    if (m_bOwnListFont) m_scr->release_font(&m_iListFont);
  }
}

int16_t CBrowserList::handle_message(CMessage* message) {
  // Set-up happens on the first start message only; until then other messages go straight to the
  // base class.
  if (message->m_type == MSG_START && !m_bStarted) {
    start();
    return default_message(message);
  }
  if (!m_bStarted) return default_message(message);
  if (!m_bLayoutValid) {
    // Too small to lay out: close at once, leaving the results as they were.
    if (message->m_type != MSG_CLOSE) pop_level();
    return default_message(message);
  }
  switch (message->m_type) {
    case MSG_REDRAW: m_bFrameChanged = 1; break;
    case MSG_PAINT: paint_all(); break;
    case MSG_TICK:
      // Any change still waiting to be shown asks for a repaint at the next tick.
      if (m_bListChanged || m_bTextChanged || m_bFrameChanged) mark_dirty();
      break;
    case MSG_KEY:
      // Marked before the key is acted on, so default_message gets every key as already handled,
      // even one that closes the list.
      message->m_handled = 1;
      handle_key(message->m_key);
      break;
    case MSG_LBUTTONDOWN: press(message->m_pos); break;
    case MSG_MOUSEMOVE: drag(message->m_pos); break;
    case MSG_LBUTTONUP: release(message->m_pos); break;
    default: break;
  }
  return default_message(message);
}

void CBrowserList::start() {
  CScr* scr = get_scr();
  m_bStarted = 1;
  if (m_StrList && m_StrList->count > 1) {
    // Type-ahead depends on this order and uses the same comparison. The caller's own list is
    // rearranged, so the index returned refers to the sorted names.
    std::qsort(m_StrList->items, m_StrList->count, sizeof(char*), compare_names);
  }
  // An answer of 0 means the font was opened here and must be released by the destructor.
  m_bOwnTitleFont = scr->open_font(m_szTitleFont.text, &m_iTitleFont) == 0;
  if (!m_bOwnTitleFont) m_iTitleFont = scr->get_defaultfont();
  m_bOwnListFont = scr->open_font(m_szListFont.text, &m_iListFont) == 0;
  if (!m_bOwnListFont) m_iListFont = scr->get_defaultfont();
  // Without valid fonts nothing can be measured, so no layout is tried.
  if (!scr->font_valid(m_iTitleFont) || !scr->font_valid(m_iListFont)) return;
  m_h1 = scr->text_height(m_iTitleFont, "hj|", 3);
  m_h2 = scr->text_height(m_iListFont, "hj|", 3);
  // The heights are checked first because layout divides by m_h2.
  m_bLayoutValid = m_h1 > 0 && m_h2 > 0 && layout();
}

// Caption, a margin of m on both sides and the picture if it loads: 40 + 2 * 8 + 20 = 76. The
// picture is claimed only to be measured and released at once.
int16_t CBrowserList::button_width(const char* caption, const char* picture, int16_t m) {
  CScr* scr = get_scr();
  int16_t width = static_cast<int16_t>(text_pixels(scr, m_iTitleFont, caption ? caption : "") + 2 * m);
  int16_t slot = -1;
  if (picture && scr->claim_image(picture, &slot) == 0 && scr->image_valid(slot)) {
    width = static_cast<int16_t>(width + scr->image_width(slot));
    scr->release_image(&slot);
  }
  return width;
}

// Splits the window from the right: button column, scroll strip, then the typed text above the
// list. With content columns up to 399, m 8 and a widest button of 60, bw is 92, the column spans
// 291 to 391 and the strip 271 to 286. False means the window cannot be used.
bool CBrowserList::layout() {
  CScr* scr = get_scr();
  const CArea& w = *m_pWindow;
  m_area = w;
  CArea inner = w;
  // A resizable window keeps a frame of 3 pixels round its contents.
  if (m_bMayResize) inner.shrink(3);
  m_TitleBar = CArea(inner.top, inner.left, static_cast<int16_t>(inner.top + 2 * m_h1), inner.right);
  m_Content = CArea(static_cast<int16_t>(m_TitleBar.bottom + 1), inner.left, inner.bottom, inner.right);
  // At least three text rows and one button are needed.
  if (height_of(m_Content) / m_h2 < 3 || m_iNumButtons == 0) return false;
  const int16_t m = scr->text_width(m_iTitleFont, "M", 1);
  int16_t widest = 0;
  for (int16_t i = 0; i < m_iNumButtons; ++i) {
    const int16_t bw = button_width(m_szButtonNames[i], m_szButtonImages[i], m);
    if (bw > widest) widest = bw;
  }
  const int16_t bw = static_cast<int16_t>(4 * m + widest);
  const CArea& q = m_Content;
  m_Column = CArea(static_cast<int16_t>(q.top + m_h2 / 2), static_cast<int16_t>(q.right - 2 * m - bw),
                   static_cast<int16_t>(q.bottom - m_h2 / 2), static_cast<int16_t>(q.right - m));
  m_Strip = CArea(m_Column.top, static_cast<int16_t>(m_Column.left - 20), m_Column.bottom,
                  static_cast<int16_t>(m_Column.left - 5));
  m_TypedBox = CArea(static_cast<int16_t>(q.top + m_h2 / 2), static_cast<int16_t>(q.left + 5),
                     static_cast<int16_t>(q.top + 5 * m_h2 / 2), static_cast<int16_t>(m_Strip.left - 5));
  // Must run while the strip still has its full height, because the arrows take its two ends; the
  // strip is shortened only afterwards.
  place_buttons(m);
  m_ListArea = CArea(m_TypedBox.bottom, m_TypedBox.left, m_Strip.bottom, m_Strip.left);
  m_Strip.top = static_cast<int16_t>(m_Strip.top + STRIP_BUTTON_ROWS);
  m_Strip.bottom = static_cast<int16_t>(m_Strip.bottom - STRIP_BUTTON_ROWS);
  // One row less than fits: a height of 119 with rows of 16 holds 7, so 6 are counted. Page up and
  // page down move by this number.
  m_iVisible = static_cast<int16_t>(height_of(m_ListArea) / m_h2 - 1);
  m_Edges[0] = CArea(w.top, static_cast<int16_t>(w.right - EDGE + 1), w.bottom, w.right);
  m_Edges[1] = CArea(w.top, w.left, w.bottom, static_cast<int16_t>(w.left + EDGE - 1));
  m_Edges[2] = CArea(static_cast<int16_t>(w.bottom - EDGE + 1), w.left, w.bottom, w.right);
  m_Edges[3] = CArea(w.top, w.left, static_cast<int16_t>(w.top + EDGE - 1), w.right);
  if (m_iVisible < 1 || m_Strip.bottom <= m_Strip.top || m_TypedBox.right <= m_TypedBox.left) return false;
  m_bFrameChanged = m_bListChanged = m_bTextChanged = 1;
  // -1 matches no index, so nothing drawn before the new layout counts as current.
  m_iDrawnFirst = m_iDrawnSelection = -1;
  return true;
}

// The buttons fill the column in equal rows; the strip gets its two arrows.
void CBrowserList::place_buttons(int16_t /*m*/) {
  CScr* scr = get_scr();
  const int16_t rows = height_of(m_Column);
  for (int16_t i = 0; i < m_iNumButtons; ++i) {
    // Multiplying before dividing spreads the remainder without gaps: 151 rows for 3 buttons give
    // offsets 0 to 49, 50 to 99 and 100 to 150.
    const CArea area(static_cast<int16_t>(m_Column.top + rows * i / m_iNumButtons), m_Column.left,
                     static_cast<int16_t>(m_Column.top + rows * (i + 1) / m_iNumButtons - 1), m_Column.right);
    CButton*& b = m_Buttons[i];
    // A button is made in the first layout only; later layouts move the existing one.
    if (!b) b = scr->add_button(&area, m_szButtonNames[i], m_iButtonKeys[i], m_szButtonImages[i], false);
    if (!b) continue;
    b->m_area = area;
    b->set_font(m_szTitleFont.text);
    if (m_szDisabled.text && streq(m_szDisabled.text, m_szButtonNames[i])) b->disable();
    b->mark_dirty();
  }
  struct ARROW {
    const char* name;
    int16_t key;
    const char* picture;
    CArea area;
  };
  // The arrows carry the page keys, the same ones handle_key uses to move by m_iVisible.
  const ARROW arrows[2] = {
      {"^", KEY_PGUP, "BROWUP.LCI",
       CArea(m_Strip.top, m_Strip.left, static_cast<int16_t>(m_Strip.top + STRIP_BUTTON_ROWS - 1), m_Strip.right)},
      {"v", KEY_PGDN, "BROWDN.LCI",
       CArea(static_cast<int16_t>(m_Strip.bottom - STRIP_BUTTON_ROWS + 1), m_Strip.left, m_Strip.bottom,
             m_Strip.right)}};
  for (int16_t i = 0; i < 2; ++i) {
    const ARROW& a = arrows[i];
    CButton*& b = m_Arrows[i];
    if (!b) b = scr->add_button(&a.area, a.name, a.key, a.picture, false);
    if (!b) continue;
    b->m_area = a.area;
    // The arrow picture replaces the caption; without it the caption shows.
    if (b->m_imageslot >= 0) b->set_caption("");
    b->mark_dirty();
  }
}

// Takes a 32-bit index so that a page step cannot overflow, and clamps it to the list: from 8 with
// 10 names, a page of 6 asks for 14 and lands on 9.
void CBrowserList::select(int32_t index, bool from_typeahead) {
  const int32_t count = m_StrList ? m_StrList->count : 0;
  if (count <= 0) return;
  if (index < 0) index = 0;
  if (index > count - 1) index = count - 1;
  // Without a real move nothing is repainted, and the typed text stays.
  if (index == m_iCurrent) return;
  m_iCurrent = static_cast<int16_t>(index);
  m_bListChanged = 1;
  mark_dirty();
  // Moving by other means makes the typed text stale; a move caused by typing must keep it, or the
  // next letter would start afresh.
  if (!from_typeahead && !m_Typed.is_blank()) {
    m_Typed.clear();
    m_bTextChanged = 1;
  }
}

// A chosen value of -1 means no choice. A key of 0 leaves the caller's variable at the 0 set by
// the constructor.
void CBrowserList::close_with(int16_t chosen, int16_t key) {
  if (m_pChosen) *m_pChosen = chosen;
  if (key && m_pKey) *m_pKey = key;
  pop_level();
}

void CBrowserList::handle_key(int16_t key) {
  switch (key) {
    case KEY_ENTER:
    case KEY_F7: close_with(m_iCurrent, 0); break;
    case KEY_ESC: close_with(-1, 0); break;
    case KEY_BACKSPACE: backspace(); break;
    case KEY_DOWN: select(m_iCurrent + 1, false); break;
    case KEY_UP: select(m_iCurrent - 1, false); break;
    case KEY_PGDN: select(int32_t{m_iCurrent} + m_iVisible, false); break;
    case KEY_PGUP: select(int32_t{m_iCurrent} - m_iVisible, false); break;
    case KEY_HOME: select(0, false); break;
    case KEY_END: select(m_StrList ? int32_t{m_StrList->count} - 1 : 0, false); break;
    case CKEY_TOGGLE:   // switches resizing and moving
      m_bMayResize = !m_bMayResize;
      m_bMayMove = !m_bMayMove;
      // The inner frame depends on m_bMayResize, so the areas are worked out again; a failure
      // makes the next message close the list.
      if (m_bStarted && m_bLayoutValid) m_bLayoutValid = layout();
      break;
    default:
      // Printable characters feed the type-ahead. A key not handled above closes the list without
      // a choice and is passed to the caller as the closing key.
      if (key >= 32 && key <= 126) {
        type_char(static_cast<char>(key));
      } else {
        close_with(-1, key);
      }
      break;
  }
}

void CBrowserList::type_char(char c) {
  m_Typed.append_char(c);
  m_bTextChanged = 1;
  mark_dirty();
  type_ahead();
}

void CBrowserList::backspace() {
  if (m_Typed.is_blank()) return;
  const size_t n = std::strlen(m_Typed.text);
  // The last character is removed by clearing the whole text, a longer text by moving its
  // terminator.
  if (n <= 1) {
    m_Typed.clear();
  } else {
    m_Typed.text[n - 1] = '\0';
  }
  m_bTextChanged = 1;
  mark_dirty();
  // A shorter text can match an earlier name, so the selection may move back up; an emptied text
  // leaves it where it is.
  type_ahead();
}

// The first name that is not below the typed text; none leaves the selection.
void CBrowserList::type_ahead() {
  if (!m_StrList || m_Typed.is_blank()) return;
  for (int32_t i = 0; i < m_StrList->count; ++i) {
    const char* name = m_StrList->items[i];
    // With AMSTERDAM, BERLIJN and BREDA, typing "br" passes over BERLIJN, since E comes before R,
    // and stops at BREDA. This finds the right place only in a sorted list.
    if (name && atlas_name_cmp(name, m_Typed.text) >= 0) {
      select(i, true);
      return;
    }
  }
}
