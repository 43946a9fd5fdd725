// Fuzzes the garden's level file "FEZEL.LVL": every line through the line
// parser, and the whole file through the reader. A file with a faulty record
// line ends the program with the fatal report, so the reader is given only
// files whose lines all convert fifteen numbers or none; their table must
// hold the parsed records in order, zero records for the passed-over lines.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "foundation/memory.h"
#include "fuzz_support.h"
#include "games/garden/levels_logic.h"
#include "platform/dos.h"

namespace {

const char* const kFile = "C:\\FEZEL.LVL";

bool same(const LEVELINFO& a, const LEVELINFO& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_write_file(kFile, data, size);

  // The lines as the reader sees them, parsed one by one.
  FILE* f = dos_fopen(kFile, "rb");
  if (!f) abort();
  std::vector<LEVELINFO> table;   // the records in order, then a zero one a passed-over line
  size_t passed_over = 0;
  bool faulty = false;
  char line[LEVEL_LINE_SIZE];
  while (std::fgets(line, sizeof line, f)) {
    if (levels_is_comment(line)) continue;
    LEVELINFO record{};
    const int converted = levels_parse_line(line, &record);
    if (converted < LEVEL_NUMBER_OUT_OF_RANGE || converted > LEVEL_FIELDS) __builtin_trap();
    if (converted == LEVEL_FIELDS) table.push_back(record);
    else if (converted == 0) ++passed_over;
    else faulty = true;
  }
  std::fclose(f);
  if (faulty) return 0;
  table.resize(table.size() + passed_over);

  int16_t count = 0;
  LEVELINFO* levels = levels_read(kFile, &count);
  if (!levels) __builtin_trap();
  if (table.size() >= LEVEL_FILE_MIN_RECORDS) {
    if (count != static_cast<int16_t>(table.size())) __builtin_trap();
    for (int16_t i = 0; i < count; ++i)
      if (!same(levels[i], table[static_cast<size_t>(i)])) __builtin_trap();
  } else if (count != BUILTIN_LEVEL_COUNT || !same(levels[0], builtin_levels[0])) {
    __builtin_trap();
  }
  nq_free(levels);
  return 0;
}
