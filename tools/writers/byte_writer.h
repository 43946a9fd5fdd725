// A growing byte buffer with little- and big-endian number writers, shared by
// the file writers of the data builder.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ByteWriter {
 public:
  void u8(unsigned v) { m_bytes.push_back(static_cast<uint8_t>(v)); }
  void u16(unsigned v) { u8(v); u8(v >> 8); }
  void u32(uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); }
  void be16(unsigned v) { u8(v >> 8); u8(v); }
  void be32(uint32_t v) { be16(v >> 16); be16(v & 0xFFFF); }
  void text(const std::string& s) { m_bytes.insert(m_bytes.end(), s.begin(), s.end()); }
  void bytes(const std::vector<uint8_t>& b) { m_bytes.insert(m_bytes.end(), b.begin(), b.end()); }
  void bytes(const uint8_t* b, size_t n) { m_bytes.insert(m_bytes.end(), b, b + n); }
  void fill(size_t n, uint8_t v = 0) { m_bytes.insert(m_bytes.end(), n, v); }
  // Overwrites a little-endian number written earlier.
  void patch16(size_t at, unsigned v) {
    m_bytes[at] = static_cast<uint8_t>(v);
    m_bytes[at + 1] = static_cast<uint8_t>(v >> 8);
  }
  void patch32(size_t at, uint32_t v) { patch16(at, v & 0xFFFF); patch16(at + 2, v >> 16); }
  size_t size() const { return m_bytes.size(); }
  const std::vector<uint8_t>& data() const { return m_bytes; }
  std::vector<uint8_t> take() { return std::move(m_bytes); }

 private:
  std::vector<uint8_t> m_bytes;
};
