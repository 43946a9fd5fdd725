// Hit tests: the objects whose footprints overlap a rectangle of grid cells.
#include "arcade/cgame.h"
#include "foundation/errors.h"

// A slot without an object counts as a miss, so callers may pass an index without checking it
// first.
bool CGame::hit(int16_t index, const CArea& rect) const {
  const CGameObj* obj = m_objects.object_at(index);
  return obj && obj->m_geom.rect().overlap(rect);
}

int16_t CGame::find_first_object(const CArea& rect, OBJHANDLE* handle) const {
  *handle = OBJHANDLE_NULL;
  return find_next_object(rect, handle);
}

// Objects whose init has not run yet are not on the playfield.
int16_t CGame::find_next_object(const CArea& rect, OBJHANDLE* handle) const {
  // The handle doubles as the cursor: the search resumes one past its index and ignores its
  // serial. On UL_NOTAVAIL it keeps its last value.
  for (int16_t index = static_cast<int16_t>(handle->index + 1); index < m_objects.capacity(); ++index) {
    const CGameObj* obj = m_objects.object_at(index);
    if (!obj || obj->is_new() || !hit(index, rect)) continue;
    *handle = {index, obj->m_serial};
    return UL_OKAY;
  }
  return UL_NOTAVAIL;
}

int16_t CGame::find_first_in_list(const CArea& rect, OBJHANDLE* handle, const CObjList* list,
                                  int16_t* position) const {
  *handle = OBJHANDLE_NULL;
  *position = -1;
  return find_next_in_list(rect, handle, list, position);
}

int16_t CGame::find_next_in_list(const CArea& rect, OBJHANDLE* handle, const CObjList* list,
                                 int16_t* position) const {
  // Without a list the handle is the cursor and position stays untouched; with one, position is
  // the cursor and the handle is output only.
  if (!list) return find_next_object(rect, handle);
  // Position advances before the test, so the starting -1 leads to entry 0, and after a hit at 2
  // the next call begins at 3.
  for (++*position; *position < list->count(); ++*position) {
    const int16_t index = list->at(*position);
    if (!hit(index, rect)) continue;
    *handle = {index, m_objects.object_at(index)->m_serial};
    return UL_OKAY;
  }
  return UL_NOTAVAIL;
}

int16_t CGame::find_first_by_prop(const CArea& rect, OBJHANDLE* handle, const CObjProp& prop, bool side,
                                  int16_t* position) const {
  // If the record has no list on the chosen side, the null pointer widens the search to the whole
  // table.
  return find_first_in_list(rect, handle, side ? prop.on_list() : prop.off_list(), position);
}

int16_t CGame::find_next_by_prop(const CArea& rect, OBJHANDLE* handle, const CObjProp& prop, bool side,
                                 int16_t* position) const {
  return find_next_in_list(rect, handle, side ? prop.on_list() : prop.off_list(), position);
}
