/*
 * Encodes an indexed canvas as a one-image GIF held in memory. giflib pushes its output through
 * append into the result vector, which gif_write hands over as the user data. When a drawing call
 * fails the remaining rows are skipped, the encoder is closed and only then is the error thrown.
 */
#include "tools/writers/gif_writer.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "tools/writers/pcx_writer.h"

namespace {

// Returning n tells giflib that the whole block was taken; a smaller count would be a write error
// to it.
int append(GifFileType* gif, const GifByteType* data, int n) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + n);
  return n;
}

struct MapDeleter {
  void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

std::unique_ptr<ColorMapObject, MapDeleter> colour_map(const Palette& palette) {
  std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(256, nullptr));
  if (!map) throw std::runtime_error("no memory for a GIF colour map");
  for (size_t i = 0; i < 256; ++i) {
    const Rgb& c = palette.entries[i];
    bool used = palette.used[i];
    map->Colors[i] = {static_cast<GifByteType>(used ? pcx_component(c.r) : 0),
                      static_cast<GifByteType>(used ? pcx_component(c.g) : 0),
                      static_cast<GifByteType>(used ? pcx_component(c.b) : 0)};
  }
  return map;
}

void fail(int error) { throw std::runtime_error(std::string("GIF writer: ") + GifErrorString(error)); }

}  // namespace

std::vector<uint8_t> gif_write(const Canvas& picture, const Palette& palette) {
  std::vector<uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, append, &error);
  if (!gif) fail(error);
  auto map = colour_map(palette);
  std::vector<GifPixelType> row(static_cast<size_t>(picture.width()));
  // The image gets no map of its own (nullptr), so it uses the global one from the screen
  // descriptor.
  bool ok = EGifPutScreenDesc(gif, picture.width(), picture.height(), 8, 0, map.get()) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, picture.width(), picture.height(), false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) row[static_cast<size_t>(x)] = picture.at(x, y);
    ok = EGifPutLine(gif, row.data(), picture.width()) == GIF_OK;
  }
  // Closing frees the encoder, so its error code is copied first; a failure in closing is reported
  // only if nothing failed earlier.
  error = gif->Error;
  int close_error = 0;
  if (EGifCloseFile(gif, &close_error) != GIF_OK && ok) fail(close_error);
  if (!ok) fail(error);
  return out;
}
