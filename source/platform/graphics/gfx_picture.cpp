// The kit's pictures: PCX and GIF files shown on the drawing page, PCX
// pictures inside a resource library file, and parts of a page written as
// PCX files. A picture goes where its file says (the header's x min, y min is
// its top-left corner) or, with GFX_AT_CURSOR, with its top-left corner at the
// graphics cursor. It is clipped to the page, not to the clip box. Unless
// GFX_KEEP_PALETTE is given, its palette (8-bit components) is loaded into
// the DAC first.
#include "platform/gfx.h"

#include <algorithm>
#include <cstdio>

#include "platform/dos.h"
#include "platform/dos/file_bytes.h"
#include "platform/dos/lib_directory.h"
#include "platform/graphics/gfx_inner.h"
#include "platform/graphics/gif_codec.h"
#include "platform/pcx_codec.h"

namespace {

enum { SHOW_OK = 0, SHOW_FAILED = 1 };
constexpr int FAR_OFF = 1 << 24;

void load_palette(const Picture& pic) {
  uint8_t rgb[768];
  const int n = std::clamp(pic.colours, 0, 256);
  for (int i = 0; i < 3 * n; ++i) rgb[i] = static_cast<uint8_t>(pic.palette[i] >> 2);
  if (n > 0) gfx_load_dacs(0, n, rgb);
}

int show(const Picture& pic, int flags) {
  if (!gfx_draw_page().data) return SHOW_FAILED;
  if (!(flags & GFX_KEEP_PALETTE)) load_palette(pic);
  const GfxState& st = gfx_state();
  // Far-off positions are pulled in to where the picture is still wholly off
  // every page, so that no sum below can overflow.
  const int x0 = std::clamp((flags & GFX_AT_CURSOR) ? st.x : pic.x, -FAR_OFF, FAR_OFF);
  const int y0 = std::clamp((flags & GFX_AT_CURSOR) ? st.y : pic.y, -FAR_OFF, FAR_OFF);
  for (int row = 0; row < pic.height; ++row)
    gfx_put_span(x0, y0 + row, pic.pixels.data() + static_cast<size_t>(row) * pic.width,
                 pic.width, 0);
  return SHOW_OK;
}

int show_pcx_bytes(const std::vector<uint8_t>& bytes, int flags) {
  Picture pic;
  if (pcx_decode(bytes.data(), bytes.size(), pic) != PCX_OK) return SHOW_FAILED;
  return show(pic, flags);
}

bool read_header_at(int handle, uint32_t offset, uint8_t* header) {
  std::vector<uint8_t> bytes;
  if (!file_bytes_read_at(handle, offset, LIB_HEADER_SIZE, bytes)) return false;
  std::copy(bytes.begin(), bytes.end(), header);
  return true;
}

}  // namespace

int gfx_show_pcx(const char* name, int flags) {
  std::vector<uint8_t> bytes;
  if (!file_bytes_read(name, bytes)) return SHOW_FAILED;
  return show_pcx_bytes(bytes, flags);
}

// Reads no more of the file than the picture can take, since the handle may be
// inside a large library. Leaves the handle after the picture, or where it
// was on failure.
int gfx_show_pcx_open(int handle, int flags) {
  const int32_t start = handle > 0 ? dos_lseek(handle, 0, SEEK_CUR) : -1;
  const int32_t end = handle > 0 ? dos_lseek(handle, 0, SEEK_END) : -1;
  if (start < 0 || end < start) return SHOW_FAILED;
  const uint32_t at = static_cast<uint32_t>(start);
  std::vector<uint8_t> header, bytes;
  Picture pic;
  size_t used = 0;
  bool ok = file_bytes_read_at(handle, at, PCX_HEADER_SIZE, header);
  if (ok) {
    const size_t n = std::min(pcx_size_limit(header.data()), static_cast<size_t>(end - start));
    ok = n <= FILE_BYTES_LIMIT && file_bytes_read_at(handle, at, static_cast<uint32_t>(n), bytes) &&
         pcx_decode(bytes.data(), bytes.size(), pic, PcxPaletteAt::after_data, &used) == PCX_OK;
  }
  dos_lseek(handle, ok ? start + static_cast<int32_t>(used) : start, SEEK_SET);
  return ok ? show(pic, flags) : SHOW_FAILED;
}

int gfx_show_gif(const char* name, int flags) {
  std::vector<uint8_t> bytes;
  if (!file_bytes_read(name, bytes)) return SHOW_FAILED;
  Picture pic;
  if (gif_decode(bytes.data(), bytes.size(), pic) != GIF_DECODE_OK) return SHOW_FAILED;
  return show(pic, flags);
}

int gfx_show_lib_image(const char* name, int flags, int handle) {
  if (handle <= 0) return SHOW_FAILED;
  auto reader = [handle](uint32_t offset, uint8_t* header) {
    return read_header_at(handle, offset, header);
  };
  LibEntry entry;
  if (!lib_find(reader, name, entry)) return SHOW_FAILED;
  std::vector<uint8_t> bytes;
  if (uint64_t{entry.offset} + LIB_HEADER_SIZE > INT32_MAX ||
      !file_bytes_read_at(handle, entry.offset + LIB_HEADER_SIZE, entry.size, bytes))
    return SHOW_FAILED;
  return show_pcx_bytes(bytes, flags);
}

int gfx_write_pcx(int xmin, int xmax, int ymin, int ymax, const char* name) {
  const GfxPage page = gfx_draw_page();
  if (!page.data || !name) return SHOW_FAILED;
  xmin = std::max(xmin, 0);
  ymin = std::max(ymin, 0);
  xmax = std::min(xmax, page.width - 1);
  ymax = std::min(ymax, page.rows - 1);
  if (xmax < xmin || ymax < ymin) return SHOW_FAILED;

  Picture pic;
  pic.x = xmin;
  pic.y = ymin;
  pic.width = xmax - xmin + 1;
  pic.height = ymax - ymin + 1;
  pic.pixels.resize(static_cast<size_t>(pic.width) * pic.height);
  for (int row = 0; row < pic.height; ++row) {
    const uint8_t* src = page.data + static_cast<size_t>(ymin + row) * page.width + xmin;
    std::copy(src, src + pic.width, pic.pixels.begin() + static_cast<size_t>(row) * pic.width);
  }
  uint8_t dac[768];
  gfx_get_dacs(0, 256, dac);
  for (int i = 0; i < 768; ++i) pic.palette[i] = static_cast<uint8_t>(dac[i] << 2);
  pic.colours = 256;

  const std::vector<uint8_t> bytes = pcx_encode(pic, gfx_pixel_mask() == 0x0F);
  return !bytes.empty() && file_bytes_write(name, bytes) ? SHOW_OK : SHOW_FAILED;
}
