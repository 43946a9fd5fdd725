// The shipped level file: 86 records, each level closed by walls with as
// many boxes as targets, from a one-push level on; and every level's stored
// solution replayed step by step in the real game until it counts as solved.
#include <gtest/gtest.h>

#include <vector>

#include "screen/gamelib.h"
#include "support/sample_data.h"
#include "wobran_screen.h"

namespace {

using Record = std::vector<uint8_t>;

std::vector<Record> shipped_records() {
  const std::string file = program_data("WOBRAN", "WOBRAN.LVL");
  const std::vector<uint8_t> bytes(file.begin(), file.end());
  std::vector<Record> records;
  for (size_t at = 0; at + LEVEL_RECORD_SIZE <= bytes.size(); at += LEVEL_RECORD_SIZE)
    records.emplace_back(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + LEVEL_RECORD_SIZE));
  EXPECT_EQ(bytes.size() % LEVEL_RECORD_SIZE, 0u);
  return records;
}

// The cells the mover can reach, walking through anything but walls; false
// when it could leave the board or reach a cell of nothing.
bool closed_by_walls(const Record& r) {
  std::vector<bool> seen(LEVEL_RECORD_SIZE, false);
  std::vector<int> todo;
  for (int i = 0; i < LEVEL_RECORD_SIZE; ++i)
    if (r[i] == CELL_MOVER) todo.push_back(i);
  while (!todo.empty()) {
    const int i = todo.back();
    todo.pop_back();
    if (seen[i]) continue;
    seen[i] = true;
    if (r[i] != CELL_FLOOR && r[i] != CELL_TARGET && r[i] != CELL_BOX && r[i] != CELL_BOX_ON_TARGET &&
        r[i] != CELL_MOVER)
      return false;
    const int row = i / BOARD_COLUMNS, column = i % BOARD_COLUMNS;
    const int next[4][2] = {{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
    for (const auto& n : next) {
      if (n[0] < 0 || n[0] >= BOARD_ROWS || n[1] < 0 || n[1] >= BOARD_COLUMNS) return false;
      const int j = n[0] * BOARD_COLUMNS + n[1];
      if (r[j] != CELL_WALL) todo.push_back(j);
    }
  }
  return true;
}

int pushes(const std::string& solution) {
  int n = 0;
  for (char c : solution) n += c >= 'A' && c <= 'Z';
  return n;
}

TEST(ShippedLevels, EightySixClosedLevelsWithAsManyBoxesAsTargetsFromAOnePushLevelOn) {
  const std::vector<Record> records = shipped_records();
  ASSERT_EQ(records.size(), size_t{LEVELS_OFFERED});
  EXPECT_EQ(records.size(), wobran_levels().size());
  int placed_at_start = 0;
  for (size_t l = 0; l < records.size(); ++l) {
    SCOPED_TRACE("level " + std::to_string(l + 1));
    const Record& r = records[l];
    EXPECT_EQ(std::count(r.begin(), r.end(), CELL_MOVER), 1);
    const auto boxes = std::count(r.begin(), r.end(), CELL_BOX);
    const auto targets = std::count(r.begin(), r.end(), CELL_TARGET);
    EXPECT_EQ(boxes, targets);
    EXPECT_GT(boxes, 0);
    EXPECT_TRUE(closed_by_walls(r));
    placed_at_start += std::count(r.begin(), r.end(), CELL_BOX_ON_TARGET) > 0;
  }
  EXPECT_GT(placed_at_start, 0);
  EXPECT_EQ(pushes(wobran_levels().front().solution), 1);
  EXPECT_GE(pushes(wobran_levels().back().solution), 10);
}

class LevelReplayTest : public WobranScreenTest {};

TEST_F(LevelReplayTest, EveryStoredSolutionSolvesItsLevel) {
  gamelib_opt_lowspeed = 1;   // whole-cell steps: the replay runs fast
  start();
  const std::vector<WobranLevel>& levels = wobran_levels();
  for (int16_t l = 0; l < static_cast<int16_t>(levels.size()); ++l) {
    SCOPED_TRACE("level " + std::to_string(l + 1));
    if (current_level != l) {
      selected_level = l;
      key('S');
    }
    ASSERT_EQ(current_level, l);
    const std::string& solution = levels[static_cast<size_t>(l)].solution;
    for (size_t i = 0; i < solution.size(); ++i) {
      const std::pair<int, int> before = mover_cell();
      const char step = static_cast<char>(std::tolower(static_cast<unsigned char>(solution[i])));
      key(step == 'l' ? KEY_LEFT : step == 'r' ? KEY_RIGHT : step == 'u' ? KEY_UP : KEY_DOWN);
      if (i + 1 == solution.size()) break;
      ASSERT_EQ(current_level, l) << "solved early, at step " << i + 1;
      const int moved = std::abs(mover_cell().first - before.first) + std::abs(mover_cell().second - before.second);
      ASSERT_EQ(moved, 1) << "step " << i + 1 << " was blocked";
    }
    ASSERT_EQ(current_level, (l + 1) % LEVELS_OFFERED) << "not solved";
  }
  gamelib_opt_lowspeed = 0;
}

}  // namespace
