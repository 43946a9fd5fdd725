/*
 * Turns a canvas and a palette of 6-bit components into PCX bytes by filling a Picture and handing
 * it to pcx_encode. Both writers take their size, position and pixels from picture_of, copy in the
 * result of pcx_palette_bytes and pass the encoder's output through checked, so an empty result
 * becomes an exception. The planar one first refuses pixels above 15.
 */
#include "tools/writers/pcx_writer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/pcx_codec.h"

namespace {

Picture picture_of(const Canvas& canvas, int x, int y) {
  Picture pic;
  pic.x = x;
  pic.y = y;
  pic.width = canvas.width();
  pic.height = canvas.height();
  pic.pixels = canvas.pixels();
  pic.colours = 256;
  return pic;
}

std::vector<uint8_t> checked(std::vector<uint8_t> bytes) {
  if (bytes.empty()) throw std::invalid_argument("picture cannot be stored as PCX");
  return bytes;
}

}  // namespace

uint8_t pcx_component(uint8_t six_bit) {
  // The top two bits are repeated at the bottom, so 0 stays 0, 32 gives 128 | 2 = 130 and 63 gives
  // 255.
  return static_cast<uint8_t>(six_bit << 2 | six_bit >> 4);
}

std::vector<uint8_t> pcx_palette_bytes(const Palette& palette) {
  std::vector<uint8_t> out(768, 0);
  for (size_t i = 0; i < 256; ++i) {
    if (!palette.used[i]) {
      // No used entry can be mistaken for this mark, as components 0, 1, 2 become 0, 4, 8 and
      // never 1.
      out[i * 3] = 1;
      continue;
    }
    out[i * 3] = pcx_component(palette.entries[i].r);
    out[i * 3 + 1] = pcx_component(palette.entries[i].g);
    out[i * 3 + 2] = pcx_component(palette.entries[i].b);
  }
  return out;
}

std::vector<uint8_t> pcx_write(const Canvas& picture, const Palette& palette, int x, int y) {
  Picture pic = picture_of(picture, x, y);
  std::vector<uint8_t> pal = pcx_palette_bytes(palette);
  std::copy(pal.begin(), pal.end(), pic.palette.begin());
  return checked(pcx_encode(pic, false));
}

std::vector<uint8_t> pcx_write_planar16(const Canvas& picture) {
  if (std::any_of(picture.pixels().begin(), picture.pixels().end(), [](uint8_t c) { return c > 15; }))
    throw std::invalid_argument("a 16-colour picture uses colours 0-15 only");
  Picture pic = picture_of(picture, 0, 0);
  Palette fixed = fixed_palette();
  // Unmarked entries go out as the mark instead of a colour, so the sixteen are marked before the
  // conversion.
  for (int i = 0; i < 16; ++i) fixed.used[static_cast<size_t>(i)] = true;
  std::vector<uint8_t> pal = pcx_palette_bytes(fixed);
  std::copy(pal.begin(), pal.end(), pic.palette.begin());
  pic.colours = 16;
  return checked(pcx_encode(pic, true));
}
