// PCX pictures: version 5, run-length encoded, either 8 bits a pixel in one
// plane with the 256-colour palette after the data (a 0Ch byte and 768
// bytes), or 16 colours in four planes of 1 bit with the palette in the
// header. Pure functions over byte buffers.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/graphics/picture.h"

enum {
  PCX_OK = 0,
  PCX_ERR_SHORT = 1,       // the data ends too soon
  PCX_ERR_HEADER = 2,      // not a PCX header this decoder knows
  PCX_ERR_SIZE = 3,        // sizes out of range
  PCX_ERR_PALETTE = 4,     // the 256-colour palette is missing
};

constexpr size_t PCX_HEADER_SIZE = 128;
constexpr size_t PCX_PALETTE_SIZE = 769;   // marker 0Ch and 768 bytes

// Where the 256-colour palette of an 8-bit picture is looked for: at the end
// of the buffer (a whole file or library entry), or right after the picture
// data (a stream whose end is unknown).
enum class PcxPaletteAt { end, after_data };

// Decodes a picture; PCX_OK or an error, and nothing out of bounds either way.
// With used set, it gets the number of bytes the picture took.
int pcx_decode(const uint8_t* data, size_t size, Picture& out,
               PcxPaletteAt where = PcxPaletteAt::end, size_t* used = nullptr);

// The most bytes a picture with this 128-byte header can take, palette
// included (every byte of data stored as a run of one); 0 for a header the
// decoder refuses.
size_t pcx_size_limit(const uint8_t* header);

// Encodes a picture whose header names (pic.x, pic.y) as its top-left corner:
// 8 bits a pixel with the 256-colour palette, or with planar16 four planes
// (pixel values masked to 0-15) with palette entries 0-15 in the header.
std::vector<uint8_t> pcx_encode(const Picture& pic, bool planar16);
