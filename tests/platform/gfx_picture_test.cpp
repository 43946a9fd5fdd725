// Pictures of the graphics kit: PCX files written from a page and shown back,
// palettes, placement, library entries and GIF files.
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/pcx_codec.h"
#include "support/temp_drives.h"

namespace {

// Makes picture files and shows them on a page, then compares the page pixel by pixel with a
// pattern that can be computed for any spot. Files are written either by the kit itself or by the
// encoders, and go through a temporary directory that stands for drive C. Setting a video mode
// clears the page, so tests set it again between writing and showing; what is found afterwards
// must come from the file.
class GfxPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = drives_.map('C');
  }

  void write_host(const char* name, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen((dir_ + "/" + name).c_str(), "wb");
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function that returns void.
    ASSERT_NE(f, nullptr);
    // An empty vector still leaves a file of 0 bytes, which the bad-file test needs for EMPTY.PCX.
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::vector<uint8_t> read_host(const char* name) {
    std::vector<uint8_t> out;
    FILE* f = std::fopen((dir_ + "/" + name).c_str(), "rb");
    // A missing file looks like an empty one, so callers check the size before they index the
    // bytes.
    if (!f) return out;
    int c;
    while ((c = std::fgetc(f)) != EOF) out.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return out;
  }

  TempDrives drives_;
  std::string dir_;
};

// Colour of each pixel of a test pattern; 0 never appears inside it.
int pattern_colour(int x, int y, int colours) { return 1 + (x * 7 + y * 3) % (colours - 1); }

// Colours depend on the distance from the corner, not on the page position, so a picture shown
// elsewhere still matches. With 256 colours the pixel at 2, 1 gets 1 + (14 + 3) % 255 = 18. The
// kit's current colour is left changed.
void draw_pattern(int x0, int y0, int width, int height, int colours) {
  for (int y = y0; y < y0 + height; ++y)
    for (int x = x0; x < x0 + width; ++x) {
      gfx_set_colour(pattern_colour(x - x0, y - y0, colours));
      gfx_point(x, y);
    }
}

// Whether the pattern stands with its top-left corner at (x0, y0), with
// colour 0 all around it.
bool pattern_at(int x0, int y0, int width, int height, int colours) {
  for (int y = 0; y <= gfx_max_y(); ++y)
    for (int x = 0; x <= gfx_max_x(); ++x) {
      const bool inside = x >= x0 && x < x0 + width && y >= y0 && y < y0 + height;
      const int want = inside ? pattern_colour(x - x0, y - y0, colours) : 0;
      if (gfx_get_pixel(x, y) != want) return false;
    }
  return true;
}

TEST_F(GfxPicture, WrittenPicturesShowBackInBothDepths) {
  struct Case {
    int mode, colours, planes;
  } cases[] = {{19, 256, 1}, {22, 256, 1}, {18, 16, 4}};
  for (const Case& c : cases) {
    gfx_set_video_mode(c.mode);
    draw_pattern(16, 10, 37, 9, c.colours);
    // The ranges include both ends: columns 16-52 are 37 pixels and rows 10-18 are 9.
    ASSERT_EQ(gfx_write_pcx(16, 52, 10, 18, "C:\\saved.pcx"), 0) << c.mode;
    const std::vector<uint8_t> file = read_host("SAVED.PCX");
    ASSERT_GT(file.size(), 128u);
    // Byte 65 of the 128-byte PCX header holds the number of planes: one for 256 colours, four for
    // 16.
    EXPECT_EQ(file[65], c.planes) << c.mode;

    gfx_set_video_mode(c.mode);
    ASSERT_EQ(gfx_show_pcx("C:\\SAVED.PCX", GFX_KEEP_PALETTE), 0) << c.mode;
    EXPECT_TRUE(pattern_at(16, 10, 37, 9, c.colours)) << c.mode;
  }
}

TEST_F(GfxPicture, PaletteIsLoadedUnlessKept) {
  gfx_set_video_mode(19);
  std::vector<uint8_t> dac(768);
  // The DAC holds six bits per value, so the test values stay within 0-63 and must survive the way
  // through the file exactly.
  for (int i = 0; i < 768; ++i) dac[i] = static_cast<uint8_t>((i * 5) & 0x3F);
  gfx_set_dacs(0, 256, dac.data());
  draw_pattern(0, 0, 4, 4, 256);
  ASSERT_EQ(gfx_write_pcx(0, 3, 0, 3, "C:\\PAL.PCX"), 0);

  gfx_set_video_mode(19);   // back to the default DAC
  std::vector<uint8_t> before(768), after(768);
  gfx_get_dacs(0, 256, before.data());
  // The kept palette is tried first, while the DAC still holds the defaults; the second show would
  // otherwise have hidden a wrongly loaded one.
  ASSERT_EQ(gfx_show_pcx("C:\\PAL.PCX", GFX_KEEP_PALETTE), 0);
  gfx_get_dacs(0, 256, after.data());
  EXPECT_EQ(after, before);
  ASSERT_EQ(gfx_show_pcx("C:\\PAL.PCX", 0), 0);
  gfx_get_dacs(0, 256, after.data());
  EXPECT_EQ(after, dac);
}

TEST_F(GfxPicture, PlacementAtHeaderOrCursorAndClippedToThePageOnly) {
  gfx_set_video_mode(19);
  draw_pattern(10, 20, 5, 4, 256);
  ASSERT_EQ(gfx_write_pcx(10, 14, 20, 23, "C:\\P.PCX"), 0);

  struct Case {
    int cursor_x, cursor_y, flags, x, y;
  } cases[] = {{100, 50, GFX_KEEP_PALETTE, 10, 20}, {100, 50, GFX_KEEP_PALETTE | GFX_AT_CURSOR, 100, 50},
               {0, 0, GFX_KEEP_PALETTE | GFX_AT_CURSOR, 0, 0}};
  for (const Case& c : cases) {
    gfx_set_video_mode(19);
    gfx_set_clip(0, 1, 0, 1);   // a show does not obey the clip box
    gfx_move_to(c.cursor_x, c.cursor_y);
    ASSERT_EQ(gfx_show_pcx("C:\\P.PCX", c.flags), 0);
    EXPECT_TRUE(pattern_at(c.x, c.y, 5, 4, 256)) << c.flags << " at " << c.x << "," << c.y;
  }

  gfx_set_video_mode(19);
  gfx_move_to(317, 198);   // hangs over the right and bottom edges
  ASSERT_EQ(gfx_show_pcx("C:\\P.PCX", GFX_KEEP_PALETTE | GFX_AT_CURSOR), 0);
  // With the corner at 317, 198, the last pixel of the page is the picture's 2, 1, which is colour
  // 18.
  EXPECT_EQ(gfx_get_pixel(319, 199), pattern_colour(2, 1, 256));
  EXPECT_EQ(gfx_get_pixel(0, 199), 0);   // nothing wrapped to the next row
  EXPECT_EQ(gfx_get_pixel(0, 0), 0);
  gfx_move_to(-3, -2);
  ASSERT_EQ(gfx_show_pcx("C:\\P.PCX", GFX_KEEP_PALETTE | GFX_AT_CURSOR), 0);
  // A negative corner cuts off the left and top: page pixel 0, 0 is the picture's 3, 2, so 1 + (21
  // + 6) % 255 = 28.
  EXPECT_EQ(gfx_get_pixel(0, 0), pattern_colour(3, 2, 256));
  for (int far : {INT_MAX, INT_MIN}) {   // far-off cursors draw nothing and do not overflow
    gfx_move_to(far, far);
    EXPECT_EQ(gfx_show_pcx("C:\\P.PCX", GFX_KEEP_PALETTE | GFX_AT_CURSOR), 0);
  }
}

TEST_F(GfxPicture, BadFilesFailAndLeaveThePage) {
  gfx_set_video_mode(19);
  draw_pattern(0, 0, 30, 20, 256);
  ASSERT_EQ(gfx_write_pcx(0, 29, 0, 19, "C:\\GOOD.PCX"), 0);
  std::vector<uint8_t> file = read_host("GOOD.PCX");
  ASSERT_GT(file.size(), 100u);
  // A 256-colour PCX ends with its 768 palette bytes, so this cut takes part of the palette while
  // the header and the rows stay whole.
  file.erase(file.end() - 100, file.end());
  write_host("CUT.PCX", file);
  write_host("EMPTY.PCX", {});

  gfx_set_video_mode(19);
  for (const char* name : {"C:\\CUT.PCX", "C:\\EMPTY.PCX", "C:\\MISSING.PCX", "Q:\\X.PCX"}) {
    EXPECT_NE(gfx_show_pcx(name, 0), 0) << name;
    EXPECT_NE(gfx_show_gif(name, 0), 0) << name;
  }
  // The pattern has no colour 0, so a zero here shows that the damaged file drew nothing before it
  // failed.
  EXPECT_EQ(gfx_get_pixel(0, 0), 0);
  EXPECT_EQ(gfx_get_pixel(5, 5), 0);

  EXPECT_NE(gfx_write_pcx(400, 500, 0, 10, "C:\\OFF.PCX"), 0);   // wholly off the page
  EXPECT_NE(gfx_write_pcx(10, 5, 0, 10, "C:\\BACK.PCX"), 0);
  EXPECT_NE(gfx_write_pcx(0, 5, 0, 5, "Q:\\NODRIVE.PCX"), 0);
  // Mode 3 is a text mode: even a good file and a valid range must be refused there.
  gfx_set_video_mode(3);
  EXPECT_NE(gfx_write_pcx(0, 5, 0, 5, "C:\\TEXT.PCX"), 0);
  EXPECT_NE(gfx_show_pcx("C:\\GOOD.PCX", 0), 0);
}

// A library of two entries: "SOUND.VOC" and the picture under the given name.
std::vector<uint8_t> make_library(const char* name, const std::vector<uint8_t>& picture) {
  std::vector<uint8_t> lib;
  auto add = [&lib](const char* entry, const std::vector<uint8_t>& data) {
    uint8_t header[128] = {};
    // The header starts as zeros and at most 12 characters are copied, so the name is always ended
    // by a zero.
    std::strncpy(reinterpret_cast<char*>(header), entry, 12);
    const uint32_t n = static_cast<uint32_t>(data.size());
    // The size is stored with its highest byte first and the other three after it from low to
    // high. For 300, which is 0x012C, bytes 15-18 are 00, 2C, 01, 00.
    header[15] = static_cast<uint8_t>(n >> 24);
    header[16] = static_cast<uint8_t>(n);
    header[17] = static_cast<uint8_t>(n >> 8);
    header[18] = static_cast<uint8_t>(n >> 16);
    lib.insert(lib.end(), header, header + 128);
    lib.insert(lib.end(), data.begin(), data.end());
  };
  // A size of 300 needs two bytes, so a reader that mixes up their order misses the next header.
  add("SOUND.VOC", std::vector<uint8_t>(300, 0x0C));
  add(name, picture);
  // The entry behind the picture shows whether a reader stops exactly at the picture's end.
  add("AFTER.PCX", std::vector<uint8_t>(50, 0xC5));
  return lib;
}

// The position 7, 3 is stored in the picture, so it should appear there unless GFX_AT_CURSOR is
// given. Pixels are appended row by row, left to right.
Picture small_picture(int colours) {
  Picture p;
  p.x = 7;
  p.y = 3;
  p.width = 6;
  p.height = 5;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) p.pixels.push_back(static_cast<uint8_t>(pattern_colour(x, y, colours)));
  p.palette[3] = 252;   // entry 1 becomes 63, 0, 0
  p.colours = colours;
  return p;
}

TEST_F(GfxPicture, LibraryEntriesAreFoundByNameIgnoringCase) {
  write_host("GAME.FGI", make_library("TITEL.PCX", pcx_encode(small_picture(256), false)));
  gfx_set_video_mode(19);
  const int handle = gfx_file_open("C:\\GAME.FGI");
  ASSERT_GT(handle, 0);
  gfx_move_to(40, 30);
  EXPECT_EQ(gfx_show_lib_image("titel.pcx", GFX_KEEP_PALETTE | GFX_AT_CURSOR, handle), 0);
  EXPECT_TRUE(pattern_at(40, 30, 6, 5, 256));
  EXPECT_NE(gfx_show_lib_image("SOUND.VOC", 0, handle), 0);   // not a picture
  EXPECT_NE(gfx_show_lib_image("NONE.PCX", 0, handle), 0);
  EXPECT_NE(gfx_show_lib_image("TITEL.PCX", 0, 0), 0);

  gfx_set_video_mode(19);
  // Only the last part of a path is matched with the entry names. Without the flags the header
  // position and the file's palette apply, so entry 1 turns red.
  ASSERT_EQ(gfx_show_lib_image("C:\\ELDERS\\Titel.Pcx", 0, handle), 0);
  EXPECT_TRUE(pattern_at(7, 3, 6, 5, 256));
  uint8_t rgb[3];
  gfx_get_dacs(1, 1, rgb);
  EXPECT_EQ(rgb[0], 63);
  gfx_file_close(handle);
}

TEST_F(GfxPicture, OpenHandleShowsThePictureAtItsPosition) {
  // Both layouts are tried because their ends differ: a 256-colour PCX has a palette behind its
  // rows, a 16-colour one keeps it in the header.
  for (bool planar16 : {false, true}) {
    const std::vector<uint8_t> pcx = pcx_encode(small_picture(planar16 ? 16 : 256), planar16);
    write_host("GAME.FGI", make_library("TITEL.PCX", pcx));
    gfx_set_video_mode(planar16 ? 18 : 19);
    const int handle = gfx_file_open("C:\\GAME.FGI");
    ASSERT_GT(handle, 0);
    // Two headers and the 300 bytes of SOUND.VOC come before the picture, so its own first byte is
    // at 556.
    const int32_t start = 2 * 128 + 300;
    ASSERT_EQ(gfx_file_seek(handle, start), start);
    EXPECT_EQ(gfx_show_pcx_open(handle, GFX_KEEP_PALETTE), 0);
    EXPECT_TRUE(pattern_at(7, 3, 6, 5, planar16 ? 16 : 256));
    // The handle is left just after the picture, at the next entry.
    char next[10] = {};
    // Nine characters are read into ten zeroed bytes, which leaves the ending zero for the string
    // comparison.
    EXPECT_EQ(gfx_file_read(handle, next, 9), 0);
    EXPECT_STREQ(next, "AFTER.PCX");
    ASSERT_EQ(gfx_file_seek(handle, 0), 0);
    EXPECT_NE(gfx_show_pcx_open(handle, GFX_KEEP_PALETTE), 0);   // a header, not a picture
    EXPECT_EQ(gfx_file_read(handle, next, 9), 0);                // and the handle stays there
    EXPECT_STREQ(next, "SOUND.VOC");
    gfx_file_close(handle);
  }
}

// The GIF encoder calls this for its output. UserData is the vector given to EGifOpen, and
// returning n reports that all bytes were taken.
int append_bytes(GifFileType* gif, const GifByteType* data, int n) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), data, data + n);
  return n;
}

TEST_F(GfxPicture, GifIsShownWithItsColours) {
  std::vector<uint8_t> bytes;
  int err = 0;
  GifFileType* gif = EGifOpen(&bytes, append_bytes, &err);
  ASSERT_NE(gif, nullptr);
  GifColorType colours[16] = {};
  // Red rises by 16 per entry, so entry 5 has 80, which the six-bit DAC holds as 20; blue 255
  // becomes 63.
  for (int i = 0; i < 16; ++i) colours[i] = {static_cast<GifByteType>(i * 16), 0, 255};
  ColorMapObject* map = GifMakeMapObject(16, colours);
  EGifPutScreenDesc(gif, 8, 3, 8, 0, map);
  EGifPutImageDesc(gif, 0, 0, 8, 3, false, nullptr);
  for (int y = 0; y < 3; ++y) {
    GifPixelType row[8];
    for (int x = 0; x < 8; ++x) row[x] = static_cast<GifPixelType>(pattern_colour(x, y, 16));
    EGifPutLine(gif, row, 8);
  }
  // Closing writes the end of the GIF into the vector, so the bytes are complete only after this
  // call.
  EGifCloseFile(gif, &err);
  GifFreeMapObject(map);
  write_host("BLAD.GIF", bytes);

  gfx_set_video_mode(18);
  gfx_move_to(0, 40);
  ASSERT_EQ(gfx_show_gif("C:\\blad.gif", GFX_AT_CURSOR), 0);
  EXPECT_TRUE(pattern_at(0, 40, 8, 3, 16));
  uint8_t rgb[3];
  gfx_get_dacs(5, 1, rgb);
  EXPECT_EQ(rgb[0], 80 >> 2);
  EXPECT_EQ(rgb[2], 63);
}

}  // namespace
