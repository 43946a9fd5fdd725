/*
 * Keeps a CArray in the order of a caller's comparison and finds values by binary search. insert,
 * find and remove get their position from search and look at the error before they use it, since a
 * failed comparison also gives position 0. The order holds only while values come in through
 * insert with the key that belongs to them; the inherited set_at and insert_at do not compare.
 */
#include "foundation/arrays.h"
#include "foundation/errors.h"
#include "foundation/fatal.h"

CIndex::CIndex(void* userdata, CIndexCompare compare, void* extra, bool duplicates,
               uint16_t grow_step)
    : CArray(0, grow_step),
      m_userdata(userdata),
      m_func1(compare),
      m_extra(extra),
      m_duplicates(duplicates) {}

uint16_t CIndex::search(CIndexKey key, uint16_t lo, uint16_t hi, bool* found_out,
                        int16_t* error_out) const {
  bool found_here = false;
  int16_t error_here = UL_OKAY;
  bool* found = found_out ? found_out : &found_here;
  int16_t* error = error_out ? error_out : &error_here;
  UL_ASSERT(m_func1);
  *found = false;
  *error = UL_OKAY;
  // An empty index has to end here, because the callers' m_used - 1 then wraps to 65535.
  if (!m_func1 || m_used == 0 || hi < lo) return 0;
  bool remembered = false;
  uint16_t match = 0;
  for (;;) {
    const uint16_t mid = static_cast<uint16_t>(lo + (hi - lo) / 2);
    const int16_t order = m_func1(m_userdata, get(mid), key, error);
    if (*error) return 0;
    if (order == 0) {
      *found = true;
      if (!m_duplicates) return mid;
      remembered = true;
      match = mid;
    }
    // With duplicates allowed, an equal value sends the search on to the left: for 3 5 5 5 8 and
    // key 5 it looks at positions 2, 0 and 1 and returns 1.
    if (order <= 0) {
      // Stopping at lo keeps mid - 1 from falling below the range, and from wrapping when lo is 0.
      if (mid <= lo) return remembered ? match : mid;
      hi = static_cast<uint16_t>(mid - 1);
    } else {
      if (mid >= hi) return remembered ? match : static_cast<uint16_t>(mid + 1);
      lo = static_cast<uint16_t>(mid + 1);
    }
  }
}

int16_t CIndex::insert(uint16_t value, CIndexKey key) {
  bool found = false;
  int16_t error = UL_OKAY;
  const uint16_t inspos = search(key, 0, static_cast<uint16_t>(m_used - 1), &found, &error);
  if (error) return error;
  if (found && !m_duplicates) return UL_DUPLICATE;
  error = insert_at(inspos, value);
  if (error) return error;
  UL_ASSERT(get( inspos )==value);
  return UL_OKAY;
}

int16_t CIndex::find(CIndexKey key, uint16_t* value) const {
  bool found = false;
  int16_t error = UL_OKAY;
  const uint16_t position = search(key, 0, static_cast<uint16_t>(m_used - 1), &found, &error);
  if (error) return error;
  if (!found) return UL_NOTFOUND;
  if (value) *value = get(position);
  return UL_OKAY;
}

int16_t CIndex::remove(CIndexKey key, uint16_t* removed) {
  bool found = false;
  int16_t error = UL_OKAY;
  const uint16_t position = search(key, 0, static_cast<uint16_t>(m_used - 1), &found, &error);
  if (error || !found) return UL_NOTFOUND;
  const uint16_t value = remove_at(position);
  if (removed) *removed = value;
  return UL_OKAY;
}
