/*
 * Keeps 16-bit values in one heap block that grows on demand. set_at and insert_at go through grow
 * before they write, and grow changes the members only after an allocation has succeeded, so a
 * failure there leaves the values intact. alloc, by contrast, drops the old values first. get does
 * no range check, so its caller has to stay below m_used.
 */
#include <cstring>

#include "foundation/arrays.h"
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"

namespace {

constexpr uint32_t kValueSize = sizeof(uint16_t);

bool fits_block(uint32_t values) {
  return values <= UINT16_MAX && values * kValueSize <= NQ_MAXBLOCK;
}

}  // namespace

CArray::CArray(uint16_t initial_size, uint16_t grow_step) : m_grow(grow_step) {
  // A constructor cannot return the error: after a failed allocation the array is empty and
  // allocated() gives 0.
  if (initial_size) alloc(initial_size);
  UL_ASSERT(valid());
}

CArray::~CArray() { clear(); }

int16_t CArray::alloc(uint16_t n) {
  clear();
  if (n == 0) return UL_OKAY;
  if (!fits_block(n)) return UL_NOMEM;
  m_data = static_cast<uint16_t*>(nq_calloc(n, kValueSize));
  if (!m_data) return UL_NOMEM;
  m_allocated = n;
  return UL_OKAY;
}

int16_t CArray::grow(uint32_t n) {
  if (!m_data) {
    if (n == 0) return UL_OKAY;
    if (!fits_block(n)) return UL_NOMEM;
    m_data = static_cast<uint16_t*>(nq_calloc(n, kValueSize));
    if (!m_data) return UL_NOMEM;
    m_allocated = static_cast<uint16_t>(n);
    return UL_OKAY;
  }
  if (n <= m_allocated) return UL_OKAY;
  const uint32_t step = m_grow ? m_grow : 1u;
  // Rounds up to a multiple of the step: with step 10, 21 values give (21 + 9) / 10 * 10 = 30. The
  // 32-bit result is checked before it is narrowed to 16 bits.
  const uint32_t rounded = (n + step - 1) / step * step;
  if (!fits_block(rounded)) return UL_NOMEM;
  void* block = nq_recalloc(m_allocated, kValueSize, m_data, static_cast<uint16_t>(rounded));
  if (!block) return UL_NOMEM;
  m_data = static_cast<uint16_t*>(block);
  m_allocated = static_cast<uint16_t>(rounded);
  return UL_OKAY;
}

int16_t CArray::set_at(uint16_t atpos, uint16_t value) {
  UL_ASSERT(atpos <= m_used);
  if (atpos > m_used) return UL_INVALIDARG;
  const int16_t error = grow(static_cast<uint32_t>(atpos) + 1);
  if (error) return error;
  m_data[atpos] = value;
  if (atpos == m_used) ++m_used;
  return UL_OKAY;
}

int16_t CArray::insert_at(uint16_t atpos, uint16_t value) {
  UL_ASSERT(atpos <= m_used);
  if (atpos > m_used) return UL_INVALIDARG;
  const int16_t error = grow(static_cast<uint32_t>(m_used) + 1);
  if (error) return error;
  // The ranges overlap, hence memmove. With 5 values, inserting at 2 shifts 3 of them and
  // inserting at 5 shifts none, which is an append.
  std::memmove(m_data + atpos + 1, m_data + atpos, (m_used - atpos) * kValueSize);
  m_data[atpos] = value;
  ++m_used;
  return UL_OKAY;
}

uint16_t CArray::remove_at(uint16_t atpos) {
  UL_ASSERT(atpos < m_used);
  // The 0 for a position out of range looks the same as a stored 0.
  if (atpos >= m_used) return 0;
  const uint16_t value = m_data[atpos];
  std::memmove(m_data + atpos, m_data + atpos + 1, (m_used - atpos - 1) * kValueSize);
  --m_used;
  return value;
}

void CArray::clear() {
  nq_freeptr(m_data);
  m_used = 0;
  m_allocated = 0;
}

bool CArray::valid() const {
  if (m_grow == 0 || m_used > m_allocated) return false;
  return !m_data || nq_blocksize(m_data) >= m_allocated * kValueSize;
}
