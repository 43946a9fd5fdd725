// Named lists of object-table indices, and the on/off property records that
// keep an object's index on the list of their current side.
#pragma once
#include <cstdint>

#include "foundation/base.h"

class CObjTable;

class CObjList {
 public:
  CObjList(const char* name, int16_t room);
  CObjList(const CObjList&) = delete;
  CObjList& operator=(const CObjList&) = delete;
  ~CObjList();

  // 0, or UL_NOMEM when the list cannot grow (nothing appended).
  int16_t append(int16_t index);
  // Removes the first entry equal to index; UL_INVALIDARG when there is none.
  int16_t remove(int16_t index);
  void clear();
  // Paint order of the objects the indices name.
  void sort(const CObjTable& table);

  int16_t count() const { return m_count; }
  int16_t at(int16_t position) const { return m_indices[position]; }
  bool contains(int16_t index) const;
  bool unsorted() const { return m_unsorted != 0; }
  const char* name() const { return m_name.text; }

 private:
  int16_t* m_indices = nullptr;
  int16_t m_allocated = 0;
  int16_t m_step = 10;
  int16_t m_count = 0;
  int16_t m_unsorted = 0;
  CAStr m_name;
};

class CObjProp {
 public:
  CObjProp(CObjList* on_list, CObjList* off_list, const char* name);
  CObjProp(const CObjProp&) = delete;
  CObjProp& operator=(const CObjProp&) = delete;
  ~CObjProp() { unbind(); }

  // Sets the state and moves the index to the list of the new side. An index
  // below 0 (an object not in a table yet) only records the state; bind
  // puts the index on its list later. The list's code when it cannot grow.
  int16_t set(bool value, int16_t index);
  // Joins the list of the current side with the object's table index, when
  // the state was set before the object had one.
  int16_t bind(int16_t index);
  // Takes the index off the list of the current side; the record is unset.
  void unbind();
  // Changes the state without touching the lists (for a list being emptied).
  void force_state(bool value) { m_state = value ? 1 : 0; }

  bool get() const { return m_state != 0; }
  bool is_set() const { return m_isset != 0; }
  CObjList* on_list() const { return m_onlist; }
  CObjList* off_list() const { return m_offlist; }
  const char* name() const { return m_name.text; }

 private:
  CObjList* side_list() const { return m_state ? m_onlist : m_offlist; }

  CObjList* m_onlist;
  CObjList* m_offlist;
  uint8_t m_state = 0;
  uint8_t m_isset = 0;
  int16_t m_index = -1;
  CAStr m_name;
};
