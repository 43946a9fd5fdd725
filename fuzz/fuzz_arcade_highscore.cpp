// Fuzzes the high-score file: the table read from any bytes keeps its names
// inside their fields; a new score put in (its value from the input's first
// four bytes) and the table written back read the same again.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "arcade/chighscore.h"
#include "foundation/base.h"
#include "foundation/errors.h"
#include "fuzz_support.h"
#include "platform/dos.h"

namespace {

const char* const kFile = "C:\\FUZZ.HI";

bool same_table(const CHighScore& a, const CHighScore& b) {
  for (int16_t i = 0; i < HIGHSCORE_ROWS; ++i) {
    const HIGHSCORE_ENTRY &x = a.entry(i), &y = b.entry(i);
    if (std::strcmp(x.name, y.name) != 0 || x.spare != y.spare || x.score != y.score) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_write_file(kFile, data, size);

  const CArea area(0, 0, 199, 319);
  CHighScore table(&area, kFile);
  for (int16_t i = 0; i < HIGHSCORE_ROWS; ++i)
    if (std::memchr(table.entry(i).name, '\0', HIGHSCORE_NAMELEN + 1) == nullptr) __builtin_trap();
  int32_t score = 0;
  if (size >= 4) std::memcpy(&score, data, 4);
  const char* name = size > 4 ? reinterpret_cast<const char*>(data + 4) : nullptr;
  char cut[32] = {};
  if (name) std::memcpy(cut, name, size - 4 < sizeof cut - 1 ? size - 4 : sizeof cut - 1);
  const int16_t row = table.insert(score, name ? cut : nullptr);
  if (row >= HIGHSCORE_ROWS || (row >= 0 && table.entry(row).score != score)) __builtin_trap();
  if (table.write() != UL_OKAY) abort();
  CHighScore again(&area, kFile);
  if (again.read() != UL_OKAY || !same_table(table, again)) __builtin_trap();
  return 0;
}
