// The colouring screen's life and its message handling: keys, mouse, paint
// and redraw.
#include "games/colouring/ccolouringscreen.h"

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/strings.h"
#include "games/colouring/cback.h"
#include "games/colouring/cdrawing.h"
#include "games/colouring/drawing_names.h"
#include "platform/ascii.h"
#include "screen/cbutton.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "malvotin";
const CArea SCREEN_AREA(40, 0, 359, 639);
constexpr int16_t PRESS_OUTSIDE = 4;   // a remembered status no release matches
constexpr int16_t FRAME_COLOUR = 9;

bool in_band(int16_t y) { return y >= SCREEN_AREA.top && y <= SCREEN_AREA.bottom; }

}  // namespace

CColouringScreen::CColouringScreen() : CPanel(&SCREEN_AREA, "Juppo's Malvotin", 0), m_palettearea(374, 272, 479, 634) {
  m_outline.create(DRAWING_HEIGHT, DRAWING_WIDTH);
  m_filled.create(DRAWING_HEIGHT, DRAWING_WIDTH);
}

CColouringScreen::~CColouringScreen() {
  while (!m_pictures.empty()) delete static_cast<CBack*>(m_pictures.remove_head());
  // The current drawing is one of the list's records: each is deleted once.
  while (!m_drawings.empty()) delete static_cast<CDrawing*>(m_drawings.remove_head());
  m_curdraw = nullptr;
  if (m_scr) {
    m_scr->release_image(&m_markimage);
    m_scr->release_image(&m_underimage);
  }
}

int16_t CColouringScreen::handle_message(CMessage* message) {
  if (!m_started && message->m_type != MSG_START) return default_message(message);
  switch (message->m_type) {
    case MSG_START:
      if (check_firsttime()) {
        build_file_names(get_scr());
        if (saved_drawings_exist()) show_button("Oud");
      }
      m_started = 1;
      break;
    case MSG_KEY:
      handle_key(message->m_key);
      break;
    case MSG_LBUTTONDOWN:
    case MSG_LBUTTONUP:
    case MSG_RBUTTONDOWN:
    case MSG_MOUSEMOVE:
      handle_mouse(message);
      break;
    case MSG_PAINT:
      on_paint();
      break;
    case MSG_REDRAW:
      redraw();
      break;
    case MSG_TICK:
      get_scr()->update_sound();
      break;
    default:
      break;
  }
  return 0;
}

void CColouringScreen::on_paint() {
  if (m_status == STATUS_CHOOSING) {
    if (m_drawchooser) draw_chooser();
  } else if (m_paintpalette && paint_palette() == 0) {
    m_paintpalette = 0;
  }
  if (m_pendingbutton.text && *m_pendingbutton.text) {
    show_button(m_pendingbutton.text);
    m_pendingbutton.clear();
  }
}

void CColouringScreen::redraw() {
  if (m_status == STATUS_CHOOSING || !m_drawframe) return;
  m_drawframe = 0;
  CScr* scr = get_scr();
  if (scr->show_picture("KL_FRAM.LCX", 0, 0) != 0) fill_area(CArea::get_cliparea(), FRAME_COLOUR);
  if (m_status != STATUS_COLOURING) scr->show_picture("INTRO16.LCX", m_area.top, m_area.left);
}

void CColouringScreen::handle_key(int16_t key) {
  switch (ascii_upper(key)) {
    case KEY_ESC:
    case KEY_F7:
      set_button_caption("Einde", "Einde");
      if (m_status == STATUS_CHOOSING) {
        back_to_start();
      } else {
        leave();
      }
      break;
    case KEY_ALT_X:
      leave();
      break;
    case 'B':
      if (button_visible("Bewaar")) save_drawing();
      break;
    case 'N':
      if (button_visible("Nieuw")) start_choosing(true);
      break;
    case 'O':
      if (button_visible("Oud")) start_choosing(false);
      break;
    case 'M':
      if (button_visible("Mysterie")) mystery();
      break;
    default:
      break;
  }
}

void CColouringScreen::back_to_start() {
  get_scr()->begin_draw();
  get_scr()->show_picture("INTRO16.LCX", m_area.top, m_area.left);
  m_status = STATUS_START;
  set_dirty(true);
  m_paintpalette = 1;
  if (saved_drawings_exist()) show_button("Oud");
  show_button("Nieuw");
  show_button("Oud");
  hide_button("Mysterie");
}

void CColouringScreen::leave() {
  if (m_status == STATUS_COLOURING && m_changed && ask_save() == UL_ABORTED) return;
  pop_level();
}

void CColouringScreen::start_choosing(bool new_pictures) {
  if (m_changed && ask_save() == UL_ABORTED) return;
  m_status = STATUS_CHOOSING;
  set_dirty(true);
  m_paintpalette = 1;
  set_button_caption("Einde", "Terug");
  hide_button("Bewaar");
  if (new_pictures) {
    hide_button("Nieuw");
    show_button("Oud");
  } else {
    hide_button("Oud");
    show_button("Nieuw");
    hide_button("Mysterie");
  }
  fill_picture_list(new_pictures);
  m_drawchooser = 1;
  if (m_status != STATUS_CHOOSING) assert_fail("m_status == 1", MODULE, __LINE__);
  set_dirty(true);
  if (new_pictures) m_pendingbutton.set("Mysterie");
}

void CColouringScreen::mystery() {
  m_selection = static_cast<int16_t>(random_range(0, DRAWING_COUNT - 1));
  m_status = STATUS_START;
  m_mystery = 1;
  if (open_chosen() == UL_OKAY) set_colouring_buttons();
}

void CColouringScreen::set_colouring_buttons() {
  set_button_caption("Einde", "Einde");
  show_button("Bewaar");
  hide_button("Mysterie");
  m_paintpalette = 1;
  set_dirty(true);
}

void CColouringScreen::handle_mouse(CMessage* message) {
  const int16_t y = message->m_pos[0], x = message->m_pos[1];
  switch (message->m_type) {
    case MSG_LBUTTONDOWN:
      m_lefthold = 1;
      m_pressstatus = m_status;
      if (m_status == STATUS_CHOOSING) {
        m_selection = chooser_hit(y, x);
      } else if (m_status == STATUS_COLOURING) {
        if (!in_band(y)) m_pressstatus = PRESS_OUTSIDE;
        palette_or_fill_click(y, x);
      }
      break;
    case MSG_LBUTTONUP: {
      if (m_pressstatus != m_status) {
        m_pressstatus = m_status;
        break;
      }
      m_lefthold = 0;
      if (m_status != STATUS_CHOOSING) break;
      const int16_t before = m_selection;
      m_selection = chooser_hit(y, x);
      if (m_selection != before || m_selection == -1) break;
      m_status = STATUS_START;
      m_mystery = 0;
      if (open_chosen() == UL_OKAY) set_colouring_buttons();
      break;
    }
    case MSG_RBUTTONDOWN:
      if (m_status == STATUS_COLOURING && in_band(y)) white_fill_click(y, x);
      break;
    default:
      break;
  }
}

void CColouringScreen::set_button_caption(const char* buttonname, const char* newtext) {
  if (!buttonname || !newtext) {
    assert_fail("buttonname && newtext", MODULE, __LINE__);
    return;
  }
  if (CButton* button = get_scr()->find_button(buttonname, 0)) {
    button->set_caption(newtext);
    button->set_dirty(true);
  }
}

void CColouringScreen::hide_button(const char* buttonname) {
  if (!buttonname) {
    assert_fail("buttonname", MODULE, __LINE__);
    return;
  }
  if (CButton* button = get_scr()->find_button(buttonname, 0)) button->hide();
}

void CColouringScreen::show_button(const char* buttonname) {
  if (!buttonname) {
    assert_fail("buttonname", MODULE, __LINE__);
    return;
  }
  if (CButton* button = get_scr()->find_button(buttonname, 0)) button->show();
}

bool CColouringScreen::button_visible(const char* buttonname) {
  if (!buttonname) {
    assert_fail("buttonname", MODULE, __LINE__);
    return false;
  }
  const CButton* button = get_scr()->find_button(buttonname, 0);
  return button && !button->m_hidden;
}
