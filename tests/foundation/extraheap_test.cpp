/*
 * Checks the extra heap calls while that heap is switched off: blocks come from the far heap,
 * reported as -1, yet save and restore still count their nesting. Saves are undone in reverse
 * order, and a restore without a save ends in an assertion.
 */
#include "foundation/extraheap.h"

#include <gtest/gtest.h>

#include "foundation/memory.h"
#include "support/expect_assertion.h"

namespace {

TEST(ExtraHeap, SwitchedOffEverythingGoesToTheFarHeap) {
  EXPECT_FALSE(nq_extraheap_active());
  EXPECT_EQ(nq_extraheap_target(), -1);
  void* block = nq_malloc(16);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(nq_extraheap_of(block), -1);
  EXPECT_EQ(nq_extraheap_of(nullptr), -1);
  nq_free(block);
  nq_extraheap_qcheck(__FILE__, __LINE__, 2);
  nq_extraheap_users_report(__FILE__, __LINE__);
}

TEST(ExtraHeap, SavesNestAndRestoreInReverse) {
  EXPECT_EQ(nq_extraheap_nesting(), 0);
  const uint32_t outer = nq_extraheap_save();
  EXPECT_EQ(outer, 0xFFFFFFFFu);   // far heap, no user
  EXPECT_EQ(nq_extraheap_nesting(), 1);
  const uint32_t inner = nq_extraheap_save();
  EXPECT_EQ(nq_extraheap_nesting(), 2);
  EXPECT_EQ(nq_extraheap_target(), -1);
  nq_extraheap_restore(inner);
  EXPECT_EQ(nq_extraheap_nesting(), 1);
  nq_extraheap_restore(outer);
  EXPECT_EQ(nq_extraheap_nesting(), 0);
  EXPECT_EQ(nq_extraheap_target(), -1);
}

TEST(ExtraHeapDeathTest, RestoreWithoutSaveIsAnAssertion) {
  // The threadsafe style runs the statement in a newly started process, so the failing restore
  // cannot disturb the nesting count of this one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_ASSERTION(nq_extraheap_restore(0xFFFFFFFFu), "Fatale fout +: _NqExtraHeapCountQUsages > 0");
  EXPECT_EQ(nq_extraheap_nesting(), 0);
}

}  // namespace
