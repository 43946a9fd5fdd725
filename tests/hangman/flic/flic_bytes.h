// Hand-made FLIC files for the player's tests: a header, frames of raw
// chunks, and the little-endian pieces the chunks are made of.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace flic_bytes {

using Bytes = std::vector<uint8_t>;

inline void put16(Bytes& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void put32(Bytes& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
inline Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
inline Bytes w16(uint32_t v) {
  Bytes b;
  put16(b, v);
  return b;
}

struct Chunk {
  uint16_t type;
  Bytes data;
};

// A frame of the chunks, its header's sizes computed.
inline Bytes frame(const std::vector<Chunk>& chunks) {
  Bytes body;
  for (const Chunk& c : chunks) {
    put32(body, static_cast<uint32_t>(c.data.size() + 6));
    put16(body, c.type);
    body.insert(body.end(), c.data.begin(), c.data.end());
  }
  Bytes out;
  put32(out, static_cast<uint32_t>(body.size() + 16));
  put16(out, 0xF1FA);
  put16(out, static_cast<uint32_t>(chunks.size()));
  out.resize(out.size() + 8, 0);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// A file of the frames; the last of them is the ring frame (not counted).
inline std::string file(uint16_t type, uint16_t width, uint16_t height, uint32_t speed,
                        const std::vector<Bytes>& frames) {
  Bytes out;
  put32(out, 0);
  put16(out, type);
  put16(out, static_cast<uint32_t>(frames.size() - 1));
  put16(out, width);
  put16(out, height);
  put16(out, 8);
  put16(out, 0);
  put32(out, speed);
  out.resize(80, 0);
  put32(out, 128);
  put32(out, type == 0xAF12 ? static_cast<uint32_t>(128 + frames.front().size()) : 0);
  out.resize(128, 0);
  for (const Bytes& f : frames) out.insert(out.end(), f.begin(), f.end());
  const uint32_t size = static_cast<uint32_t>(out.size());
  for (int i = 0; i < 4; ++i) out[static_cast<size_t>(i)] = static_cast<uint8_t>(size >> (8 * i));
  return std::string(out.begin(), out.end());
}

// An LC chunk of one line at row with the packets' bytes.
inline Bytes lc_line(uint16_t row, uint8_t packets, const Bytes& data) {
  return cat({w16(row), w16(1), Bytes{packets}, data});
}

}  // namespace flic_bytes
