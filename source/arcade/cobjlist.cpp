/*
 * Keeps growing arrays of object-table indices, and on/off records that each hold one index on one
 * of two such lists. A change of state takes the index off the list of the old side, flips the
 * state and appends it to the other list; the order matters because side_list() picks the list
 * from the current state. The lists hold plain indices and do not own the objects.
 */
#include "arcade/cobjlist.h"

#include <algorithm>

#include "arcade/cobjtable.h"
#include "foundation/errors.h"
#include "foundation/memory.h"

CObjList::CObjList(const char* name, int16_t room) : m_name(name) {
  if (room > 0) {
    m_indices = static_cast<int16_t*>(nq_calloc(static_cast<uint32_t>(room), sizeof(int16_t)));
    if (m_indices) m_allocated = room;
  }
}

CObjList::~CObjList() { nq_freeptr(m_indices); }

// Duplicates are not looked for. When growing fails, the array and its size stay as they were.
int16_t CObjList::append(int16_t index) {
  while (m_count >= m_allocated) {
    const auto grown = static_cast<uint16_t>(m_allocated + m_step);
    void* block = nq_recalloc(static_cast<uint16_t>(m_allocated), sizeof(int16_t), m_indices, grown);
    if (!block) return UL_NOMEM;
    m_indices = static_cast<int16_t*>(block);
    m_allocated = static_cast<int16_t>(grown);
  }
  m_indices[m_count++] = index;
  m_unsorted = 1;
  return UL_OKAY;
}

int16_t CObjList::remove(int16_t index) {
  for (int16_t position = 0; position < m_count; ++position) {
    if (m_indices[position] != index) continue;
    // Closing the gap keeps the order, so a sorted list stays sorted: {4, 7, 9} without 7 is {4,
    // 9}.
    std::copy(m_indices + position + 1, m_indices + m_count, m_indices + position);
    --m_count;
    return UL_OKAY;
  }
  return UL_INVALIDARG;
}

bool CObjList::contains(int16_t index) const { return std::find(m_indices, m_indices + m_count, index) != m_indices + m_count; }

void CObjList::clear() {
  m_count = 0;
  m_unsorted = 0;
}

// An index whose object is gone yields null and sorts to the end. Objects with equal keys come out
// in no fixed order.
void CObjList::sort(const CObjTable& table) {
  std::sort(m_indices, m_indices + m_count, [&table](int16_t a, int16_t b) {
    return CObjTable::compare(table.object_at(a), table.object_at(b)) < 0;
  });
  m_unsorted = 0;
}

CObjProp::CObjProp(CObjList* on_list, CObjList* off_list, const char* name)
    : m_onlist(on_list), m_offlist(off_list), m_name(name) {}

// Once the record is set, the index argument is ignored and the stored one counts until unbind().
int16_t CObjProp::set(bool value, int16_t index) {
  const uint8_t state = value ? 1 : 0;
  if (m_isset) {
    if (state == m_state) return UL_OKAY;
    if (m_index >= 0 && side_list()) side_list()->remove(m_index);
  } else {
    m_index = index;
  }
  m_state = state;
  m_isset = 1;
  if (m_index < 0 || !side_list()) return UL_OKAY;
  return side_list()->append(m_index);
}

int16_t CObjProp::bind(int16_t index) {
  if (!m_isset || m_index >= 0) return UL_OKAY;
  m_index = index;
  if (!side_list()) return UL_OKAY;
  return side_list()->append(m_index);
}

void CObjProp::unbind() {
  if (!m_isset) return;
  if (m_index >= 0 && side_list()) side_list()->remove(m_index);
  m_isset = 0;
}
