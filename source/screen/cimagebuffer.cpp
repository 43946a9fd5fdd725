/*
 * Keeps one bitmap, copies it from the active page and draws it back. m_bits and m_bottom_up tell
 * how m_data is laid out: grab() fills it in the kit's layout, while an icon stays packed. Both
 * draw methods therefore get their pixels through pixels(), and they place the image by its
 * bottom-left corner.
 */
#include "screen/cimagebuffer.h"

#include "foundation/errors.h"
#include "foundation/memory.h"
#include "platform/gfx.h"
#include "screen/cscrobj.h"
#include "screen/picture_formats.h"

CImageBuffer::~CImageBuffer() { clear(); }

void CImageBuffer::clear() {
  drop();
  m_transparent = 1;
}

// The sizes stay behind, so m_data, not m_size or m_rows, tells whether there is a picture.
void CImageBuffer::drop() {
  nq_freeptr(m_data);
  m_name.clear();
  m_bits = 8;
  m_bottom_up = false;
}

int16_t CImageBuffer::grab(int16_t top, int16_t left, int16_t bottom, int16_t right) {
  if (bottom < top || right < left) return UL_INVALIDARG;
  const uint16_t rows = static_cast<uint16_t>(bottom - top + 1);
  const uint16_t width = static_cast<uint16_t>(right - left + 1);
  const uint32_t size = gfx_image_size(width, rows);
  // Repeated grabs of one size reuse the buffer; an icon's buffer is replaced even when the size
  // matches.
  if (size != m_size || !m_data || m_bits != 8) {
    nq_freeptr(m_data);
    m_size = size;
    if (size > PIC_MAX_DATA) return UL_TOOMUCH;
    m_data = static_cast<uint8_t*>(nq_malloc(size));
    if (!m_data) return UL_NOMEM;
  }
  m_bits = 8;
  m_bottom_up = false;
  m_rows = rows;
  m_width = width;
  m_bytes_per_row = static_cast<uint16_t>(size / rows);
  // The kit starts from the bottom row: top 10 with 10 rows gives y 19.
  gfx_move_to(left, top + rows - 1);
  gfx_read_rect(m_data, m_bytes_per_row, rows);
  return UL_OKAY;
}

const uint8_t* CImageBuffer::pixels(std::vector<uint8_t>& scratch, int& stride) const {
  if (m_bits == 8 && !m_bottom_up) {
    stride = m_bytes_per_row;
    return m_data;
  }
  const uint16_t per_byte = static_cast<uint16_t>(8 / m_bits);
  const uint16_t width = m_bits == 8 ? m_bytes_per_row : m_width;
  const uint32_t needed = uint32_t{m_rows} * m_bytes_per_row;
  // The returned pointer may lie in scratch, so the caller must keep scratch alive and unchanged
  // until the drawing is done.
  scratch.assign(size_t{m_rows} * width, 0);
  stride = width;
  // Too little data for the stated rows gives a picture of all 0 instead of a read past m_data.
  if (needed > m_size || per_byte == 0) return scratch.data();
  for (uint16_t row = 0; row < m_rows; ++row) {
    // For a bottom-up icon of 32 rows, output row 0 comes from stored row 31.
    const uint16_t from = m_bottom_up ? static_cast<uint16_t>(m_rows - 1 - row) : row;
    pic_unpack_row(m_data, m_bytes_per_row, m_bits, width, from, &scratch[size_t{row} * width]);
  }
  return scratch.data();
}

int16_t CImageBuffer::put(int16_t y, int16_t x, bool transparent) const {
  if (!m_data || !m_rows || !m_width) return UL_NULLARG;
  std::vector<uint8_t> scratch;
  int stride = 0;
  const uint8_t* bitmap = pixels(scratch, stride);
  gfx_move_to(x, y + m_rows - 1);
  if (transparent)
    gfx_show_bitmap_transparent(bitmap, stride, m_rows);
  else
    gfx_show_bitmap(bitmap, stride, m_rows);
  return UL_OKAY;
}

int16_t CImageBuffer::put_clipped(int16_t y, int16_t x, const CArea& clip, bool transparent) const {
  if (!m_data) return UL_NULLARG;
  if (!transparent) {
    const CArea own(y, x, static_cast<int16_t>(y + m_rows - 1), static_cast<int16_t>(x + m_width - 1));
    CArea part;
    if (!own.overlap(clip, &part)) return UL_OKAY;
    // The clipped draw skips colour 0, so an opaque image needs its ground cleared first. Clearing
    // just the overlap leaves the pixels outside the clip area untouched.
    fill_area(&part, 0);
  }
  std::vector<uint8_t> scratch;
  int stride = 0;
  const uint8_t* bitmap = pixels(scratch, stride);
  gfx_set_clip(clip.left, clip.right, clip.top, clip.bottom);
  gfx_move_to(x, y + m_rows - 1);
  gfx_show_bitmap_clipped(bitmap, stride, m_rows);
  gfx_set_clip(0, gfx_max_x(), 0, gfx_max_y());
  return UL_OKAY;
}

CArea CImageBuffer::area() const {
  if (!m_rows || !m_width) return CArea(0, 0, 0, 0);
  return CArea(0, 0, static_cast<int16_t>(m_rows - 1), static_cast<int16_t>(m_width - 1));
}
