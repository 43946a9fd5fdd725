/*
 * Checks rectangles given as top, left, bottom and right, with all four bounds inclusive, and a
 * string that owns its block. Rectangles are tested for overlap, centre, strips and clipping,
 * where the clip area is state shared by all of them. The string tests follow its capacity through
 * copying and appending, including text taken from its own block, and count the blocks that are
 * freed. Null arguments and lack of memory return error codes and leave the text unchanged.
 */
#include "foundation/base.h"

#include <gtest/gtest.h>

#include <cstring>

#include "foundation/errors.h"
#include "foundation/memory.h"

namespace {

TEST(CAreaTest, OverlapWithInclusiveBounds) {
  const struct {
    CArea a, b;
    bool overlaps;
    CArea shared;
  } cases[] = {
      {{0, 0, 9, 19}, {9, 5, 20, 30}, true, {9, 5, 9, 19}},     // touching along one row
      {{0, 0, 9, 19}, {2, 2, 3, 3}, true, {2, 2, 3, 3}},        // inside
      {{2, 2, 3, 3}, {0, 0, 9, 19}, true, {2, 2, 3, 3}},        // around
      {{0, 0, 9, 19}, {10, 0, 12, 19}, false, {}},              // just below
      {{0, 0, 9, 19}, {0, 20, 9, 30}, false, {}},               // just right
      {{-5, -5, 0, 0}, {0, 0, 5, 5}, true, {0, 0, 0, 0}},       // a single corner cell
  };
  for (const auto& c : cases) {
    // The 99s show that the output is left alone when there is no overlap. For the first case the
    // shared part runs from the larger of the starts to the smaller of the ends: rows 9 to 9,
    // columns 5 to 19.
    CArea out(99, 99, 99, 99);
    EXPECT_EQ(c.a.overlap(c.b, &out), c.overlaps);
    EXPECT_EQ(out, c.overlaps ? c.shared : CArea(99, 99, 99, 99));
    EXPECT_EQ(c.a.overlap(c.b), c.overlaps);
  }
}

TEST(CAreaTest, CentreTruncatesTowardsZero) {
  int16_t centre[2];
  CArea(0, 0, 9, 19).get_center(centre);
  EXPECT_EQ(centre[0], 4);
  EXPECT_EQ(centre[1], 9);
  // -3 / 2 gives -1; a shift to the right would round down to -2.
  CArea(-3, -3, 0, 0).get_center(centre);
  EXPECT_EQ(centre[0], -1);
  EXPECT_EQ(centre[1], -1);
}

TEST(CAreaTest, StripsShrinkAndMove) {
  const CArea a(10, 20, 29, 59);
  EXPECT_EQ(a.top_part(3), CArea(10, 20, 12, 59));
  // Bounds are inclusive, so three rows ending at 29 start at 29 - 3 + 1 = 27.
  EXPECT_EQ(a.bottom_part(3), CArea(27, 20, 29, 59));
  EXPECT_EQ(a.left_part(5), CArea(10, 20, 29, 24));
  EXPECT_EQ(a.right_part(5), CArea(10, 55, 29, 59));
  EXPECT_EQ(a.top_row(), CArea(10, 20, 10, 59));
  EXPECT_EQ(a.bottom_row(), CArea(29, 20, 29, 59));
  EXPECT_EQ(a.right_column(), CArea(10, 59, 29, 59));
  CArea b = a;
  b.shrink(2);
  EXPECT_EQ(b, CArea(12, 22, 27, 57));
  b.shrink(-2);
  EXPECT_EQ(b, a);
  // Moving keeps the size of 20 rows and 40 columns: -1 + 19 = 18 and 100 + 39 = 139.
  b.move_to(-1, 100);
  EXPECT_EQ(b, CArea(-1, 100, 18, 139));
}

// The clip area is global and stays enabled once set, so the tests that need
// it come after those that need it off, in one test.
TEST(CAreaTest, ValidityAndClipping) {
  EXPECT_FALSE(CArea(5, 0, 4, 10).valid());
  EXPECT_FALSE(CArea(0, 5, 10, 4).valid());
  EXPECT_TRUE(CArea(3, 3, 3, 3).valid());
  EXPECT_TRUE(CArea(0, 0, 1000, 1000).valid());   // no clip area yet
  CArea inverted(9, 8, 1, 2);
  // Even without a clip area, clip() swaps reversed bounds, and returns true because it changed
  // something.
  EXPECT_TRUE(inverted.clip());
  EXPECT_EQ(inverted, CArea(1, 2, 9, 8));

  CArea::set_cliparea(0, 0, 239, 319);
  EXPECT_TRUE(CArea::clip_enabled());
  EXPECT_EQ(*CArea::get_cliparea(), CArea(0, 0, 239, 319));
  // Row 240 is one past the last row, 239. The second clip() below returns false, as nothing is
  // left to change.
  CArea tall(0, 0, 240, 10);
  EXPECT_FALSE(tall.valid());
  EXPECT_TRUE(tall.clip());
  EXPECT_EQ(tall, CArea(0, 0, 239, 10));
  EXPECT_TRUE(tall.valid());
  EXPECT_FALSE(tall.clip());

  // Each bound is pulled in separately, so an area wholly outside becomes a single cell at the
  // edge and not an empty area.
  CArea outside(-20, 400, -10, 500);   // wholly outside: pulled onto the edges
  EXPECT_TRUE(outside.clip());
  EXPECT_EQ(outside, CArea(0, 319, 0, 319));
}

TEST(CAStrTest, SetAndSetN) {
  CAStr s;
  EXPECT_EQ(s.text, nullptr);
  EXPECT_EQ(s.capacity(), 0);
  EXPECT_EQ(s.set("abc"), UL_OKAY);
  EXPECT_STREQ(s.text, "abc");
  EXPECT_EQ(s.capacity(), 4);
  EXPECT_EQ(s.set(nullptr), UL_NULLARG);
  EXPECT_STREQ(s.text, "abc");
  // The source lies inside the block being replaced, so it must be copied before that block is
  // released.
  EXPECT_EQ(s.set(s.text + 1), UL_OKAY);   // a part of its own text
  EXPECT_STREQ(s.text, "bc");
  EXPECT_EQ(s.set_n("abcdef", 4), UL_OKAY);
  EXPECT_STREQ(s.text, "abcd");
  // The length is an upper limit: copying stops at the end of a shorter text. A length of 0 gives
  // an empty string, not null.
  EXPECT_EQ(s.set_n("ab", 10), UL_OKAY);
  EXPECT_STREQ(s.text, "ab");
  EXPECT_EQ(s.set_n("abc", 0), UL_OKAY);
  ASSERT_NE(s.text, nullptr);
  EXPECT_STREQ(s.text, "");
  EXPECT_EQ(s.set_n(nullptr, 3), UL_NULLARG);
}

TEST(CAStrTest, AppendGrowsWithTenBytesOfRoom) {
  CAStr s;
  EXPECT_EQ(s.append("abc"), UL_OKAY);   // onto null: a plain copy
  EXPECT_EQ(s.capacity(), 4);
  EXPECT_EQ(s.append("de"), UL_OKAY);
  EXPECT_STREQ(s.text, "abcde");
  // A new block holds the text, its terminator and ten spare bytes: 5 + 1 + 10 = 16, and further
  // on 16 + 1 + 10 = 27.
  EXPECT_EQ(s.capacity(), 16);
  const char* block = s.text;
  EXPECT_EQ(s.append("fghijklmno"), UL_OKAY);   // 15 + 1 fits exactly
  EXPECT_EQ(s.text, block);
  EXPECT_STREQ(s.text, "abcdefghijklmno");
  EXPECT_EQ(s.append_char('p'), UL_OKAY);
  EXPECT_STREQ(s.text, "abcdefghijklmnop");
  EXPECT_EQ(s.capacity(), 27);
  // 33 bytes are needed and 27 are there, so the block is replaced while the source still points
  // into it.
  EXPECT_EQ(s.append(s.text), UL_OKAY);   // its own text
  EXPECT_STREQ(s.text, "abcdefghijklmnopabcdefghijklmnop");
  EXPECT_EQ(s.append(nullptr), UL_NULLARG);
}

TEST(CAStrTest, AppendBeyondTheBlockLimitFailsAndKeepsTheText) {
  std::string long_text(64990, 'x');
  CAStr s(long_text.c_str());
  EXPECT_EQ(s.append("0123456789"), UL_NOMEM);   // 65000 + 1 bytes needed
  EXPECT_EQ(std::strlen(s.text), 64990u);
}

TEST(CAStrTest, BlankClearAndMove) {
  const struct {
    const char* text;
    bool blank;
  } cases[] = {{nullptr, true}, {"", true}, {" \t\n\v\f\r", true}, {"  x ", false}};
  for (const auto& c : cases) {
    CAStr s;
    if (c.text) s.set(c.text);
    EXPECT_EQ(s.is_blank(), c.blank) << (c.text ? c.text : "null");
  }
  CAStr a("moved");
  CAStr b(std::move(a));
  // The source must give up its pointer, or both destructors would free the same block.
  EXPECT_EQ(a.text, nullptr);
  EXPECT_STREQ(b.text, "moved");
  b.clear();
  EXPECT_EQ(b.text, nullptr);
}

TEST(CAStrTest, EveryBlockIsFreed) {
  const uint32_t frees = nq_free_count();
  {
    CAStr s("one");
    s.set("two");
    s.append("three and more");
  }
  // Three blocks: set() replaces the first, append() outgrows the second, and the destructor frees
  // the third. The difference is taken because earlier tests also count.
  EXPECT_EQ(nq_free_count() - frees, 3u);
}

}  // namespace
