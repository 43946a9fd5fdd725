// Readers of the two bitmap formats that go into image buffers, over any
// sequential byte source: PCI pictures (a byte a pixel, top row first, with
// an optional part of the palette) and Windows icons with one image (packed
// pixels, bottom row first). Every size is checked before data is read.
#pragma once
#include <cstdint>
#include <functional>

// Reads exactly n bytes into data: 0, or an error code.
using PicReader = std::function<int16_t(void* data, uint32_t n)>;

constexpr uint32_t PIC_MAX_DATA = 65000;

constexpr uint16_t PCI_HEADER_SIZE = 20;      // up to the palette count
constexpr char PCI_IDENT[7] = "PCI1.0";       // with its terminator

struct PciHeader {
  uint16_t rows = 0;
  uint16_t width = 0;
  uint16_t bytes_per_row = 0;
  uint32_t size = 0;                          // bitmap bytes
  uint8_t count = 0;                          // palette entries given
  uint8_t first = 0;                          // first palette entry given
  uint8_t rgb[3 * 256] = {};                  // count triplets, 6-bit
};

// The 20 header bytes: UL_FERROR unless the identifier is "PCI1.0" and the
// sizes hold the bitmap (bytes per row at least the width, data at least
// rows times bytes per row, at most 65000 bytes, no empty side).
int16_t pci_parse_header(const uint8_t* bytes, PciHeader& header);
// Header and palette part: also UL_RANGE when the palette part passes 255.
int16_t pci_read_header(const PicReader& read, PciHeader& header);

constexpr uint16_t ICO_HEADER_SIZE = 62;

struct IcoHeader {
  uint16_t colours = 0;                       // 4-byte colour entries to skip
  uint16_t bits = 0;                          // bits per pixel, 1-8
  uint16_t width = 0;
  uint16_t rows = 0;
  uint16_t bytes_per_row = 0;                 // packed, rows not padded
  uint32_t size = 0;                          // bitmap bytes
};

// The 62 header bytes: UL_RANGE for bits per pixel outside 1-8, an empty
// side or more than 65000 bitmap bytes.
int16_t ico_parse_header(const uint8_t* bytes, IcoHeader& header);
// Header, then past the colour entries to the bitmap.
int16_t ico_read_header(const PicReader& read, IcoHeader& header);
// Windows colour order to the VGA colours 0-15, for one nibble.
uint8_t ico_remap_colour(uint8_t colour);
// Both nibbles of every byte.
void ico_remap(uint8_t* data, uint32_t size);

// size bytes into a new heap block: UL_NOMEM, or the read's error (the block
// is then freed and *data null).
int16_t pic_read_data(const PicReader& read, uint32_t size, uint8_t** data);

// Unpacks row `row` of a bitmap of bits-per-pixel values, first pixel in the
// high bits, into width bytes; pixels past the row's bytes become 0.
void pic_unpack_row(const uint8_t* data, uint16_t bytes_per_row, uint16_t bits, uint16_t width,
                    uint16_t row, uint8_t* out);
