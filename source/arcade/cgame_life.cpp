// The playfield's life: construction, grids, background, painting switch,
// adding and removing objects.
#include <new>

#include "arcade/cgame.h"
#include "foundation/errors.h"

namespace {

// Pointers to members rather than to lists, so one constant table serves every playfield;
// prop_list binds them to its own object.
struct PropLists {
  CObjList CGame::*on;
  CObjList CGame::*off;
};
// Indexed by property number, so the rows must stay in the order of the PROP_ constants. A null
// entry means no list on that side.
constexpr PropLists kPropLists[PROP_COUNT] = {
    {&CGame::m_active, nullptr},       {&CGame::m_animating, nullptr},
    {&CGame::m_moveable, &CGame::m_static}, {&CGame::m_mustpaint, nullptr},
    {&CGame::m_deleted, nullptr},      {&CGame::m_newobjs, nullptr},
    {&CGame::m_prop1_on, &CGame::m_prop1_off}, {&CGame::m_prop2_on, &CGame::m_prop2_off},
    {&CGame::m_prop3_on, &CGame::m_prop3_off},
};

}  // namespace

CGame::CGame(const CArea* area, const char* name, int32_t id, int16_t table_capacity)
    : CPanel(area, name, id), m_objects(table_capacity, 10) {}

CGame::~CGame() {
  // Objects go first, so their exit() still finds both grids. The derived game's part is already
  // destroyed here; calling clear() in its destructor runs the exits earlier.
  delete_all_objects();
  delete_grid();
  delete_dirtygrid();
}

CObjList* CGame::prop_list(int16_t prop, bool on) {
  if (prop < 0 || prop >= PROP_COUNT) return nullptr;
  CObjList CGame::*member = on ? kPropLists[prop].on : kPropLists[prop].off;
  return member ? &(this->*member) : nullptr;
}

void CGame::clear() {
  delete_all_objects();
  delete_grid();
  delete_dirtygrid();
}

void CGame::set_scr(CScr* scr) {
  CPanel::set_scr(scr);
  for (int16_t index = 0; index < m_objects.used(); ++index) {
    if (CGameObj* obj = m_objects.object_at(index)) obj->set_scr(scr);
  }
}

void CGame::set_grid(CGameGrid* grid) {
  // The old grid is deleted before the pointer is stored, so the argument must not be the grid
  // already held.
  delete_grid();
  m_grid = grid;
}

void CGame::delete_grid() {
  delete m_grid;
  m_grid = nullptr;
}

int16_t CGame::set_background(const char* picture) {
  delete_dirtygrid();
  m_dirtygrid = new (std::nothrow) CDirtyGrid;
  if (!m_dirtygrid) return UL_NOMEM;
  // The new grid stays in place even when this fails.
  return m_dirtygrid->draw_background(m_scr, picture);
}

void CGame::delete_dirtygrid() {
  delete m_dirtygrid;
  m_dirtygrid = nullptr;
}

void CGame::enable_paint() {
  if (m_paintenabled) return;
  m_paintenabled = 1;
  set_dirty(true);
}

OBJHANDLE CGame::add_object(CGameObj* object) {
  const OBJHANDLE handle = m_objects.add(object, m_scr);
  // Only an object the table accepted is marked new; with a null handle the caller still owns it.
  if (handle.index != -1 && handle.serial != 0) object->set_new(true);
  return handle;
}

void CGame::object_delete(OBJHANDLE handle) {
  if (CGameObj* obj = m_objects.object(handle)) obj->set_deleted(true);
}

void CGame::object_delete_now(OBJHANDLE* handle) {
  CGameObj* obj = m_objects.object(*handle);
  if (!obj) return;
  obj->set_deleted(true);
  if (m_passdepth > 0) {
    m_removal_pending = 1;
  } else {
    remove_deleted();
  }
  *handle = OBJHANDLE_NULL;
}

void CGame::end_pass() {
  if (--m_passdepth > 0) return;
  while (m_removal_pending) {
    // Reset before the call because remove_deleted opens a pass of its own, whose end comes back
    // here at depth 0 and would start over endlessly if the flag were still set.
    m_removal_pending = 0;
    set_dirty(true);
    remove_deleted();
  }
}

int16_t CGame::delete_all_objects() {
  {
    // Held during the walk so that an exit() calling object_delete_now only sets the pending flag.
    Pass pass(*this);
    for (int16_t index = 0; index < m_objects.used(); ++index) {
      CGameObj* obj = m_objects.object_at(index);
      if (!obj) continue;
      obj->exit();
      m_objects.delete_object(index);
    }
    // Emptied before the pass closes, so that a pending removal finds no entries left from this
    // walk.
    m_deleted.clear();
  }
  return UL_OKAY;
}
