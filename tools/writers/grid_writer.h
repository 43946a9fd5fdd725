// The arcade games' small binary files: the map grid (signed 16-bit rows and
// columns, then the cell bytes row by row) and the high-score table (five
// 16-byte entries, best first: an 11-byte zero-terminated name of at most 10
// characters, an unused byte, a signed 32-bit score).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ByteGridData {
  int rows = 0, columns = 0;
  std::vector<uint8_t> cells;   // rows * columns, row by row
};

struct HighScoreEntry {
  std::string name;
  int32_t score = 0;
};

constexpr size_t HIGHSCORE_ENTRIES = 5;
constexpr size_t HIGHSCORE_ENTRY_SIZE = 16;
constexpr size_t HIGHSCORE_NAME_LIMIT = 10;

std::vector<uint8_t> map_write(const ByteGridData& grid);
// Exactly five entries, names of at most 10 characters.
std::vector<uint8_t> highscore_write(const std::vector<HighScoreEntry>& entries);
