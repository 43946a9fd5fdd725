#include "platform/graphics/gif_codec.h"

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace {

struct Source {
  const uint8_t* data;
  size_t size, pos;
};

int read_source(GifFileType* gif, GifByteType* buffer, int n) {
  auto* src = static_cast<Source*>(gif->UserData);
  const size_t k = std::min(static_cast<size_t>(std::max(n, 0)), src->size - src->pos);
  if (k) std::memcpy(buffer, src->data + src->pos, k);
  src->pos += k;
  return static_cast<int>(k);
}

struct GifCloser {
  GifFileType* gif;
  ~GifCloser() {
    int err = 0;
    DGifCloseFile(gif, &err);
  }
};

bool skip_extension(GifFileType* gif) {
  int code = 0;
  GifByteType* block = nullptr;
  if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
  while (block) {
    if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
  }
  return true;
}

bool read_rows(GifFileType* gif, const GifImageDesc& d, Picture& pic) {
  auto row = [&](int y) { return pic.pixels.data() + static_cast<size_t>(y) * d.Width; };
  if (!d.Interlace) {
    for (int y = 0; y < d.Height; ++y)
      if (DGifGetLine(gif, row(y), d.Width) != GIF_OK) return false;
    return true;
  }
  static const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass)
    for (int y = start[pass]; y < d.Height; y += step[pass])
      if (DGifGetLine(gif, row(y), d.Width) != GIF_OK) return false;
  return true;
}

void take_palette(const ColorMapObject* map, Picture& pic) {
  if (!map || !map->Colors) return;
  pic.colours = std::clamp(map->ColorCount, 0, 256);
  for (int i = 0; i < pic.colours; ++i) {
    pic.palette[3 * i] = map->Colors[i].Red;
    pic.palette[3 * i + 1] = map->Colors[i].Green;
    pic.palette[3 * i + 2] = map->Colors[i].Blue;
  }
}

int read_image(GifFileType* gif, Picture& out) {
  if (DGifGetImageDesc(gif) != GIF_OK) return GIF_DECODE_DAMAGED;
  const GifImageDesc& d = gif->Image;
  if (d.Width <= 0 || d.Height <= 0 || d.Left < 0 || d.Top < 0 ||
      static_cast<uint32_t>(d.Width) * static_cast<uint32_t>(d.Height) > PICTURE_MAX_PIXELS)
    return GIF_DECODE_SIZE;
  Picture pic;
  pic.x = d.Left;
  pic.y = d.Top;
  pic.width = d.Width;
  pic.height = d.Height;
  pic.pixels.assign(static_cast<size_t>(d.Width) * d.Height, 0);
  if (!read_rows(gif, d, pic)) return GIF_DECODE_DAMAGED;
  take_palette(d.ColorMap ? d.ColorMap : gif->SColorMap, pic);
  out = std::move(pic);
  return GIF_DECODE_OK;
}

}  // namespace

int gif_decode(const uint8_t* data, size_t size, Picture& out) {
  if (!data) return GIF_DECODE_DAMAGED;
  Source src{data, size, 0};
  int err = 0;
  GifFileType* gif = DGifOpen(&src, read_source, &err);
  if (!gif) return GIF_DECODE_DAMAGED;
  GifCloser closer{gif};
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    if (DGifGetRecordType(gif, &type) != GIF_OK) return GIF_DECODE_DAMAGED;
    switch (type) {
      case IMAGE_DESC_RECORD_TYPE:
        return read_image(gif, out);
      case EXTENSION_RECORD_TYPE:
        if (!skip_extension(gif)) return GIF_DECODE_DAMAGED;
        break;
      case TERMINATE_RECORD_TYPE:
        return GIF_DECODE_NO_IMAGE;
      default:
        return GIF_DECODE_DAMAGED;
    }
  }
}
