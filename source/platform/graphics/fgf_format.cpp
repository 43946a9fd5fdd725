#include "platform/fgf_format.h"

#include <algorithm>
#include <cstring>

namespace {

const uint8_t FGF_MAGIC[4] = {'F', 'G', 'F', 0x1A};

uint32_t get_u32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

void put_u16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  put_u16(out, v & 0xFFFFu);
  put_u16(out, v >> 16);
}

bool header_ok(uint8_t height, uint8_t baseline, uint8_t first, uint8_t last) {
  return height > 0 && baseline < height && first <= last;
}

// Every glyph at most 255 wide and inside the bitmap area.
bool glyphs_ok(const FgfFont& f) {
  for (const FgfGlyph& g : f.glyphs) {
    if (g.width > 255) return false;
    const uint64_t end = uint64_t{g.offset} + uint64_t{g.stride()} * f.height;
    if (end > f.bits.size()) return false;
  }
  return true;
}

}  // namespace

const FgfGlyph* FgfFont::glyph(uint8_t c) const {
  if (c < first || c > last || static_cast<size_t>(c - first) >= glyphs.size()) return nullptr;
  return &glyphs[c - first];
}

bool FgfFont::ink(const FgfGlyph& g, int x, int row) const {
  if (x < 0 || x >= g.width || row < 0 || row >= height) return false;
  const size_t at = g.offset + size_t{g.stride()} * static_cast<size_t>(row) + static_cast<size_t>(x) / 8;
  return at < bits.size() && (bits[at] & (0x80 >> (x & 7)));
}

FgfFont fgf_make(uint8_t height, uint8_t baseline, uint8_t first, uint8_t last) {
  FgfFont f;
  f.height = height;
  f.baseline = baseline;
  f.first = first;
  f.last = std::max(first, last);
  f.glyphs.resize(f.last - f.first + 1u);
  return f;
}

bool fgf_set_glyph(FgfFont& font, uint8_t c, int width, const uint8_t* pixels) {
  if (c < font.first || c > font.last || width < 0 || width > 255 || (width > 0 && !pixels) ||
      static_cast<size_t>(c - font.first) >= font.glyphs.size())
    return false;
  FgfGlyph& g = font.glyphs[c - font.first];
  g.width = static_cast<uint16_t>(width);
  g.offset = static_cast<uint32_t>(font.bits.size());
  const uint32_t stride = g.stride();
  font.bits.resize(font.bits.size() + size_t{stride} * font.height, 0);
  for (int row = 0; row < font.height; ++row)
    for (int x = 0; x < width; ++x)
      if (pixels[row * width + x])
        font.bits[g.offset + stride * static_cast<uint32_t>(row) + static_cast<uint32_t>(x) / 8] |=
            static_cast<uint8_t>(0x80 >> (x & 7));
  return true;
}

int fgf_decode(const uint8_t* data, size_t size, FgfFont& out) {
  if (!data || size < FGF_HEADER_SIZE) return FGF_ERR_SHORT;
  if (std::memcmp(data, FGF_MAGIC, 4) != 0 || (data[4] | data[5] << 8) != FGF_VERSION)
    return FGF_ERR_HEADER;
  FgfFont f;
  f.height = data[6];
  f.baseline = data[7];
  f.first = data[8];
  f.last = data[9];
  if (!header_ok(f.height, f.baseline, f.first, f.last)) return FGF_ERR_HEADER;
  const uint32_t count = f.last - f.first + 1u;
  const uint32_t bitmap_size = get_u32(data + 10);
  const uint64_t table_end = FGF_HEADER_SIZE + uint64_t{count} * FGF_GLYPH_ENTRY_SIZE;
  if (table_end + bitmap_size != size) return FGF_ERR_SHORT;

  f.glyphs.resize(count);
  for (uint32_t i = 0; i < count; ++i) {
    const uint8_t* e = data + FGF_HEADER_SIZE + i * FGF_GLYPH_ENTRY_SIZE;
    f.glyphs[i].width = static_cast<uint16_t>(e[0] | e[1] << 8);
    f.glyphs[i].offset = get_u32(e + 2);
  }
  f.bits.assign(data + table_end, data + size);
  if (!glyphs_ok(f)) return FGF_ERR_GLYPH;
  out = std::move(f);
  return FGF_OK;
}

std::vector<uint8_t> fgf_encode(const FgfFont& font) {
  if (!header_ok(font.height, font.baseline, font.first, font.last) ||
      font.glyphs.size() != font.last - font.first + 1u || font.bits.size() > UINT32_MAX ||
      !glyphs_ok(font))
    return {};
  std::vector<uint8_t> out(FGF_MAGIC, FGF_MAGIC + 4);
  put_u16(out, FGF_VERSION);
  out.push_back(font.height);
  out.push_back(font.baseline);
  out.push_back(font.first);
  out.push_back(font.last);
  put_u32(out, static_cast<uint32_t>(font.bits.size()));
  for (const FgfGlyph& g : font.glyphs) {
    put_u16(out, g.width);
    put_u32(out, g.offset);
  }
  out.insert(out.end(), font.bits.begin(), font.bits.end());
  return out;
}
