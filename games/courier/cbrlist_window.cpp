// CBrowserWindow (games/courier/cbrlist.h): the settings of the browser and
// the list it makes, again after each move or resize.
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "games/courier/cbrlist.h"
#include "platform/host.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "cbrlist";
const char* const DEFAULT_BUTTONS[] = {"Ok", "Stop", nullptr};
const int16_t DEFAULT_KEYS[] = {KEY_ENTER, KEY_ESC};

// Moves each edge of the area inside the bounds.
void clip_to(CArea& area, const CArea& bounds) {
  // Edges are cut, the area is not shifted: with bounds ending at column 600, an area from 500 to
  // 650 becomes 500 to 600 and so gets narrower.
  if (area.top < bounds.top) area.top = bounds.top;
  if (area.left < bounds.left) area.left = bounds.left;
  if (area.bottom > bounds.bottom) area.bottom = bounds.bottom;
  if (area.right > bounds.right) area.right = bounds.right;
}

}  // namespace

// The 32-bit value wraps after about 49 days, so callers should compare times by unsigned
// subtraction only.
uint32_t browser_clock_ms() { return static_cast<uint32_t>(host_micros() / 1000); }

// The pointers to the names, the chosen index and the closing key are kept as given and must
// outlive the window. Button names and pictures are duplicated, so the caller's arrays are needed
// only during this call.
CBrowserWindow::CBrowserWindow(const CArea* area, const char* title, int32_t id, const char* title_font,
                               const char* list_font, STRLIST* names, int16_t* chosen, int16_t* closing_key,
                               const char* const* button_names, const int16_t* button_keys,
                               const char* const* button_pictures, const CArea* bounds, uint8_t layout,
                               const char* disabled_button)
    : CPanel(area, title, id),
      m_WindowArea(*area),
      m_pKey(closing_key),
      m_pChosen(chosen),
      m_szTitle(title),
      m_iId(id),
      m_szTitleFont(title_font),
      m_szListFont(list_font),
      m_Names(names),
      m_bLayout(layout),
      m_Bounds(bounds ? *bounds : *area),
      m_szDisabled(disabled_button) {
  // The defaults replace the keys and pictures as well, since those arrays are matched to the
  // names by index.
  if (!button_names || !button_names[0]) {
    button_names = DEFAULT_BUTTONS;
    button_keys = DEFAULT_KEYS;
    button_pictures = nullptr;
  }
  // Stops at a null name or at BROWSER_MAX_BUTTONS. The name arrays have one slot more, which
  // stays null as a terminator.
  for (; m_iNumButtons < BROWSER_MAX_BUTTONS && button_names[m_iNumButtons]; ++m_iNumButtons) {
    m_szButtonNames[m_iNumButtons] = nq_strdup(button_names[m_iNumButtons]);
    const char* picture = button_pictures ? button_pictures[m_iNumButtons] : nullptr;
    m_szButtonImages[m_iNumButtons] = picture ? nq_strdup(picture) : nullptr;
    m_iButtonKeys[m_iNumButtons] = button_keys ? button_keys[m_iNumButtons] : int16_t{0};
  }
}

CBrowserWindow::~CBrowserWindow() {
  for (int16_t i = 0; i < m_iNumButtons; ++i) {
    nq_freeptr(m_szButtonNames[i]);
    nq_freeptr(m_szButtonImages[i]);
  }
}

void CBrowserWindow::make_list() {
  clip_to(m_WindowArea, m_Bounds);
  m_RealBrowser = new (std::nothrow) CBrowserList(
      &m_WindowArea, m_szTitle.text, m_iId, m_szTitleFont.text, m_szListFont.text, m_Names, m_pChosen, m_pKey,
      m_szButtonNames, m_iButtonKeys, m_szButtonImages, m_iNumButtons, m_szDisabled.text, &m_bRebuild);
  if (!m_RealBrowser) {
    assert_fail("m_RealBrowser", MODULE, __LINE__);
    return;
  }
  m_RealBrowser->m_bMayResize = m_bMayResize;
  m_RealBrowser->m_bMayMove = m_bMayMove;
  push_level();
  if (add_or_delete(m_RealBrowser) != UL_OKAY) m_RealBrowser = nullptr;
}

// The window resumes when the level of its list has gone. m_bRebuild then tells a move or resize,
// which needs a new list, from a real close, which closes the window too.
int16_t CBrowserWindow::handle_message(CMessage* message) {
  if (message->m_type == MSG_START && check_firsttime()) {
    make_list();
  } else if (message->m_type == MSG_RESUME) {
    m_RealBrowser = nullptr;   // deleted with its level
    if (m_bRebuild) {
      // Cleared before the new list is made; left set, it would turn the next real close into
      // another rebuild.
      m_bRebuild = 0;
      if (m_Backdrop) m_Backdrop(m_BackdropContext);
      make_list();
    } else {
      pop_level();
    }
  }
  return default_message(message);
}
