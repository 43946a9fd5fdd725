/*
 * Ties a caller's buffer, its size and a private copy of a name together in one item. The buffer
 * is only pointed at: clearing the item frees the name alone.
 */
#include "foundation/arrays.h"
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"

CItem::~CItem() { clear(); }

int16_t CItem::set(uint16_t size_, void* buf_, const char* name_) {
  if (!size_ || !buf_ || !name_) {
    assert_fail(__FILE__, __LINE__, "size && buf && name");
    return UL_NULLARG;
  }
  clear();
  // The name is copied before the buffer is taken over, so running out of memory leaves the item
  // empty, not half filled.
  const int16_t error = set_name(name_);
  if (error) return error;
  buf = buf_;
  size = size_;
  return UL_OKAY;
}

int16_t CItem::set_name(const char* name_) {
  char* copy = nq_strdup(name_);
  if (!copy) return UL_NOMEM;
  nq_free(name);
  name = copy;
  return UL_OKAY;
}

void CItem::clear() {
  nq_freeptr(name);
  buf = nullptr;
  size = 0;
}
