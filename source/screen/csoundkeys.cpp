#include "screen/csoundkeys.h"

#include "foundation/keyboard.h"
#include "platform/ascii.h"
#include "screen/cscr.h"

namespace {

bool same_key(int16_t key, int16_t wanted) { return key == wanted || ascii_upper(key) == ascii_upper(wanted); }

bool held(int16_t scan, int16_t modifier) {
  // A scan code of 0 means no key and never matches.
  return scan != 0 && int9_keydown(scan) && (modifier == 0 || int9_keydown(modifier));
}

const CArea kNoArea(0, 0, 0, 0);

}  // namespace

CSoundKeys::CSoundKeys(int16_t music_key, int16_t music_scan, int16_t effects_key, int16_t effects_scan,
                       const char* name, int32_t id)
    : CScrObj(&kNoArea, name, id),
      m_musickey(music_key),
      m_musicscan(music_scan),
      m_effectskey(effects_key),
      m_effectsscan(effects_scan) {
  // Hidden and unfocusable, so it cannot take the focus; messages still reach it, as
  // handle_message does not test m_hidden.
  m_hidden = 1;
  m_focusable = 0;
  m_dirty = 0;
}

void CSoundKeys::handle_key(CMessage* msg) {
  if (msg->m_key != 0) {
    if (same_key(msg->m_key, m_musickey)) {
      toggle_music();
      msg->m_handled = 1;
    } else if (same_key(msg->m_key, m_effectskey)) {
      toggle_effects();
      msg->m_handled = 1;
    }
    return;
  }
  if (held(m_musicscan, m_music_modifier)) {
    toggle_music();
    msg->m_handled = 1;
  }
  if (held(m_effectsscan, m_effects_modifier)) {
    toggle_effects();
    msg->m_handled = 1;
  }
}

int16_t CSoundKeys::handle_message(CMessage* msg) {
  // Testing m_sounddevice here is what lets the toggles use it unchecked.
  if (msg->m_type == MSG_KEY && !m_disabled && m_scr && m_scr->m_sounddevice) handle_key(msg);
  return default_message(msg);
}
