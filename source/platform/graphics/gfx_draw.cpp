// The graphics kit's drawing: points, lines, fills, bitmaps and page copies.
// Every write is bounded by its page, whatever the coordinates.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/gfx.h"
#include "platform/graphics/gfx_inner.h"

namespace {

// Products of two far-out coordinates need more than 64 bits.
__extension__ using Wide = __int128;

// An inclusive box in 64 bits, so that sums of far-out coordinates cannot
// overflow.
struct Box {
  int64_t xmin, xmax, ymin, ymax;
  bool empty() const { return xmin > xmax || ymin > ymax; }
  bool holds(int64_t x, int64_t y) const { return x >= xmin && x <= xmax && y >= ymin && y <= ymax; }
};

Box page_box(const GfxPage& p) { return {0, p.width - 1, 0, p.rows - 1}; }

Box intersect(const Box& a, const Box& b) {
  return {std::max(a.xmin, b.xmin), std::min(a.xmax, b.xmax), std::max(a.ymin, b.ymin),
          std::min(a.ymax, b.ymax)};
}

Box clip_box(const GfxPage& p) {
  const GfxState& s = gfx_state();
  return intersect(page_box(p), Box{s.clip_xmin, s.clip_xmax, s.clip_ymin, s.clip_ymax});
}

// Writes the current colour in the current write mode at a pixel that the
// caller has checked to be on the page.
inline void put_colour(const GfxPage& p, int64_t x, int64_t y) {
  const GfxState& s = gfx_state();
  uint8_t mask = gfx_pixel_mask();
  uint8_t& dst = p.data[y * p.width + x];
  uint8_t colour = static_cast<uint8_t>(s.colour) & mask;
  dst = s.write_mode == 3 ? static_cast<uint8_t>((dst ^ colour) & mask) : colour;
}

// The top row of a bitmap of the given rows whose lower-left corner is at y.
int64_t top_row(int64_t y, int64_t rows) { return y - (rows - 1); }

}  // namespace

void gfx_put_span(int x, int y, const uint8_t* pixels, int n, int flags) {
  GfxPage p = gfx_draw_page();
  if (!p.data || !pixels || n <= 0) return;
  Box box = (flags & GFX_SPAN_CLIPPED) ? clip_box(p) : page_box(p);
  if (y < box.ymin || y > box.ymax) return;
  int64_t first = std::max<int64_t>(0, box.xmin - x);
  int64_t last = std::min<int64_t>(n - 1, box.xmax - x);
  if (first > last) return;
  uint8_t mask = gfx_pixel_mask();
  int64_t at = static_cast<int64_t>(y) * p.width + x;
  uint8_t* dst = p.data + at;
  if (flags & (GFX_SPAN_TRANSPARENT | GFX_SPAN_XOR)) {
    for (int64_t i = first; i <= last; ++i) {
      uint8_t v = pixels[i] & mask;
      if ((flags & GFX_SPAN_TRANSPARENT) && v == 0) continue;
      dst[i] = (flags & GFX_SPAN_XOR) ? static_cast<uint8_t>((dst[i] ^ v) & mask) : v;
    }
  } else {
    // A plain copy, eight pixels at a time.
    const uint64_t wide_mask = mask * uint64_t{0x0101010101010101};
    int64_t i = first;
    for (; i + 8 <= last + 1; i += 8) {
      uint64_t eight;
      std::memcpy(&eight, pixels + i, 8);
      eight &= wide_mask;
      std::memcpy(dst + i, &eight, 8);
    }
    for (; i <= last; ++i) dst[i] = pixels[i] & mask;
  }
  gfx_page_changed(p.index);
}

void gfx_plot(int x, int y) {
  GfxPage p = gfx_draw_page();
  if (!p.data || !clip_box(p).holds(x, y)) return;
  put_colour(p, x, y);
  gfx_page_changed(p.index);
}

void gfx_point(int x, int y) { gfx_plot(x, y); }

// Outside the page the answer is 0.
int gfx_get_pixel(int x, int y) {
  GfxPage p = gfx_draw_page();
  if (!p.data || !page_box(p).holds(x, y)) return 0;
  return p.data[static_cast<int64_t>(y) * p.width + x];
}

// Steps along the longer axis from the cursor to (x, y), both ends included;
// the other coordinate is rounded from the exact line. Only the steps inside
// the clip box on the longer axis are walked, so far-out lines cost no more
// than short ones, and each pixel is drawn once (which exclusive-or needs).
void gfx_line_to(int x, int y) {
  GfxState& s = gfx_state();
  int64_t x0 = s.x, y0 = s.y;
  s.x = x;
  s.y = y;
  GfxPage p = gfx_draw_page();
  if (!p.data) return;
  Box box = clip_box(p);
  if (box.empty()) return;
  int64_t dx = x - x0, dy = y - y0;
  bool x_major = std::llabs(dx) >= std::llabs(dy);
  int64_t major0 = x_major ? x0 : y0, minor0 = x_major ? y0 : x0;
  int64_t dmajor = x_major ? dx : dy, dminor = x_major ? dy : dx;
  int64_t steps = std::llabs(dmajor);
  int64_t smajor = dmajor < 0 ? -1 : 1, sminor = dminor < 0 ? -1 : 1;
  int64_t lo = x_major ? box.xmin : box.ymin, hi = x_major ? box.xmax : box.ymax;
  // Steps i with major0 + i * smajor in [lo, hi].
  int64_t i0 = smajor > 0 ? lo - major0 : major0 - hi;
  int64_t i1 = smajor > 0 ? hi - major0 : major0 - lo;
  i0 = std::max<int64_t>(i0, 0);
  i1 = std::min(i1, steps);
  int64_t adminor = std::llabs(dminor);
  bool drawn = false;
  for (int64_t i = i0; i <= i1; ++i) {
    int64_t off = steps == 0 ? 0 : static_cast<int64_t>((2 * Wide{i} * adminor + steps) / (2 * Wide{steps}));
    int64_t major = major0 + i * smajor, minor = minor0 + off * sminor;
    int64_t px = x_major ? major : minor, py = x_major ? minor : major;
    if (!box.holds(px, py)) continue;
    put_colour(p, px, py);
    drawn = true;
  }
  if (drawn) gfx_page_changed(p.index);
}

// Not clipped, but kept on the page. An empty range (min above max) draws
// nothing.
void gfx_fill_rect(int xmin, int xmax, int ymin, int ymax) {
  GfxPage p = gfx_draw_page();
  if (!p.data) return;
  Box box = intersect(page_box(p), Box{xmin, xmax, ymin, ymax});
  if (box.empty()) return;
  const GfxState& s = gfx_state();
  uint8_t colour = static_cast<uint8_t>(s.colour) & gfx_pixel_mask();
  for (int64_t yy = box.ymin; yy <= box.ymax; ++yy) {
    if (s.write_mode == 3) {
      for (int64_t xx = box.xmin; xx <= box.xmax; ++xx) put_colour(p, xx, yy);
    } else {
      std::memset(p.data + yy * p.width + box.xmin, colour, static_cast<size_t>(box.xmax - box.xmin + 1));
    }
  }
  gfx_page_changed(p.index);
}

namespace {

void show_rows(const uint8_t* data, int bytes_per_row, int rows, int flags) {
  if (!data || bytes_per_row <= 0 || rows <= 0) return;
  const GfxState& s = gfx_state();
  int64_t top = top_row(s.y, rows);
  for (int r = 0; r < rows; ++r) {
    int64_t y = top + r;
    if (y < INT32_MIN || y > INT32_MAX) continue;
    gfx_put_span(s.x, static_cast<int>(y), data + static_cast<int64_t>(r) * bytes_per_row, bytes_per_row, flags);
  }
}

}  // namespace

void gfx_show_bitmap(const uint8_t* data, int bytes_per_row, int rows) {
  show_rows(data, bytes_per_row, rows, 0);
}

void gfx_show_bitmap_transparent(const uint8_t* data, int bytes_per_row, int rows) {
  show_rows(data, bytes_per_row, rows, GFX_SPAN_TRANSPARENT);
}

void gfx_show_bitmap_clipped(const uint8_t* data, int bytes_per_row, int rows) {
  show_rows(data, bytes_per_row, rows, GFX_SPAN_TRANSPARENT | GFX_SPAN_CLIPPED);
}

// Bits are taken from the top bit of each byte down; set bits are drawn in
// the current colour and write mode, clear bits leave the page alone.
void gfx_show_map(const uint8_t* bits, int bytes_per_row, int rows) {
  GfxPage p = gfx_draw_page();
  if (!p.data || !bits || bytes_per_row <= 0 || rows <= 0) return;
  const GfxState& s = gfx_state();
  Box box = page_box(p);
  int64_t top = top_row(s.y, rows);
  bool drawn = false;
  for (int r = 0; r < rows; ++r) {
    int64_t y = top + r;
    if (y < box.ymin || y > box.ymax) continue;
    const uint8_t* row = bits + static_cast<int64_t>(r) * bytes_per_row;
    for (int64_t i = 0; i < 8 * static_cast<int64_t>(bytes_per_row); ++i) {
      int64_t x = s.x + i;
      if (x < box.xmin || x > box.xmax || !(row[i / 8] & (0x80 >> (i % 8)))) continue;
      put_colour(p, x, y);
      drawn = true;
    }
  }
  if (drawn) gfx_page_changed(p.index);
}

// Pixels outside the page read as 0.
void gfx_read_rect(uint8_t* data, int bytes_per_row, int rows) {
  if (!data || bytes_per_row <= 0 || rows <= 0) return;
  GfxPage p = gfx_draw_page();
  const GfxState& s = gfx_state();
  Box box = page_box(p);
  int64_t top = top_row(s.y, rows);
  for (int r = 0; r < rows; ++r) {
    uint8_t* out = data + static_cast<int64_t>(r) * bytes_per_row;
    std::memset(out, 0, static_cast<size_t>(bytes_per_row));
    int64_t y = top + r;
    if (!p.data || y < box.ymin || y > box.ymax) continue;
    int64_t first = std::max<int64_t>(0, box.xmin - s.x);
    int64_t last = std::min<int64_t>(bytes_per_row - 1, box.xmax - s.x);
    if (first <= last)
      std::memcpy(out + first, p.data + y * p.width + s.x + first, static_cast<size_t>(last - first + 1));
  }
}

// A byte a pixel; 0 for an empty image, at most 4 GB - 1.
uint32_t gfx_image_size(int width, int height) {
  if (width <= 0 || height <= 0) return 0;
  uint64_t size = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
  return static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX));
}

// The part of the rectangle that lies on both pages is copied. Rows are
// copied in the order that reads each source row before it is overwritten,
// and memmove takes care of overlap within a row.
void gfx_copy_rect(int xmin, int xmax, int ymin, int ymax, int x, int y, int from_page, int to_page) {
  GfxPage src = gfx_page(from_page), dst = gfx_page(to_page);
  if (!src.data || !dst.data || xmin > xmax || ymin > ymax) return;
  int64_t width = int64_t{xmax} - xmin + 1, rows = int64_t{ymax} - ymin + 1;
  int64_t dst_top = top_row(y, rows);
  // Column offsets c and row offsets r in the rectangle that both pages hold.
  int64_t c0 = std::max({int64_t{0}, -int64_t{xmin}, -int64_t{x}});
  int64_t c1 = std::min({width - 1, src.width - 1 - int64_t{xmin}, dst.width - 1 - int64_t{x}});
  int64_t r0 = std::max({int64_t{0}, -int64_t{ymin}, -dst_top});
  int64_t r1 = std::min({rows - 1, src.rows - 1 - int64_t{ymin}, dst.rows - 1 - dst_top});
  if (c0 > c1 || r0 > r1) return;
  size_t n = static_cast<size_t>(c1 - c0 + 1);
  bool upwards = from_page == to_page && dst_top > ymin;
  for (int64_t k = r0; k <= r1; ++k) {
    int64_t r = upwards ? r1 - (k - r0) : k;
    const uint8_t* from = src.data + (ymin + r) * src.width + xmin + c0;
    uint8_t* to = dst.data + (dst_top + r) * dst.width + x + c0;
    std::memmove(to, from, n);
  }
  gfx_page_changed(to_page);
}
