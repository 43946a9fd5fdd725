// Captures of headless runs: page 0 through the DAC as a PNG file, and the
// log of DAC writes with their times.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/host.h"
#include "support/headless.h"

namespace {

// Each test starts from a reset headless platform. The tests share one file name, so the file is
// removed after each, and a capture that wrote nothing cannot pass on an earlier picture.
class Capture : public ::testing::Test {
 protected:
  void SetUp() override { headless_reset(); }
  std::string path_ = ::testing::TempDir() + "kelvora_capture_test.png";
  void TearDown() override { std::remove(path_.c_str()); }
};

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
};

// Reads a PNG with libpng's simplified interface into tightly packed RGB bytes, top row first. On
// false, out may already have its size and buffer set and must not be used.
bool read_png(const std::string& path, Image& out) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // The format has to be set before the buffer is sized, because PNG_IMAGE_SIZE depends on it: 320
  // by 200 at 3 bytes a pixel gives 192000 bytes.
  image.format = PNG_FORMAT_RGB;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr) != 0;
}

TEST_F(Capture, PngShowsPageZeroThroughTheDac) {
  gfx_set_video_mode(19);
  const uint8_t red[3] = {63, 0, 0};
  gfx_set_dacs(5, 1, red);
  gfx_set_colour(5);
  gfx_fill_rect(10, 19, 20, 29);
  ASSERT_TRUE(host_capture_png(path_));
  Image image;
  ASSERT_TRUE(read_png(path_, image));
  ASSERT_EQ(image.width, 320);
  ASSERT_EQ(image.height, 200);
  auto pixel = [&](int x, int y) { return &image.rgb[3 * (static_cast<size_t>(y) * 320 + x)]; };
  // The DAC's full red of 63 has to come out as 255 in the file, not as 63 or 252.
  EXPECT_EQ(pixel(15, 25)[0], 255);
  EXPECT_EQ(pixel(15, 25)[1], 0);
  EXPECT_EQ(pixel(9, 25)[0], 0);              // outside the rectangle: colour 0, black
}

TEST_F(Capture, TextModeIsCapturedToo) {
  ASSERT_TRUE(host_capture_png(path_));
  Image image;
  ASSERT_TRUE(read_png(path_, image));
  EXPECT_GT(image.width, 0);
}

TEST_F(Capture, UnwritablePathFails) {
  EXPECT_FALSE(host_capture_png("/nonexistent-directory/x.png"));
}

TEST_F(Capture, DacLogHasAPacedLineForEachWrite) {
  gfx_set_video_mode(19);
  // Whatever the log already holds is cut off by its length, so only the three writes below are
  // looked at. This relies on the log growing at its end.
  std::string before = host_dac_log();
  const uint8_t grey[6] = {30, 30, 30, 40, 40, 40};
  for (int step = 0; step < 3; ++step) gfx_set_dacs(7, 2, grey);
  std::string log = host_dac_log().substr(before.size());
  std::istringstream lines(log);
  uint64_t time = 0, previous = 0;
  int first = 0, count = 0, n = 0;
  // Each log line is a time, the first entry and the number of entries; the loop stops when no
  // further group of three can be read.
  while (lines >> time >> first >> count) {
    EXPECT_EQ(first, 7);
    EXPECT_EQ(count, 2);
    if (n++ > 0) {
      // Times are in microseconds: a refresh at 70 Hz is 1000000 / 70 = 14285 in whole numbers,
      // and with 100 of slack the gap must be at least 14185.
      EXPECT_GE(time - previous, 1'000'000u / 70 - 100);   // one write a refresh
    }
    previous = time;
  }
  // Without this count an empty log would pass, since the checks in the loop would never run.
  EXPECT_EQ(n, 3);
}

}  // namespace
