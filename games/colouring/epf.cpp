#include "games/colouring/epf.h"

#include <cstdio>
#include <functional>
#include <vector>

#include "foundation/errors.h"
#include "foundation/files.h"
#include "platform/gfx.h"
#include "screen/cscrobj.h"

namespace {

constexpr int LINE_COLOUR = 0, OTHER_COLOUR = 15;
constexpr uint16_t WRITE_CHUNK = 32768;

// The low byte goes first: 32000, which is 0x7D00, is stored as 00 7D.
void put_word(std::vector<uint8_t>& out, uint16_t word) {
  out.push_back(static_cast<uint8_t>(word & 0xFF));
  out.push_back(static_cast<uint8_t>(word >> 8));
}

bool write_all(FILE* file, const std::vector<uint8_t>& bytes) {
  // fio_write takes a 16-bit count, so longer data goes out in pieces: 40000 bytes become 32768
  // and 7232.
  for (size_t done = 0; done < bytes.size(); done += WRITE_CHUNK) {
    const size_t n = bytes.size() - done < WRITE_CHUNK ? bytes.size() - done : WRITE_CHUNK;
    if (fio_write(bytes.data() + done, static_cast<uint16_t>(n), file) != UL_OKAY) return false;
  }
  return true;
}

// Walks the runs over the area; a position past the last row ends the walk.
class RunReader {
 public:
  RunReader(const CArea& area, CBitArray* mask, bool draw)
      : m_area(area), m_mask(mask), m_draw(draw), m_row(area.top), m_column(area.left),
        m_width(int32_t{area.right} - area.left + 1) {}

  // False once the runs have left the area.
  bool line(uint16_t n) {
    for (uint16_t i = 0; i < n; ++i) {
      if (m_column > m_area.right) {
        m_column = m_area.left;
        ++m_row;
      }
      if (m_row > m_area.bottom) return false;
      if (m_draw) gfx_point(m_column, m_row);
      if (m_mask)
        m_mask->set(static_cast<uint16_t>(m_row - m_area.top), static_cast<uint16_t>(m_column - m_area.left), true);
      ++m_column;
    }
    return true;
  }
  bool other(uint16_t n) {
    m_column += n;
    if (m_column > m_area.right) {
      const int32_t offset = m_column - m_area.left;
      m_row += offset / m_width;
      m_column = m_area.left + offset % m_width;
    }
    return m_row <= m_area.bottom || (m_row == m_area.bottom + 1 && m_column == m_area.left);
  }
  // Every pixel of the area has had its run.
  bool complete() const { return m_row > m_area.bottom || (m_row == m_area.bottom && m_column > m_area.right); }

 private:
  const CArea& m_area;
  CBitArray* m_mask;
  bool m_draw;
  int32_t m_row, m_column;   // 32 bits: a long run cannot wrap
  int32_t m_width;
};

}  // namespace

int16_t epf_write(const char* path, const CArea* area) {
  FILE* file = fio_open(path, "wb");
  if (!file) return UL_COULDNOTCREATE;
  std::vector<uint8_t> words;
  // Scanning starts in the line class, so a page that begins white gets an empty first run: pixels
  // 15, 15, 0 give the words 0, 2, 1. The area may hold only colours 0 and 15, because a change of
  // class is noticed by comparing with these two.
  int colour = LINE_COLOUR;
  uint16_t count = 0;
  for (int y = area->top; y <= area->bottom; ++y) {
    for (int x = area->left; x <= area->right; ++x) {
      if (gfx_get_pixel(x, y) != colour) {
        put_word(words, count);
        count = 1;
        colour = colour == LINE_COLOUR ? OTHER_COLOUR : LINE_COLOUR;
      } else if (++count == EPF_MAX_RUN) {
        put_word(words, EPF_MAX_RUN);
        put_word(words, 0);
        count = 0;
      }
    }
  }
  put_word(words, count);
  const bool written = write_all(file, words);
  // The close comes first in the test so that it also happens after a failed write; it can itself
  // fail when buffered data is flushed.
  if (fio_close(file) != UL_OKAY || !written) {
    file_delete(path);   // a short file would give a wrong outline later
    return UL_COULDNOTCREATE;
  }
  return UL_OKAY;
}

uint32_t epf_decode(const std::function<bool(uint16_t&)>& next_word, const CArea* area, CBitArray* mask, bool draw) {
  if (draw) {
    fill_area(area, OTHER_COLOUR);
    gfx_set_colour(LINE_COLOUR);
  }
  RunReader runs(*area, mask, draw);
  // A whole outline takes at most one run a pixel and a leading empty run;
  // more are a damaged file of empty runs, which never leave the area.
  const uint32_t pixels = uint32_t(area->bottom - area->top + 1) * uint32_t(area->right - area->left + 1);
  bool line_run = true;
  uint32_t read = 0;
  uint16_t n = 0;
  while (!runs.complete() && read <= pixels && next_word(n)) {
    ++read;
    if (n == 0xFFFF) break;
    if (!(line_run ? runs.line(n) : runs.other(n))) break;
    line_run = !line_run;
  }
  return read;
}

int16_t epf_read(const char* path, const CArea* area, CBitArray* mask, bool draw) {
  if (mask) mask->fill(false);
  FILE* file = fio_open(path, "rb");
  if (!file) return UL_FNOTFOUND;
  epf_decode([file](uint16_t& word) { return fio_read_word(&word, file) == UL_OKAY; }, area, mask, draw);
  fio_close(file);
  return UL_OKAY;
}
