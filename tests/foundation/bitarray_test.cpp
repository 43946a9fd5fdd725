/*
 * Checks a grid of bits stored row by row in one block, each row filled up to whole bytes. The
 * tests tie cell positions to the bytes that hold them, then cover sizes of zero, sizes beyond one
 * block and lack of memory. Any failed create() seen here leaves the grid empty.
 */
#include "foundation/bitarray.h"

#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "foundation/memory.h"

namespace {

TEST(BitArray, ByteWidthRoundsColumnsUp) {
  struct Case { uint16_t columns; uint16_t bytewidth; };
  // The width is (columns + 7) / 8. For 65535 the sum no longer fits in 16 bits, where it would
  // wrap to 6 and give a width of 0.
  const Case cases[] = {{1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}, {640, 80}, {65535, 8192}};
  for (const Case& c : cases) {
    CBitArray bits;
    ASSERT_EQ(bits.create(2, c.columns), UL_OKAY) << c.columns;
    EXPECT_EQ(bits.bytewidth(), c.bytewidth) << c.columns;
    EXPECT_EQ(bits.rows(), 2);
    EXPECT_EQ(bits.columns(), c.columns);
  }
}

TEST(BitArray, ZeroSizesAreInvalid) {
  CBitArray bits;
  EXPECT_EQ(bits.create(0, 8), UL_INVALIDARG);
  EXPECT_EQ(bits.create(8, 0), UL_INVALIDARG);
  EXPECT_TRUE(bits.empty());
}

TEST(BitArray, CellsAreBitsOfTheirRowsBytes) {
  CBitArray bits;
  ASSERT_EQ(bits.create(3, 12), UL_OKAY);
  for (uint16_t r = 0; r < 3; ++r)
    for (uint16_t b = 0; b < 2; ++b) EXPECT_EQ(*bits.byte_at(r, b), 0);
  bits.set(0, 0, true);
  EXPECT_EQ(*bits.byte_at(0, 0), 0x01);
  bits.set(0, 7, true);
  EXPECT_EQ(*bits.byte_at(0, 0), 0x81);
  bits.set(1, 8, true);
  EXPECT_EQ(*bits.byte_at(1, 1), 0x01);
  EXPECT_EQ(bits.byte_at(1, 1), bits.byte_at(0, 0) + bits.bytewidth() + 1);
  // Column 11 is in byte 11 / 8 = 1 at bit 11 % 8 = 3, counted from the lowest bit, hence 0x08.
  bits.set(2, 11, true);
  EXPECT_EQ(*bits.byte_at(2, 1), 0x08);
  bits.set(0, 0, false);
  EXPECT_EQ(*bits.byte_at(0, 0), 0x80);
  EXPECT_EQ(*bits.byte_at(0, 1), 0);
  EXPECT_EQ(*bits.byte_at(1, 0), 0);
}

TEST(BitArray, FillSetsPaddingBitsToo) {
  CBitArray bits;
  ASSERT_EQ(bits.create(2, 9), UL_OKAY);
  bits.fill(true);
  for (uint16_t r = 0; r < 2; ++r) {
    EXPECT_EQ(*bits.byte_at(r, 0), 0xFF);
    // Only bit 0 of this byte is a cell, column 8; the other seven are padding, so whole bytes
    // cannot be compared or counted as cells.
    EXPECT_EQ(*bits.byte_at(r, 1), 0xFF);
  }
  bits.fill(false);
  EXPECT_EQ(*bits.byte_at(1, 1), 0);
}

TEST(BitArray, LargestScreenFitsAndTooLargeFails) {
  CBitArray bits;
  ASSERT_EQ(bits.create(480, 640), UL_OKAY);
  EXPECT_EQ(bits.bytewidth(), 80);
  bits.set(479, 639, true);
  EXPECT_EQ(*bits.byte_at(479, 79), 0x80);
  // The old 480 by 640 grid is lost here, unlike the array, which keeps its block when it cannot
  // grow.
  EXPECT_EQ(bits.create(1000, 640), UL_NOMEM);   // 80000 bytes
  EXPECT_TRUE(bits.empty());
  EXPECT_EQ(bits.rows(), 0);
  EXPECT_EQ(bits.bytewidth(), 0);
  bits.fill(true);   // nothing to fill
  nq_set_heap_limit(1);
  EXPECT_EQ(bits.create(4, 4), UL_NOMEM);
  nq_set_heap_limit(0);
  EXPECT_TRUE(bits.empty());
}

TEST(BitArray, ClearEmpties) {
  CBitArray bits;
  ASSERT_EQ(bits.create(4, 4), UL_OKAY);
  bits.clear();
  EXPECT_TRUE(bits.empty());
  EXPECT_EQ(bits.columns(), 0);
}

}  // namespace
