// The picture writers read back: PCX and GIF through the platform's
// decoders, PCI and ICO field by field as the picture readers take them.
#include <gtest/gtest.h>

#include "platform/graphics/gif_codec.h"
#include "platform/pcx_codec.h"
#include "tools/art/shared_pictures.h"
#include "tools/writers/gif_writer.h"
#include "tools/writers/ico_writer.h"
#include "tools/writers/pci_writer.h"
#include "tools/writers/pcx_writer.h"

namespace {

// Reads a word with the low byte first. The shift binds tighter than the or, so bytes 0x40 0x01
// give 0x0140 = 320. The index is not checked: the buffer must reach at + 1.
uint16_t le16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b[at] | b[at + 1] << 8); }
// The high word is widened to unsigned 32 bits before the shift, because 0x8000 or more shifted as
// an int would run into the sign bit.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) { return le16(b, at) | uint32_t{le16(b, at + 2)} << 16; }

// Width and height are odd and differ, so rows padded to an even length or swapped dimensions show
// up as a mismatch.
Artwork sample() {
  Artwork art{Canvas(37, 21), Palette()};
  // The modulo keeps these indexes within 80 to 119, the run coloured by the ramp below; the last
  // pixel (36, 20) becomes 80 + 312 % 40 = 112.
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 37; ++x) art.image.plot(x, y, static_cast<uint8_t>(80 + (x * 7 + y * 3) % 40));
  // Both corners are included, giving 7 by 7 pixels of colour 0, an index for which the ramp sets
  // no colour.
  art.image.box(3, 3, 9, 9, 0);
  art.palette.ramp(80, 119, {0, 0, 0}, {63, 32, 1});
  return art;
}

TEST(PcxWriter, EightBitPictureAndPaletteComeBack) {
  Artwork art = sample();
  Picture pic;
  std::vector<uint8_t> file = pcx_write(art.image, art.palette, 5, 7);
  ASSERT_EQ(pcx_decode(file.data(), file.size(), pic), PCX_OK);
  EXPECT_EQ(pic.width, 37);
  EXPECT_EQ(pic.height, 21);
  EXPECT_EQ(pic.x, 5);
  EXPECT_EQ(pic.y, 7);
  EXPECT_EQ(pic.pixels, art.image.pixels());
  for (int i = 80; i < 120; ++i) {   // the readers take component >> 2
    const Rgb& c = art.palette.entries[static_cast<size_t>(i)];
    EXPECT_EQ(pic.palette[static_cast<size_t>(i * 3)] >> 2, c.r) << i;
    EXPECT_EQ(pic.palette[static_cast<size_t>(i * 3 + 1)] >> 2, c.g) << i;
    EXPECT_EQ(pic.palette[static_cast<size_t>(i * 3 + 2)] >> 2, c.b) << i;
  }
}

// The red byte 1 marks an entry as kept. It cannot be mistaken for a converted red, since
// components 0 and 1 become 0 and 4.
TEST(PcxWriter, EntriesThePictureDoesNotBringAreMarkedKept) {
  Artwork art = sample();
  std::vector<uint8_t> pal = pcx_palette_bytes(art.palette);
  // 79 and 120 are the neighbours of the ramp 80 to 119, so a run that is one entry too long fails
  // here.
  for (int i : {0, 15, 79, 120, 200, 254, 255}) EXPECT_EQ(pal[static_cast<size_t>(i * 3)], 1) << i;
  for (int i : {80, 100, 119}) EXPECT_NE(pal[static_cast<size_t>(i * 3)], 1) << i;
  // These rows fit six * 4 + six / 16: 32 gives 128 + 2 = 130 and 63 gives 252 + 3 = 255. Shifting
  // right by two returns the six-bit value.
  struct { uint8_t six, eight; } table[] = {{0, 0}, {1, 4}, {32, 130}, {63, 255}};
  for (auto row : table) EXPECT_EQ(pcx_component(row.six), row.eight);
}

TEST(PcxWriter, SixteenColourPlanesComeBack) {
  Canvas bars = test_colour_bars();
  Picture pic;
  std::vector<uint8_t> file = pcx_write_planar16(bars);
  ASSERT_EQ(pcx_decode(file.data(), file.size(), pic), PCX_OK);
  EXPECT_EQ(file[65], 4);   // planes
  EXPECT_EQ(pic.pixels, bars.pixels());
  EXPECT_EQ(pic.palette[9 * 3 + 2] >> 2, 63);   // entry 9 is (21, 21, 63)
  // Colour 16 needs a fifth bit, which four planes cannot hold.
  Canvas wrong(8, 8, 16);
  EXPECT_THROW(pcx_write_planar16(wrong), std::invalid_argument);
}

TEST(PciWriter, SpriteWithoutPaletteHasItsBitmapAt20) {
  Canvas sprite = test_sprite();
  std::vector<uint8_t> f = pci_write(sprite);
  EXPECT_EQ(le16(f, 0), 7);
  // The explicit length 7 takes in the closing NUL, so the byte at offset 8 is checked as well.
  EXPECT_EQ(std::string(f.begin() + 2, f.begin() + 9), std::string("PCI1.0", 7));
  EXPECT_EQ(le16(f, 9), 32);    // rows
  EXPECT_EQ(le16(f, 11), 32);   // width
  EXPECT_EQ(le16(f, 13), 32);   // bytes a row
  EXPECT_EQ(le32(f, 15), 1024u);
  EXPECT_EQ(f[19], 0);
  ASSERT_EQ(f.size(), 20u + 1024u);
  EXPECT_TRUE(std::equal(sprite.pixels().begin(), sprite.pixels().end(), f.begin() + 20));
}

// With a palette, byte 19 holds the number of entries and byte 20 the first index. Sixteen entries
// of three bytes follow from 21, so the bitmap starts at 21 + 48 = 69. Components are stored as
// six-bit values, without the scaling PCX uses.
TEST(PciWriter, PaletteRunComesBeforeTheBitmap) {
  Artwork flag = test_flag();
  std::vector<uint8_t> f = pci_write(flag.image, flag.palette, 80, 16);
  EXPECT_EQ(f[19], 16);
  EXPECT_EQ(f[20], 80);
  for (int i = 0; i < 16; ++i) {
    const Rgb& c = flag.palette.entries[static_cast<size_t>(80 + i)];
    EXPECT_EQ(f[static_cast<size_t>(21 + 3 * i)], c.r);
    EXPECT_EQ(f[static_cast<size_t>(23 + 3 * i)], c.b);
  }
  ASSERT_EQ(f.size(), 21u + 48u + flag.image.pixels().size());
  EXPECT_TRUE(std::equal(flag.image.pixels().begin(), flag.image.pixels().end(), f.begin() + 69));
}

TEST(PciWriter, RefusesWhatTheReaderRefuses) {
  Artwork flag = test_flag();
  // In turn: a run ending at 256, past the last entry; an empty run; a count too large for its one
  // byte; a negative start. The run 250 with 6 entries below ends exactly at 255 and is accepted.
  struct { int first, count; } bad[] = {{250, 7}, {0, 0}, {0, 256}, {-1, 4}};
  for (auto b : bad) EXPECT_THROW(pci_write(flag.image, flag.palette, b.first, b.count), std::invalid_argument);
  EXPECT_NO_THROW(pci_write(flag.image, flag.palette, 250, 6));
  EXPECT_THROW(pci_write(Canvas(320, 240)), std::invalid_argument);   // 76800 bytes
  EXPECT_NO_THROW(pci_write(Canvas(320, 203)));                       // 64960 bytes
}

// An icon as the picture reader takes it: 62 header bytes, colour entries,
// rows * width / 2 bytes of nibbles mapped back to VGA colours.
Canvas read_icon(const std::vector<uint8_t>& f) {
  // The height field counts the colour rows and the mask rows together, so it is halved: 64 means
  // 32 rows.
  const int bits = le16(f, 36), width = le16(f, 26), rows = static_cast<int>(le32(f, 30) >> 1);
  EXPECT_EQ(bits, 4);
  size_t at = 62 + size_t{le16(f, 8)} * 4;
  Canvas out(width, rows);
  // Rows are stored bottom up, so the first one read goes to the lowest line. Each byte holds two
  // pixels, the left one in the high nibble.
  for (int r = 0; r < rows; ++r)
    for (int x = 0; x < width; x += 2, ++at) {
      // The mapping is its own inverse (1 becomes 4 and 4 becomes 1), so the function used for
      // writing also maps back.
      out.plot(x, rows - 1 - r, ico_windows_colour(static_cast<uint8_t>(f[at] >> 4)));
      out.plot(x + 1, rows - 1 - r, ico_windows_colour(static_cast<uint8_t>(f[at] & 15)));
    }
  return out;
}

TEST(IcoWriter, HeaderFieldsAndRemappedNibbles) {
  Canvas house = test_house();
  std::vector<uint8_t> f = ico_write(house);
  EXPECT_EQ(le16(f, 2), 1);    // an icon
  EXPECT_EQ(le16(f, 4), 1);    // one image
  EXPECT_EQ(le16(f, 8), 16);   // colour count byte and its reserved byte
  EXPECT_EQ(le32(f, 30), 64u);
  // Headers, 16 colours of 4 bytes, 32 * 32 / 2 bytes of nibbles and a mask of 32 * 32 / 8 bytes.
  EXPECT_EQ(f.size(), 62u + 64u + 512u + 128u);
  EXPECT_EQ(read_icon(f).pixels(), house.pixels());
  struct { uint8_t vga, windows; } swaps[] = {{1, 4}, {4, 1}, {3, 6}, {9, 12}, {11, 14}, {0, 0}, {7, 7}, {15, 15}};
  for (auto s : swaps) EXPECT_EQ(ico_windows_colour(s.vga), s.windows);
}

TEST(IcoWriter, ColourOneIsStoredAsWindowsFour) {
  Canvas c(8, 1, C_BLUE);
  std::vector<uint8_t> f = ico_write(c);
  // The bitmap begins after 62 header bytes and 64 bytes of colours; its first byte holds two blue
  // pixels, each stored as 4.
  EXPECT_EQ(f[62 + 64], 0x44);
  // A width of 12 is not a multiple of 8, and colour 16 on the next line does not fit in a nibble.
  EXPECT_THROW(ico_write(Canvas(12, 8)), std::invalid_argument);
  EXPECT_THROW(ico_write(Canvas(8, 8, 16)), std::invalid_argument);
}

TEST(GifWriter, PictureAndPaletteComeBack) {
  Artwork art = sample();
  std::vector<uint8_t> f = gif_write(art.image, art.palette);
  Picture pic;
  ASSERT_EQ(gif_decode(f.data(), f.size(), pic), GIF_DECODE_OK);
  EXPECT_EQ(pic.width, 37);
  EXPECT_EQ(pic.height, 21);
  EXPECT_EQ(pic.pixels, art.image.pixels());
  EXPECT_EQ(pic.palette[100 * 3] >> 2, art.palette.entries[100].r);
}

}  // namespace
