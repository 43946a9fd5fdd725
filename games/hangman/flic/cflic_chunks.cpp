// The chunk decoders. Every count is read through a reader that is bounded
// by its chunk; a decoder stops when its data runs out or a run could not
// advance, and every run is clipped to the window before it is drawn.
#include <cstring>

#include "games/hangman/flic/cflic.h"

namespace {

// A little-endian cursor over one chunk's data. m_pos never passes m_size, so the unsigned m_size
// - m_pos cannot wrap, and a read that fails leaves the position where it was. A chunk without
// data counts as empty.
class ChunkReader {
 public:
  explicit ChunkReader(const CFlicChunk& chunk) : m_data(chunk.data), m_size(chunk.data ? chunk.size : 0) {}

  bool u8(uint8_t* v) {
    if (m_pos >= m_size) return false;
    *v = m_data[m_pos++];
    return true;
  }
  bool s8(int32_t* v) {
    uint8_t b;
    if (!u8(&b)) return false;
    *v = static_cast<int8_t>(b);
    return true;
  }
  bool u16(uint16_t* v) {
    if (m_size - m_pos < 2) return false;
    *v = static_cast<uint16_t>(m_data[m_pos] | m_data[m_pos + 1] << 8);
    m_pos += 2;
    return true;
  }
  // n bytes in place; null when fewer are left.
  const uint8_t* take(uint32_t n) {
    // Comparing with what is left avoids a sum m_pos + n that could wrap. Taking 0 bytes succeeds,
    // so an empty literal run does not stop a decoder.
    if (m_size - m_pos < n) return nullptr;
    const uint8_t* at = m_data + m_pos;
    m_pos += n;
    return at;
  }

 private:
  const uint8_t* m_data;
  uint32_t m_size;
  uint32_t m_pos = 0;
};

constexpr int32_t PALETTE_ENTRIES = 256;

}  // namespace

void CFlic::draw_frame(const uint8_t* data, uint32_t size, uint16_t chunks) {
  CFlicChunkWalk walk(data, size, chunks);
  CFlicChunk chunk;
  while (walk.next(&chunk)) draw_chunk(chunk);
}

void CFlic::draw_chunk(const CFlicChunk& chunk) {
  switch (chunk.type) {
    case FLIC_CHUNK_COLOR_256: draw_palette(chunk, true); break;
    case FLIC_CHUNK_COLOR_64: draw_palette(chunk, false); break;
    case FLIC_CHUNK_LC: draw_lc(chunk); break;
    case FLIC_CHUNK_SS2: draw_ss2(chunk); break;
    // The screen area is already in screen coordinates, so no offsets are applied here as they are
    // for runs.
    case FLIC_CHUNK_BLACK: m_canvas->black(m_screenarea); break;
    case FLIC_CHUNK_BRUN: draw_brun(chunk); break;
    case FLIC_CHUNK_COPY: draw_copy(chunk); break;
    default: break;   // other chunk types are passed over
  }
}

// Each packet skips some entries and then sets a few: from index 0, a skip of 10 and a count of 5
// set entries 10 to 14 and leave the index at 15. Packets sent before a damaged one stay in force.
void CFlic::draw_palette(const CFlicChunk& chunk, bool eight_bit) {
  ChunkReader in(chunk);
  uint16_t packets = 0;
  if (!in.u16(&packets)) return;
  int32_t index = 0;
  uint8_t rgb[3 * PALETTE_ENTRIES];
  for (uint16_t p = 0; p < packets; ++p) {
    uint8_t skip = 0, count_byte = 0;
    if (!in.u8(&skip) || !in.u8(&count_byte)) return;
    index += skip;
    // A byte cannot hold 256, so 0 stands for the whole palette; the test below lets that through
    // only at index 0.
    const int32_t count = count_byte == 0 ? PALETTE_ENTRIES : count_byte;
    if (index >= PALETTE_ENTRIES || index + count - 1 >= PALETTE_ENTRIES) return;
    const uint8_t* triplets = in.take(static_cast<uint32_t>(3 * count));
    if (!triplets) return;
    // The canvas takes 6-bit components: an 8-bit 255 becomes 63, while 6-bit data only has its
    // upper bits masked off.
    for (int32_t i = 0; i < 3 * count; ++i)
      rgb[i] = static_cast<uint8_t>(eight_bit ? triplets[i] >> 2 : triplets[i] & 0x3F);
    m_canvas->palette(static_cast<int16_t>(index), static_cast<int16_t>(count), rgb);
    index += count;
  }
}

// Changes only the pixels its packets name; the rest keep the previous frame. A size of 0 or more
// is followed by that many pixels, a negative one by a single colour to repeat. From column 0,
// skip 4 and size 3 fill columns 4 to 6; then skip 2 and size -5 fill 9 to 13.
void CFlic::draw_lc(const CFlicChunk& chunk) {
  ChunkReader in(chunk);
  uint16_t first = 0, lines = 0;
  if (!in.u16(&first) || !in.u16(&lines)) return;
  for (int32_t row = first; row < int32_t{first} + lines; ++row) {
    uint8_t packets = 0;
    if (!in.u8(&packets)) return;
    int32_t column = 0;
    for (uint8_t p = 0; p < packets; ++p) {
      uint8_t skip = 0;
      int32_t size = 0;
      if (!in.u8(&skip) || !in.s8(&size)) return;
      column += skip;
      if (size >= 0) {
        const uint8_t* pixels = in.take(static_cast<uint32_t>(size));
        if (!pixels) return;
        literal_run(row, column, pixels, size);
        column += size;
      } else {
        uint8_t colour = 0;
        if (!in.u8(&colour)) return;
        repeat_run(row, column, colour, -size);
        // The size is negative here, so subtracting it moves the column to the right.
        column -= size;
      }
    }
  }
}

// Like draw_lc, but its packets count pairs of pixels, and words before a line's packets can skip
// lines or set its last pixel.
void CFlic::draw_ss2(const CFlicChunk& chunk) {
  ChunkReader in(chunk);
  uint16_t lines = 0;
  if (!in.u16(&lines)) return;
  const int32_t last_column = int32_t{m_header.width} - 1;
  int32_t row = 0;
  for (uint16_t line = 0; line < lines; ++line, ++row) {
    uint16_t word = 0;
    // The top two bits tell the words apart: both set skips lines (0xFFFE gives 0x10000 - 0xFFFE =
    // 2), only the upper one set gives the last pixel's colour in the low byte, with the packet
    // count in the next word, and anything else is the packet count itself. Skipped lines do not
    // count towards lines. The loop ends at the latest when the data runs out.
    for (;;) {
      if (!in.u16(&word)) return;
      if ((word & 0xC000) == 0xC000) {
        row += 0x10000 - int32_t{word};   // lines skipped
      } else if ((word & 0xC000) == 0x8000) {
        repeat_run(row, last_column, static_cast<uint8_t>(word & 0xFF), 1);
        if (!in.u16(&word)) return;
        break;
      } else {
        break;
      }
    }
    int32_t column = 0;
    for (uint16_t p = 0; p < word; ++p) {
      uint8_t skip = 0;
      int32_t count = 0;
      if (!in.u8(&skip) || !in.s8(&count)) return;
      column += skip;
      if (count >= 0) {
        // A count of 3 means 6 bytes for 6 columns; -3 means one pair of bytes drawn three times
        // over 6 columns.
        const uint8_t* pixels = in.take(static_cast<uint32_t>(2 * count));
        if (!pixels) return;
        literal_run(row, column, pixels, 2 * count);
        column += 2 * count;
      } else {
        const uint8_t* pair = in.take(2);
        if (!pair) return;
        pair_run(row, column, pair[0], pair[1], -count);
        column -= 2 * count;
      }
    }
  }
}

// Fills whole lines from the top of the image. The signs are the reverse of draw_lc's: a negative
// size is followed by literal pixels, a positive one by a colour to repeat.
void CFlic::draw_brun(const CFlicChunk& chunk) {
  ChunkReader in(chunk);
  const int32_t width = m_header.width;
  for (int32_t row = 0; row < int32_t{m_header.height}; ++row) {
    // The line's leading byte is read only to get past it; the line ends when the column reaches
    // the image width.
    uint8_t ignored = 0;
    if (!in.u8(&ignored)) return;
    int32_t column = 0;
    while (column < width) {
      int32_t size = 0;
      if (!in.s8(&size) || size == 0) return;   // a run of 0 would never end the line
      if (size < 0) {
        const uint8_t* pixels = in.take(static_cast<uint32_t>(-size));
        if (!pixels) return;
        literal_run(row, column, pixels, -size);
        column -= size;
      } else {
        uint8_t colour = 0;
        if (!in.u8(&colour)) return;
        repeat_run(row, column, colour, size);
        column += size;
      }
    }
  }
}

// Hands over the raw image from the surface's corner, without the window or the offsets.
void CFlic::draw_copy(const CFlicChunk& chunk) {
  const int32_t width = m_header.width;
  if (width == 0) return;
  int32_t rows = m_header.height;
  // Only rows that are there in full are drawn: 32000 bytes at width 320 give 100 rows. The
  // product is 64-bit because two 16-bit sizes can overflow an int32_t, and the width test above
  // keeps the division from dividing by zero.
  if (int64_t{width} * rows > chunk.size) rows = static_cast<int32_t>(chunk.size / static_cast<uint32_t>(width));
  if (rows > 0) m_canvas->copy(chunk.data, static_cast<int16_t>(width), static_cast<int16_t>(rows));
}

// Narrows a run to its visible part and returns false when nothing is left. With window columns 10
// to 20, a run of 20 at column 5 gets cut 5, column 10 and count 15, and then count 11 at the
// right edge. The caller needs cut to know how many source pixels fell off on the left.
bool CFlic::clip_run(int32_t row, int32_t* column, int32_t* count, int32_t* cut) const {
  *cut = 0;
  if (*count <= 0 || row < m_window.top || row > m_window.bottom) return false;
  const int32_t last = *column + *count - 1;
  if (last < m_window.left || *column > m_window.right) return false;
  if (*column < m_window.left) {
    *cut = m_window.left - *column;
    *column = m_window.left;
    *count -= *cut;
  }
  if (*column + *count - 1 > m_window.right) *count = m_window.right - *column + 1;
  return *count > 0;
}

void CFlic::literal_run(int32_t row, int32_t column, const uint8_t* pixels, int32_t count) {
  int32_t cut = 0;
  if (!clip_run(row, &column, &count, &cut)) return;
  m_canvas->literal(static_cast<int16_t>(column - m_coloffset), static_cast<int16_t>(row - m_rowoffset),
                    pixels + cut, static_cast<int16_t>(count));
}

void CFlic::repeat_run(int32_t row, int32_t column, uint8_t colour, int32_t count) {
  int32_t cut = 0;
  if (!clip_run(row, &column, &count, &cut)) return;
  m_canvas->repeat(static_cast<int16_t>(column - m_coloffset), static_cast<int16_t>(row - m_rowoffset), colour,
                   static_cast<int16_t>(count));
}

void CFlic::pair_run(int32_t row, int32_t column, uint8_t first, uint8_t second, int32_t pairs) {
  // Two equal colours make a plain run, drawn in one call instead of point by point.
  if (first == second) {
    repeat_run(row, column, first, 2 * pairs);
    return;
  }
  int32_t count = 2 * pairs, cut = 0;
  if (!clip_run(row, &column, &count, &cut)) return;
  const int16_t y = static_cast<int16_t>(row - m_rowoffset);
  // Adding cut keeps the pattern in step after clipping: with one pixel cut off, the first one
  // drawn has the second colour.
  for (int32_t i = 0; i < count; ++i)
    m_canvas->point(static_cast<int16_t>(column + i - m_coloffset), y, (cut + i) % 2 ? second : first);
}
