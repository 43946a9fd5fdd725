// Decodes every frame of an FLI or FLC file with the game's FLIC player into
// an off-screen 320 by 200 surface (palette kept, nothing shown, no clock
// wait) and prints the frames decoded a second.
//   flic_bench FILE [REPEATS]
//   flic_bench --make FILE [FRAMES]   writes a 320 by 200 FLI of BRUN and LC
//                                     frames with the data builder's encoder
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "games/hangman/flic/cflic.h"
#include "platform/dos.h"
#include "tools/art/canvas.h"
#include "tools/writers/flic_writer.h"

namespace {

// Times a FLIC player on a canvas held in memory, or generates a movie for it, depending on the
// first argument. For timing, measure hands the player a Surface, opens the movie, then rewinds it
// and steps it to its end once per repeat. The checksum of the final pixels is printed with the
// rate, so two runs on one file can be compared for picture as well as speed.
constexpr int WIDTH = 320, HEIGHT = 200;

class Surface : public CFlicCanvas {
 public:
  // A zero byte leaves the pixel already there, whereas repeat writes zeros too. Neither clips, so
  // the whole run has to lie inside the surface.
  void literal(int16_t x, int16_t y, const uint8_t* p, int16_t n) override {
    uint8_t* row = m_pixels + y * WIDTH + x;
    for (int i = 0; i < n; ++i)
      if (p[i]) row[i] = p[i];
  }
  void repeat(int16_t x, int16_t y, uint8_t c, int16_t n) override {
    uint8_t* row = m_pixels + y * WIDTH + x;
    for (int i = 0; i < n; ++i) row[i] = c;
  }
  void point(int16_t x, int16_t y, uint8_t c) override { m_pixels[y * WIDTH + x] = c; }
  // Both first and count are in colours of three bytes, so first = 80 starts at byte 240; first +
  // count must not pass 256.
  void palette(int16_t first, int16_t count, const uint8_t* rgb) override {
    for (int i = 0; i < 3 * count; ++i) m_dac[3 * first + i] = rgb[i];
  }
  void black(const CArea&) override {
    for (uint8_t& p : m_pixels) p = 0;
  }
  void copy(const uint8_t* p, int16_t width, int16_t rows) override {
    for (int y = 0; y < rows && y < HEIGHT; ++y)
      for (int x = 0; x < width && x < WIDTH; ++x) m_pixels[y * WIDTH + x] = p[y * width + x];
  }
  // Order counts as well as value: two pixels 1, 2 would give 33, and 2, 1 would give 63. The sum
  // wraps at 32 bits and leaves out the palette.
  uint32_t checksum() const {
    uint32_t sum = 0;
    for (uint8_t p : m_pixels) sum = sum * 31 + p;
    return sum;
  }

 private:
  uint8_t m_pixels[WIDTH * HEIGHT] = {};
  uint8_t m_dac[768] = {};
};

// A scene every 100 frames (a BRUN frame: bands and blocks), in between a
// ball that bounces over it and a bar that grows (LC frames).
int make(const char* file, int frames) {
  FlicMovie movie;
  movie.kind = FlicKind::fli;
  movie.speed = 5;
  movie.palette_first = PICTURE_FIRST;
  movie.palette_last = PICTURE_LAST;
  Palette palette = fixed_palette();
  palette.ramp(80, 254, {4, 8, 30}, {63, 56, 20});
  Canvas scene(WIDTH, HEIGHT);
  for (int f = 0; f < frames; ++f) {
    if (f % 100 == 0) {
      scene.vertical_bands(0, HEIGHT - 1, static_cast<uint8_t>(80 + (f / 100) % 40), 100);
      // The remainders keep the blocks in the picture: right edge at most 279 + 30 = 309, bottom
      // at most 159 + 30 = 189, just above the bar.
      for (int k = 0; k < 12; ++k)
        scene.box((k * 53 + f) % 280, (k * 31) % 160, (k * 53 + f) % 280 + 30, (k * 31) % 160 + 30,
                  static_cast<uint8_t>(200 + k));
    }
    // Drawing on a copy keeps the scene clean, so the ball leaves no trail in the next frame.
    Canvas frame = scene;
    const int t = f % 100;
    // x stays within 20 to 289; y goes from 30 at t % 40 = 0 down to 150 at 20 and back.
    const int x = 20 + (t * 7) % 270, y = 150 - std::abs((t % 40) - 20) * 6;
    frame.disc(x, y, 12, 250);
    frame.box(0, 190, t * 3, 195, 252);
    movie.frames.push_back(FlicFrame{frame, palette.entries});
  }
  const std::vector<uint8_t> bytes = flic_write(movie);
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
  std::printf("%s: %d frames, %zu bytes\n", file, frames, bytes.size());
  return 0;
}

int measure(const std::string& path, int repeats) {
  const size_t slash = path.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  dos_map_drive(2, DosDrive{dir, true, false});
  dos_set_drive(2);
  // Declared before the player, so it is destroyed after it.
  Surface surface;
  CFlic flic(nullptr, name.c_str(), 0, 1);
  flic.set_canvas(&surface);
  if (flic.open(nullptr) != 0) {
    std::fprintf(stderr, "flic_bench: cannot play %s\n", path.c_str());
    return 1;
  }
  long frames = 0;
  // Opening is left out of the time; the rewinds are counted in.
  const auto start = std::chrono::steady_clock::now();
  for (int r = 0; r < repeats; ++r) {
    flic.rewind(nullptr);
    while (!flic.is_finished(nullptr)) {
      flic.next_frame(nullptr);
      ++frames;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s: %ld frames in %.3f s: %.0f frames a second (checksum %08x)\n", path.c_str(), frames, seconds,
              static_cast<double>(frames) / seconds, surface.checksum());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Tested before the argument count, since --make with a frame count has four arguments.
  if (argc >= 3 && std::string(argv[1]) == "--make") return make(argv[2], argc > 3 ? std::atoi(argv[3]) : 3000);
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s FILE [REPEATS] | --make FILE [FRAMES]\n", argv[0]);
    return 2;
  }
  return measure(argv[1], argc > 2 ? std::max(1, std::atoi(argv[2])) : 1);
}
