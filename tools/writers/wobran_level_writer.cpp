/*
 * Turns text plans into board records, one byte a cell, and joins the records into a level file.
 * Each plan is measured, centred and translated through cell_value, and a plan that breaks a rule
 * throws, so no file comes back with a level left out.
 */
#include "tools/writers/wobran_level_writer.h"

#include <algorithm>
#include <stdexcept>

namespace {

uint8_t cell_value(char c) {
  switch (c) {
    case ' ': return 1;
    case '#': return 2;
    case '.': return 3;
    case '*': return 6;
    case '$': return 9;
    case '@': return 10;
    case '-': return 0;
    default: throw std::runtime_error(std::string("wobran level: unknown cell '") + c + "'");
  }
}

}  // namespace

std::vector<uint8_t> wobran_level_record(const std::vector<std::string>& rows) {
  size_t width = 0;
  for (const std::string& row : rows) width = std::max(width, row.size());
  if (rows.empty() || rows.size() > WOBRAN_ROWS || width > WOBRAN_COLUMNS)
    throw std::runtime_error("wobran level: the plan does not fit the board");
  // The size check above keeps these unsigned subtractions from wrapping. An odd spare row or
  // column falls at the bottom or right: 5 rows by 6 cells start at row 5, column 7.
  const size_t top = (WOBRAN_ROWS - rows.size()) / 2, left = (WOBRAN_COLUMNS - width) / 2;
  std::vector<uint8_t> record(WOBRAN_RECORD_SIZE, 0);
  int movers = 0;
  for (size_t r = 0; r < rows.size(); ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const uint8_t v = cell_value(rows[r][c]);
      movers += v == 10;
      // Shorter rows share the left edge of the widest and leave 0 after their end.
      record[(top + r) * WOBRAN_COLUMNS + left + c] = v;
    }
  }
  if (movers != 1) throw std::runtime_error("wobran level: a plan needs exactly one mover");
  return record;
}

std::vector<uint8_t> wobran_level_file(const std::vector<WobranLevel>& levels) {
  std::vector<uint8_t> file;
  for (const WobranLevel& level : levels) {
    const std::vector<uint8_t> record = wobran_level_record(level.rows);
    // Records follow each other without a header, so level n starts at n * 320, counting from 0.
    file.insert(file.end(), record.begin(), record.end());
  }
  return file;
}
