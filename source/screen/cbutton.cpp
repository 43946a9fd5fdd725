#include "screen/cbutton.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/strings.h"
#include "screen/cmessage.h"
#include "screen/cpixdef.h"
#include "screen/cscr.h"

namespace {

constexpr uint8_t kColourEscape = 127;
// Added to a colour before it goes into the text as a byte: colour 0 becomes 64, so it cannot end
// the string.
constexpr int16_t kColourBias = 64;
constexpr int16_t kCentred = 3;   // each line centred on the cursor, block centred vertically

}  // namespace

void button_caption_text(const CScrObj* object, char* buffer, int size) {
  const char* caption = object->m_caption.text ? object->m_caption.text : "";
  const int length = static_cast<int>(std::strlen(caption));
  const int hot = object->m_hotkeypos;
  if (hot < 0 || hot >= length) {
    std::snprintf(buffer, static_cast<size_t>(size), "%s", caption);
    return;
  }
  // Example: "Exit" with hot 1, hot-key colour 4 and text colour 0 gives E, 127, 68, x, 127, 64,
  // it. The escapes add four bytes, so a caption of more than 251 characters is cut short in a
  // 256-byte buffer.
  std::snprintf(buffer, static_cast<size_t>(size), "%*.*s%c%c%c%c%c%*.*s", hot, hot, caption,
                kColourEscape, object->m_hotkeycolour + kColourBias, caption[hot], kColourEscape,
                object->m_textcolour + kColourBias, length - hot - 1, length - hot - 1,
                caption + hot + 1);
}

CButton::CButton(const CArea* area, const char* caption, const char* name, int32_t id)
    : CButtonBase(area, name, id) {
  set_caption(caption);
  m_classid = CLASS_BUTTON;
}

int16_t CButton::paint() {
  if (!m_scr) assert_fail("m_scr", "cbutt01", __LINE__);
  if (!m_scr) return UL_NULLARG;
  CArea work = m_area;
  // A button disabled while it is held down is drawn raised.
  const bool pressed_look = m_pressed && !m_disabled;
  if (!button_paint_face(this, &work, pressed_look)) return UL_OKAY;
  paint_caption(work, pressed_look);
  paint_picture(work, pressed_look);
  if (m_disabled) button_draw_pattern(this, &work);
  return UL_OKAY;
}

void CButton::paint_caption(const CArea& work, bool pressed_look) {
  if (!m_caption.text) return;
  button_move_to_text(this, work, pressed_look);
  char text[256];
  button_caption_text(this, text, sizeof text);
  // Prints at the graphics cursor that button_move_to_text has just set. The text goes through %s
  // so that a percent sign in a caption is not read as a format.
  m_scr->print_font_text(m_fontslot, m_textcolour, kCentred, &m_area, "%s", text);
}

void CButton::paint_picture(const CArea& work, bool pressed_look) {
  if (!m_scr->image_valid(m_imageslot)) return;
  const CPixDef* pix = get_pixdefs();
  const int16_t height = static_cast<int16_t>(work.bottom - work.top + 1);
  const int16_t picture_rows = static_cast<int16_t>(m_scr->image_height(m_imageslot));
  int16_t row = work.top;
  // A picture of 24 rows in an area of 40 starts 8 rows down; one as tall as the area or taller
  // starts at its top.
  if (picture_rows < height) row = static_cast<int16_t>(row + (height - picture_rows) / 2);
  int16_t column = static_cast<int16_t>(work.left + pix->m_frame1b);
  if (pressed_look) {
    row = static_cast<int16_t>(row + pix->m_frame4a);
    column = static_cast<int16_t>(column + pix->m_frame4b);
  }
  m_scr->draw_image_in(m_imageslot, row, column, &work);
}

// The Alt hot key works without the focus; Enter and the plain letter need it. The range test
// keeps other key codes away from toupper, which is defined just for character values and EOF. The
// key is upper-cased before it is compared, so a letter matches a hot key held in upper case.
bool CButton::is_my_key(int16_t key) const {
  const int16_t hotkey = get_hotkey();
  if (hotkey && key == keyinfo_char_to_alt(hotkey)) return true;
  if (!m_focus) return false;
  if (key == KEY_ENTER) return true;
  return hotkey && key > 0 && key < 256 && std::toupper(key) == hotkey;
}

int16_t CButton::handle_message(CMessage* message) {
  switch (message->m_type) {
    case MSG_KEY:
      if (m_disabled || m_hidden || message->m_key == 0 || !is_my_key(message->m_key)) return 0;
      message->m_handled = 1;
      if (m_scr) m_scr->post_key(m_command);
      return 0;
    case MSG_LBUTTONDOWN:
      if (area_holds(m_area, message->m_pos) && !m_hidden && !m_disabled && !m_pressed) set_pressed(true);
      return 0;
    case MSG_LBUTTONUP:
      if (!m_pressed) return 0;
      // Let go first, wherever the mouse is: dragging off the button and releasing there cancels
      // the click, as the command is posted only from inside the area.
      set_pressed(false);
      if (m_command != 0 && m_scr && area_holds(m_area, message->m_pos) && !m_disabled && !m_hidden)
        m_scr->post(MSG_KEY, m_command, nullptr, 0);
      return 0;
    default:
      return default_message(message);
  }
}

CButton* CScr::add_button(const CArea* area, const char* text, int16_t command, const char* picture,
                          bool hidden) {
  CButton* button = new (std::nothrow) CButton(area, text, text, 0);
  if (!button) return nullptr;
  if (add_or_delete(button) != UL_OKAY) return nullptr;
  button->m_command = command;
  if (strhastext(picture)) button->set_image(picture);
  if (m_defaultfont) button->set_font(m_defaultfont);
  if (hidden) button->hide();
  return button;
}

// Grid cells count from 0, and origin is (row, column). With origin row 100, m_grid_top 10, height
// 20 and row gap 5, row 2 has its top at 100 + 10 + 2 * 25 = 160 and its bottom at 179, since
// edges are inclusive.
CArea* CScr::button_area(CArea* out, const int16_t* origin, int16_t row, int16_t column) {
  const CPixDef* pix = m_pixdefs;
  out->top = static_cast<int16_t>(origin[0] + pix->m_grid_top + row * (pix->m_button_height + pix->m_grid_rowgap));
  out->left =
      static_cast<int16_t>(origin[1] + pix->m_grid_left + column * (pix->m_button_width + pix->m_grid_colgap));
  out->bottom = static_cast<int16_t>(out->top + pix->m_button_height - 1);
  out->right = static_cast<int16_t>(out->left + pix->m_button_width - 1);
  return out;
}

CButton* CScr::add_button_at(const int16_t* origin, int16_t row, int16_t column, const char* text,
                             int16_t command, const char* picture, bool hidden) {
  CArea area;
  return add_button(button_area(&area, origin, row, column), text, command, picture, hidden);
}

CButton* CScr::add_button_at(const int16_t* origin, const GridButton& button) {
  return add_button_at(origin, button.row, button.column, button.caption, button.command, button.picture,
                       button.hidden);
}

// The cast rests on the class id that the CButton constructor sets.
CButton* CScr::find_button(const char* name, int32_t id) const {
  return static_cast<CButton*>(find_object(CLASS_BUTTON, name, id));
}
