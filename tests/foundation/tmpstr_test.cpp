#include "foundation/tmpstr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "foundation/memory.h"
#include "support/foundation_env.h"

namespace {

// The ring is made once a process, so each size is checked in a child.
void expect_ring_size(const char* setting, uint16_t size) {
  EXPECT_EXIT(
      {
        if (setting) setenv("UL_DEBUG_TMPBUFSIZE", setting, 1);
        else unsetenv("UL_DEBUG_TMPBUFSIZE");
        tmpstr("x");
        std::exit(tmpbuf_size() == size ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "")
      << (setting ? setting : "unset");
}

TEST(TmpstrDeathTest, RingSizeFromTheEnvironment) {
  // Sizes are kept from 1024 to 50000: 100 is raised and 60000 lowered. A negative setting ends at
  // the upper bound, and text without a number at the lower.
  expect_ring_size(nullptr, 2048);
  expect_ring_size("100", 1024);
  expect_ring_size("60000", 50000);
  expect_ring_size("-1", 50000);
  expect_ring_size("4096", 4096);
  expect_ring_size("abc", 1024);
}

TEST(TmpstrTest, TakesWrapBeforeTheEnd) {
  ASSERT_EQ(tmpbuf_size(), 2048);
  char* start = tmpbuf_alloc(2047);   // the largest take always starts the ring
  EXPECT_EQ(tmpbuf_alloc(1), start);  // 2047 + 1 reaches the end: wraps
  // The take of 1 left the position at 1, so 2039 more bring it to 2040.
  tmpbuf_alloc(2039);
  ASSERT_EQ(tmpbuf_position(), 2040);
  EXPECT_EQ(tmpbuf_alloc(7), start + 2040);   // ends before the last byte
  // These three takes lead back to position 2040: the first wraps and ends at 2047, the second
  // wraps and ends at 1.
  tmpbuf_alloc(2047);
  tmpbuf_alloc(1);
  tmpbuf_alloc(2039);
  EXPECT_EQ(tmpbuf_alloc(8), start);   // 2040 + 8 is not below 2048
  EXPECT_EQ(tmpbuf_position(), 8);
}

TEST(TmpstrDeathTest, LargeRingWrapsWithoutOverflow) {
  // Cut to 16 bits the sum would be 3464, which seems to fit, and the second take would run past
  // the end of the ring.
  EXPECT_EXIT(
      {
        setenv("UL_DEBUG_TMPBUFSIZE", "50000", 1);
        char* start = tmpbuf_alloc(49000);
        char* second = tmpbuf_alloc(20000);   // 69000 does not fit in 16 bits
        std::exit(second == start && tmpbuf_position() == 20000 ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(TmpstrTest, CopiesAndFormats) {
  const uint16_t before = tmpbuf_position();
  char* empty = tmpstr("");
  EXPECT_STREQ(empty, "");
  // An empty string still takes one byte for its terminator. After a wrap the position is lower
  // than before and the difference says nothing.
  if (tmpbuf_position() > before) {
    EXPECT_EQ(tmpbuf_position() - before, 1);
  }
  EXPECT_STREQ(tmpstr(nullptr), "");
  EXPECT_STREQ(tmpsprintf("%d-%s", 42, "x"), "42-x");
  EXPECT_STREQ(tmpprintf("%03d", 7), "007");
  const std::string long_text(300, 'a');
  // Formatted text is cut at 255 characters.
  EXPECT_EQ(std::string(tmpsprintf("%s", long_text.c_str())), std::string(255, 'a'));
}

TEST(TmpstrDeathTest, TakingTheWholeRingIsAFailedAssertion) {
  EXPECT_EXIT(
      {
        FoundationEnv env;
        host_script(keys_later("press enter"));
        tmpbuf_alloc(tmpbuf_size());
      },
      ::testing::ExitedWithCode(1), "Fatale fout           : bytes < TmpBufferSize");
}

TEST(TmpstrDeathTest, NoMemoryForTheRing) {
  EXPECT_EXIT(
      {
        FoundationEnv env;
        host_script(keys_later("press enter"));
        nq_set_heap_limit(100);
        tmpstr("x");
      },
      ::testing::ExitedWithCode(1), "Geen geheugen voor TMPBUF...\nDruk op een toets.");
}

}  // namespace
