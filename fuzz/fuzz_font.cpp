// Feeds arbitrary bytes to the font reader; an accepted font must read every
// pixel safely and write back to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/fgf_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FgfFont font;
  if (fgf_decode(data, size, font) != FGF_OK) return 0;
  unsigned ink = 0;
  for (const FgfGlyph& g : font.glyphs)
    for (int row = 0; row < font.height; ++row)
      for (int x = 0; x < g.width; ++x) ink += font.ink(g, x, row);
  const std::vector<uint8_t> again = fgf_encode(font);
  if (again.size() != size || !std::equal(again.begin(), again.end(), data)) __builtin_trap();
  volatile unsigned sink = ink;
  (void)sink;
  return 0;
}
