/*
 * Checks pcx_encode and pcx_decode against each other and the decoder against files built by hand.
 * make_picture supplies pixels and palettes that go through the encoder and back, whole, cut short
 * or with other bytes behind them. small_header supplies headers for cases set up byte by byte,
 * such as padded lines and fields out of range. Most tests cover both forms, 256 colours in one
 * plane and 16 colours in four planes.
 */
#include "platform/pcx_codec.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// modulo must not exceed the number of colours the file can hold, so the planar form needs 16.
// colours is set to 256 in either case.
Picture make_picture(int width, int height, int x, int y, int modulo) {
  Picture p;
  p.x = x;
  p.y = y;
  p.width = width;
  p.height = height;
  p.pixels.resize(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < p.pixels.size(); ++i)
    p.pixels[i] = static_cast<uint8_t>(((i / 5) * 37 + (i % 3)) % modulo);   // runs and singles
  for (size_t i = 0; i < p.palette.size(); ++i) p.palette[i] = static_cast<uint8_t>(i * 7);
  p.colours = 256;
  return p;
}

struct RoundTrip {
  int width, height, x, y;
  bool planar16;
};

class PcxRoundTrip : public testing::TestWithParam<RoundTrip> {};

TEST_P(PcxRoundTrip, DecodesWhatWasEncoded) {
  const RoundTrip c = GetParam();
  const Picture in = make_picture(c.width, c.height, c.x, c.y, c.planar16 ? 16 : 256);
  const std::vector<uint8_t> file = pcx_encode(in, c.planar16);
  ASSERT_FALSE(file.empty());
  Picture out;
  size_t used = 0;
  ASSERT_EQ(pcx_decode(file.data(), file.size(), out, PcxPaletteAt::end, &used), PCX_OK);
  // The count of bytes used includes the palette behind the pixel data.
  EXPECT_EQ(used, file.size());
  EXPECT_EQ(out.x, c.x);
  EXPECT_EQ(out.y, c.y);
  EXPECT_EQ(out.width, c.width);
  EXPECT_EQ(out.height, c.height);
  EXPECT_EQ(out.pixels, in.pixels);
  // The input says 256 even for the planar form, so the decoder must take the count from the file.
  EXPECT_EQ(out.colours, c.planar16 ? 16 : 256);
  // Three bytes a colour: 16 * 3 or 256 * 3. Palette entries past the 16th are not compared for
  // the planar form.
  const size_t palette_bytes = c.planar16 ? 48 : 768;
  EXPECT_TRUE(std::equal(in.palette.begin(), in.palette.begin() + palette_bytes, out.palette.begin()));
}

// Widths that are not a multiple of 8 leave the last byte of a plane's line partly used: 203
// pixels take 26 bytes, with 5 bits to spare.
INSTANTIATE_TEST_SUITE_P(Sizes, PcxRoundTrip,
                         testing::Values(RoundTrip{1, 1, 0, 0, false}, RoundTrip{1, 1, 0, 0, true},
                                         RoundTrip{3, 2, 10, 20, false}, RoundTrip{3, 2, 10, 20, true},
                                         RoundTrip{200, 7, 0, 40, false}, RoundTrip{203, 9, 8, 5, true},
                                         RoundTrip{640, 3, 0, 0, true}));

TEST(PcxCodec, LongRunsAndHighValuesSurvive) {
  Picture in = make_picture(300, 2, 0, 0, 256);
  // A run byte has its top two bits set and a count of at most 63 in the rest, so 200 pixels need
  // at least four runs. A lone value of 0xC0 or more, like the 0xFF below, must be stored as a run
  // of one, or it would be read as a count.
  std::fill(in.pixels.begin(), in.pixels.begin() + 200, 0xC7);   // a run longer than 63 of a run-marker value
  in.pixels[250] = 0xFF;
  const std::vector<uint8_t> file = pcx_encode(in, false);
  Picture out;
  ASSERT_EQ(pcx_decode(file.data(), file.size(), out), PCX_OK);
  EXPECT_EQ(out.pixels, in.pixels);
}

// The minimum x and y in bytes 4 to 7 stay 0. As xmax and ymax are the last column and row, the
// picture is xmax + 1 by ymax + 1. Words are stored low byte first.
std::vector<uint8_t> small_header(uint8_t bits, uint8_t planes, uint16_t xmax, uint16_t ymax, uint16_t bpl) {
  std::vector<uint8_t> h(128, 0);
  h[0] = 0x0A;
  h[1] = 5;
  h[2] = 1;
  h[3] = bits;
  h[8] = static_cast<uint8_t>(xmax);
  h[9] = static_cast<uint8_t>(xmax >> 8);
  h[10] = static_cast<uint8_t>(ymax);
  h[11] = static_cast<uint8_t>(ymax >> 8);
  h[65] = planes;
  h[66] = static_cast<uint8_t>(bpl);
  h[67] = static_cast<uint8_t>(bpl >> 8);
  return h;
}

TEST(PcxCodec, RunsMayCrossLinesAndSkipPadding) {
  // 3 x 2 pixels, 4 bytes a line: one run of 6, an empty run, then 2 singles.
  std::vector<uint8_t> file = small_header(8, 1, 2, 1, 4);
  // The six nines fill line one, padding included, and the first two pixels of line two. C0 has a
  // count of 0, so its 0x55 adds nothing; 4 is the last pixel and 5 is padding.
  file.insert(file.end(), {0xC6, 9, 0xC0, 0x55, 4, 5});
  // The marker byte that must stand before the 768 palette bytes.
  file.push_back(0x0C);
  file.resize(file.size() + 768, 3);
  Picture out;
  ASSERT_EQ(pcx_decode(file.data(), file.size(), out), PCX_OK);
  EXPECT_EQ(out.pixels, (std::vector<uint8_t>{9, 9, 9, 9, 9, 4}));
  EXPECT_EQ(out.palette[0], 3);
}

TEST(PcxCodec, EveryTruncationFails) {
  for (bool planar16 : {false, true}) {
    const std::vector<uint8_t> file = pcx_encode(make_picture(21, 6, 1, 2, planar16 ? 16 : 256), planar16);
    for (size_t n = 0; n < file.size(); ++n) {
      Picture out;
      EXPECT_NE(pcx_decode(file.data(), n, out), PCX_OK) << "planar " << planar16 << " length " << n;
      EXPECT_NE(pcx_decode(file.data(), n, out, PcxPaletteAt::after_data), PCX_OK) << n;
    }
  }
}

TEST(PcxCodec, DamagedHeadersAreRejected) {
  struct Case {
    const char* what;
    std::vector<uint8_t> header;
    int error;
  };
  // Takes the header by value, so each case changes one byte of a fresh copy of good.
  auto with = [](std::vector<uint8_t> h, size_t at, uint8_t v) {
    h[at] = v;
    return h;
  };
  const std::vector<uint8_t> good = small_header(8, 1, 9, 9, 10);
  // Some of the sizes worked out: an x min of 10 lies above the x max of 9, a line of 9 bytes
  // cannot hold 10 pixels, and 17 planar pixels need 3 bytes a plane where 2 are given.
  const Case cases[] = {
      {"magic", with(good, 0, 0x0B), PCX_ERR_HEADER},
      {"version", with(good, 1, 6), PCX_ERR_HEADER},
      {"encoding", with(good, 2, 0), PCX_ERR_HEADER},
      {"8 bits in 4 planes", with(good, 65, 4), PCX_ERR_HEADER},
      {"4 bits", with(good, 3, 4), PCX_ERR_HEADER},
      {"x max below x min", with(good, 4, 10), PCX_ERR_SIZE},
      {"line shorter than the width", with(good, 66, 9), PCX_ERR_SIZE},
      {"planar line too short", small_header(1, 4, 16, 0, 2), PCX_ERR_SIZE},
      {"too wide", small_header(8, 1, 5000, 0, 5002), PCX_ERR_SIZE},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> file = c.header;
    // C1 C1 is a run of one, so the filler yields 1000 bytes of pixels. That is ample for a 10 x
    // 10 picture, whose error then cannot come from data running out.
    file.resize(file.size() + 2000, 0xC1);
    Picture out;
    EXPECT_EQ(pcx_decode(file.data(), file.size(), out), c.error) << c.what;
  }
}

TEST(PcxCodec, MissingPaletteMarkerIsRejected) {
  std::vector<uint8_t> file = pcx_encode(make_picture(8, 4, 0, 0, 256), false);
  // The marker lies 1 + 768 bytes before the end.
  file[file.size() - 769] = 0x0D;
  Picture out;
  EXPECT_EQ(pcx_decode(file.data(), file.size(), out), PCX_ERR_PALETTE);
}

TEST(PcxCodec, StreamModeStopsAfterThePicture) {
  for (bool planar16 : {false, true}) {
    const Picture in = make_picture(13, 5, 0, 0, planar16 ? 16 : 256);
    std::vector<uint8_t> file = pcx_encode(in, planar16);
    const size_t size = file.size();
    // With these bytes added, the palette can no longer be found by counting back from the end,
    // only by going on from the pixel data.
    file.insert(file.end(), 300, 0xEE);   // whatever follows, such as the next library entry
    Picture out;
    size_t used = 0;
    ASSERT_EQ(pcx_decode(file.data(), file.size(), out, PcxPaletteAt::after_data, &used), PCX_OK);
    EXPECT_EQ(used, size);
    EXPECT_EQ(out.pixels, in.pixels);
  }
}

TEST(PcxCodec, EncodeRefusesBadPictures) {
  Picture p = make_picture(4, 4, 0, 0, 256);
  p.pixels.resize(15);
  EXPECT_TRUE(pcx_encode(p, false).empty());
  // The last column would be 65533 + 4 - 1 = 65536, one more than the header's 16-bit field can
  // hold.
  EXPECT_TRUE(pcx_encode(make_picture(4, 4, 65533, 0, 256), false).empty());
  EXPECT_TRUE(pcx_encode(Picture{}, true).empty());
}

}  // namespace
