// CBitArray: a two-dimensional array of bits stored row by row, a row being
// a whole number of bytes. Cell (row, column) is bit column % 8 (bit 0 the
// least significant) of byte row * bytewidth + column / 8.
#pragma once
#include <cstdint>

class CBitArray {
 public:
  CBitArray() = default;
  ~CBitArray();
  CBitArray(const CBitArray&) = delete;
  CBitArray& operator=(const CBitArray&) = delete;

  // A zero-filled array; UL_INVALIDARG for a size 0, UL_NOMEM when the block
  // (at most 65000 bytes) cannot be had: the array is then empty.
  int16_t create(uint16_t rows, uint16_t columns);
  // Every byte FFh or 0, padding bits included.
  void fill(bool flag);
  // Row and column must lie inside the array.
  void set(uint16_t row, uint16_t column, bool flag);
  uint8_t* byte_at(uint16_t row, uint16_t byte_column) const;
  void clear();

  uint16_t rows() const { return m_rows; }
  uint16_t columns() const { return m_columns; }
  uint16_t bytewidth() const { return m_bytewidth; }
  bool empty() const { return m_bits == nullptr; }

 private:
  uint8_t* m_bits = nullptr;
  uint16_t m_rows = 0;
  uint16_t m_columns = 0;
  uint16_t m_bytewidth = 0;
};
