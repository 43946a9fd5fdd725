#include "foundation/lists.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "support/foundation_env.h"

namespace {

int data[5] = {10, 11, 12, 13, 14};

// A failed ASSERT leaves only this helper, not the calling test. n may be at most 5, the size of
// data.
void fill(CLList& list, int n) {
  for (int i = 0; i < n; ++i) ASSERT_EQ(list.append(&data[i]), UL_OKAY);
}

TEST(CLListTest, AppendAndRemoveKeepHeadAndTail) {
  CLList list;
  EXPECT_TRUE(list.empty());
  fill(list, 1);
  EXPECT_EQ(list.head(), list.tail());
  EXPECT_EQ(list.remove_head(), &data[0]);
  EXPECT_EQ(list.head(), nullptr);
  EXPECT_EQ(list.tail(), nullptr);
  EXPECT_EQ(list.remove_head(), nullptr);
  fill(list, 3);
  CNode* node = list.unlink_head();
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->next(), nullptr);
  EXPECT_EQ(node->data(), &data[0]);
  list.append_node(node);   // back at the end
  EXPECT_EQ(list.tail(), node);
  EXPECT_EQ(list.get_at(0), &data[1]);
  EXPECT_EQ(list.get_at(2), &data[0]);
}

TEST(CLListTest, CursorWalksBothWays) {
  CLList list;
  fill(list, 3);
  CNode* cursor = nullptr;
  std::vector<void*> forward;
  // The loop tests the cursor rather than the item, and it ends with the null cursor that the next
  // check relies on.
  for (void* d = list.first(cursor); cursor; d = list.next(cursor)) forward.push_back(d);
  EXPECT_EQ(forward, (std::vector<void*>{&data[0], &data[1], &data[2]}));
  EXPECT_EQ(list.next(cursor), nullptr);   // a null cursor stays null
  EXPECT_EQ(list.last(cursor), &data[2]);
  EXPECT_EQ(list.prev(cursor), &data[1]);
  EXPECT_EQ(list.prev(cursor), &data[0]);
  EXPECT_EQ(list.prev(cursor), nullptr);   // from the head
  EXPECT_EQ(cursor, nullptr);
  CLList empty;
  EXPECT_EQ(empty.first(cursor), nullptr);
  EXPECT_EQ(empty.last(cursor), nullptr);
}

TEST(CLListTest, NodeAtCountsFromTheHead) {
  CLList list;
  fill(list, 3);
  EXPECT_EQ(list.node_at(0), list.head());
  EXPECT_EQ(list.node_at(2), list.tail());
  EXPECT_EQ(list.node_at(3), nullptr);
  EXPECT_EQ(list.node_at(-1), nullptr);
  EXPECT_EQ(list.get_at(1), &data[1]);
  EXPECT_EQ(list.get_at(5), nullptr);
}

TEST(CLListTest, NodeLinkInsertsAfter) {
  CNode a(&data[0]), b(&data[1]), c(&data[2]);
  a.link(&c);
  // Linking b after a keeps a's old successor: a-c becomes a-b-c.
  a.link(&b);
  EXPECT_EQ(a.next(), &b);
  EXPECT_EQ(b.next(), &c);
  EXPECT_EQ(c.next(), nullptr);
}

TEST(CLListTest, NodesAreCountedForTheHeapCleanUp) {
  const uint32_t allocs = nq_alloc_count(), frees = nq_free_count();
  {
    CLList list;
    fill(list, 4);
    list.remove_head();
  }
  EXPECT_EQ(nq_alloc_count() - allocs, 4u);
  // One node is freed by remove_head and the other three by the list's destructor.
  EXPECT_EQ(nq_free_count() - frees, 4u);
}

// Objects that record their destruction order.
std::vector<int> destroyed;
struct Tracked : CAny {
  explicit Tracked(int id_) : id(id_) {}
  ~Tracked() override { destroyed.push_back(id); }
  int id;
};

TEST(CStackTest, PushPopAndOwnership) {
  destroyed.clear();
  {
    CStack stack(3);
    EXPECT_EQ(stack.capacity(), 3);
    EXPECT_TRUE(stack.empty());
    EXPECT_EQ(stack.top(), nullptr);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(stack.push(new Tracked(i)), UL_OKAY);
    EXPECT_TRUE(stack.full());
    CAny* popped = stack.pop();
    EXPECT_EQ(static_cast<Tracked*>(popped)->id, 3);
    delete popped;
    EXPECT_EQ(static_cast<Tracked*>(stack.top())->id, 2);
    stack.push(new Tracked(4));
  }
  // 3 was popped and deleted by the test; the destructor then deletes from the top down: 4, 2, 1.
  EXPECT_EQ(destroyed, (std::vector<int>{3, 4, 2, 1}));
}

TEST(CStackTest, ZeroCapacityIsAlwaysFull) {
  CStack stack(0);
  EXPECT_EQ(stack.capacity(), 0);
  EXPECT_TRUE(stack.full());
  // The null argument is refused before fullness matters, so this full stack gives an error code
  // and no fatal overflow report.
  EXPECT_EQ(stack.push(nullptr), UL_NULLARG);
}

TEST(CStackDeathTest, OverflowAndUnderflowAreFatalReports) {
  EXPECT_EXIT(
      {
        FoundationEnv env;
        host_script(keys_later("press enter"));
        CStack stack(2);
        stack.push(new Tracked(1));
        stack.push(new Tracked(2));
        stack.push(new Tracked(3));
      },
      ::testing::ExitedWithCode(1), "Situatie omschrijving : CStack overflow");
  EXPECT_EXIT(
      {
        FoundationEnv env;
        host_script(keys_later("press enter"));
        CStack stack(2);
        stack.pop();
      },
      ::testing::ExitedWithCode(1), "Fatale fout           : Onverwachte situatie\n.*CStack underflow");
}

}  // namespace
