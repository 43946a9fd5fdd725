// The level table: the built-in levels, the level file "FEZEL.LVL" with its
// comments, short files and faulty lines, and the record a level plays.
#include "games/garden/levels_logic.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/memory.h"
#include "support/expect_assertion.h"
#include "support/foundation_env.h"

namespace {

// A record is fifteen numbers: quota, speed, then clear, min, max and chance for the mole, the
// mushroom and the weed, and last the castle. Seven lines hold numbers here, but the one with a
// ';' behind them drops out, which leaves exactly the six that a file needs to be used.
const char* const SIX_LEVELS =
    "; FEZEL levels\r\n"
    "100 25 5 1 3 10 0 0 0 0 0 0 0 0 2\r\n"
    "110 26 0 0 0 0 5 1 3 10 0 0 0 0 2 ; a comment after the numbers\r\n"
    "110 26 0 0 0 0 5 1 3 10 0 0 0 0 2\r\n"
    "; between the records\r\n"
    "120 27 0 0 0 0 0 0 0 0 5 1 3 10 2\r\n"
    "130 28 1 1 1 1 1 1 1 1 1 1 1 1 2\r\n"
    "140 29 2 2 2 2 2 2 2 2 2 2 2 2 2\r\n"
    "150 30 3 3 3 3 3 3 3 3 3 3 3 3 2\r\n";

// Makes n valid lines whose quotas count up from 100, so a test can tell from a quota which line a
// record came from.
std::string records(int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += std::to_string(100 + i) + " 30 1 1 1 1 0 0 0 0 0 0 0 0 3\n";
  return text;
}

class LevelFile : public ::testing::Test {
 protected:
  void write(const std::string& text) { env.drives().write("C/FEZEL.LVL", text); }
  // Keeps the pointer in the fixture so that TearDown can free it. A test that reads twice has to
  // free the first table itself, because the second read overwrites the pointer.
  LEVELINFO* read() { return table = levels_read(LEVEL_FILE, &count); }
  void TearDown() override { nq_freeptr(table); }

  FoundationEnv env;
  LEVELINFO* table = nullptr;
  int16_t count = 0;
};

}  // namespace

TEST(BuiltinLevels, MatchTheTable) {
  struct Row {
    int32_t quota;
    SPAWNRULE mole, mushroom, weed;
  };
  // The values stand in the order clear, min, max, chance.
  const SPAWNRULE N{0, 0, 0, 0}, S{10, 3, 8, 20}, M{20, 5, 12, 40};
  const Row rows[] = {{150, S, N, N}, {180, N, S, N}, {150, N, N, S}, {250, S, S, N},
                      {250, N, S, S}, {225, S, N, S}, {300, S, S, S}, {350, M, M, M}};
  auto same = [](const SPAWNRULE& a, const SPAWNRULE& b) {
    return a.clear == b.clear && a.min == b.min && a.max == b.max && a.chance == b.chance;
  };
  for (int i = 0; i < BUILTIN_LEVEL_COUNT; ++i) {
    SCOPED_TRACE(i + 1);
    const LEVELINFO& l = builtin_levels[i];
    EXPECT_EQ(l.timequota, rows[i].quota);
    EXPECT_EQ(l.speed, 30);
    EXPECT_EQ(l.castle, 1);
    EXPECT_TRUE(same(l.mole, rows[i].mole));
    EXPECT_TRUE(same(l.mushroom, rows[i].mushroom));
    EXPECT_TRUE(same(l.weed, rows[i].weed));
  }
  // Eight levels of 32 bytes: 4 for the quota, 2 for the speed, 3 * 8 for the spawn rules and 2
  // for the castle.
  EXPECT_EQ(sizeof builtin_levels, 256u);
}

TEST_F(LevelFile, MissingOrFiveLinesGiveTheBuiltinLevels) {
  ASSERT_NE(read(), nullptr);
  EXPECT_EQ(count, 8);
  EXPECT_EQ(table[7].timequota, 350);
  nq_freeptr(table);
  write("; only five\n" + records(5));
  ASSERT_NE(read(), nullptr);
  EXPECT_EQ(count, 8);
  // The file's own first quota would be 100; 150 shows that its five records were dropped as a
  // whole and not mixed with the built-in ones.
  EXPECT_EQ(table[0].timequota, 150);
}

TEST_F(LevelFile, SixOrMoreLinesWithCommentsAreRead) {
  write(SIX_LEVELS);
  ASSERT_NE(read(), nullptr);
  ASSERT_EQ(count, 6);   // the line with a ';' after its numbers is a comment
  // 110 stands here once. Had the commented line been read as well, table[2] would hold 110
  // instead of 120.
  const int32_t quotas[] = {100, 110, 120, 130, 140, 150};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(table[i].timequota, quotas[i]);
    EXPECT_EQ(table[i].castle, 2);
  }
  EXPECT_EQ(table[0].speed, 25);
  EXPECT_EQ(table[0].mole.clear, 5);
  EXPECT_EQ(table[0].mole.max, 3);
  EXPECT_EQ(table[1].mushroom.chance, 10);
  EXPECT_EQ(table[2].weed.min, 1);
}

// The word line still counts towards the number of records but fills none: 3 + 1 + 3 lines give a
// count of 7, six records sit at 0 to 5, and record 6 stays zero. Code that plays a level must
// therefore cope with a speed of 0.
TEST_F(LevelFile, AWordLineIsPassedOverAndLeavesTheLastRecordZero) {
  write(records(3) + "nivo vier\n" + records(3));
  ASSERT_NE(read(), nullptr);
  ASSERT_EQ(count, 7);
  EXPECT_EQ(table[3].timequota, 100);   // the records behind it moved up
  EXPECT_EQ(table[5].timequota, 102);
  EXPECT_EQ(table[6].timequota, 0);
  EXPECT_EQ(table[6].speed, 0);
  EXPECT_EQ(table[6].mole.clear, 0);
}

// The line number counts from 1 and includes comment lines: one comment and two records put the
// short line at 4. Each text also holds six good records, so the fallback for short files cannot
// explain the result. Unlike a word line, a blank line is an error.
TEST(LevelFileDeath, AShortLineIsAFatalReportWithItsLineNumber) {
  struct Case {
    const char* name;
    std::string text;
    const char* line;
  };
  const Case cases[] = {
      {"fourteen numbers", "; c\n" + records(2) + "100 30 1 1 1 1 0 0 0 0 0 0 0 0\n" + records(4), "regel 4"},
      {"blank line", records(6) + "\n", "regel 7"},
      {"one number", "; a\n; b\n42\n" + records(6), "regel 3"},
      {"speed past 16 bits", records(1) + "100 32768 1 1 1 1 0 0 0 0 0 0 0 0 3\n" + records(5), "regel 2"},
      {"castle below 16 bits", records(6) + "100 30 1 1 1 1 0 0 0 0 0 0 0 0 -32769\n", "regel 7"},
      {"quota past 32 bits", "2147483648 30 1 1 1 1 0 0 0 0 0 0 0 0 3\n" + records(6), "regel 1"},
      {"past every integer", records(2) + "1 99999999999999999999 1 1 1 1 0 0 0 0 0 0 0 0 3\n" + records(4),
       "regel 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_ASSERTION(
        {
          assertion_env.drives().write("C/FEZEL.LVL", c.text);
          int16_t n = 0;
          levels_read(LEVEL_FILE, &n);
        },
        std::string("Fout in nivo-bestand FEZEL\\.LVL, ") + c.line);
  }
}

// Leading blanks, a plus sign and text behind the fifteenth number are accepted. The limits differ
// by field: the quota takes 32 bits, the others tested here 16.
TEST(LevelLine, NumbersAtTheEndsOfTheirFieldsKeepTheirValues) {
  LEVELINFO record{};
  EXPECT_EQ(levels_parse_line(" 2147483647 32767 -32768 +5 0 0 0 0 0 0 0 0 0 0 -1 text\r\n", &record), LEVEL_FIELDS);
  EXPECT_EQ(record.timequota, INT32_MAX);
  EXPECT_EQ(record.speed, INT16_MAX);
  EXPECT_EQ(record.mole.clear, INT16_MIN);
  EXPECT_EQ(record.mole.min, 5);
  EXPECT_EQ(record.castle, -1);
  EXPECT_EQ(levels_parse_line("-2147483648 1 1 1 1 1 1 1 1 1 1 1 1 1 1", &record), LEVEL_FIELDS);
  EXPECT_EQ(record.timequota, INT32_MIN);
  struct Case {
    const char* line;
    int result;
  };
  // A blank line gives -1 and a line that does not start with a number gives 0, which lets the
  // reader report the first and pass over the second. Otherwise the result is the count of numbers
  // before the line stops making sense: "12abc" gives 1.
  const Case cases[] = {{"", -1},          {" \r\n", -1},   {"nivo 1", 0}, {"+ 1", 0}, {"12abc", 1},
                        {"1 2 3", 3},      {"1 -32769", LEVEL_NUMBER_OUT_OF_RANGE},
                        {"-2147483649", LEVEL_NUMBER_OUT_OF_RANGE}, {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 32768",
                                                                    LEVEL_NUMBER_OUT_OF_RANGE}};
  for (const Case& c : cases) {
    // Filled with 7 to show that a failed parse leaves the quota alone, even for "12abc", where 12
    // was already read.
    LEVELINFO untouched{7, 7, {}, {}, {}, 7};
    EXPECT_EQ(levels_parse_line(c.line, &untouched), c.result) << c.line;
    EXPECT_EQ(untouched.timequota, 7) << c.line;
  }
}

// The level counts from 0, so with 8 levels the last index is 7 and anything higher repeats that
// record. An empty table also gives 0, so the index alone does not prove that there is a record.
TEST(LevelRecord, LevelNumbersStayInsideTheTable) {
  struct Case {
    int16_t level, nrlevels, index;
  };
  const Case cases[] = {{0, 8, 0},      {7, 8, 7},  {8, 8, 7},     {100, 8, 7},  {32767, 8, 7},
                        {-1, 8, 0},     {-32768, 8, 0}, {3, 1, 0}, {5, 0, 0}};
  for (const Case& c : cases) EXPECT_EQ(level_record_index(c.level, c.nrlevels), c.index) << c.level;
}

// The range is 1 to 1000, both ends included; in[i] belongs to out[i].
TEST(LevelRecord, SpeedIsClamped) {
  const int16_t in[] = {-5, 0, 1, 30, 1000, 1001, 32767};
  const int16_t out[] = {1, 1, 1, 30, 1000, 1000, 1000};
  for (size_t i = 0; i < std::size(in); ++i) EXPECT_EQ(level_speed_clamped(in[i]), out[i]) << in[i];
}

// Numbers outside the range are accepted and clamped, even those too long for an integer, while
// text that is not wholly a number is refused: "4x" fails although it starts with a digit.
TEST(LevelRecord, StartLevelFromText) {
  struct Case {
    const char* text;
    bool ok;
    int16_t level;
  };
  const Case cases[] = {{"2", true, 2},          {"0", true, 0},         {" 7 ", true, 7},
                        {"-3", true, 0},         {"99999", true, LEVEL_NUMBER_MAX},
                        {"99999999999999999999", true, LEVEL_NUMBER_MAX},
                        {"-99999999999999999999", true, 0},
                        {"drie", false, 0},      {"", false, 0},         {"4x", false, 0}};
  for (const Case& c : cases) {
    // Starts at -1, a value no case expects, so the refused texts show that the level is set to 0
    // on failure too.
    int16_t level = -1;
    EXPECT_EQ(level_from_text(c.text, &level), c.ok) << c.text;
    EXPECT_EQ(level, c.level) << c.text;
  }
}
