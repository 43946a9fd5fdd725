#include "screen/ceditbutton.h"

#include <cstring>
#include <new>
#include <string>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "screen/cmessage.h"
#include "screen/cscr.h"

namespace {

constexpr int16_t kCentred = 3;
// Printable characters; 127 would start a colour escape in the text.
constexpr int16_t kFirstPrintable = 32;
constexpr int16_t kLastPrintable = 126;

}  // namespace

CEditButton::CEditButton(const CArea* area, int16_t max_length, const char* name, int32_t id)
    : CButtonBase(area, name, id), m_maxlength(max_length) {
  m_classid = CLASS_EDITBUTTON;
}

CEditButton::~CEditButton() { nq_freeptr(m_previous); }

void CEditButton::set_text(const char* text) {
  if (text && static_cast<int32_t>(std::strlen(text)) < m_maxlength) set_caption(text);
}

// With m_maxlength 8 the longest text is 7 characters: an eighth gets past the test here, but
// set_text refuses the longer string and the caption stays as it was.
void CEditButton::append_char(char c) {
  std::string longer = text();
  if (static_cast<int32_t>(longer.size()) >= m_maxlength) return;
  longer += c;
  set_text(longer.c_str());
}

void CEditButton::start_edit() {
  set_pressed(true);
  // An edit ended by a click leaves its copy behind, so it is freed before the new one is made.
  nq_freeptr(m_previous);
  m_previous = nq_strdup(text());
}

void CEditButton::accept() {
  set_pressed(false);
  nq_freeptr(m_previous);
}

void CEditButton::restore() {
  set_pressed(false);
  // Without a copy the typed text stays.
  if (!m_previous) return;
  set_text(m_previous);
  nq_freeptr(m_previous);
}

void CEditButton::edit_key(CMessage* message) {
  const int16_t key = message->m_key;
  const size_t length = std::strlen(text());
  // Left deletes like Backspace, as typing goes on at the end of the text. On an empty text the
  // key still counts as handled.
  if (key == KEY_BACKSPACE || key == KEY_LEFT) {
    if (length > 0) set_text(std::string(text(), length - 1).c_str());
  } else if (key == KEY_ENTER) {
    accept();
  } else if (key == KEY_ESC) {
    restore();
  } else if (key >= kFirstPrintable && key <= kLastPrintable) {
    append_char(static_cast<char>(key));
  } else if (key == KEY_RIGHT) {
    // Goes by position, not by content: with "CASTLE" as the old text and two characters typed,
    // Right adds the S at index 2, whatever those two are.
    if (m_previous && std::strlen(m_previous) > length) append_char(m_previous[length]);
  } else {
    return;
  }
  message->m_handled = 1;
}

void CEditButton::click(const CMessage* message) {
  if (m_hidden) return;
  // While editing, a click on the button itself also ends it and does not start it again.
  if (is_editing()) {
    set_pressed(false);   // keeps what was typed
    return;
  }
  if (area_holds(m_area, message->m_pos) && !m_disabled) start_edit();
}

int16_t CEditButton::handle_message(CMessage* message) {
  switch (message->m_type) {
    case MSG_KEY:
      // While editing, keys are taken without asking for the focus.
      if (is_editing()) {
        edit_key(message);
      } else if (message->m_key == KEY_ENTER && m_focus && !m_disabled) {
        start_edit();
        message->m_handled = 1;
      }
      return 0;
    case MSG_LBUTTONDOWN:
      click(message);
      return 0;
    case MSG_LBUTTONUP:
      // Nothing is let go here, since pressed means editing and must outlast the click.
      return 0;
    default:
      return default_message(message);
  }
}

int16_t CEditButton::paint() {
  if (!m_scr) assert_fail("m_scr", "csebut01", __LINE__);
  if (!m_scr) return UL_NULLARG;
  CArea work = m_area;
  const bool pressed_look = is_editing() && !m_disabled;
  if (!button_paint_face(this, &work, pressed_look)) return UL_OKAY;
  button_move_to_text(this, work, pressed_look);
  // The bar marks the typing position and is centred together with the text. %s keeps a typed
  // percent sign from being read as a format.
  m_scr->print_font_text(m_fontslot, m_textcolour, kCentred, &m_area, "%s%s", text(),
                         is_editing() ? "|" : "");
  if (m_disabled) button_draw_pattern(this, &work);
  return UL_OKAY;
}

CEditButton* CScr::add_editbutton(const CArea* area, int16_t maxlen, const char* text, const char* fontname,
                                  const char* name, int32_t id) {
  CEditButton* button = new (std::nothrow) CEditButton(area, maxlen, name, id);
  if (!button) return nullptr;
  if (add_or_delete(button) != UL_OKAY) return nullptr;
  if (text) button->set_text(text);
  if (fontname) button->set_font(fontname);
  return button;
}

CEditButton* CScr::add_editbutton_at(const int16_t* origin, int16_t row, int16_t column, int16_t maxlen,
                                     const char* text, const char* fontname, const char* name, int32_t id) {
  CArea area;
  return add_editbutton(button_area(&area, origin, row, column), maxlen, text, fontname, name, id);
}

CEditButton* CScr::find_editbutton(const char* name, int32_t id) const {
  return static_cast<CEditButton*>(find_object(CLASS_EDITBUTTON, name, id));
}
