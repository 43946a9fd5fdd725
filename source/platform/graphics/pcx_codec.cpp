#include "platform/pcx_codec.h"

#include <algorithm>

namespace {

constexpr uint8_t PCX_MAGIC = 0x0A;
constexpr uint8_t PCX_RLE = 1;
constexpr uint8_t PALETTE_MARKER = 0x0C;
constexpr uint32_t MAX_SIDE = 4096;

uint16_t get_u16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

void put_u16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
  out[at] = static_cast<uint8_t>(v);
  out[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Run-length decoder over a bounded byte range; a run may cross scan lines.
struct RleReader {
  const uint8_t* data;
  size_t pos, end;
  uint32_t run = 0;
  uint8_t value = 0;

  bool next_run() {
    if (pos >= end) return false;
    const uint8_t b = data[pos++];
    if (b < 0xC0) {
      run = 1;
      value = b;
      return true;
    }
    if (pos >= end) return false;
    run = b & 0x3Fu;   // a count of 0 is an empty run
    value = data[pos++];
    return true;
  }

  bool fill(uint8_t* line, uint32_t n) {
    uint32_t i = 0;
    while (i < n) {
      if (run == 0) {
        if (!next_run()) return false;
        continue;
      }
      const uint32_t k = std::min(run, n - i);
      std::fill(line + i, line + i + k, value);
      i += k;
      run -= k;
    }
    return true;
  }
};

struct Layout {
  uint32_t width, height, planes, bytes_per_line;
};

int read_layout(const uint8_t* h, Layout& l) {
  const uint8_t version = h[1];
  if (h[0] != PCX_MAGIC || h[2] != PCX_RLE || version < 2 || version > 5) return PCX_ERR_HEADER;
  const uint8_t bits = h[3];
  l.planes = h[65];
  if (!((bits == 8 && l.planes == 1) || (bits == 1 && l.planes == 4))) return PCX_ERR_HEADER;
  const uint32_t xmin = get_u16(h + 4), ymin = get_u16(h + 6);
  const uint32_t xmax = get_u16(h + 8), ymax = get_u16(h + 10);
  if (xmax < xmin || ymax < ymin) return PCX_ERR_SIZE;
  l.width = xmax - xmin + 1;
  l.height = ymax - ymin + 1;
  l.bytes_per_line = get_u16(h + 66);
  if (l.width > MAX_SIDE || l.height > MAX_SIDE || l.width * l.height > PICTURE_MAX_PIXELS)
    return PCX_ERR_SIZE;
  const uint32_t needed = bits == 8 ? l.width : (l.width + 7) / 8;
  if (l.bytes_per_line < needed) return PCX_ERR_SIZE;
  return PCX_OK;
}

void unpack_line(const Layout& l, const uint8_t* line, uint8_t* row) {
  if (l.planes == 1) {
    std::copy(line, line + l.width, row);
    return;
  }
  for (uint32_t x = 0; x < l.width; ++x) {
    const uint32_t byte = x >> 3, shift = 7 - (x & 7);
    uint8_t v = 0;
    for (uint32_t p = 0; p < 4; ++p)
      v |= static_cast<uint8_t>(((line[p * l.bytes_per_line + byte] >> shift) & 1u) << p);
    row[x] = v;
  }
}

void put_run(std::vector<uint8_t>& out, uint8_t value, uint32_t n) {
  if (n == 1 && value < 0xC0) {
    out.push_back(value);
  } else {
    out.push_back(static_cast<uint8_t>(0xC0 | n));
    out.push_back(value);
  }
}

// Encodes one plane's line; runs do not cross it.
void encode_line(std::vector<uint8_t>& out, const uint8_t* line, uint32_t n) {
  uint32_t i = 0;
  while (i < n) {
    uint32_t run = 1;
    while (i + run < n && run < 63 && line[i + run] == line[i]) ++run;
    put_run(out, line[i], run);
    i += run;
  }
}

void pack_planes(const uint8_t* row, uint32_t width, uint32_t bpl, uint8_t* line) {
  std::fill(line, line + 4 * bpl, 0);
  for (uint32_t x = 0; x < width; ++x) {
    const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
    for (uint32_t p = 0; p < 4; ++p)
      if (row[x] & (1u << p)) line[p * bpl + (x >> 3)] |= bit;
  }
}

}  // namespace

int pcx_decode(const uint8_t* data, size_t size, Picture& out, PcxPaletteAt where, size_t* used) {
  if (!data || size < PCX_HEADER_SIZE) return PCX_ERR_SHORT;
  Layout l{};
  if (int err = read_layout(data, l)) return err;

  size_t end = size;
  if (l.planes == 1 && where == PcxPaletteAt::end) {
    if (size < PCX_HEADER_SIZE + PCX_PALETTE_SIZE || data[size - PCX_PALETTE_SIZE] != PALETTE_MARKER)
      return PCX_ERR_PALETTE;
    end = size - PCX_PALETTE_SIZE;
  }

  Picture pic;
  pic.x = get_u16(data + 4);
  pic.y = get_u16(data + 6);
  pic.width = static_cast<int>(l.width);
  pic.height = static_cast<int>(l.height);
  pic.pixels.resize(l.width * l.height);
  std::vector<uint8_t> line(l.planes * l.bytes_per_line);
  RleReader rle{data, PCX_HEADER_SIZE, end};
  for (uint32_t y = 0; y < l.height; ++y) {
    if (!rle.fill(line.data(), static_cast<uint32_t>(line.size()))) return PCX_ERR_SHORT;
    unpack_line(l, line.data(), pic.pixels.data() + y * l.width);
  }

  size_t taken = rle.pos;
  if (l.planes == 4) {
    std::copy(data + 16, data + 64, pic.palette.begin());
    pic.colours = 16;
  } else {
    size_t at = where == PcxPaletteAt::end ? end : rle.pos;
    if (size - at < PCX_PALETTE_SIZE || data[at] != PALETTE_MARKER) return PCX_ERR_PALETTE;
    std::copy(data + at + 1, data + at + PCX_PALETTE_SIZE, pic.palette.begin());
    pic.colours = 256;
    taken = at + PCX_PALETTE_SIZE;
  }
  if (used) *used = taken;
  out = std::move(pic);
  return PCX_OK;
}

size_t pcx_size_limit(const uint8_t* header) {
  Layout l{};
  if (!header || read_layout(header, l) != PCX_OK) return 0;
  return PCX_HEADER_SIZE + 2 * size_t{l.planes} * l.bytes_per_line * l.height + PCX_PALETTE_SIZE;
}

std::vector<uint8_t> pcx_encode(const Picture& pic, bool planar16) {
  const uint32_t width = static_cast<uint32_t>(std::max(pic.width, 0));
  const uint32_t height = static_cast<uint32_t>(std::max(pic.height, 0));
  if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE ||
      pic.pixels.size() < size_t{width} * height || pic.x < 0 || pic.y < 0 ||
      pic.x + width - 1 > 0xFFFF || pic.y + height - 1 > 0xFFFF)
    return {};

  const uint32_t planes = planar16 ? 4 : 1;
  uint32_t bpl = planar16 ? (width + 7) / 8 : width;
  bpl += bpl & 1;   // lines are an even number of bytes

  std::vector<uint8_t> out(PCX_HEADER_SIZE, 0);
  out[0] = PCX_MAGIC;
  out[1] = 5;
  out[2] = PCX_RLE;
  out[3] = planar16 ? 1 : 8;
  put_u16(out, 4, static_cast<uint32_t>(pic.x));
  put_u16(out, 6, static_cast<uint32_t>(pic.y));
  put_u16(out, 8, static_cast<uint32_t>(pic.x) + width - 1);
  put_u16(out, 10, static_cast<uint32_t>(pic.y) + height - 1);
  put_u16(out, 12, 75);
  put_u16(out, 14, 75);
  std::copy(pic.palette.begin(), pic.palette.begin() + 48, out.begin() + 16);
  out[65] = static_cast<uint8_t>(planes);
  put_u16(out, 66, bpl);
  put_u16(out, 68, 1);   // colour palette

  std::vector<uint8_t> line(planes * bpl, 0);
  for (uint32_t y = 0; y < height; ++y) {
    const uint8_t* row = pic.pixels.data() + size_t{y} * width;
    if (planar16) {
      pack_planes(row, width, bpl, line.data());
    } else {
      std::copy(row, row + width, line.begin());
    }
    for (uint32_t p = 0; p < planes; ++p) encode_line(out, line.data() + p * bpl, bpl);
  }
  if (!planar16) {
    out.push_back(PALETTE_MARKER);
    out.insert(out.end(), pic.palette.begin(), pic.palette.end());
  }
  return out;
}
