// Small containers: CArray, a growable array of 16-bit values; CIndex, a
// CArray kept sorted by a caller's comparison for binary search by key;
// CItem, a named buffer; CTmpInfo, a fixed-capacity list of (pointer, value)
// pairs that can be sorted by value.
#pragma once
#include <cstdint>

class CArray {
 public:
  CArray(uint16_t initial_size, uint16_t grow_step);
  virtual ~CArray();
  CArray(const CArray&) = delete;
  CArray& operator=(const CArray&) = delete;

  // Frees the values and allocates n zeroed ones (none in use).
  int16_t alloc(uint16_t n);
  // Makes room for n values: exactly n for the first block, else n rounded up
  // to a multiple of the growth step. UL_NOMEM leaves the old block.
  int16_t grow(uint32_t n);
  uint16_t get(uint16_t position) const { return m_data[position]; }
  // Overwrites, or appends at position m_used.
  int16_t set_at(uint16_t position, uint16_t value);
  int16_t insert_at(uint16_t position, uint16_t value);
  uint16_t remove_at(uint16_t position);
  void clear();
  bool valid() const;
  uint16_t count() const { return m_used; }
  uint16_t allocated() const { return m_allocated; }

 protected:
  uint16_t* m_data = nullptr;
  uint16_t m_allocated = 0;
  uint16_t m_grow;
  uint16_t m_used = 0;
};

// Keys are pointer-sized so that they can carry a pointer or a number.
using CIndexKey = uintptr_t;
// (user data, stored value, key, error out) -> negative when the key sorts
// before the value, positive after, 0 equal; setting *error stops a search.
using CIndexCompare = int16_t (*)(void* userdata, uint16_t value, CIndexKey key, int16_t* error);

class CIndex : public CArray {
 public:
  CIndex(void* userdata, CIndexCompare compare, void* extra, bool duplicates, uint16_t grow_step);

  // Binary search of positions lo..hi: the leftmost value equal to the key,
  // or where the key would be inserted. Either out may be null.
  uint16_t search(CIndexKey key, uint16_t lo, uint16_t hi, bool* found, int16_t* error) const;
  // Inserts before equal values; UL_DUPLICATE when they are not allowed.
  int16_t insert(uint16_t value, CIndexKey key);
  // The first value equal to the key, UL_NOTFOUND when there is none.
  int16_t find(CIndexKey key, uint16_t* value) const;
  // Removes the first value equal to the key (stored in *removed when given);
  // UL_NOTFOUND when there is none or the comparison failed.
  int16_t remove(CIndexKey key, uint16_t* removed = nullptr);
  void* extra() const { return m_extra; }

 protected:
  void* m_userdata;
  CIndexCompare m_func1;
  void* m_extra;
  bool m_duplicates;
};

class CItem {
 public:
  CItem() = default;
  ~CItem();
  CItem(const CItem&) = delete;
  CItem& operator=(const CItem&) = delete;

  // Stores a copy of the name, the buffer (not owned) and its size.
  int16_t set(uint16_t size, void* buffer, const char* name);
  int16_t set_name(const char* name);
  void clear();

  char* name = nullptr;
  void* buf = nullptr;
  uint16_t size = 0;
};

struct CTmpInfoEntry {
  void* pointer;
  int32_t value;
};

class CTmpInfo {
 public:
  CTmpInfo() = default;
  ~CTmpInfo();
  CTmpInfo(const CTmpInfo&) = delete;
  CTmpInfo& operator=(const CTmpInfo&) = delete;

  // Room for n entries, none used.
  int16_t alloc(uint16_t n);
  void add(void* pointer, int32_t value);
  // Stable sort, ascending by value.
  void sort();
  uint16_t count() const { return m_used; }
  const CTmpInfoEntry& at(uint16_t i) const { return m_items[i]; }

 private:
  CTmpInfoEntry* m_items = nullptr;
  uint16_t m_allocated = 0;
  uint16_t m_used = 0;
};
