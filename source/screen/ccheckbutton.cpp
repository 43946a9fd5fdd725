#include "screen/ccheckbutton.h"

#include <cctype>
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "platform/gfx.h"
#include "screen/cpixdef.h"
#include "screen/cscr.h"

const char* checkbutton_picnames[4] = {"unchkup.pcc", "unchkdn.pcc", "checkup.pcc", "checkdn.pcc"};

namespace {
constexpr int16_t kCentredVertically = 2;
}  // namespace

CCheckButton::CCheckButton(const CArea* area, const char* caption, const char* name, int32_t id, bool layout)
    : CButtonBase(area, name, id) {
  m_classid = CLASS_CHECKBUTTON;
  const int16_t width = static_cast<int16_t>(m_area.right - m_area.left + 1);
  if (layout) {
    set_caption(caption);
    m_captionarea = m_area;
    // For an area from column 0 to 119 the width is 120: the caption area starts at column 17 and
    // the box ends at 119 - 100 = 19, a sixth of the width.
    m_captionarea.left = static_cast<int16_t>(m_area.left + width / 7);
    m_boxarea = m_area;
    m_boxarea.right = static_cast<int16_t>(m_area.right - width * 5 / 6);
  } else {
    // Without layout the box takes the whole area, the caption area shrinks to its top left corner
    // and no caption is set.
    m_boxarea = m_area;
    m_captionarea = CArea(m_area.top, m_area.left, m_area.top, m_area.left);
  }
}

void CCheckButton::show_state() {
  // Checked counts 2 and pressed 1, so checked but not pressed is entry 2. Replacement names must
  // keep this order.
  set_image(checkbutton_picnames[(m_checked ? 2 : 0) + (m_pressed ? 1 : 0)]);
}

// Without a screen nothing changes, not even m_checked. An unchanged state still goes on while no
// valid picture is loaded, which lets the call from set_scr load the first one.
void CCheckButton::set_checked(bool checked) {
  if (!m_scr) return;
  if (checked == (m_checked != 0) && m_scr->image_valid(m_imageslot)) return;
  m_scr->post_key(m_command);
  m_checked = checked ? 1 : 0;
  show_state();
}

void CCheckButton::set_scr(CScr* scr) {
  CButtonBase::set_scr(scr);
  set_checked(m_checked != 0);
}

bool CCheckButton::is_my_key(int16_t key) const {
  const int16_t hotkey = get_hotkey();
  if (hotkey && key == keyinfo_char_to_alt(hotkey)) return true;
  if (key == KEY_ENTER || key == KEY_SPACE) return true;
  return hotkey && key > 0 && key < 256 && std::toupper(key) == hotkey;
}

int16_t CCheckButton::handle_message(CMessage* message) {
  if (!m_scr) assert_fail("m_scr", "crbut01", __LINE__);
  switch (message->m_type) {
    case MSG_KEY:
      // The focus test covers the Alt hot key too, unlike in CButton. Keys not taken go on to
      // default_message.
      if (m_hidden || m_disabled || !m_focus || !is_my_key(message->m_key)) break;
      set_checked(!m_checked);
      message->m_handled = 1;
      return 0;
    case MSG_LBUTTONDOWN:
      if (area_holds(m_boxarea, message->m_pos) && !m_hidden && !m_disabled && !m_pressed) set_pressed(true);
      return 0;
    case MSG_LBUTTONUP:
      if (!m_pressed) return 0;
      // Cleared before set_checked, so that show_state picks a picture that is not pressed: a
      // click on an unchecked box goes from entry 1 to entry 2.
      set_pressed(false);
      if (area_holds(m_boxarea, message->m_pos) && !m_disabled && !m_hidden) set_checked(!m_checked);
      return 0;
    default:
      break;
  }
  return default_message(message);
}

int16_t CCheckButton::paint() {
  if (!m_scr) assert_fail("m_scr", "crbut01", __LINE__);
  if (!m_scr) return UL_NULLARG;
  CArea work = m_area;
  if (button_paint_hidden(this, &work)) return UL_OKAY;
  button_draw_frame(this, &work);
  button_draw_bevel(this, &work);
  // The bevel has already shrunk the area, so this fill stays inside it.
  button_fill_face(this, &work);
  if (m_caption.text) {
    gfx_move_to(m_captionarea.left + get_pixdefs()->m_frame1a, (m_captionarea.top + m_captionarea.bottom) / 2);
    m_scr->print_at(m_fontslot, m_textcolour, kCentredVertically, "%s", m_caption.text);
  }
  show_state();
  if (m_scr->image_valid(m_imageslot)) m_scr->draw_image_centred(m_imageslot, &m_boxarea, 0);
  return UL_OKAY;
}

CCheckButton* CScr::add_checkbutton(const CArea* area, const char* name, bool checked, bool layout) {
  CCheckButton* button = new (std::nothrow) CCheckButton(area, name, name, 0, layout);
  if (!button) return nullptr;
  if (add_or_delete(button) != UL_OKAY) return nullptr;
  if (m_defaultfont) button->set_font(m_defaultfont);
  button->set_checked(checked);
  return button;
}

CCheckButton* CScr::add_checkbutton_at(const int16_t* origin, int16_t row, int16_t column, const char* name,
                                       bool checked, bool layout) {
  CArea area;
  return add_checkbutton(button_area(&area, origin, row, column), name, checked, layout);
}

CCheckButton* CScr::find_checkbutton(const char* name, int32_t id) const {
  return static_cast<CCheckButton*>(find_object(CLASS_CHECKBUTTON, name, id));
}
