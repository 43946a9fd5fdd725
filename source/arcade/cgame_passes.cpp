// The paint pass and the tick pass of the playfield, and the walks over all
// objects. Every list walk re-reads the list's count, so indices appended
// during a walk are handled in the same walk.
#include "arcade/cgame.h"
#include "arcade/frame_pace.h"
#include "foundation/errors.h"
#include "platform/gfx.h"
#include "platform/pc.h"
#include "screen/cscr.h"
#include "screen/ctimer.h"

int16_t CGame::default_message(CMessage* msg) {
  if (!msg) return UL_OKAY;
  if (msg->m_type == MSG_PAINT) paint_pass();
  else if (msg->m_type == MSG_TICK) tick_pass();
  return UL_OKAY;
}

CGameObj* CGame::listed(const CObjList& list, int16_t position) const {
  return m_objects.object_at(list.at(position));
}

void CGame::mark_sprites(const CGameObj& object) {
  m_dirtygrid->mark_area(object.m_sprites.m_previous.m_rect);
  m_dirtygrid->mark_area(object.m_sprites.m_current.m_rect);
}

// The wait for the system clock sets the frame rate; the frame-time floor
// keeps a frame from being shorter than the program's pace.
void CGame::paint_pass() {
  if (!m_paintenabled) return;
  pace_wait_frame();
  Pass pass(*this);
  if (m_scr && m_scr->has_clock()) {
    CTimer* clock = m_scr->get_clock();
    while (!clock->is_due()) pc_idle();
    clock->restart();
  }
  if (m_scr) m_scr->update_sound();
  if (m_dirtygrid) {
    mark_moved();
    collect_overlapped();
    m_dirtygrid->restore_dirty();
    gfx_set_page(1);
    paint_objects();
    gfx_set_page(0);
    m_dirtygrid->flush();
  }
  end_paint();
}

void CGame::mark_moved() {
  for (int16_t position = 0; position < m_mustpaint.count(); ++position) {
    if (const CGameObj* obj = listed(m_mustpaint, position)) mark_sprites(*obj);
  }
}

void CGame::collect_overlapped() {
  for (int16_t index = 0; index < m_objects.used(); ++index) {
    CGameObj* obj = m_objects.object_at(index);
    if (!obj || obj->is_new() || obj->get_mustpaint()) continue;
    if (m_dirtygrid->touches_dirty(obj->m_sprites.m_current.m_rect)) obj->set_mustpaint(true);
  }
}

void CGame::paint_objects() {
  if (m_mustpaint.unsorted()) m_mustpaint.sort(m_objects);
  for (int16_t position = 0; position < m_mustpaint.count(); ++position) {
    CGameObj* obj = listed(m_mustpaint, position);
    if (!obj) continue;
    obj->paint();
    obj->m_sprites.remember_painted();
  }
}

void CGame::end_paint() {
  for (int16_t position = 0; position < m_mustpaint.count(); ++position) {
    CGameObj* obj = listed(m_mustpaint, position);
    if (!obj) continue;
    obj->prop(PROP_MUSTPAINT).force_state(false);
    obj->m_sprites.remember_painted();
  }
  m_mustpaint.clear();
}

void CGame::tick_pass() {
  Pass pass(*this);
  if (m_scr) m_scr->update_sound();
  if (m_deleted.count() > 0) set_dirty(true);
  remove_deleted();
  init_new_objects();
  tick_active();
  animate();
  if (m_mustpaint.count() > 0) set_dirty(true);
  pace_end_tick();
}

void CGame::remove_deleted() {
  Pass pass(*this);
  for (int16_t position = 0; position < m_deleted.count(); ++position) {
    const int16_t index = m_deleted.at(position);
    CGameObj* obj = m_objects.object_at(index);
    if (!obj) continue;
    if (m_dirtygrid) mark_sprites(*obj);
    obj->exit();
    obj->prop(PROP_DELETED).force_state(false);
    obj->leave_grid(true);
    m_objects.delete_object(index);
  }
  m_deleted.clear();
}

// A new object deleted earlier in this pass stays deleted; its init still
// runs, so that its exit has an init to pair with.
void CGame::init_new_objects() {
  Pass pass(*this);
  for (int16_t position = 0; position < m_newobjs.count(); ++position) {
    CGameObj* obj = listed(m_newobjs, position);
    if (!obj) continue;
    obj->prop(PROP_NEW).force_state(false);
    if (!obj->is_deleted()) obj->set_deleted(false);
    obj->set_mustpaint(false);
    obj->init();
  }
  m_newobjs.clear();
}

void CGame::tick_active() {
  Pass pass(*this);
  for (int16_t position = 0; position < m_active.count(); ++position) {
    if (CGameObj* obj = listed(m_active, position)) obj->tick();
  }
}

void CGame::animate() {
  Pass pass(*this);
  for (int16_t position = 0; position < m_animating.count(); ++position) {
    if (CGameObj* obj = listed(m_animating, position)) obj->animate();
  }
}

int16_t CGame::send_all(CMessage* msg) {
  Pass pass(*this);
  for (int16_t index = 0; index < m_objects.used(); ++index) {
    if (CGameObj* obj = m_objects.object_at(index)) obj->handle_message(msg);
  }
  return UL_OKAY;
}

int16_t CGame::freeze_all() {
  Pass pass(*this);
  init_new_objects();
  for (int16_t index = 0; index < m_objects.used(); ++index) {
    if (CGameObj* obj = m_objects.object_at(index)) obj->freeze();
  }
  return UL_OKAY;
}

// The frame after a pause need not wait.
int16_t CGame::unfreeze_all() {
  pace_restart();
  Pass pass(*this);
  for (int16_t index = 0; index < m_objects.used(); ++index) {
    if (CGameObj* obj = m_objects.object_at(index)) obj->unfreeze();
  }
  return UL_OKAY;
}
