/*
 * Plays a click sound in two steps: a pressed or released message records which sample is due and
 * marks the object dirty, and the paint message that follows plays it. If several changes come
 * before one paint, the last decides the sample. Other messages just keep the sound updated.
 */
#include "screen/cclicksound.h"

#include "foundation/fatal.h"
#include "platform/pc.h"
#include "screen/cscr.h"
#include "screen/csound.h"

namespace {

const CArea kNoArea(0, 0, 0, 0);

}  // namespace

CClickSound::CClickSound(const char* sample_a, const char* sample_b)
    : CScrObj(&kNoArea, nullptr, 0), m_sample_a(sample_a), m_sample_b(sample_b) {
  m_hidden = 1;
  m_focusable = 0;
  // Not dirty at the start, so no sound is asked for before a button has changed.
  m_dirty = 0;
}

CClickSound::~CClickSound() {
  if (m_scr) m_scr->stop_sample();
}

const char* CClickSound::next_sample() const { return m_released ? m_sample_a.text : m_sample_b.text; }

void CClickSound::play() {
  m_scr->play_sound(next_sample(), 0, 1);
  m_scr->update_sound();
  // Without a sound device there is nothing to wait for.
  if (!m_wait_for_end || !m_scr->m_sounddevice) return;
  while (m_scr->m_sounddevice->sample_playing()) {
    m_scr->update_sound();
    pc_idle();
  }
}

int16_t CClickSound::handle_message(CMessage* message) {
  switch (message->m_type) {
    case MSG_RELEASED:
    case MSG_PRESSED:
      // Hidden, so set_dirty would not take: the paint must come.
      m_released = message->m_type == MSG_RELEASED ? 1 : 0;
      mark_dirty();
      return 0;
    case MSG_PAINT:
      if (!m_scr) assert_fail("m_scr", "cbsound1", __LINE__);
      if (m_scr) play();
      return 0;
    default:
      if (!m_scr) assert_fail("m_scr", "cbsound1", __LINE__);
      if (m_scr) m_scr->update_sound();
      return 0;
  }
}
