// Fuzzes the outline file reader: whatever the words, no mask bit lands
// outside the drawing, and the bits set are exactly the line runs' pixels
// up to the drawing's end (a word FFFFh or a lone last byte ends the data).
#include <stdlib.h>

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "foundation/bitarray.h"
#include "fuzz_support.h"
#include "games/colouring/colour_fill.h"
#include "games/colouring/epf.h"
#include "platform/dos.h"

namespace {

const char* const kFile = "C:\\FUZZ.EPF";
constexpr uint32_t kPixels = uint32_t{DRAWING_WIDTH} * DRAWING_HEIGHT;
const CArea kBand(DRAWING_TOP, 0, DRAWING_TOP + DRAWING_HEIGHT - 1, DRAWING_WIDTH - 1);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_write_file(kFile, data, size);

  static CBitArray mask;
  if (mask.empty() && mask.create(DRAWING_HEIGHT, DRAWING_WIDTH) != 0) abort();
  if (epf_read(kFile, &kBand, &mask, false) != 0) __builtin_trap();

  static std::bitset<kPixels> expected;
  expected.reset();
  uint64_t at = 0;
  bool line = true;
  for (size_t i = 0; i + 1 < size && at < kPixels; i += 2) {
    const uint16_t n = static_cast<uint16_t>(data[i] | data[i + 1] << 8);
    if (n == 0xFFFF) break;
    if (line)
      for (uint64_t p = at; p < at + n && p < kPixels; ++p) expected.set(p);
    at += n;
    line = !line;
  }
  for (uint32_t p = 0; p < kPixels; ++p) {
    const uint16_t row = static_cast<uint16_t>(p / DRAWING_WIDTH), column = static_cast<uint16_t>(p % DRAWING_WIDTH);
    const bool bit = (*mask.byte_at(row, static_cast<uint16_t>(column / 8)) >> (column % 8)) & 1;
    if (bit != expected.test(p)) __builtin_trap();
  }
  return 0;
}
