/*
 * Places and draws images of the screen's pool, steps an object's animation and keeps lists of
 * claimed images. A sprite manager holds its frames' images and, apart from them, a claim list
 * made on first use; both go back through its screen, so set_scr has to come first. advance
 * changes only m_current, while m_previous keeps the last paint until remember_painted copies the
 * current sprite over it. Loading frames clears the divider and the counter, so set those after
 * set_frames.
 */
#include "arcade/csprite.h"

#include <new>

#include "arcade/anim.h"
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "screen/cscr.h"

CScr* CSprite::get_scr() const {
  if (!m_scr) assert_fail("m_scr", "csprit01", __LINE__);
  return m_scr;
}

int16_t CSprite::set_pos(int16_t row, int16_t column) {
  if (m_scr && m_scr->image_valid(m_image)) {
    const int16_t height = m_scr->image_height(m_image);
    const int16_t width = m_scr->image_width(m_image);
    if (height > 0 && width > 0) {
      // The edges are inclusive: an image 20 high and 30 wide at (5, 10) covers rows 5 to 24 and
      // columns 10 to 39.
      m_rect.set(row, column, static_cast<int16_t>(row + height - 1), static_cast<int16_t>(column + width - 1));
      return UL_OKAY;
    }
  }
  m_rect.set(row, column, row, column);
  return UL_NULLARG;
}

int16_t CSprite::draw() const {
  if (!m_scr) return UL_NULLARG;
  if (m_image < 0) return UL_NOTAVAIL;
  const bool inside = m_rect.top >= 0 && m_rect.left >= 0 && m_rect.bottom < anim_height && m_rect.right < anim_width;
  if (inside) return m_scr->draw_image(m_image, m_rect.top, m_rect.left);
  return m_scr->draw_image_in(m_image, m_rect.top, m_rect.left, &anim_area);
}

int16_t CImageClaim::add(int16_t number) {
  if (!m_imagenrs) {
    m_imagenrs = static_cast<int16_t*>(nq_calloc(static_cast<uint32_t>(m_step), sizeof(int16_t)));
    if (!m_imagenrs) {
      m_used = m_allocated = 0;
      return UL_NOMEM;
    }
    m_allocated = m_step;
  } else if (m_used >= m_allocated) {
    // The list grows by m_step: the eleventh number takes it from 10 to 20 places. The members
    // change only once the new block is there, so a failure leaves the list as it was.
    const auto grown = static_cast<uint16_t>(m_allocated + m_step);
    void* block = nq_recalloc(static_cast<uint16_t>(m_allocated), sizeof(int16_t), m_imagenrs, grown);
    if (!block) return UL_NOMEM;
    m_imagenrs = static_cast<int16_t*>(block);
    m_allocated = static_cast<int16_t>(grown);
  }
  if (!(m_used < m_allocated && m_imagenrs != nullptr)) {
    assert_fail("m_used < m_allocated && m_imagenrs!=0", "ciclaim", __LINE__);
  }
  m_imagenrs[m_used++] = number;
  return UL_OKAY;
}

void CImageClaim::release_all(CScr* scr) {
  for (int16_t i = 0; i < m_used; ++i) scr->release_image(&m_imagenrs[i]);
  m_used = 0;
}

void CImageClaim::free() {
  nq_freeptr(m_imagenrs);
  m_allocated = 0;
}

int16_t claim_image_into(CScr* scr, const char* name, CImageClaim* claims) {
  if (!scr) return UL_NULLARG;
  int16_t number = -1;
  int16_t error = scr->claim_image(name, &number);
  if (error == UL_OKAY) error = claims->add(number);
  return error;
}

int16_t claim_images_into(CScr* scr, const char* const* names, CImageClaim* claims) {
  if (!names) return UL_NULLARG;
  for (; *names; ++names) {
    const int16_t error = claim_image_into(scr, *names, claims);
    if (error != UL_OKAY) return error;
  }
  return UL_OKAY;
}

// An object that never had a screen holds no images, so its manager has
// nothing to give back.
CSpriteMgr::~CSpriteMgr() {
  release_claims();
  if (m_scr) reset_frames();
}

void CSpriteMgr::set_scr(CScr* scr) {
  m_scr = scr;
  // Each sprite draws through its own screen pointer, so the manager's has to be copied into both.
  m_previous.m_scr = scr;
  m_current.m_scr = scr;
}

CScr* CSpriteMgr::get_scr() const {
  if (!m_scr) assert_fail("m_scr", "csprit01", __LINE__);
  return m_scr;
}

void CSpriteMgr::reset_frames() {
  if (!m_scr) assert_fail("m_scr", "csmgr01", __LINE__);
  for (int16_t i = 0; i < m_framecount; ++i) {
    if (m_scr) m_scr->release_image(&m_frames[i]);
    m_frames[i] = -1;
  }
  m_framecount = m_frameindex = 0;
  m_forward = 1;
  m_cycles = 0;
  m_divider = m_counter = 0;
  // The frames' images may be gone now: show none.
  m_current.m_image = -1;
  m_current.set_pos(m_current.m_rect.top, m_current.m_rect.left);
}

int16_t CSpriteMgr::set_frames(const char* const* names) {
  if (!names) return UL_NULLARG;
  if (!m_scr) return UL_NOTAVAIL;
  reset_frames();
  for (; *names; ++names) {
    if (m_framecount >= SPRITE_MAXFRAMES) return UL_LISTFULL;
    int16_t number = -1;
    if (m_scr->claim_image(*names, &number) == UL_OKAY) m_frames[m_framecount++] = number;
  }
  // When no name could be loaded, m_frames[0] is still -1 from the reset and the sprite shows
  // nothing.
  m_current.m_image = m_frames[0];
  m_current.set_pos(m_current.m_rect.top, m_current.m_rect.left);
  return UL_OKAY;
}

void CSpriteMgr::show_frame() {
  m_current.m_image = m_frames[m_frameindex];
  m_current.set_pos(m_current.m_rect.top, m_current.m_rect.left);
}

// m_frameindex is the frame to show next, so a step shows that frame first and moves the index
// afterwards.
int16_t CSpriteMgr::advance(bool* changed) {
  *changed = false;
  if (m_divider > 1) {
    // With divider 3 and counter 0 the calls take 0, 1, 2, 3: the first and the fourth step, the
    // counter returns to 1, and every third call steps from then on. A starting counter of 2 puts
    // the first step off by one call.
    const uint16_t taken = m_counter++;
    if (taken % m_divider != 0) return UL_OKAY;
    m_counter = 1;
  }
  switch (m_mode) {
    case SPRITE_STILL:
      return UL_OKAY;
    case SPRITE_LOOP:
      if (m_framecount <= 0) return UL_NOTAVAIL;
      show_frame();
      m_frameindex = static_cast<int16_t>((m_frameindex + 1) % m_framecount);
      *changed = true;
      // The index wraps while the last frame is being shown, so the pass counts at that step and
      // not when the first frame returns.
      if (m_frameindex == 0) ++m_cycles;
      return UL_OKAY;
    case SPRITE_BACKFORTH:
      if (m_framecount <= 0) return UL_NOTAVAIL;
      show_frame();
      *changed = true;
      // A single frame has nowhere to turn: m_framecount - 2 below would give index -1.
      if (m_framecount == 1) return UL_OKAY;
      if (m_forward) {
        m_frameindex = static_cast<int16_t>((m_frameindex + 1) % m_framecount);
        if (m_frameindex == 0) {
          m_forward = 0;
          // Turning skips the end frame, which was just shown: three frames run 0, 1, 2, 1, 0, 1,
          // 2.
          m_frameindex = static_cast<int16_t>(m_framecount - 2);
        }
      } else if (m_frameindex == 0) {
        m_forward = 1;
        m_frameindex = 1;
      } else if (--m_frameindex == 0) {
        ++m_cycles;
      }
      return UL_OKAY;
    default:
      return UL_NOTAVAIL;
  }
}

int16_t CSpriteMgr::make_claim() {
  if (!m_scr) return UL_NULLARG;
  if (!m_claims) {
    m_claims = new (std::nothrow) CImageClaim;
    if (!m_claims) return UL_NOMEM;
  }
  return UL_OKAY;
}

int16_t CSpriteMgr::claim_images(const char* const* names) {
  const int16_t error = make_claim();
  if (error != UL_OKAY) return error;
  return claim_images_into(m_scr, names, m_claims);
}

int16_t CSpriteMgr::claim_image(const char* name) {
  const int16_t error = make_claim();
  if (error != UL_OKAY) return error;
  return claim_image_into(m_scr, name, m_claims);
}

int16_t CSpriteMgr::release_claims() {
  if (!m_claims) return UL_OKAY;
  if (!m_scr) return UL_NULLARG;
  // The numbers go back to the screen before their array is freed, since the list is the manager's
  // record of them.
  m_claims->release_all(m_scr);
  m_claims->free();
  delete m_claims;
  m_claims = nullptr;
  return UL_OKAY;
}
