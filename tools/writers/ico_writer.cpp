/*
 * Builds a single-image 16-colour icon in memory. ico_write checks the canvas first, because the
 * size sums and the pixel packing rely on its limits, then writes directory, bitmap header,
 * colours and pixels in file order. The directory states the image size before the image exists,
 * so that size is computed, not measured.
 */
#include "tools/writers/ico_writer.h"

#include <stdexcept>

#include "tools/writers/byte_writer.h"

namespace {

constexpr uint32_t DIRECTORY_SIZE = 6 + 16;
constexpr uint32_t BITMAP_HEADER_SIZE = 40;

// Rows need no padding to four bytes here, since a width that is a multiple of 8 gives whole
// groups of four; 32 by 32 takes 512 bytes.
uint32_t colour_bytes(const Canvas& icon) { return static_cast<uint32_t>(icon.width() / 2 * icon.height()); }
// One bit a pixel, rounded up to 32 bits: width 40 gives 71 / 32 * 4 = 8 bytes.
uint32_t mask_row_bytes(const Canvas& icon) { return static_cast<uint32_t>((icon.width() + 31) / 32 * 4); }

void check(const Canvas& icon) {
  // The directory entry has one byte for each side.
  if (icon.width() % 8 != 0 || icon.width() > 255 || icon.height() > 255)
    throw std::invalid_argument("icon width must be a multiple of 8, sides at most 255");
  for (uint8_t c : icon.pixels())
    if (c > 15) throw std::invalid_argument("icon colours must be 0-15");
}

void put_directory(ByteWriter& out, const Canvas& icon, uint32_t image_size) {
  out.u16(0);
  out.u16(1);   // an icon
  out.u16(1);   // one image
  out.u8(static_cast<unsigned>(icon.width()));
  out.u8(static_cast<unsigned>(icon.height()));
  out.u8(16);   // colours
  out.u8(0);
  out.u16(1);   // planes
  out.u16(4);   // bits a pixel
  out.u32(image_size);
  out.u32(DIRECTORY_SIZE);
}

void put_bitmap_header(ByteWriter& out, const Canvas& icon) {
  out.u32(BITMAP_HEADER_SIZE);
  out.u32(static_cast<uint32_t>(icon.width()));
  out.u32(static_cast<uint32_t>(icon.height() * 2));   // colour bitmap and mask
  out.u16(1);
  out.u16(4);
  out.u32(0);   // no compression
  out.u32(colour_bytes(icon) + mask_row_bytes(icon) * static_cast<uint32_t>(icon.height()));
  out.fill(16);
}

void put_colours(ByteWriter& out) {
  const auto& fixed = fixed_colours();
  for (uint8_t w = 0; w < 16; ++w) {
    // Entry w takes the VGA colour that maps to w; the swap is its own inverse, so one table
    // serves both directions.
    const Rgb& c = fixed[ico_windows_colour(w)];
    // Stretches 6-bit components to 8 bits, blue first: 42 becomes 170 and 63 becomes 255.
    out.u8(c.b * 255u / 63u);
    out.u8(c.g * 255u / 63u);
    out.u8(c.r * 255u / 63u);
    out.u8(0);
  }
}

void put_pixels(ByteWriter& out, const Canvas& icon) {
  // The left pixel goes into the high half of the byte, so VGA colours 1 and 4 side by side give
  // 0x41.
  for (int y = icon.height() - 1; y >= 0; --y)
    for (int x = 0; x < icon.width(); x += 2)
      out.u8(static_cast<unsigned>(ico_windows_colour(icon.at(x, y)) << 4 | ico_windows_colour(icon.at(x + 1, y))));
  out.fill(mask_row_bytes(icon) * static_cast<uint32_t>(icon.height()));   // every pixel shown
}

}  // namespace

uint8_t ico_windows_colour(uint8_t vga) {
  static constexpr uint8_t SWAP[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  return SWAP[vga & 15];
}

std::vector<uint8_t> ico_write(const Canvas& icon) {
  check(icon);
  ByteWriter out;
  // Must equal what the three calls after the directory write; a 32 by 32 icon has 40 + 64 + 512 +
  // 128 = 744 bytes.
  const uint32_t image = BITMAP_HEADER_SIZE + 16 * 4 + colour_bytes(icon) +
                         mask_row_bytes(icon) * static_cast<uint32_t>(icon.height());
  put_directory(out, icon, image);
  put_bitmap_header(out, icon);
  put_colours(out);
  put_pixels(out, icon);
  return out.take();
}
