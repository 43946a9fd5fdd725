/*
 * Checks a map grid or a score table against the limits of its format and packs it through a
 * ByteWriter, throwing instead of returning a partial file.
 */
#include "tools/writers/grid_writer.h"

#include <stdexcept>

#include "tools/writers/byte_writer.h"

std::vector<uint8_t> map_write(const ByteGridData& grid) {
  // The sides are known to be positive before they are cast and multiplied; 256 by 256 makes 65536
  // cells and is refused.
  if (grid.rows < 1 || grid.columns < 1 || grid.rows > 0x7FFF || grid.columns > 0x7FFF ||
      grid.cells.size() != static_cast<size_t>(grid.rows) * static_cast<size_t>(grid.columns) ||
      grid.cells.size() > 0xFFFF)
    throw std::invalid_argument("map grid sizes do not match its cells");
  ByteWriter out;
  out.u16(static_cast<unsigned>(grid.rows));
  out.u16(static_cast<unsigned>(grid.columns));
  out.bytes(grid.cells);
  return out.take();
}

std::vector<uint8_t> highscore_write(const std::vector<HighScoreEntry>& entries) {
  if (entries.size() != HIGHSCORE_ENTRIES) throw std::invalid_argument("a high-score table has five entries");
  ByteWriter out;
  for (const HighScoreEntry& e : entries) {
    if (e.name.size() > HIGHSCORE_NAME_LIMIT || e.name.find('\0') != std::string::npos)
      throw std::invalid_argument("high-score name above 10 characters: \"" + e.name + "\"");
    out.text(e.name);
    // Puts the score at byte 12 whatever the name's length: 10 characters leave 16 - 4 - 10 = 2
    // bytes of padding.
    out.fill(HIGHSCORE_ENTRY_SIZE - 4 - e.name.size());
    out.u32(static_cast<uint32_t>(e.score));
  }
  return out.take();
}
