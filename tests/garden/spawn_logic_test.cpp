// When pests appear and where they may be placed.
#include "games/garden/spawn_logic.h"

#include <gtest/gtest.h>

#include "foundation/strings.h"
#include "games/garden/garden_consts.h"

// An alive count plus cleared count that reaches the total stops spawning, but done waits until
// nothing is alive: 3 alive and 7 cleared make 10, so no spawn and not done.
TEST(DecideSpawn, FollowsTheRulesInOrder) {
  struct Case {
    const char* what;
    int16_t alive, cleared;
    SPAWNRULE rule;
    bool spawn, done;
  };
  // As the cases use them, the four values are the total, the minimum alive, the maximum alive and
  // the chance.
  const SPAWNRULE some{10, 3, 8, 20};
  const Case cases[] = {
      {"all cleared, none left: done", 0, 10, some, false, true},
      {"all cleared, one left: not done", 1, 10, some, false, false},
      {"a kind that takes no part is done", 0, 0, {0, 0, 0, 0}, false, true},
      {"enough out already", 3, 7, some, false, false},
      {"at the maximum", 8, 0, some, false, false},
      {"below the minimum", 2, 0, some, true, false},
      {"minimum above the maximum never exceeds the maximum", 4, 0, {10, 6, 4, 0}, false, false},
      {"minimum above the maximum below both", 3, 0, {10, 6, 4, 0}, true, false},
      {"chance 0 above the minimum", 3, 0, {10, 3, 8, 0}, false, false},
      {"chance 1001 always", 3, 0, {10, 3, 8, 1001}, true, false},
      {"negative chance is a large unsigned one", 3, 0, {10, 3, 8, -1}, true, false},
  };
  for (const Case& c : cases) {
    bool done = false;
    EXPECT_EQ(decide_spawn(c.alive, c.cleared, c.rule, &done), c.spawn) << c.what;
    EXPECT_EQ(done, c.done) << c.what;
  }
}

TEST(DecideSpawn, ChanceIsPerThousandAndOneAndRepeatable) {
  auto run = [] {
    // Seeding inside the lambda restarts the random sequence, so the second run must draw the same
    // numbers as the first.
    random_seed(113);
    int spawned = 0;
    bool done = false;
    // With 3 alive, at the minimum and under the maximum of 8, the outcome rests on the chance
    // alone; a true result adds 1.
    for (int i = 0; i < 10000; ++i) spawned += decide_spawn(3, 0, {10, 3, 8, 200}, &done);
    return spawned;
  };
  const int first = run();
  EXPECT_EQ(run(), first);
  // The integer division gives 1998 expected spawns, and the spread of such a count is about 40,
  // so a margin of 200 is wide.
  EXPECT_NEAR(first, 10000 * 200 / 1001, 200);
}

TEST(SpawnPlace, RangesOfTheGarden) {
  struct Case {
    PestKind kind;
    SPAWNPLACE want;
  };
  const Case cases[] = {{PEST_MOLE, {1, 6, 4, 38, 5, 78, RESERVE_MOLE}},
                        {PEST_MUSHROOM, {1, 3, 4, 38, 15, 91, RESERVE_MUSHROOM}},
                        {PEST_WEED, {1, 3, 10, 38, 5, 91, RESERVE_WEED}}};
  for (const Case& c : cases) {
    const SPAWNPLACE p = spawn_place(c.kind, GARDEN_ROWS, GARDEN_COLUMNS);
    EXPECT_EQ(p.depth, c.want.depth);
    EXPECT_EQ(p.width, c.want.width);
    EXPECT_EQ(p.row_first, c.want.row_first);
    EXPECT_EQ(p.row_last, c.want.row_last);
    EXPECT_EQ(p.column_first, c.want.column_first);
    EXPECT_EQ(p.column_last, c.want.column_last);
    EXPECT_EQ(p.reserve, c.want.reserve);
  }
}

TEST(SpawnPlace, RectangleAndMargin) {
  const SPAWNPLACE mole = spawn_place(PEST_MOLE, GARDEN_ROWS, GARDEN_COLUMNS);
  // The edges are inclusive: a mole 6 wide at column 20 ends at 20 + 6 - 1 = 25, and with depth 1
  // its top and bottom are the same row.
  const CArea r = spawn_rect(mole, 10, 20);
  EXPECT_EQ(r.top, 10);
  EXPECT_EQ(r.left, 20);
  EXPECT_EQ(r.bottom, 10);
  EXPECT_EQ(r.right, 25);
  // Depth 1 + 10 from row 5 ends at 15, and width 6 + 4 from column 18 ends at 27.
  const CArea m = spawn_margin(mole, 10, 20);   // (row - 5, column - 2, depth + 10, width + 4)
  EXPECT_EQ(m.top, 5);
  EXPECT_EQ(m.left, 18);
  EXPECT_EQ(m.bottom, 15);
  EXPECT_EQ(m.right, 27);
}
