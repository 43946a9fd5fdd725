// The box game's level file: records of 16 rows by 20 cells, one byte a
// cell, written from plans of text rows that are placed in the middle of
// the board (cells outside a plan hold 0, nothing).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr int WOBRAN_ROWS = 16, WOBRAN_COLUMNS = 20;
constexpr size_t WOBRAN_RECORD_SIZE = WOBRAN_ROWS * WOBRAN_COLUMNS;

struct WobranLevel {
  std::vector<std::string> rows;
  std::string solution;
};

// The shipped levels, from the first one-push level on.
const std::vector<WobranLevel>& wobran_levels();

// One 320-byte record; throws for a plan larger than the board, an unknown
// character, or a plan without exactly one mover.
std::vector<uint8_t> wobran_level_record(const std::vector<std::string>& rows);
std::vector<uint8_t> wobran_level_file(const std::vector<WobranLevel>& levels);
