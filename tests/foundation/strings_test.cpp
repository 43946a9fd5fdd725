/*
 * Checks the C string helpers, the growing string list and the random generator. The list tests
 * look at the fields of STRLIST as well as at the results of its functions, because the spare null
 * slot, the growth in tens and the owned flag show only there. The random tests share one
 * generator, so a test that expects certain numbers seeds it first. Tests that set a heap limit
 * have to lift it again for what follows.
 */
#include "foundation/strings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "foundation/memory.h"

namespace {

// Copies the strings, so the result stays valid after the list is sorted, changed or freed.
std::vector<std::string> contents(const STRLIST* list) {
  std::vector<std::string> out;
  for (uint16_t i = 0; i < strlist_count(list); ++i) out.emplace_back(strlist_get(list, i));
  return out;
}

TEST(StringHelpers, Comparisons) {
  struct Case { const char* a; const char* b; bool eq; bool ieq; };
  // Null equals the empty string. The characters [ and { differ by 0x20, just as upper and lower
  // case letters do, so the last pair catches a comparison that folds case by that bit alone.
  const Case cases[] = {
      {"abc", "abc", true, true},   {"abc", "ABC", false, true}, {"abc", "abd", false, false},
      {"ab", "abc", false, false},  {nullptr, "", true, true},   {nullptr, "a", false, false},
      {"Zon", "zON", false, true},  {"a[", "A{", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(streq(c.a, c.b), c.eq) << (c.a ? c.a : "null") << " / " << c.b;
    EXPECT_EQ(strieq(c.a, c.b), c.ieq) << (c.a ? c.a : "null") << " / " << c.b;
    // The swapped order also puts the null in the second argument.
    EXPECT_EQ(strieq(c.b, c.a), c.ieq);
  }
}

TEST(StringHelpers, BlanksAndText) {
  EXPECT_TRUE(strempty(nullptr));
  EXPECT_TRUE(strempty(""));
  EXPECT_FALSE(strempty(" "));
  // When only blanks are left the result is null, not a pointer to the terminator.
  EXPECT_EQ(strskipblank("  \t"), nullptr);
  EXPECT_EQ(strskipblank(nullptr), nullptr);
  EXPECT_EQ(strskipblank(""), nullptr);
  // Six different blanks stand before the x, hence text + 6; the blank after the x plays no part.
  const char* text = " \t\r\n\v\fx y";
  EXPECT_EQ(strskipblank(text), text + 6);
  EXPECT_TRUE(strhastext("  a"));
  EXPECT_FALSE(strhastext(" \n\t"));
  EXPECT_FALSE(strhastext(nullptr));
}

TEST(StringHelpers, CopyCutsAndReports) {
  char buffer[8];
  // The size includes the terminator: 4 leaves room for three characters. The six of "abcdef" need
  // 7, and a seventh character is cut off again with UL_RANGE.
  EXPECT_EQ(strcopy(buffer, "abcdef", 4), UL_RANGE);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(strcopy(buffer, "abcdef", 7), UL_OKAY);
  EXPECT_STREQ(buffer, "abcdef");
  EXPECT_EQ(strcopy(buffer, "abcdefg", 7), UL_RANGE);
  EXPECT_STREQ(buffer, "abcdef");
  std::memset(buffer, 'q', sizeof buffer);
  // With size 0 there is no room even for a terminator, so the buffer stays untouched and this is
  // no error.
  EXPECT_EQ(strcopy(buffer, "abc", 0), UL_OKAY);
  EXPECT_EQ(buffer[0], 'q');
  EXPECT_EQ(strcopy(buffer, nullptr, 8), UL_OKAY);
  EXPECT_STREQ(buffer, "");
}

TEST(StringHelpers, UpperCopyAndFirstUpper) {
  // The byte 0xE9 lies outside a to z and is left as it is. The copy belongs to the caller, who
  // releases it with nq_free.
  char* upper = strdupupr("Gras en Mol-9\xe9");
  ASSERT_NE(upper, nullptr);
  EXPECT_STREQ(upper, "GRAS EN MOL-9\xe9");
  nq_free(upper);
  EXPECT_EQ(strdupupr(nullptr), nullptr);
  EXPECT_EQ(strfirstupper("abcDeF"), 3);
  EXPECT_EQ(strfirstupper("abc"), -1);
  EXPECT_EQ(strfirstupper(nullptr), -1);
  EXPECT_EQ(strfirstupper("Z"), 0);
}

TEST(StringList, GrowsByTenKeepingANullAfterTheLast) {
  STRLIST* list = strlist_new();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->owned);
  // Nine strings and the closing null fill the 10 slots exactly. The tenth string would leave no
  // slot for the null, so the array grows to 20.
  for (int i = 0; i < 9; ++i) ASSERT_EQ(strlist_add(list, std::to_string(i).c_str()), UL_OKAY);
  EXPECT_EQ(list->allocated, 10);
  EXPECT_EQ(list->items[9], nullptr);
  ASSERT_EQ(strlist_add(list, "9"), UL_OKAY);
  EXPECT_EQ(list->allocated, 20);
  EXPECT_EQ(list->count, 10);
  EXPECT_EQ(list->items[10], nullptr);
  EXPECT_STREQ(strlist_get(list, 9), "9");
  EXPECT_EQ(strlist_get(list, -1), nullptr);
  EXPECT_EQ(strlist_get(list, 10), nullptr);
  // A null string gives UL_NOMEM, not the UL_NULLARG that a null list gives, and the count stays
  // the same.
  EXPECT_EQ(strlist_add(list, nullptr), UL_NOMEM);
  EXPECT_EQ(list->count, 10);
  strlist_free(list);
}

TEST(StringList, NullArgumentsAndCallersRecord) {
  EXPECT_EQ(strlist_add(nullptr, "a"), UL_NULLARG);
  EXPECT_EQ(strlist_count(nullptr), 0);
  EXPECT_EQ(strlist_get(nullptr, 0), nullptr);
  strlist_free(nullptr);
  STRLIST record;
  // Fills the record with a pattern first, so that the zero fields checked below must have been
  // set by strlist_init.
  std::memset(&record, 0x5A, sizeof record);
  ASSERT_EQ(strlist_init(&record), &record);
  EXPECT_EQ(record.items, nullptr);
  EXPECT_EQ(record.count, 0);
  EXPECT_FALSE(record.owned);
  // The null ends the array; strlist_add_array gets no count.
  const char* words[] = {"een", "twee", nullptr};
  EXPECT_EQ(strlist_add_array(&record, words), UL_OKAY);
  EXPECT_EQ(strlist_add_array(&record, nullptr), UL_NULLARG);
  EXPECT_EQ(contents(&record), (std::vector<std::string>{"een", "twee"}));
  strlist_free(&record);   // frees the strings, not the caller's record
  EXPECT_EQ(record.items, nullptr);
  EXPECT_EQ(record.count, 0);
  EXPECT_EQ(record.allocated, 0);
  // Without a record, strlist_init makes one itself and marks it as owned, unlike the caller's
  // record above.
  STRLIST* fresh = strlist_init(nullptr);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->owned);
  strlist_free(fresh);
}

TEST(StringList, EnvironmentListsSplitAndUpperCase) {
  // Empty parts between or after semicolons are dropped. The variable is set under an upper case
  // name and asked for in lower case, so the name is converted before the lookup, and the values
  // are converted as well.
  setenv("F2_TEST_DIRS", "c:\\spel;;d:\\data;", 1);
  STRLIST* list = strlist_new();
  EXPECT_EQ(strlist_add_env(list, "f2_test_dirs"), UL_OKAY);
  EXPECT_EQ(contents(list), (std::vector<std::string>{"C:\\SPEL", "D:\\DATA"}));
  unsetenv("F2_TEST_UNSET");
  EXPECT_EQ(strlist_add_env(list, "F2_TEST_UNSET"), UL_NOTAVAIL);
  EXPECT_EQ(list->count, 2);
  // A variable that is set but holds only separators is a success that adds nothing; only an unset
  // one gives UL_NOTAVAIL.
  setenv("F2_TEST_EMPTY", ";;", 1);
  EXPECT_EQ(strlist_add_env(list, "F2_TEST_EMPTY"), UL_OKAY);
  EXPECT_EQ(list->count, 2);
  EXPECT_EQ(strlist_add_env(nullptr, "F2_TEST_DIRS"), UL_NULLARG);
  strlist_free(list);
}

// The sort passes pointers to the items, which are pointers themselves, hence the double
// indirection. The lengths are compared rather than subtracted, because an unsigned difference is
// never negative.
int by_length(const void* a, const void* b) {
  const size_t la = std::strlen(*static_cast<char* const*>(a));
  const size_t lb = std::strlen(*static_cast<char* const*>(b));
  return la < lb ? -1 : la > lb ? 1 : 0;
}

TEST(StringList, SortsWithDefaultOrGivenComparison) {
  STRLIST* list = strlist_new();
  const char* words[] = {"mol", "Zwam", "aarde", "bb", nullptr};
  ASSERT_EQ(strlist_add_array(list, words), UL_OKAY);
  // The default order goes by character code: Z (0x5A) comes before a (0x61), so "Zwam" leads.
  strlist_sort(list, nullptr);
  EXPECT_EQ(contents(list), (std::vector<std::string>{"Zwam", "aarde", "bb", "mol"}));
  strlist_sort(list, by_length);
  EXPECT_EQ(contents(list).front(), "bb");
  EXPECT_EQ(contents(list).back(), "aarde");
  EXPECT_EQ(list->items[list->count], nullptr);
  strlist_free(list);
  STRLIST empty;
  strlist_init(&empty);
  strlist_sort(&empty, nullptr);
  EXPECT_EQ(empty.items, nullptr);
}

TEST(StringList, OutOfMemoryLeavesTheListAsItWas) {
  STRLIST* list = strlist_new();
  ASSERT_EQ(strlist_add(list, "a"), UL_OKAY);
  nq_set_heap_limit(1);
  EXPECT_EQ(strlist_grow(list, 10), UL_NOMEM);
  // The array still has free slots, as 1 of 10 is used, but the copy of the string needs memory
  // too.
  EXPECT_EQ(strlist_add(list, "b"), UL_NOMEM);
  nq_set_heap_limit(0);
  EXPECT_EQ(list->allocated, 10);
  EXPECT_EQ(contents(list), std::vector<std::string>{"a"});
  EXPECT_EQ(strlist_grow(list, 65000), UL_NOMEM);   // more than a block holds
  EXPECT_EQ(list->allocated, 10);
  strlist_free(list);
}

// Runs first: nothing has seeded the generator yet.
TEST(Random, FirstDrawSeedsFromTheClockOnce) {
  EXPECT_FALSE(random_seeded());
  const uint16_t first = random_range(0, 32767);
  EXPECT_LE(first, 32767);
  EXPECT_TRUE(random_seeded());
}

TEST(Random, FixedSeedGivesTheSameRunEverywhere) {
  random_seed(113);
  std::vector<uint16_t> run;
  for (int i = 0; i < 6; ++i) run.push_back(random_range(0, 32767));
  EXPECT_EQ(run, (std::vector<uint16_t>{2184, 15778, 24196, 26435, 4059, 18017}));
  random_seed(113);
  EXPECT_EQ(random_range(0, 32767), 2184);
  // The second draw after seeding is 15778, and the range 0 to 99 has 100 values, so the remainder
  // 78 comes out.
  EXPECT_EQ(random_range(0, 99), 15778 % 100);
}

TEST(Random, BoundsAreOrderedAndInclusive) {
  random_seed(1);
  bool seen[4] = {};
  for (int i = 0; i < 400; ++i) {
    // The bounds are given high first on purpose. The fixed seed makes the 400 draws the same each
    // run, so the check that all four values turn up cannot fail by chance.
    const uint16_t v = random_range(5, 2);
    ASSERT_GE(v, 2);
    ASSERT_LE(v, 5);
    seen[v - 2] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(random_range(7, 7), 7);
  for (int i = 0; i < 200; ++i) {
    const uint16_t v = random_range(60000, 65535);
    // There is no upper check, since a uint16_t cannot exceed 65535.
    ASSERT_GE(v, 60000);
  }
}

TEST(Random, FillUsesByteRange) {
  random_seed(113);
  uint8_t bytes[64] = {};
  EXPECT_EQ(random_fill(bytes, sizeof bytes), sizeof bytes);
  random_seed(113);
  // Each byte takes one draw from the run of seed 113 and keeps its low 8 bits: 136 and then 162.
  EXPECT_EQ(bytes[0], 2184 % 256);
  EXPECT_EQ(bytes[1], 15778 % 256);
  EXPECT_EQ(random_fill(nullptr, 4), 0);
}

}  // namespace
