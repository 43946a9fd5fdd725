// Fuzzes the map file reader: the first two bytes give the grid's rows and
// columns (1 to 64 each), the rest is the map file. Whatever the file holds,
// the load must not touch memory outside the grid, and a refused header must
// leave the cells as they were.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "arcade/cgamegrid.h"
#include "foundation/errors.h"
#include "fuzz_support.h"
#include "platform/dos.h"

namespace {

const char* const kFile = "C:\\FUZZ.MAP";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_scratch_drive();
  if (size < 2) return 0;
  const auto rows = static_cast<int16_t>(1 + data[0] % 64);
  const auto columns = static_cast<int16_t>(1 + data[1] % 64);
  fuzz_write_file(kFile, data + 2, size - 2);

  CByteGrid grid;
  if (grid.create(rows, columns) != UL_OKAY) abort();
  std::memset(grid.data(), 0xAA, grid.size());
  const int16_t error = grid.load(kFile);
  if (error != UL_OKAY && error != UL_FERROR) abort();
  if (error == UL_FERROR) {
    for (uint16_t i = 0; i < grid.size(); ++i) {
      if (grid.data()[i] != 0xAA) abort();
    }
  }
  if (grid.get(rows, 0) != 0 || grid.set(0, columns, 1) != UL_INVALIDARG) abort();
  return 0;
}
