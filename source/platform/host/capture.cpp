// Captures for the tests: the screen as a PNG file, and the log of the DAC
// writes of headless runs.
#include "platform/host.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/host/backend.h"
#include "platform/host/host_inner.h"

namespace {

constexpr size_t kMaxDacLogLines = 100'000;   // a long run keeps its first writes

struct DacLog {
  std::string text;
  size_t lines = 0;
};

DacLog& dac_log() {
  static DacLog log;
  return log;
}

// Writes 8-bit RGB rows; false when the file cannot be written. The row
// buffer comes from the caller, as libpng reports errors by a long jump.
bool write_png(FILE* file, const Frame& frame, std::vector<png_byte>& row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(frame.width), static_cast<png_uint_32>(frame.height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < frame.height; ++y) {
    const uint32_t* pixels = &frame.rgb[static_cast<size_t>(y) * static_cast<size_t>(frame.width)];
    for (int x = 0; x < frame.width; ++x) {
      row[3 * x] = static_cast<png_byte>(pixels[x] >> 16);
      row[3 * x + 1] = static_cast<png_byte>(pixels[x] >> 8);
      row[3 * x + 2] = static_cast<png_byte>(pixels[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool host_capture_png(const std::string& path) {
  Frame frame = compose_frame(false);
  if (frame.width <= 0 || frame.height <= 0 ||
      frame.rgb.size() != static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height))
    return false;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  std::vector<png_byte> row(static_cast<size_t>(frame.width) * 3);
  bool written = write_png(file, frame, row);
  return std::fclose(file) == 0 && written;
}

void host_log_dac(int first, int count) {
  DacLog& log = dac_log();
  if (!host_settings().headless || log.lines >= kMaxDacLogLines) return;
  log.text += std::to_string(host_now()) + " " + std::to_string(first) + " " + std::to_string(count) + "\n";
  ++log.lines;
}

std::string host_dac_log() { return dac_log().text; }

void dac_log_reset() { dac_log() = DacLog{}; }
