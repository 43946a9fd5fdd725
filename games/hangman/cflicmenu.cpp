/*
 * Ties one CFlic to the panel's messages: MSG_START builds and opens the player, and each tick
 * draws a frame until the player reports that it is finished. That end and a closing key both go
 * through close(), which frees the player before it pops the level. stop() clears m_flic, so the
 * destructor's own call to it does nothing after a normal close.
 */
#include "games/hangman/cflicmenu.h"

#include <cstdlib>
#include <new>

#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "games/hangman/flic/cflic.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "flicmenu.cpp";
const CArea PLAY_AREA(20, 0, 179, 319);
constexpr int16_t WINDOW_SHIFT = 20;   // the image's row 0 shows on screen row 20

bool passes_key(int16_t key) {
  return key == KEY_TAB || key == KEY_ENTER || key == KEY_SHIFTTAB || key == KEY_ALT_M || key == KEY_ALT_G;
}

}  // namespace

// Text that is not a number also gives 0, and with 0 the player keeps the file's own speed.
int16_t flic_delay_setting() {
  const char* text = std::getenv("DELAY");
  return text ? static_cast<int16_t>(std::atoi(text)) : int16_t{0};
}

CFlicMenu::CFlicMenu(const CArea* area, const char* flicname) : CPanel(&PLAY_AREA, "FlicMenu", 0), m_flicarea(*area) {
  if (!flicname) {
    assert_fail("flicname", MODULE, __LINE__);
    return;
  }
  m_flicname = nq_strdup(flicname);
}

CFlicMenu::~CFlicMenu() {
  stop();
  nq_freeptr(m_flicname);
}

void CFlicMenu::start() {
  if (!m_flicname) {
    assert_fail("m_flicname", MODULE, __LINE__);
    return;
  }
  stop();
  m_flic = new (std::nothrow) CFlic(m_scr, m_flicname, flic_delay_setting(), 1);
  if (!m_flic) {
    assert_fail("m_flic", MODULE, __LINE__);
    return;
  }
  m_flic->open(m_scr);   // a file that does not open is reported and counts as played
  // The areas are set after open, because open puts both back to the full image.
  m_flic->set_screenarea(m_scr, m_flicarea);
  // An area of screen rows 20 to 179 takes image rows 0 to 159; fit_areas then makes the row
  // offset -20, so image row 0 is drawn on row 20.
  m_flic->set_window(m_scr, CArea(static_cast<int16_t>(m_flicarea.top - WINDOW_SHIFT), m_flicarea.left,
                                  static_cast<int16_t>(m_flicarea.bottom - WINDOW_SHIFT), m_flicarea.right));
  m_flic->fit_areas(m_scr);
}

void CFlicMenu::stop() {
  if (!m_flic) return;
  // Closing needs the screen to give the clock its old interval back; the delete releases the file
  // and the video mode either way.
  if (m_scr) {
    m_scr->stop_sample();
    m_flic->close(m_scr);
  }
  delete m_flic;
  m_flic = nullptr;
}

void CFlicMenu::close() {
  stop();
  pop_level();
}

int16_t CFlicMenu::handle_message(CMessage* message) {
  if (!m_scr) {
    assert_fail("m_scr", MODULE, __LINE__);
    return 0;
  }
  switch (message->m_type) {
    case MSG_START:
      if (check_firsttime()) start();
      break;
    case MSG_TICK:
      if (!m_flic) break;
      if (m_flic->is_finished(m_scr)) {
        close();
      } else {
        m_scr->begin_draw();
        m_flic->next_frame(m_scr);
      }
      break;
    case MSG_KEY:
      if (!passes_key(message->m_key)) close();
      break;
    default:
      break;
  }
  return 0;
}
