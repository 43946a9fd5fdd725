// The playfield's object table: it owns the game objects and addresses them
// by handles {slot index, serial}; a handle stays usable after its object is
// gone and is then simply not valid.
#pragma once
#include <cstdint>

class CGameObj;
class CScr;

struct OBJHANDLE {
  int16_t index;
  int16_t serial;
  bool operator==(const OBJHANDLE&) const = default;
};
constexpr OBJHANDLE OBJHANDLE_NULL{-1, 0};

class CObjTable {
 public:
  // maxnr slots at first, growing by allocstep; both must be positive.
  CObjTable(int16_t maxnr, int16_t allocstep);
  CObjTable(const CObjTable&) = delete;
  CObjTable& operator=(const CObjTable&) = delete;
  ~CObjTable();

  bool index_valid(int16_t index) const;
  bool object_valid(OBJHANDLE handle) const;
  // Takes the object into the first empty slot and gives it its index and
  // serial; the null handle (the object not taken) when it is null or the
  // table cannot grow.
  OBJHANDLE add(CGameObj* object, CScr* scr);
  // Deletes the object in the slot; UL_INVALIDARG for an invalid index.
  int16_t delete_object(int16_t index);
  void delete_all();

  // The object in a slot, null for an empty slot or an index outside.
  CGameObj* object_at(int16_t index) const { return index_valid(index) ? m_objects[index] : nullptr; }
  CGameObj* object(OBJHANDLE handle) const { return object_valid(handle) ? m_objects[handle.index] : nullptr; }
  int16_t capacity() const { return m_capacity; }
  int16_t used() const { return m_used; }

  // Paint order: -1 when a is painted before b (the larger depth key first;
  // a missing object last), 1 when after, 0 for equal keys.
  static int16_t compare(const CGameObj* a, const CGameObj* b);

 private:
  int16_t next_serial();
  bool grow();

  CGameObj** m_objects = nullptr;
  int16_t m_capacity = 0;
  int16_t m_allocstep;
  int16_t m_used = 0;
  int16_t m_serial = 0;
};
