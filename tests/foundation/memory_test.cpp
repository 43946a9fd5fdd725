#include "foundation/memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "foundation/fatal.h"
#include "foundation/messages.h"
#include "foundation/tmpstr.h"
#include "platform/dos.h"
#include "support/foundation_env.h"

namespace {

std::vector<std::pair<uint16_t, uint16_t>> calls;
int16_t answer_while_below = 0;   // the handler answers 1 for retries below this
int16_t recording_handler(uint16_t size, uint16_t retry) {
  calls.emplace_back(size, retry);
  return retry < answer_while_below ? 1 : 0;
}

// Outputs that are not wanted may be null; only the total size of the used blocks is asked for
// here.
int32_t used_bytes() {
  int32_t bytes = 0;
  nq_countfarheap(__FILE__, __LINE__, 0, nullptr, &bytes, nullptr, nullptr);
  return bytes;
}

class MemoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // These two globals outlive a test, so the record and the answer of an earlier one must be
    // wiped first.
    calls.clear();
    answer_while_below = 0;
    nq_set_nomem_handler(recording_handler);
    msg_set_filename("C:\\FOUT.DOC");
    tmpbuf_init();   // before any test exhausts the heap
  }
  void TearDown() override {
    nq_set_nomem_handler(nullptr);
    // A limit of 0 lifts the restriction. Left in place, a tight limit would make allocations in
    // later tests fail.
    nq_set_heap_limit(0);
    nq_set_free_threshold(0);
    nq_set_alloc_threshold(0);
    nq_set_heap_callback(nullptr);
  }
  // Leaves room for `room` more bytes on the heap.
  static void exhaust_but(uint32_t room) { nq_set_heap_limit(uint32_t(used_bytes()) + room); }
  FoundationEnv env;
};
using MemoryDeathTest = MemoryTest;

TEST_F(MemoryTest, BlockLimitIs65000Bytes) {
  EXPECT_EQ(nq_calloc(1000, 66), nullptr);
  // 1000 * 66 = 66000 is over the block limit. The handler is told the limit itself, 65000, with
  // retry number 25, and is called just once.
  EXPECT_EQ(calls, (std::vector<std::pair<uint16_t, uint16_t>>{{65000, 25}}));
  // 0x10000 * 0x10000 is 2 to the power 32, which wraps to 0 in 32 bits and would then pass for a
  // tiny request.
  EXPECT_EQ(nq_calloc(0x10000, 0x10000), nullptr);   // the product does not fit in 32 bits
  void* big = nq_calloc(65000, 1);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(nq_blocksize(big), 65000);
  const auto* bytes = static_cast<const unsigned char*>(big);
  // The OR is zero only if the first, middle and last byte all are, a sample of the zero fill over
  // the whole block.
  EXPECT_EQ(bytes[0] | bytes[32767] | bytes[64999], 0);
  nq_free(big);
}

TEST_F(MemoryTest, HandlerDecidesOnRetries) {
  exhaust_but(100);
  EXPECT_EQ(nq_calloc(10, 20), nullptr);   // a handler that answers 0
  // 10 * 20 = 200 bytes do not fit in the 100 that are left. Retry numbers start at 0, and the
  // answer 0 ends the attempts at once.
  EXPECT_EQ(calls, (std::vector<std::pair<uint16_t, uint16_t>>{{200, 0}}));
  calls.clear();
  answer_while_below = 3;
  EXPECT_EQ(nq_malloc(500), nullptr);
  // Retries 0, 1 and 2 are answered with 1 and retry 3 with 0, which makes four calls.
  EXPECT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls.back(), (std::pair<uint16_t, uint16_t>{500, 3}));
  nq_set_nomem_handler(nullptr);
  EXPECT_EQ(nq_malloc(500), nullptr);
  // A request for exactly the remaining 100 bytes still fits, so the limit is inclusive.
  EXPECT_NE(nq_malloc(100), nullptr);
}

int16_t freeing_handler(uint16_t, uint16_t retry) {
  // Retries 0 and 1 change nothing; at retry 2 the limit is lifted, and the answer 1 leads to the
  // attempt that succeeds.
  if (retry == 2) nq_set_heap_limit(0);   // memory was found
  return 1;
}

TEST_F(MemoryTest, RetrySucceedsOnceTheHandlerFreesMemory) {
  exhaust_but(0);
  nq_set_nomem_handler(freeing_handler);
  void* block = nq_calloc(4, 4);
  EXPECT_NE(block, nullptr);
  nq_free(block);
}

TEST_F(MemoryDeathTest, TwentySixthAttemptFailsTheAssertion) {
  EXPECT_EXIT(
      {
        nq_set_nomem_handler([](uint16_t, uint16_t retry) -> int16_t {
          fprintf(stderr, "%u ", unsigned(retry));
          return 1;
        });
        host_script(keys_later("press enter"));
        exhaust_but(0);
        nq_calloc(1, 1);
      },
      ::testing::ExitedWithCode(1),
      "^0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 Fatale fout           : retrycount < 25\n");
  EXPECT_NE(env.read_c("FOUT.DOC").find(": retrycount < 25\r\n"), std::string::npos);
}

TEST_F(MemoryTest, FreeingCountsOnlyRealBlocks) {
  const uint32_t frees = nq_free_count(), allocs = nq_alloc_count();
  // Freeing null is allowed and leaves the count alone, so the count stands for real blocks.
  nq_free(nullptr);
  char* none = nullptr;
  nq_freeptr(none);
  EXPECT_EQ(nq_free_count(), frees);
  char* text = nq_strdup("abc");
  EXPECT_EQ(nq_alloc_count(), allocs + 1);
  nq_freeptr(text);
  // nq_freeptr also clears the caller's variable, which nq_free cannot do because it gets the
  // pointer by value.
  EXPECT_EQ(text, nullptr);
  EXPECT_EQ(nq_free_count(), frees + 1);
}

TEST_F(MemoryTest, StringCopies) {
  char* empty = nq_strdup("");
  ASSERT_NE(empty, nullptr);
  // An empty string still takes one byte, for its terminator.
  EXPECT_EQ(nq_blocksize(empty), 1);
  EXPECT_EQ(empty[0], '\0');
  char* roomy = nq_strdup_extra("ab", 5);
  // Two characters, the terminator and 5 extra bytes make 8.
  EXPECT_EQ(nq_blocksize(roomy), 8);
  EXPECT_STREQ(roomy, "ab");
  EXPECT_EQ(nq_strdup(nullptr), nullptr);
  EXPECT_EQ(nq_strdup_extra(nullptr, 3), nullptr);
  nq_free(empty);
  nq_free(roomy);
}

TEST_F(MemoryTest, ReallocKeepsContentsAndZeroFills) {
  const uint32_t frees = nq_free_count(), allocs = nq_alloc_count();
  // With a null block, nq_realloc acts as a plain allocation.
  auto* block = static_cast<char*>(nq_realloc(nullptr, 4));
  ASSERT_NE(block, nullptr);
  std::memcpy(block, "abcd", 4);
  block = static_cast<char*>(nq_realloc(block, 3000));
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(std::memcmp(block, "abcd", 4), 0);
  EXPECT_EQ(block[4] | block[2999], 0);
  EXPECT_EQ(nq_blocksize(block), 3000);
  block = static_cast<char*>(nq_realloc(block, 2));
  EXPECT_EQ(nq_blocksize(block), 2);
  // Each resize counts as one allocation and one free, even when shrinking: the first block and
  // two resizes give 3 allocations and 2 frees.
  EXPECT_EQ(nq_alloc_count() - allocs, 3u);
  EXPECT_EQ(nq_free_count() - frees, 2u);
  EXPECT_EQ(nq_realloc(block, 70000), nullptr);   // beyond a 16-bit size
  exhaust_but(10);
  EXPECT_EQ(nq_realloc(block, 50), nullptr);
  // After a failed resize the old block keeps its size and contents, and the caller must still
  // free it.
  EXPECT_EQ(nq_blocksize(block), 2);   // untouched
  EXPECT_EQ(block[0], 'a');
  nq_free(block);
}

TEST_F(MemoryTest, RecallocCopiesTheSmallerPart) {
  auto* old_block = static_cast<int16_t*>(nq_calloc(4, sizeof(int16_t)));
  for (int16_t i = 0; i < 4; ++i) old_block[i] = int16_t(i + 1);
  const uint32_t frees = nq_free_count();
  // The arguments are the old count, the element size, the old block and the new count. Six
  // elements of 2 bytes give 12 bytes, with the two new ones zero, and the old block is freed.
  auto* grown = static_cast<int16_t*>(nq_recalloc(4, sizeof(int16_t), old_block, 6));
  ASSERT_NE(grown, nullptr);
  EXPECT_EQ(nq_free_count(), frees + 1);
  EXPECT_EQ(nq_blocksize(grown), 12);
  const int16_t expected[] = {1, 2, 3, 4, 0, 0};
  EXPECT_EQ(std::memcmp(grown, expected, sizeof expected), 0);
  auto* shrunk = static_cast<int16_t*>(nq_recalloc(6, sizeof(int16_t), grown, 2));
  // Only the first two elements survive the shrinking: 1 + 2 = 3.
  EXPECT_EQ(shrunk[0] + shrunk[1], 3);
  nq_free(shrunk);
}

std::vector<int> phases;
int16_t skip_minimise = 0;
// The clean-up calls this with phase 1 first; a non-zero answer there makes it leave out phase 0.
int16_t recording_callback(uint8_t phase) {
  phases.push_back(phase);
  return phase == 1 ? skip_minimise : 0;
}

TEST_F(MemoryTest, CleanUpRunsWhenACountExceedsItsThreshold) {
  phases.clear();
  nq_set_heap_callback(recording_callback);
  nq_heap_cleanup();   // both counts start at 0
  EXPECT_EQ(phases, (std::vector<int>{1, 0}));
  phases.clear();
  nq_set_free_threshold(10);
  for (int i = 0; i < 10; ++i) nq_count_free();
  // Ten frees equal the threshold, and only a count above it starts the clean-up, which then sets
  // both counts back to 0.
  EXPECT_TRUE(phases.empty());
  nq_count_free();   // the 11th
  EXPECT_EQ(phases, (std::vector<int>{1, 0}));
  EXPECT_EQ(nq_free_count(), 0u);
  EXPECT_EQ(nq_alloc_count(), 0u);

  phases.clear();
  skip_minimise = 1;
  nq_set_alloc_threshold(50);
  for (int i = 0; i < 51; ++i) nq_count_alloc();
  skip_minimise = 0;
  EXPECT_EQ(phases, (std::vector<int>{1}));   // the callback kept the heap
  // The count returns to 0 even though the callback declined, so the next clean-up is again 51
  // allocations away.
  EXPECT_EQ(nq_alloc_count(), 0u);

  phases.clear();
  nq_set_free_threshold(0);
  nq_set_alloc_threshold(-5);
  // A threshold of zero or below switches its check off, so 100 counts of each kind cause no
  // callback.
  for (int i = 0; i < 100; ++i) nq_count_free(), nq_count_alloc();
  EXPECT_TRUE(phases.empty());
}

TEST_F(MemoryTest, HeapWalkCountsUsedAndFreeBlocks) {
  // Blocks freed earlier stay in the walk until a clean-up, so one is run first to start with no
  // free blocks.
  nq_heap_cleanup();
  int32_t ub0, us0, fb0, fs0;
  uint32_t dos = 0;
  nq_countfarheap2(__FILE__, __LINE__, 0, &ub0, &us0, &fb0, &fs0, &dos);
  EXPECT_EQ(fb0, 0);
  void* a = nq_malloc(100);
  void* b = nq_malloc(250);
  int32_t ub, us, fb, fs;
  nq_countfarheap(__FILE__, __LINE__, 0, &ub, &us, &fb, &fs);
  EXPECT_EQ(ub - ub0, 2);
  EXPECT_EQ(us - us0, 350);
  nq_free(a);
  nq_countfarheap(__FILE__, __LINE__, 0, &ub, &us, &fb, &fs);
  EXPECT_EQ(ub - ub0, 1);
  EXPECT_EQ(fb, 1);
  // The freed 100 bytes move from the used figures to the free ones; they are not yet given back.
  EXPECT_EQ(fs, 100);
  nq_heap_cleanup();   // gives the freed block back
  nq_countfarheap(__FILE__, __LINE__, 0, nullptr, nullptr, &fb, nullptr);
  EXPECT_EQ(fb, 0);
  nq_free(b);

  uint16_t segment = 0, largest = 0;
  const int result = dos_alloc(0xFFF0, &segment, &largest);
  if (result == DOS_OK) dos_free(segment);
  // DOS sizes are in paragraphs of 16 bytes. If the largest request succeeds, that request is the
  // expected figure; otherwise it is the largest block DOS reports. The probe is released again
  // before the comparison.
  EXPECT_EQ(dos, result == DOS_OK ? 0xFFF0u * 16 : uint32_t(largest) * 16);
  EXPECT_EQ(nq_dos_largest(), dos);
}

TEST_F(MemoryTest, AFreedBlockServesOnlyRequestsOfASimilarSize) {
  struct Case {
    uint32_t freed, asked;
    bool reused;
  };
  const Case cases[] = {{20000, 30, false}, {20000, 9000, false}, {20000, 10000, true}, {20000, 20000, true},
                        {100, 18, true},    {100, 17, false},     {40, 1, true}};
  for (const Case& c : cases) {
    nq_heap_cleanup();
    nq_free(nq_malloc(c.freed));
    void* small = nq_malloc(c.asked);
    int32_t free_bytes = 0;
    nq_countfarheap(__FILE__, __LINE__, 0, nullptr, nullptr, nullptr, &free_bytes);
    EXPECT_EQ(free_bytes, c.reused ? 0 : int32_t(c.freed)) << c.freed << " freed, " << c.asked << " asked";
    nq_free(small);
  }
}

TEST_F(MemoryTest, HeapReportsGoToTheDocument) {
  // The odd size of 123 makes this block easy to find in the listing.
  void* block = nq_malloc(123);
  nq_heap_summary("src/heap.cpp", 40, 2);
  const std::string doc = env.read_c("FOUT.DOC");
  for (const char* line : {"heap.cpp 40: Listing of far heap:\r\n", "; size 123\r\n", "heap.cpp 40: Far heap contains:\r\n",
                           " Used blocks (total size ", "    Dos memory left         ", " bytes)\r\n",
                           "heap.cpp 40: **** Summary ****\r\n", "heap.cpp 40: **** Heap used_blocks ",
                           "heap.cpp 40: **** Heap used_size   ", "heap.cpp 40: **** Heap free_blocks ",
                           "heap.cpp 40: **** Heap free_size   ", "heap.cpp 40: **** DOS  memory left "})
    EXPECT_NE(doc.find(line), std::string::npos) << line;
  EXPECT_NE(doc.find("Unknown pointer "), std::string::npos);
  nq_free(block);
}

TEST_F(MemoryDeathTest, DamageIsAFatalReport) {
  // Each case does its damage inside the child, so the parent's heap stays whole for the next
  // case.
  const struct {
    void (*damage)();
    const char* context;
  } cases[] = {
      {[] {
         auto* block = static_cast<char*>(nq_malloc(16));
         block[16] = 'x';   // one past the end
         nq_heap_check("src/check.cpp", 12);
       },
       "Situatie omschrijving : Geheugen gecorrumpeerd\r\n"},
      {[] {
         void* block = nq_malloc(16);
         nq_free(block);
         nq_free(block);
       },
       "Situatie omschrijving : Probleem met dubbele waarden\r\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          host_script(keys_later("press enter"));
          c.damage();
        },
        ::testing::ExitedWithCode(1), "");
    // The child's report is read back after its exit. The context line tells an overwritten block
    // end from a block freed twice.
    EXPECT_NE(env.read_c("FOUT.DOC").find(c.context), std::string::npos) << c.context;
  }
  EXPECT_NE(env.read_c("FOUT.DOC").find("Opgetreden in bestand : "), std::string::npos);
}

TEST(PointerTest, FlatAddresses) {
  int x = 0;
  EXPECT_EQ(ptr_normalize(&x), &x);
  // Addresses are flat here, so normalising changes nothing and the linear value is the address
  // itself.
  EXPECT_EQ(ptr_linear(&x), reinterpret_cast<uintptr_t>(&x));
}

}  // namespace
