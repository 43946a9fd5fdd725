#include "platform/graphics/gif_codec.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

// giflib hands back the first argument of EGifOpen as UserData, and takes a return value other
// than n as a failed write.
int append(GifFileType* gif, const GifByteType* data, int n) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + n);
  return n;
}

struct GifShape {
  int width = 5, height = 11, left = 0, top = 0;
  bool interlace = false;
  bool local_map = false;
};

// The remainder keeps each index inside the 16-colour map: at (4, 10) it is 62 % 16 = 14.
uint8_t pixel_at(int x, int y) { return static_cast<uint8_t>((x * 3 + y * 5) % 16); }

// Writes a GIF with a 16-colour map (global, or local to the image).
std::vector<uint8_t> make_gif(const GifShape& s) {
  std::vector<uint8_t> out;
  int err = 0;
  GifFileType* gif = EGifOpen(&out, append, &err);
  if (!gif) return {};
  GifColorType colours[16];
  for (int i = 0; i < 16; ++i)
    colours[i] = {static_cast<GifByteType>(i * 16), static_cast<GifByteType>(255 - i),
                  static_cast<GifByteType>(i * 4)};
  ColorMapObject* map = GifMakeMapObject(16, colours);
  EGifPutScreenDesc(gif, s.left + s.width, s.top + s.height, 8, 0, s.local_map ? nullptr : map);
  EGifPutImageDesc(gif, s.left, s.top, s.width, s.height, s.interlace, s.local_map ? map : nullptr);
  std::vector<int> order;
  if (s.interlace) {
    // EGifPutLine stores rows in the order given, so an interlaced image needs its rows sorted
    // here. With height 19 the passes are 0 8 16, then 4 12, then 2 6 10 14 18, then the odd rows.
    const int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
      for (int y = start[pass]; y < s.height; y += step[pass]) order.push_back(y);
  } else {
    for (int y = 0; y < s.height; ++y) order.push_back(y);
  }
  std::vector<GifPixelType> row(s.width);
  for (int y : order) {
    for (int x = 0; x < s.width; ++x) row[x] = pixel_at(x, y);
    EGifPutLine(gif, row.data(), s.width);
  }
  EGifCloseFile(gif, &err);
  // giflib made its own copies of the map, so this one is still ours to free.
  GifFreeMapObject(map);
  return out;
}

TEST(GifCodec, DecodesPlainAndInterlacedImages) {
  for (const GifShape& s : {GifShape{}, GifShape{7, 19, 3, 4, true, false}, GifShape{9, 2, 0, 0, false, true}}) {
    const std::vector<uint8_t> file = make_gif(s);
    Picture pic;
    ASSERT_EQ(gif_decode(file.data(), file.size(), pic), GIF_DECODE_OK);
    EXPECT_EQ(pic.width, s.width);
    EXPECT_EQ(pic.height, s.height);
    EXPECT_EQ(pic.x, s.left);
    EXPECT_EQ(pic.y, s.top);
    EXPECT_EQ(pic.colours, 16);
    // Entry 2 of the map was made as red 2 * 16 = 32 and green 255 - 2 = 253.
    EXPECT_EQ(pic.palette[3 * 2], 32);
    EXPECT_EQ(pic.palette[3 * 2 + 1], 253);
    bool same = true;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) same = same && pic.pixels[y * s.width + x] == pixel_at(x, y);
    EXPECT_TRUE(same) << "interlace " << s.interlace;
  }
}

TEST(GifCodec, DamagedDataFails) {
  const std::vector<uint8_t> file = make_gif(GifShape{40, 30});
  Picture pic;
  // The lengths are an empty file, a cut inside the 6-byte signature, the end of the screen
  // descriptor (6 + 7 = 13), one byte short of the end of the colour map (13 + 48 = 61), and half
  // the file.
  for (size_t n : {size_t{0}, size_t{5}, size_t{13}, size_t{60}, file.size() / 2})
    EXPECT_NE(gif_decode(file.data(), n, pic), GIF_DECODE_OK) << n;
  std::vector<uint8_t> bad = file;
  bad[0] = 'X';
  EXPECT_EQ(gif_decode(bad.data(), bad.size(), pic), GIF_DECODE_DAMAGED);
}

TEST(GifCodec, FileWithoutImageFails) {
  std::vector<uint8_t> out;
  int err = 0;
  GifFileType* gif = EGifOpen(&out, append, &err);
  ASSERT_NE(gif, nullptr);
  EGifPutScreenDesc(gif, 4, 4, 8, 0, nullptr);
  EGifCloseFile(gif, &err);
  Picture pic;
  EXPECT_EQ(gif_decode(out.data(), out.size(), pic), GIF_DECODE_NO_IMAGE);
}

}  // namespace
