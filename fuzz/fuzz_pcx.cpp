// Feeds arbitrary bytes to the PCX decoder in both palette modes, and
// re-encodes what it accepts.
#include <cstddef>
#include <cstdint>

#include "platform/pcx_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Picture pic;
  if (pcx_decode(data, size, pic) == PCX_OK) pcx_encode(pic, pic.colours == 16);
  size_t used = 0;
  if (pcx_decode(data, size, pic, PcxPaletteAt::after_data, &used) == PCX_OK && used > size) __builtin_trap();
  return 0;
}
