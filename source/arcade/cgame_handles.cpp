// Operations on one object by its handle. An invalid handle does nothing.
#include "arcade/cgame.h"
#include "foundation/errors.h"

int16_t CGame::object_set_frames(OBJHANDLE h, const char* const* names) {
  CGameObj* obj = object(h);
  // Spelling the constant as int16_t keeps it from pulling the conditional to a wider type.
  return obj ? obj->set_frames(names) : int16_t{UL_NOTAVAIL};
}

// The answer is UL_OKAY whether or not the handle was valid; a caller that needs to know must ask
// object_valid first.
int16_t CGame::object_set_feet(OBJHANDLE h, int16_t feetrow, int16_t feetcol) {
  if (CGameObj* obj = object(h)) obj->m_geom.set_feet(feetrow, feetcol);
  return UL_OKAY;
}

int16_t CGame::object_set_animmode(OBJHANDLE h, int16_t mode) {
  if (CGameObj* obj = object(h)) obj->m_sprites.set_mode(mode);
  return UL_OKAY;
}

int16_t CGame::object_set_anchor(OBJHANDLE h, int16_t type) {
  // The object gets the grid as it is at this moment, which is null until set_grid has been
  // called.
  if (CGameObj* obj = object(h)) obj->set_anchor(m_grid, type);
  return UL_OKAY;
}

int16_t CGame::object_move_to(OBJHANDLE h, GPOINT position) {
  CGameObj* obj = object(h);
  // A valid handle passes on the object's own result, while an invalid one yields UL_OKAY, so
  // UL_OKAY alone does not prove that anything moved.
  return obj ? obj->move_to(position) : int16_t{UL_OKAY};
}

bool CGame::object_move_if_changed(OBJHANDLE h, GPOINT position) {
  CGameObj* obj = object(h);
  return obj ? obj->move_if_changed(position) : false;
}

int16_t CGame::object_hide(OBJHANDLE h) {
  CGameObj* obj = object(h);
  return obj ? obj->hide() : int16_t{UL_OKAY};
}

int16_t CGame::object_show(OBJHANDLE h) {
  CGameObj* obj = object(h);
  return obj ? obj->show() : int16_t{UL_OKAY};
}

int16_t CGame::object_show_at(OBJHANDLE h, GPOINT position) {
  CGameObj* obj = object(h);
  return obj ? obj->show_at(position) : int16_t{UL_OKAY};
}

int16_t CGame::object_set_mustpaint(OBJHANDLE h, bool on) {
  CGameObj* obj = object(h);
  return obj ? obj->set_mustpaint(on) : int16_t{UL_OKAY};
}

int16_t CGame::object_set_prop1(OBJHANDLE h, bool on) {
  CGameObj* obj = object(h);
  return obj ? obj->set_prop1(on) : int16_t{UL_OKAY};
}

bool CGame::object_get_prop1(OBJHANDLE h) const {
  const CGameObj* obj = object(h);
  // False can mean that the property is off or that there is no such object.
  return obj ? obj->get_prop1() : false;
}

int16_t CGame::object_set_moveable(OBJHANDLE h, bool on) {
  CGameObj* obj = object(h);
  return obj ? obj->set_moveable(on) : int16_t{UL_OKAY};
}

bool CGame::object_get_moveable(OBJHANDLE h) const {
  const CGameObj* obj = object(h);
  return obj ? obj->get_moveable() : false;
}

// True only for an object that is marked and still in the table. An invalid handle gives false as
// well, so false does not show that the object still exists.
bool CGame::object_is_deleted(OBJHANDLE h) const {
  const CGameObj* obj = object(h);
  return obj ? obj->is_deleted() : false;
}

int16_t CGame::object_set_type(OBJHANDLE h, int16_t type) {
  if (CGameObj* obj = object(h)) obj->m_type = type;
  return UL_OKAY;
}

int16_t CGame::object_get_type(OBJHANDLE h) const {
  const CGameObj* obj = object(h);
  // object_set_type stores whatever value it is given, so -1 is unambiguous only while no object
  // uses it as its type.
  return obj ? obj->m_type : -1;
}

// The object's handler runs inside a pass, so it may delete itself "now".
int16_t CGame::object_send(OBJHANDLE h, CMessage* msg) {
  CGameObj* obj = object(h);
  if (!obj) return UL_NOTAVAIL;
  // The result is computed before the pass is destroyed, so a removal requested by the handler
  // comes after the last use of obj. Inside an outer pass it waits for that one.
  Pass pass(*this);
  return obj->handle_message(msg);
}

int16_t CGame::object_claim_images(OBJHANDLE h, const char* const* names) {
  CGameObj* obj = object(h);
  // Unlike the setters that answer UL_OKAY, this reports an invalid handle, so the caller learns
  // that nothing was claimed.
  return obj ? obj->m_sprites.claim_images(names) : int16_t{UL_INVALIDARG};
}

int16_t CGame::object_claim_image(OBJHANDLE h, const char* name) {
  CGameObj* obj = object(h);
  return obj ? obj->m_sprites.claim_image(name) : int16_t{UL_INVALIDARG};
}
