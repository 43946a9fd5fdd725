// The font file format *.FGF: a proportional bitmap font of one height.
//
// All numbers little-endian.
//   offset  size  field
//   0       4     magic "FGF" and 1Ah
//   4       2     version, 1
//   6       1     height: rows of every glyph, 1-255
//   7       1     baseline: the glyph row (0 = top) the characters stand on,
//                 below the height
//   8       1     first character
//   9       1     last character, not below the first; n = last - first + 1
//   10      4     B: bytes of the bitmap area
//   14      6n    glyph table, one entry a character from the first:
//                   2  width in pixels, 0-255, which is also the advance
//                   4  offset of the glyph's rows in the bitmap area
//   14+6n   B     bitmap area
// A glyph is height rows of (width + 7) / 8 bytes, top row first, the
// leftmost pixel in the top bit of a row's first byte; set bits are ink.
// Every glyph lies inside the bitmap area, and the file ends with it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

constexpr size_t FGF_HEADER_SIZE = 14;
constexpr size_t FGF_GLYPH_ENTRY_SIZE = 6;
constexpr uint16_t FGF_VERSION = 1;

enum {
  FGF_OK = 0,
  FGF_ERR_SHORT = 1,     // the data ends too soon, or runs on after the bitmaps
  FGF_ERR_HEADER = 2,    // wrong magic, version or header values
  FGF_ERR_GLYPH = 3,     // a glyph lies outside the bitmap area
};

struct FgfGlyph {
  uint16_t width = 0;
  uint32_t offset = 0;
  uint32_t stride() const { return (width + 7u) / 8u; }
};

struct FgfFont {
  uint8_t height = 0, baseline = 0, first = 0, last = 0;
  std::vector<FgfGlyph> glyphs;   // last - first + 1
  std::vector<uint8_t> bits;      // the bitmap area

  // The glyph of a character; null when the font has none.
  const FgfGlyph* glyph(uint8_t c) const;
  // Whether pixel (x, row) of a glyph is ink; false outside it.
  bool ink(const FgfGlyph& g, int x, int row) const;
};

// A font of the given height and range with empty glyphs.
FgfFont fgf_make(uint8_t height, uint8_t baseline, uint8_t first, uint8_t last);
// Gives character c a glyph of width pixels from width * height bytes, a byte
// a pixel, top row first, non-zero for ink. False when c is out of range or
// width above 255.
bool fgf_set_glyph(FgfFont& font, uint8_t c, int width, const uint8_t* pixels);

// Reads a font file; FGF_OK or an error, and nothing out of bounds either way.
int fgf_decode(const uint8_t* data, size_t size, FgfFont& out);
// Writes a font file; empty when the font does not pass the reader's checks.
std::vector<uint8_t> fgf_encode(const FgfFont& font);
