/*
 * Writes an 8-bit bitmap as a PCI file, with or without a run of palette entries. Both forms share
 * put_header, which checks the sizes; the byte after it is the number of palette entries, 0 when
 * the pixels follow directly.
 */
#include "tools/writers/pci_writer.h"

#include <stdexcept>

#include "tools/writers/byte_writer.h"

namespace {

void put_header(ByteWriter& out, const Canvas& bitmap) {
  const uint32_t size = static_cast<uint32_t>(bitmap.pixels().size());
  if (size > PCI_MAX_BITMAP || bitmap.width() > 0xFFFF || bitmap.height() > 0xFFFF)
    throw std::invalid_argument("PCI bitmap above 65000 bytes");
  out.u16(7);
  // The explicit length 7 keeps the literal's closing zero byte, which a plain string would drop.
  out.text(std::string("PCI1.0", 7));
  out.u16(static_cast<unsigned>(bitmap.height()));
  out.u16(static_cast<unsigned>(bitmap.width()));
  out.u16(static_cast<unsigned>(bitmap.width()));
  out.u32(size);
}

}  // namespace

std::vector<uint8_t> pci_write(const Canvas& bitmap) {
  ByteWriter out;
  put_header(out, bitmap);
  out.u8(0);
  out.bytes(bitmap.pixels());
  return out.take();
}

std::vector<uint8_t> pci_write(const Canvas& bitmap, const Palette& palette, int first, int count) {
  // The count has to fit one byte, so all 256 entries cannot be sent.
  if (count < 1 || count > 255 || first < 0 || first + count > 256)
    throw std::invalid_argument("PCI palette run out of range");
  ByteWriter out;
  put_header(out, bitmap);
  out.u8(static_cast<unsigned>(count));
  out.u8(static_cast<unsigned>(first));
  // Components go out as stored, unscaled; first 16 and count 32 write entries 16 to 47, 96 bytes.
  for (int i = first; i < first + count; ++i) {
    const Rgb& c = palette.entries[static_cast<size_t>(i)];
    out.u8(c.r);
    out.u8(c.g);
    out.u8(c.b);
  }
  out.bytes(bitmap.pixels());
  return out.take();
}
