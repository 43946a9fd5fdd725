// Feeds arbitrary bytes to the GIF decoder.
#include <cstddef>
#include <cstdint>

#include "platform/graphics/gif_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Picture pic;
  if (gif_decode(data, size, pic) == GIF_DECODE_OK &&
      pic.pixels.size() != static_cast<size_t>(pic.width) * static_cast<size_t>(pic.height))
    __builtin_trap();
  return 0;
}
