/*
 * Stores the game objects in a growing array of pointers and hands out handles of slot and serial.
 * Slots are reused, so a handle counts only while the serial in its slot still matches. Adding
 * takes the lowest empty slot and deleting empties it again, while m_used stays one past the
 * highest slot filled since the last delete_all().
 */
#include "arcade/cobjtable.h"

#include "arcade/cgameobj.h"
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"

CObjTable::CObjTable(int16_t maxnr, int16_t allocstep) : m_allocstep(allocstep) {
  if (!(maxnr > 0 && allocstep > 0)) {
    assert_fail("maxnr > 0 && allocstep > 0", "colist01", __LINE__);
    return;
  }
  m_objects = static_cast<CGameObj**>(nq_calloc(static_cast<uint32_t>(maxnr), sizeof(CGameObj*)));
  if (m_objects) m_capacity = maxnr;
}

CObjTable::~CObjTable() {
  delete_all();
  nq_freeptr(m_objects);
  m_capacity = 0;
}

bool CObjTable::index_valid(int16_t index) const {
  return index >= 0 && index < m_capacity && m_objects[index] != nullptr;
}

bool CObjTable::object_valid(OBJHANDLE handle) const {
  return index_valid(handle.index) && m_objects[handle.index]->m_serial == handle.serial;
}

// Serial 0 marks an object that no table holds, so the counter skips it
// when it wraps round.
int16_t CObjTable::next_serial() {
  // The count runs 1 to 32767, then -32768 up to -1, and then 1 again.
  m_serial = static_cast<int16_t>(static_cast<uint16_t>(m_serial) + 1);
  if (m_serial == 0) m_serial = 1;
  return m_serial;
}

bool CObjTable::grow() {
  // Slot numbers are int16_t, so the capacity must not pass INT16_MAX.
  if (m_allocstep <= 0 || m_capacity > INT16_MAX - m_allocstep) return false;
  const auto grown = static_cast<uint16_t>(m_capacity + m_allocstep);
  void* block = nq_recalloc(static_cast<uint16_t>(m_capacity), sizeof(CGameObj*), m_objects, grown);
  if (!block) return false;
  m_objects = static_cast<CGameObj**>(block);
  m_capacity = static_cast<int16_t>(grown);
  return true;
}

OBJHANDLE CObjTable::add(CGameObj* object, CScr* scr) {
  if (!object) return OBJHANDLE_NULL;
  // An object that is refused below is left without a slot number.
  object->m_index = -1;
  int16_t slot = 0;
  while (slot < m_capacity && m_objects[slot]) ++slot;
  if (slot == m_capacity && !grow()) return OBJHANDLE_NULL;
  m_objects[slot] = object;
  const int16_t serial = next_serial();
  object->enter_table(slot, serial, scr);
  if (slot >= m_used) m_used = static_cast<int16_t>(slot + 1);
  return {slot, serial};
}

int16_t CObjTable::delete_object(int16_t index) {
  if (!index_valid(index)) return UL_INVALIDARG;
  CGameObj* object = m_objects[index];
  // The slot is emptied first, so the object's handle is already invalid while its destructor
  // runs.
  m_objects[index] = nullptr;
  delete object;
  return UL_OKAY;
}

void CObjTable::delete_all() {
  // Empty slots below m_used only return UL_INVALIDARG, which is ignored.
  for (int16_t index = 0; index < m_used; ++index) delete_object(index);
  m_used = 0;
}

int16_t CObjTable::compare(const CGameObj* a, const CGameObj* b) {
  if (!a) return 1;
  if (!b) return -1;
  const int16_t key_a = a->get_sortkey();
  const int16_t key_b = b->get_sortkey();
  if (key_a > key_b) return -1;
  return key_a < key_b ? 1 : 0;
}
