// Fuzzes the reading of a picture's palette from the end of its file: it
// succeeds exactly when the file holds the 768 bytes, and gives the last
// 768; the conversion to 6-bit entries keeps the fixed colours.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "foundation/errors.h"
#include "fuzz_support.h"
#include "platform/dos.h"
#include "screen/cpalette.h"

namespace {

const char* const kFile = "C:\\FUZZ.PCX";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_write_file(kFile, data, size);

  uint8_t rgb[PAL_BYTES];
  const int16_t err = pcx_read_palette(kFile, rgb);
  if ((err == UL_OKAY) != (size >= PAL_BYTES)) __builtin_trap();
  if (err != UL_OKAY) return 0;
  if (std::memcmp(rgb, data + size - PAL_BYTES, PAL_BYTES) != 0) __builtin_trap();
  uint8_t table[PAL_BYTES];
  std::memset(table, 0x55, sizeof table);
  pcx_convert_palette(table, rgb, false);
  for (uint16_t i = 0; i < 3 * PAL_FREE_FIRST; ++i)
    if (table[i] != 0x55) __builtin_trap();
  for (uint16_t i = 3 * PAL_FREE_FIRST; i < PAL_BYTES; ++i)
    if (table[i] > 63 && table[i] != 0x55) __builtin_trap();
  return 0;
}
