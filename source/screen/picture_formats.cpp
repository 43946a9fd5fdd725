/*
 * Turns the headers of two picture formats into sizes, then loads and unpacks the pixels. The
 * header readers fetch bytes through the caller's callback, where nonzero means failure, and give
 * them to a parser that works on memory alone. Calls follow the file's order: header and palette
 * first, then pic_read_data with the size found there. pic_unpack_row takes one row at a time from
 * that data.
 */
#include "screen/picture_formats.h"

#include <cstring>

#include "foundation/errors.h"
#include "foundation/memory.h"

namespace {

uint16_t u16_at(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t u32_at(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

constexpr uint8_t kIcoColours[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

}  // namespace

int16_t pci_parse_header(const uint8_t* bytes, PciHeader& header) {
  if (std::memcmp(bytes + 2, PCI_IDENT, sizeof PCI_IDENT) != 0) return UL_FERROR;
  header.rows = u16_at(bytes + 9);
  header.width = u16_at(bytes + 11);
  header.bytes_per_row = u16_at(bytes + 13);
  header.size = u32_at(bytes + 15);
  header.count = bytes[19];
  header.first = 0;
  // Two 16-bit values multiplied in 32 bits cannot overflow, so the comparison with header.size
  // holds for any input.
  const uint32_t needed = uint32_t{header.rows} * header.bytes_per_row;
  if (header.rows == 0 || header.width == 0 || header.bytes_per_row < header.width ||
      header.size < needed || header.size > PIC_MAX_DATA)
    return UL_FERROR;
  return UL_OKAY;
}

// A count of 0 means no palette follows, and first stays 0. Otherwise the entries must fit in 256:
// first 250 with count 6 is accepted, with count 7 it gives UL_RANGE.
int16_t pci_read_header(const PicReader& read, PciHeader& header) {
  uint8_t bytes[PCI_HEADER_SIZE];
  if (read(bytes, sizeof bytes)) return UL_FERROR;
  int16_t err = pci_parse_header(bytes, header);
  if (err || header.count == 0) return err;
  if ((err = read(&header.first, 1))) return err;
  if (uint16_t{header.first} + header.count > 256) return UL_RANGE;
  return read(header.rgb, 3u * header.count);
}

int16_t ico_parse_header(const uint8_t* bytes, IcoHeader& header) {
  header.colours = u16_at(bytes + 8);
  header.bits = u16_at(bytes + 36);
  header.width = u16_at(bytes + 26);
  // The stored height covers the picture and its mask together, so 64 means 32 rows.
  header.rows = static_cast<uint16_t>(u32_at(bytes + 30) >> 1);
  // Guards the divisions below: 0 bits would divide by zero here, and more than 8 would make
  // per_byte 0.
  if (header.bits == 0 || header.bits > 8) return UL_RANGE;
  const uint16_t per_byte = static_cast<uint16_t>(8 / header.bits);
  header.bytes_per_row = static_cast<uint16_t>(header.width / per_byte);
  header.size = uint32_t{header.rows} * header.width / per_byte;
  if (header.rows == 0 || header.bytes_per_row == 0 || header.size > PIC_MAX_DATA) return UL_RANGE;
  return UL_OKAY;
}

int16_t ico_read_header(const PicReader& read, IcoHeader& header) {
  uint8_t bytes[ICO_HEADER_SIZE];
  int16_t err = read(bytes, sizeof bytes);
  if (!err) err = ico_parse_header(bytes, header);
  uint8_t entry[4];
  // The palette entries are read and dropped, which leaves the reader at the first pixel byte.
  for (uint16_t n = 0; !err && n < header.colours; ++n) err = read(entry, sizeof entry);
  return err;
}

uint8_t ico_remap_colour(uint8_t colour) { return kIcoColours[colour & 0x0F]; }

void ico_remap(uint8_t* data, uint32_t size) {
  // Each byte holds two 4-bit pixels, remapped apart: 0x12 becomes 0x42.
  for (uint32_t i = 0; i < size; ++i)
    data[i] = static_cast<uint8_t>(ico_remap_colour(data[i] >> 4) << 4 | ico_remap_colour(data[i]));
}

int16_t pic_read_data(const PicReader& read, uint32_t size, uint8_t** data) {
  *data = static_cast<uint8_t*>(nq_malloc(size));
  if (!*data) return UL_NOMEM;
  const int16_t err = read(*data, size);
  // The caller owns the buffer only on success; after a failed read it is released here.
  if (err) nq_freeptr(*data);
  return err;
}

void pic_unpack_row(const uint8_t* data, uint16_t bytes_per_row, uint16_t bits, uint16_t width,
                    uint16_t row, uint8_t* out) {
  const uint8_t* in = data + uint32_t{row} * bytes_per_row;
  const uint16_t per_byte = static_cast<uint16_t>(8 / bits);
  const uint8_t mask = static_cast<uint8_t>((1u << bits) - 1);
  for (uint16_t x = 0; x < width; ++x) {
    const uint16_t byte = static_cast<uint16_t>(x / per_byte);
    // The leftmost pixel sits in the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0.
    // Pixels beyond the stored row become 0.
    const int shift = 8 - bits * (x % per_byte + 1);
    out[x] = byte < bytes_per_row ? static_cast<uint8_t>(in[byte] >> shift & mask) : 0;
  }
}
