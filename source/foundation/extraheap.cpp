/*
 * Remembers a heap target and user id that can be saved, reset to the far heap and put back, while
 * the heap queries and checks give fixed answers or do nothing. The saved value stays with the
 * caller and only a nesting count is kept here, so restores must follow their saves in reverse
 * order.
 */
#include "foundation/extraheap.h"

#include "foundation/fatal.h"

namespace {

// Allocation target: heap number and user id, -1 = the far heap.
int16_t g_target_heap = -1;
int16_t g_target_user = -1;
int16_t g_save_nesting = 0;

}  // namespace

bool nq_extraheap_active() { return false; }

uint32_t nq_extraheap_save() {
  // Narrowing to 16 bits first keeps a negative user id from filling the upper half with ones:
  // heap 2 with user -1 packs to 0002FFFFh.
  const uint32_t saved = static_cast<uint32_t>(static_cast<uint16_t>(g_target_heap)) << 16 |
                         static_cast<uint16_t>(g_target_user);
  g_target_heap = -1;
  g_target_user = -1;
  ++g_save_nesting;
  return saved;
}

void nq_extraheap_restore(uint32_t saved) {
  if (g_save_nesting <= 0) {
    assert_fail(__FILE__, __LINE__, "_NqExtraHeapCountQUsages > 0");
    return;
  }
  g_target_heap = static_cast<int16_t>(saved >> 16);
  g_target_user = static_cast<int16_t>(saved & 0xFFFF);
  --g_save_nesting;
}

int16_t nq_extraheap_nesting() { return g_save_nesting; }

int16_t nq_extraheap_of(const void*) { return -1; }

int16_t nq_extraheap_target() { return g_target_heap; }

void nq_extraheap_qcheck(const char*, int, uint8_t) {}

void nq_extraheap_users_report(const char*, int) {}
