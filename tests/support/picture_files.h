// Picture files for the screen tests: PCX, PCI and icon bytes, and resource
// library entries.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/pcx_codec.h"

namespace testpics {

inline void put16(std::string& s, uint16_t v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>(v >> 8);
}
inline void put32(std::string& s, uint32_t v) {
  put16(s, static_cast<uint16_t>(v));
  put16(s, static_cast<uint16_t>(v >> 16));
}

// A PCX picture of one colour with every palette entry (4, 8, 252), except
// the entries listed in keep, whose red byte is 1.
inline std::string pcx(int width, int height, uint8_t colour, std::vector<int> keep = {}) {
  Picture pic;
  pic.width = width;
  pic.height = height;
  pic.pixels.assign(static_cast<size_t>(width) * height, colour);
  for (int n = 0; n < 256; ++n) {
    pic.palette[3 * n] = 4;
    pic.palette[3 * n + 1] = 8;
    pic.palette[3 * n + 2] = 252;
  }
  for (int n : keep) pic.palette[3 * n] = 1;
  pic.colours = 256;
  const std::vector<uint8_t> bytes = pcx_encode(pic, false);
  return std::string(bytes.begin(), bytes.end());
}

// A PCI picture: rows of bytes_per_row bytes, pixel value (row * 16 + column)
// & 0xFF, with palette entries first..first+count-1 given as (count, n, 63).
inline std::string pci(uint16_t rows, uint16_t width, uint16_t bytes_per_row, int32_t size = -1,
                       uint8_t count = 0, uint8_t first = 0, const char* ident = "PCI1.0") {
  const uint32_t data = size < 0 ? uint32_t{rows} * bytes_per_row : static_cast<uint32_t>(size);
  std::string s;
  put16(s, 7);
  s.append(ident, 6);
  s += '\0';
  put16(s, rows);
  put16(s, width);
  put16(s, bytes_per_row);
  put32(s, data);
  s += static_cast<char>(count);
  if (count) {
    s += static_cast<char>(first);
    for (int n = 0; n < count; ++n) {
      s += static_cast<char>(count);
      s += static_cast<char>(n);
      s += static_cast<char>(63);
    }
  }
  for (uint32_t i = 0; i < data; ++i) s += static_cast<char>((i / bytes_per_row * 16 + i % bytes_per_row) & 0xFF);
  return s;
}

// A 4-bit icon, width by rows, its bitmap bottom row first; pixel (row from
// the top, column) has the Windows colour (row + column) % 16.
inline std::string ico(uint16_t width, uint16_t rows, uint16_t bits = 4) {
  std::string s;
  put16(s, 0);
  put16(s, 1);
  put16(s, 1);                                     // icon directory
  s += static_cast<char>(width);
  s += static_cast<char>(rows);
  put16(s, 2);                                     // colour count 2: two entries skipped
  put16(s, 1);
  put16(s, bits);
  put32(s, 0);
  put32(s, 62 + 8);                                // directory entry
  put32(s, 40);
  put32(s, width);
  put32(s, 2u * rows);
  put16(s, 1);
  put16(s, bits);
  s.append(24, '\0');                              // bitmap header
  s.append(8, '\x55');                             // colour entries
  const int per_byte = bits && bits <= 8 ? 8 / bits : 1;
  for (int r = rows - 1; r >= 0; --r) {
    for (int b = 0; b < width / per_byte; ++b) {
      uint8_t byte = 0;
      for (int k = 0; k < per_byte; ++k)
        byte = static_cast<uint8_t>(byte << bits | ((r + b * per_byte + k) % 16 & ((1 << (bits % 9)) - 1)));
      s += static_cast<char>(byte);
    }
  }
  return s;
}

// One library entry with its 128-byte header.
inline std::string lib_entry(const std::string& name, const std::string& data) {
  std::string header(128, '\0');
  header.replace(0, name.size(), name);
  const uint32_t size = static_cast<uint32_t>(data.size());
  header[15] = static_cast<char>(size >> 24);
  header[16] = static_cast<char>(size);
  header[17] = static_cast<char>(size >> 8);
  header[18] = static_cast<char>(size >> 16);
  return header + data;
}

}  // namespace testpics
