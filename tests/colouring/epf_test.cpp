// The outline file: the exact words written for small cases, the round trip
// from a black-and-white band to the mask, and damaged files that run past
// the drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/errors.h"
#include "games/colouring/colour_fill.h"
#include "games/colouring/epf.h"
#include "platform/gfx.h"
#include "support/screen_harness.h"

namespace {

// Both ends are inclusive: 320 rows of 640 make 204800 pixels, and drawing row r is screen row 40
// + r.
const CArea BAND(40, 0, 359, 639);

class EpfTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    gfx_set_video_mode(18);
    ASSERT_EQ(mask_.create(DRAWING_HEIGHT, DRAWING_WIDTH), 0);
  }
  static void band(int colour) {
    gfx_set_colour(colour);
    gfx_fill_rect(0, 639, 40, 359);
  }
  // Joins each pair low byte first, so the bytes 00 7D give 32000; an odd last byte would be
  // dropped.
  std::vector<uint16_t> words(const std::string& host) const {
    const std::string bytes = platform_.drives().read(host);
    std::vector<uint16_t> out;
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
      out.push_back(static_cast<uint16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8));
    return out;
  }
  void write_words(const std::string& host, const std::vector<uint16_t>& w) const {
    std::string bytes;
    for (uint16_t v : w) bytes += {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
    platform_.drives().write(host, bytes);
  }
  // Bit 0 of a mask byte is its leftmost pixel: column 321 is byte 40, bit 1.
  bool bit(int row, int column) const {
    return (*mask_.byte_at(static_cast<uint16_t>(row), static_cast<uint16_t>(column / 8)) >> (column % 8)) & 1;
  }
  int bits_set() const {
    int n = 0;
    for (int r = 0; r < DRAWING_HEIGHT; ++r)
      for (int c = 0; c < DRAWING_WIDTH; ++c) n += bit(r, c);
    return n;
  }

  CBitArray mask_;
};

TEST_F(EpfTest, WordsOfAllWhiteAndAllBlackBands) {
  band(15);
  ASSERT_EQ(epf_write("C:\\WHITE.EPF", &BAND), UL_OKAY);
  // 204800 white pixels: a 0 line run, then 32000-runs split by 0 runs.
  std::vector<uint16_t> white{0};
  for (int i = 0; i < 6; ++i) white.insert(white.end(), {32000, 0});
  // The last 12800 pixels. Words alternate between line and other runs, so the white runs stand at
  // the odd indexes.
  white.push_back(204800 - 6 * 32000);
  EXPECT_EQ(words("C/WHITE.EPF"), white);

  band(0);
  ASSERT_EQ(epf_write("C:\\BLACK.EPF", &BAND), UL_OKAY);
  std::vector<uint16_t> black;
  for (int i = 0; i < 6; ++i) black.insert(black.end(), {32000, 0});
  black.push_back(204800 - 6 * 32000);
  EXPECT_EQ(words("C/BLACK.EPF"), black);
}

TEST_F(EpfTest, ExactlyThirtyTwoThousandBlackThenWhite) {
  band(15);
  gfx_set_colour(0);
  for (int i = 0; i < 32000; ++i) gfx_point(i % 640, 40 + i / 640);
  ASSERT_EQ(epf_write("C:\\RUN.EPF", &BAND), UL_OKAY);
  const std::vector<uint16_t> w = words("C/RUN.EPF");
  ASSERT_GE(w.size(), 4u);
  // A run is closed on reaching 32000, before the next pixel counts: a 0 other run and a 0 line
  // run follow, and the white starts in the fourth word.
  EXPECT_EQ(std::vector<uint16_t>(w.begin(), w.begin() + 4), (std::vector<uint16_t>{32000, 0, 0, 32000}));
}

TEST_F(EpfTest, ReadingRestoresTheBlackPixelsAsLineBitsAndDrawsThem) {
  band(15);
  gfx_set_colour(0);
  // The corners put a line pixel first and last in the file; columns 320 and 321 make a run of two
  // within one mask byte.
  const int points[][2] = {{0, 0}, {639, 0}, {5, 17}, {320, 160}, {321, 160}, {0, 319}, {639, 319}};
  for (const auto& p : points) gfx_point(p[0], 40 + p[1]);
  ASSERT_EQ(epf_write("C:\\DOTS.EPF", &BAND), UL_OKAY);
  // Colour 4 covers the dots, so the pixels checked below can only come from epf_read.
  band(4);
  ASSERT_EQ(epf_read("C:\\DOTS.EPF", &BAND, &mask_, true), UL_OKAY);
  EXPECT_EQ(bits_set(), 7);
  for (const auto& p : points) {
    EXPECT_TRUE(bit(p[1], p[0])) << p[0] << "," << p[1];
    EXPECT_EQ(gfx_get_pixel(p[0], 40 + p[1]), 0);
  }
  EXPECT_EQ(gfx_get_pixel(6, 57), 15);   // drawn white between the lines
}

TEST_F(EpfTest, RunsPastTheDrawingAreIgnored) {
  // A huge other run, then a line run: nothing lands below the band; the
  // same for a line run longer than what is left of the drawing.
  write_words("C/FAR.EPF", {0, 65000, 10, 65000, 65000, 65000, 500});
  // Row 360 is the first below the band; colour 7 there would show a run drawn too far.
  gfx_set_colour(7);
  gfx_fill_rect(0, 639, 360, 479);
  ASSERT_EQ(epf_read("C:\\FAR.EPF", &BAND, &mask_, true), UL_OKAY);
  // The 10 line pixels start at 65000 and the 65000 at 130010. The next other run ends at 260010,
  // past 204800, so the final 500 are dropped.
  EXPECT_EQ(bits_set(), 10 + 65000);
  EXPECT_TRUE(bit(65000 / 640, 65000 % 640));
  for (int x = 0; x < 640; x += 3) ASSERT_EQ(gfx_get_pixel(x, 360), 7);
  write_words("C/LONG.EPF", {40000, 40000, 40000, 40000, 40000, 40000});
  ASSERT_EQ(epf_read("C:\\LONG.EPF", &BAND, &mask_, true), UL_OKAY);
  // The line runs start at 0, 80000 and 160000. The count also needs the bits of the earlier read
  // gone, such as those from 130010 to 159999.
  EXPECT_EQ(bits_set(), 40000 + 40000 + 40000);
  for (int x = 0; x < 640; x += 3) ASSERT_EQ(gfx_get_pixel(x, 360), 7);
}

TEST_F(EpfTest, ReadingStopsOnceTheRowsAreCompleteOrTooManyRunsCame) {
  band(15);
  ASSERT_EQ(epf_write("C:\\WHITE.EPF", &BAND), UL_OKAY);
  const std::vector<uint16_t> white = words("C/WHITE.EPF");
  constexpr uint32_t PIXELS = 640 * 320, GIVE_UP = 10'000'000;
  struct Case {
    const char* what;
    std::vector<uint16_t> head;   // then empty runs without end
    uint32_t taken;
  };
  const Case cases[] = {{"a whole outline, then empty runs", white, static_cast<uint32_t>(white.size())},
                        {"only empty runs", {}, PIXELS + 1},
                        {"one line pixel, then empty runs", {1}, PIXELS + 1}};
  for (const Case& c : cases) {
    uint32_t given = 0;
    const auto next = [&](uint16_t& word) {
      word = given < c.head.size() ? c.head[given] : 0;
      return ++given <= GIVE_UP;
    };
    mask_.fill(false);
    EXPECT_EQ(epf_decode(next, &BAND, &mask_, false), c.taken) << c.what;
    EXPECT_EQ(given, c.taken) << c.what;
  }
}

TEST_F(EpfTest, ADamagedFileOfEmptyRunsEndsBeforeItsLastRun) {
  // One line pixel, more empty runs than the drawing has pixels, then a
  // line run of 5 that a whole read would set.
  std::vector<uint16_t> damaged{1};
  damaged.resize(1 + 640 * 320 + 1, 0);
  damaged.push_back(5);
  write_words("C/EMPTY.EPF", damaged);
  ASSERT_EQ(epf_read("C:\\EMPTY.EPF", &BAND, &mask_, true), UL_OKAY);
  EXPECT_EQ(bits_set(), 1);
  EXPECT_TRUE(bit(0, 0));
}

TEST_F(EpfTest, MissingFileClearsTheMask) {
  // Every bit is set first, so a count of 0 shows that the failed read cleared them.
  mask_.fill(true);
  EXPECT_EQ(epf_read("C:\\NONE.EPF", &BAND, &mask_, false), UL_FNOTFOUND);
  EXPECT_EQ(bits_set(), 0);
}

}  // namespace
