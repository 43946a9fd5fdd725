#include "screen/cscrobj.h"

#include <cstring>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "platform/ascii.h"
#include "screen/cscr.h"
#include "screen/gametime.h"

int16_t scrobj_textcolour = 0;
int16_t scrobj_shadowcolour = 8;
int16_t scrobj_hotkeycolour = 14;
int16_t scrobj_backcolour = 7;

namespace {
int32_t s_next_id = SCROBJ_FIRST_GENERATED_ID;
}  // namespace

// An id of 42 comes back as it is, with no test for duplicates; 0, -1 or 7500 is replaced, first
// by 7500, then by 7501 and so on.
int32_t scrobj_make_id(int32_t wanted) {
  if (wanted >= 1 && wanted < SCROBJ_FIRST_GENERATED_ID) return wanted;
  return s_next_id++;
}

// A null area gives a default CArea. The colours are copied here, so changing the defaults later
// leaves existing objects as they are.
CScrObj::CScrObj(const CArea* area, const char* name, int32_t id)
    : m_area(area ? *area : CArea()),
      m_name(name),
      m_id(scrobj_make_id(id)),
      m_textcolour(scrobj_textcolour),
      m_shadowcolour(scrobj_shadowcolour),
      m_hotkeycolour(scrobj_hotkeycolour),
      m_backcolour(scrobj_backcolour),
      m_created(gametime_next()) {}

// The focus count is left alone: objects give up the focus before their
// level is closed.
CScrObj::~CScrObj() {
  // The slots belong to the screen, so it must still exist when an object that was given one is
  // destroyed.
  if (m_scr) {
    m_scr->release_font(&m_fontslot);
    m_scr->release_image(&m_imageslot);
  }
  m_fontslot = -1;
  m_imageslot = -1;
  m_caption.clear();
  mark_dirty();
}

// Answers 0 for every type, and the result of paint is dropped. MSG_REDRAW goes through set_dirty
// and so does nothing to a hidden object.
int16_t CScrObj::default_message(CMessage* msg) {
  switch (msg->m_type) {
    case MSG_PAINT: paint(); break;
    case MSG_DISABLE: disable(); break;
    case MSG_ENABLE: enable(); break;
    case MSG_REDRAW: set_dirty(true); break;
    case MSG_SHOW: show(); break;
    case MSG_HIDE: hide(); break;
    default: break;
  }
  return 0;
}

int16_t CScrObj::set_focus(bool focus) {
  if (uint8_t(focus) == m_focus) return UL_OKAY;
  // Only taking the focus can be refused; giving it up must work for a hidden object too, because
  // hide relies on that.
  if (focus && (m_hidden || !m_focusable)) return UL_NOTAVAIL;
  m_focus = focus;
  if (!m_hidden) mark_dirty();
  // The screen is told only of real changes, as the early return above keeps repeated calls from
  // upsetting its focus count.
  if (m_scr) {
    if (focus) m_scr->gain_focus();
    else m_scr->lose_focus();
  }
  return UL_OKAY;
}

CScr* CScrObj::get_scr() const {
  if (!m_scr) assert_fail("m_scr", "cscrob01", __LINE__);
  return m_scr;
}

int16_t CScrObj::send(CMessage* msg) {
  if (!m_scr) return UL_NULLARG;
  m_scr->dispatch(msg);
  return UL_OKAY;
}

// The message lives on this stack frame, so nobody may keep a pointer to it, and the caller does
// not see whether it was handled.
int16_t CScrObj::send_message(int16_t type, int16_t key, int32_t target_id, const char* target_name,
                              int32_t sender) {
  CMessage msg(type, key, target_id, target_name, sender);
  return send(&msg);
}

int16_t CScrObj::add_object(CScrObj* obj) { return m_scr ? m_scr->add_object(obj) : int16_t(UL_NULLARG); }

int16_t CScrObj::add_or_delete(CScrObj* obj) {
  if (m_scr) return m_scr->add_or_delete(obj);
  delete obj;
  return obj ? int16_t(UL_NULLARG) : int16_t(UL_NOMEM);
}
int16_t CScrObj::push_level() { return m_scr ? m_scr->push_level() : int16_t(UL_NULLARG); }
int16_t CScrObj::pop_level() { return m_scr ? m_scr->pop_level() : int16_t(UL_NULLARG); }

void CScrObj::quit() {
  if (m_scr) m_scr->quit();
}

CPixDef* CScrObj::get_pixdefs() const { return get_scr()->get_pixdefs(); }

void CScrObj::set_dirty(bool dirty) {
  if (dirty && m_hidden) return;
  m_dirty = dirty;
}

int16_t CScrObj::hide() {
  if (m_hidden) return UL_OKAY;
  mark_dirty();
  m_hidden = 1;
  // Comes after m_hidden is set, so the focus is given up without a second dirty mark.
  return set_focus(false);
}

void CScrObj::show() {
  if (!m_hidden) return;
  m_hidden = 0;
  mark_dirty();
}

void CScrObj::disable() {
  if (m_disabled) return;
  m_disabled = 1;
  mark_dirty();
}

void CScrObj::enable() {
  if (!m_disabled) return;
  m_disabled = 0;
  mark_dirty();
}

// "Sto~p" is stored as "Stop" with hot-key position 3, and get_hotkey answers 'P'. A second '~'
// stays in the text.
int16_t CScrObj::set_caption(const char* text) {
  const int16_t err = m_caption.set(text);
  if (err != UL_OKAY) return err;
  mark_dirty();
  m_hotkeypos = -1;
  if (char* tilde = m_caption.text ? std::strchr(m_caption.text, '~') : nullptr) {
    m_hotkeypos = int16_t(tilde - m_caption.text);
    std::memmove(tilde, tilde + 1, std::strlen(tilde + 1) + 1);
  }
  return err;
}

char CScrObj::get_hotkey() const {
  if (!m_caption.text || m_hotkeypos < 0 || size_t(m_hotkeypos) >= std::strlen(m_caption.text)) return 0;
  const char c = m_caption.text[m_hotkeypos];
  return ascii_upper(c);
}

int16_t CScrObj::update_word(int16_t* member, int16_t value, CScrObj* obj) {
  if (*member != value) {
    obj->mark_dirty();
    *member = value;
  }
  return value;
}
