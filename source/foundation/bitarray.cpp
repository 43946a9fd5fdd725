/*
 * Packs a grid of on/off cells into one heap block, eight columns to a byte, with each row
 * starting on a byte boundary. A successful create must come before set or byte_at, which check
 * neither the block nor the position; fill and clear also accept an empty array.
 */
#include "foundation/bitarray.h"

#include <cstring>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"

CBitArray::~CBitArray() { clear(); }

int16_t CBitArray::create(uint16_t rows, uint16_t columns) {
  if (rows == 0 || columns == 0) return UL_INVALIDARG;
  clear();
  // Rounds up to whole bytes: 80 columns take 10, 81 take 11. The sum is made in 32 bits so that
  // column counts near 65535 do not wrap.
  m_bytewidth = static_cast<uint16_t>((static_cast<uint32_t>(columns) + 7) / 8);
  UL_ASSERT(m_bytewidth > 0);
  m_bits = static_cast<uint8_t*>(nq_calloc(rows, m_bytewidth));
  if (!m_bits) {
    m_bytewidth = 0;
    return UL_NOMEM;
  }
  m_rows = rows;
  m_columns = columns;
  return UL_OKAY;
}

void CBitArray::fill(bool flag) {
  if (m_bits) std::memset(m_bits, flag ? 0xFF : 0, static_cast<size_t>(m_rows) * m_bytewidth);
}

void CBitArray::set(uint16_t row, uint16_t column, bool flag) {
  // Column 10, for example, is bit 2 of the row's byte 1, so the mask is 4.
  uint8_t* byte = byte_at(row, static_cast<uint16_t>(column / 8));
  const auto mask = static_cast<uint8_t>(1u << (column % 8));
  *byte = flag ? static_cast<uint8_t>(*byte | mask) : static_cast<uint8_t>(*byte & ~mask);
}

uint8_t* CBitArray::byte_at(uint16_t row, uint16_t byte_column) const {
  return m_bits + static_cast<size_t>(row) * m_bytewidth + byte_column;
}

void CBitArray::clear() {
  nq_freeptr(m_bits);
  m_rows = 0;
  m_columns = 0;
  m_bytewidth = 0;
}
