// Plays arbitrary bytes as a FLIC file with the game's player: every frame
// through the ring frame into a bounded surface that traps on a write
// outside it, then once more with the frames passed over.
#include <cstddef>
#include <cstdint>

#include "foundation/files.h"
#include "foundation/messages.h"
#include "fuzz_support.h"
#include "games/hangman/flic/cflic.h"

namespace {

constexpr int WIDTH = 320, HEIGHT = 200;
constexpr int MAX_STEPS = 600;

class TrapCanvas : public CFlicCanvas {
 public:
  void literal(int16_t x, int16_t y, const uint8_t* p, int16_t n) override {
    check(x, y, n);
    for (int i = 0; i < n; ++i)
      if (p[i]) m_pixels[y * WIDTH + x + i] = p[i];
  }
  void repeat(int16_t x, int16_t y, uint8_t c, int16_t n) override {
    check(x, y, n);
    for (int i = 0; i < n; ++i) m_pixels[y * WIDTH + x + i] = c;
  }
  void point(int16_t x, int16_t y, uint8_t c) override {
    check(x, y, 1);
    m_pixels[y * WIDTH + x] = c;
  }
  void palette(int16_t first, int16_t count, const uint8_t* rgb) override {
    if (first < 0 || count < 1 || first + count > 256) __builtin_trap();
    for (int i = 0; i < 3 * count; ++i) m_dac[3 * first + i] = rgb[i];
  }
  void black(const CArea&) override {}
  // Like the kit: the bitmap is cut to the surface.
  void copy(const uint8_t* p, int16_t width, int16_t rows) override {
    for (int y = 0; y < rows && y < HEIGHT; ++y)
      for (int x = 0; x < width && x < WIDTH; ++x) m_pixels[y * WIDTH + x] = p[y * width + x];
  }

 private:
  static void check(int x, int y, int n) {
    if (n < 1 || x < 0 || y < 0 || y >= HEIGHT || x + n > WIDTH) __builtin_trap();
  }
  uint8_t m_pixels[WIDTH * HEIGHT] = {};
  uint8_t m_dac[768] = {};
};

void play(bool skip) {
  TrapCanvas canvas;
  CFlic flic(nullptr, "F.FLI", 0, 2);
  flic.set_canvas(&canvas);
  if (flic.open(nullptr) != 0) return;
  for (int step = 0; step < MAX_STEPS && !flic.is_finished(nullptr); ++step)
    skip ? flic.skip_frame(nullptr) : flic.next_frame(nullptr);
  flic.close(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_scratch_drive();
  msg_set_filename("FOUT.DOC");
  FILE* f = fio_open("F.FLI", "wb");
  if (!f) return 0;
  if (size) std::fwrite(data, 1, size, f);
  fio_close(f);
  play(false);
  play(true);
  msg_close();
  file_delete("FOUT.DOC");
  return 0;
}
