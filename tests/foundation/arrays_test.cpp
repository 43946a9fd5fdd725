/*
 * Checks the growing array of 16-bit values, the sorted index built on it, a named buffer record
 * and a sortable list of pointers with keys. The index stores no keys: it hands each stored value
 * and the sought key to a comparison function, which here looks the value up in a table of names.
 * Several tests set a heap limit to force a failed allocation and must lift it again, because the
 * limit is shared by whatever runs next. Misuse such as a position past the end is expected to
 * stop the program with an assertion, while lack of memory comes back as an error code.
 */
#include "foundation/arrays.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "foundation/memory.h"
#include "support/expect_assertion.h"

namespace {

// Copies the used values only, not the spare room, so one comparison checks both order and count.
std::vector<uint16_t> values(const CArray& a) {
  std::vector<uint16_t> out;
  for (uint16_t i = 0; i < a.count(); ++i) out.push_back(a.get(i));
  return out;
}

TEST(Array, GrowsInStepsOfTheGrowthStep) {
  CArray a(8, 8);
  EXPECT_EQ(a.allocated(), 8);
  for (uint16_t i = 0; i < 8; ++i) ASSERT_EQ(a.set_at(i, static_cast<uint16_t>(i * 10)), UL_OKAY);
  EXPECT_EQ(a.allocated(), 8);
  // Position 8 equals the count, so this appends; the eight places are full and the block grows by
  // one step to 16.
  ASSERT_EQ(a.set_at(8, 80), UL_OKAY);
  EXPECT_EQ(a.allocated(), 16);
  EXPECT_EQ(a.count(), 9);
  EXPECT_TRUE(a.valid());
  ASSERT_EQ(a.set_at(3, 33), UL_OKAY);   // overwrites
  EXPECT_EQ(a.count(), 9);
  EXPECT_EQ(values(a), (std::vector<uint16_t>{0, 10, 20, 33, 40, 50, 60, 70, 80}));
}

// Only the first block has the exact size. Later ones round up to a multiple of the step, so
// grow(4) gives 8, not 4 or 3 + 8, and a smaller request such as grow(2) changes nothing.
TEST(Array, FirstBlockIsExactlyTheSizeAsked) {
  CArray a(0, 8);
  EXPECT_EQ(a.allocated(), 0);
  ASSERT_EQ(a.grow(3), UL_OKAY);
  EXPECT_EQ(a.allocated(), 3);
  ASSERT_EQ(a.grow(2), UL_OKAY);
  EXPECT_EQ(a.allocated(), 3);
  ASSERT_EQ(a.grow(4), UL_OKAY);
  EXPECT_EQ(a.allocated(), 8);
}

TEST(Array, InsertAndRemoveMoveTheRest) {
  CArray a(0, 4);
  ASSERT_EQ(a.insert_at(0, 5), UL_OKAY);
  ASSERT_EQ(a.insert_at(1, 6), UL_OKAY);
  ASSERT_EQ(a.insert_at(0, 4), UL_OKAY);
  EXPECT_EQ(values(a), (std::vector<uint16_t>{4, 5, 6}));
  // A position equal to the count is allowed and appends.
  ASSERT_EQ(a.insert_at(3, 7), UL_OKAY);
  EXPECT_EQ(a.remove_at(1), 5);
  EXPECT_EQ(values(a), (std::vector<uint16_t>{4, 6, 7}));
  EXPECT_EQ(a.remove_at(2), 7);
  EXPECT_EQ(values(a), (std::vector<uint16_t>{4, 6}));
  // clear() gives up the block as well as the values, so the allocated size drops to 0.
  a.clear();
  EXPECT_EQ(a.count(), 0);
  EXPECT_EQ(a.allocated(), 0);
}

TEST(Array, AllocEmptiesAndZeroes) {
  CArray a(0, 2);
  a.set_at(0, 9);
  // alloc() drops the old values and takes exactly 5 places, not 6 as rounding to the step of 2
  // would give.
  ASSERT_EQ(a.alloc(5), UL_OKAY);
  EXPECT_EQ(a.count(), 0);
  EXPECT_EQ(a.allocated(), 5);
  a.set_at(0, 1);
  EXPECT_EQ(a.get(0), 1);
}

// Values take two bytes, and sizes must be checked after rounding: 33000 values are 66000 bytes,
// which in 16 bits would wrap to 464 and pass for a small block. After each failure the old block
// stays.
TEST(Array, SizesBeyondOneBlockFailInsteadOfWrapping) {
  CArray a(0, 1000);
  EXPECT_EQ(a.grow(32501), UL_NOMEM);   // 65002 bytes
  EXPECT_EQ(a.allocated(), 0);
  ASSERT_EQ(a.grow(32000), UL_OKAY);
  EXPECT_EQ(a.grow(32001), UL_NOMEM);   // rounds up to 33000 values
  EXPECT_EQ(a.allocated(), 32000);
  // The huge step does no harm at first, because a first block is not rounded; the second request
  // is.
  CArray b(0, 40000);
  ASSERT_EQ(b.grow(1), UL_OKAY);
  EXPECT_EQ(b.grow(2), UL_NOMEM);       // 40000 values, beyond a block
  EXPECT_EQ(b.allocated(), 1);
  EXPECT_EQ(a.alloc(40000), UL_NOMEM);
}

TEST(Array, OutOfMemoryKeepsTheOldBlock) {
  CArray a(2, 2);
  a.set_at(0, 1);
  a.set_at(1, 2);
  // Both places are in use, so set_at() and insert_at() each need a larger block and fail under
  // this limit.
  nq_set_heap_limit(1);
  EXPECT_EQ(a.set_at(2, 3), UL_NOMEM);
  EXPECT_EQ(a.insert_at(0, 3), UL_NOMEM);
  nq_set_heap_limit(0);
  EXPECT_EQ(values(a), (std::vector<uint16_t>{1, 2}));
  EXPECT_TRUE(a.valid());
}

TEST(ArrayDeathTest, PositionsPastTheEndAreAssertions) {
  // In this style the child process runs the test binary afresh instead of continuing from a fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  CArray a(0, 4);
  // In an empty array position 0 is still open to set_at() and insert_at(), so these two need
  // position 1 to fail; remove_at() needs an existing value and fails at 0.
  EXPECT_ASSERTION(a.set_at(1, 0), "Fatale fout +: atpos <= m_used");
  EXPECT_ASSERTION(a.insert_at(1, 0), "Fatale fout +: atpos <= m_used");
  EXPECT_ASSERTION(a.remove_at(0), "Fatale fout +: atpos < m_used");
}

// Keys are C strings; stored values index the table.
struct Table {
  std::vector<std::string> names;
  // Counts comparisons, so a test can prove that none took place.
  int calls = 0;
};

// Gives the order of the key relative to the stored value, not the reverse. The key "!" stands for
// a comparison that fails: the 0 it returns must not be taken for a match, since the error is set.
int16_t compare_names(void* userdata, uint16_t value, CIndexKey key, int16_t* error) {
  auto* table = static_cast<Table*>(userdata);
  ++table->calls;
  const char* name = reinterpret_cast<const char*>(key);
  if (std::strcmp(name, "!") == 0) {
    *error = UL_ABORTED;
    return 0;
  }
  const int order = std::strcmp(name, table->names[value].c_str());
  return static_cast<int16_t>(order < 0 ? -1 : order > 0 ? 1 : 0);
}

// Passes only the address, so the text must stay alive during the call. Afterwards the index needs
// just the value, whose name is in the table.
CIndexKey key(const char* s) { return reinterpret_cast<CIndexKey>(s); }

TEST(Index, KeepsValuesOrderedByKey) {
  Table table{{"mol", "aarde", "zwam", "gras", "bloem"}};
  CIndex index(&table, compare_names, nullptr, false, 4);
  for (uint16_t i = 0; i < table.names.size(); ++i)
    ASSERT_EQ(index.insert(i, key(table.names[i].c_str())), UL_OKAY);
  // In order of name: aarde (1), bloem (4), gras (3), mol (0), zwam (2).
  EXPECT_EQ(values(index), (std::vector<uint16_t>{1, 4, 3, 0, 2}));
  uint16_t found = 99;
  EXPECT_EQ(index.find(key("gras"), &found), UL_OKAY);
  EXPECT_EQ(found, 3);
  EXPECT_EQ(index.find(key("hark"), &found), UL_NOTFOUND);
  bool hit = true;
  int16_t error = -1;
  // "hark" falls between gras at position 2 and mol at 3, so a miss returns the place where it
  // would be inserted.
  EXPECT_EQ(index.search(key("hark"), 0, 4, &hit, &error), 3);   // insertion place
  EXPECT_FALSE(hit);
  EXPECT_EQ(error, UL_OKAY);
  EXPECT_EQ(index.search(key("zz"), 0, 4, &hit, &error), 5);
  EXPECT_EQ(index.search(key("a"), 0, 4, &hit, &error), 0);
  // An empty range yields 0, not lo.
  EXPECT_EQ(index.search(key("a"), 3, 2, &hit, &error), 0);   // hi < lo
  EXPECT_EQ(index.search(key("gras"), 0, 4, nullptr, nullptr), 2);
}

TEST(Index, RejectsDuplicatesWhenNotAllowed) {
  Table table{{"mol", "mol"}};
  CIndex index(&table, compare_names, nullptr, false, 4);
  ASSERT_EQ(index.insert(0, key("mol")), UL_OKAY);
  // The values 0 and 1 differ; it is the equal key that is refused, and the index stays as it was.
  EXPECT_EQ(index.insert(1, key("mol")), UL_DUPLICATE);
  EXPECT_EQ(values(index), std::vector<uint16_t>{0});
}

TEST(Index, NewestDuplicateComesFirst) {
  Table table{{"a", "m", "m", "m", "z"}};
  CIndex index(&table, compare_names, nullptr, true, 2);
  ASSERT_EQ(index.insert(0, key("a")), UL_OKAY);
  ASSERT_EQ(index.insert(4, key("z")), UL_OKAY);
  for (uint16_t v = 1; v <= 3; ++v) ASSERT_EQ(index.insert(v, key("m")), UL_OKAY);
  // Each new "m" goes in front of its equals. find() and remove() also take the leftmost, so equal
  // keys come out newest first: 3, then 2.
  EXPECT_EQ(values(index), (std::vector<uint16_t>{0, 3, 2, 1, 4}));
  uint16_t found = 0;
  EXPECT_EQ(index.find(key("m"), &found), UL_OKAY);
  EXPECT_EQ(found, 3);
  bool hit = false;
  int16_t error = 0;
  EXPECT_EQ(index.search(key("m"), 0, 4, &hit, &error), 1);   // leftmost equal
  EXPECT_TRUE(hit);
  uint16_t removed = 0;
  EXPECT_EQ(index.remove(key("m"), &removed), UL_OKAY);
  EXPECT_EQ(removed, 3);
  EXPECT_EQ(index.find(key("m"), &found), UL_OKAY);
  EXPECT_EQ(found, 2);
}

// Halving the range can land anywhere in a run of equal keys, so a match must be followed to the
// left end of the run.
TEST(Index, LeftmostMatchAmongManyEqualValues) {
  Table table{{"k"}};
  CIndex index(&table, compare_names, nullptr, true, 8);
  for (int i = 0; i < 20; ++i) ASSERT_EQ(index.insert(0, key("k")), UL_OKAY);
  table.names.push_back("a");
  ASSERT_EQ(index.insert(1, key("a")), UL_OKAY);
  EXPECT_EQ(index.get(0), 1);
  table.names.push_back("k");
  ASSERT_EQ(index.insert(2, key("k")), UL_OKAY);
  EXPECT_EQ(index.get(1), 2);   // before the twenty older equal values
  EXPECT_EQ(index.count(), 22);
}

TEST(IndexDeathTest, MissingComparisonIsAnAssertion) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  CIndex index(nullptr, nullptr, nullptr, false, 4);
  // The constructor accepts a missing comparison; the insert asserts even though the empty index
  // has nothing to compare.
  EXPECT_ASSERTION(index.insert(1, 0), "Fatale fout +: m_func1");
}

TEST(Index, EmptyIndexAndComparisonErrors) {
  Table table{{"mol"}};
  CIndex index(&table, compare_names, &table, false, 4);
  uint16_t found = 0;
  EXPECT_EQ(index.find(key("mol"), &found), UL_NOTFOUND);
  EXPECT_EQ(table.calls, 0);
  EXPECT_EQ(index.remove(key("mol")), UL_NOTFOUND);
  ASSERT_EQ(index.insert(0, key("mol")), UL_OKAY);
  EXPECT_EQ(index.find(key("!"), &found), UL_ABORTED);
  EXPECT_EQ(index.insert(0, key("!")), UL_ABORTED);
  // find() and insert() pass the comparison's error on, but remove() reports it as not found.
  EXPECT_EQ(index.remove(key("!")), UL_NOTFOUND);
  EXPECT_EQ(index.count(), 1);
  EXPECT_EQ(index.extra(), &table);
}

TEST(Item, OwnsItsNameButNotItsBuffer) {
  // The buffer is a local array, so the item may only keep its address and clear() must forget it
  // without freeing it.
  char data[4] = {1, 2, 3, 4};
  CItem item;
  ASSERT_EQ(item.set(sizeof data, data, "swaparea"), UL_OKAY);
  EXPECT_STREQ(item.name, "swaparea");
  EXPECT_EQ(item.buf, data);
  EXPECT_EQ(item.size, 4);
  ASSERT_EQ(item.set_name("MOL.PCX"), UL_OKAY);
  EXPECT_STREQ(item.name, "MOL.PCX");
  nq_set_heap_limit(1);
  // A failed rename leaves the old name in place.
  EXPECT_EQ(item.set_name("GRAS.PCX"), UL_NOMEM);
  nq_set_heap_limit(0);
  EXPECT_STREQ(item.name, "MOL.PCX");
  item.clear();
  EXPECT_EQ(item.name, nullptr);
  EXPECT_EQ(item.buf, nullptr);
  EXPECT_EQ(item.size, 0);
}

TEST(ItemDeathTest, MissingPartsAreAnAssertion) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  CItem item;
  char data[1] = {};
  EXPECT_ASSERTION(item.set(0, data, "x"), "Fatale fout +: size && buf && name");
  EXPECT_ASSERTION(item.set(1, nullptr, "x"), "size && buf && name");
  EXPECT_ASSERTION(item.set(1, data, nullptr), "size && buf && name");
}

TEST(TmpInfo, SortsStablyByValue) {
  CTmpInfo info;
  ASSERT_EQ(info.alloc(6), UL_OKAY);
  int tags[6];
  const int32_t keys[6] = {3, -1, 2, 2, -70000, 3};
  for (int i = 0; i < 6; ++i) info.add(&tags[i], keys[i]);
  EXPECT_EQ(info.count(), 6);
  info.sort();
  // Equal keys keep the order in which they were added: tags 2 and 3 for key 2, tags 0 and 5 for
  // key 3. The key -70000 shows that more than 16 bits are compared.
  const int order[6] = {4, 1, 2, 3, 0, 5};
  for (uint16_t i = 0; i < 6; ++i) {
    EXPECT_EQ(info.at(i).pointer, &tags[order[i]]) << i;
    EXPECT_EQ(info.at(i).value, keys[order[i]]) << i;
  }
  ASSERT_EQ(info.alloc(2), UL_OKAY);
  EXPECT_EQ(info.count(), 0);
}

// Unlike the array, this list does not grow on add(): alloc() must come first and sets the limit.
// Before it, even sort() asserts.
TEST(TmpInfoDeathTest, AddingBeyondCapacityIsAnAssertion) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  CTmpInfo info;
  EXPECT_ASSERTION(info.add(nullptr, 1), "m_items && m_used < m_allocated");
  EXPECT_ASSERTION(info.sort(), "m_items && m_used <= m_allocated");
  ASSERT_EQ(info.alloc(1), UL_OKAY);
  info.add(nullptr, 1);
  EXPECT_ASSERTION(info.add(nullptr, 2), "m_items && m_used < m_allocated");
}

}  // namespace
