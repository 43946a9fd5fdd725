/*
 * Collects pairs of a pointer and a value in a block of fixed capacity: alloc sizes and empties
 * it, add fills it in order, and sort then arranges the used part by ascending value.
 */
#include "foundation/arrays.h"
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"

CTmpInfo::~CTmpInfo() { nq_freeptr(m_items); }

int16_t CTmpInfo::alloc(uint16_t n) {
  nq_freeptr(m_items);
  m_allocated = 0;
  m_used = 0;
  m_items = static_cast<CTmpInfoEntry*>(nq_calloc(n, sizeof(CTmpInfoEntry)));
  if (!m_items) return UL_NOMEM;
  m_allocated = n;
  return UL_OKAY;
}

void CTmpInfo::add(void* pointer, int32_t value) {
  UL_ASSERT(m_items && m_used < m_allocated);
  if (!m_items || m_used >= m_allocated) return;
  m_items[m_used++] = CTmpInfoEntry{pointer, value};
}

void CTmpInfo::sort() {
  UL_ASSERT(m_items && m_used <= m_allocated);
  if (!m_items || m_used > m_allocated) return;
  // Passes repeat until one makes no swap: 3, 1, 2 becomes 1, 2, 3 in the first pass and the
  // second confirms it. Only a strictly greater value moves, so equal values keep the order in
  // which they were added.
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (uint16_t i = 1; i < m_used; ++i) {
      if (m_items[i - 1].value > m_items[i].value) {
        const CTmpInfoEntry before = m_items[i - 1];
        m_items[i - 1] = m_items[i];
        m_items[i] = before;
        swapped = true;
      }
    }
  }
}
