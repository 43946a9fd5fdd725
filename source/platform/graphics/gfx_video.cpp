// The graphics kit's video modes, pages, DAC and drawing state.
#include <algorithm>
#include <cstring>

#include "platform/gfx.h"
#include "platform/graphics/gfx_inner.h"
#include "platform/graphics/video.h"
#include "platform/host.h"
#include "platform/host/input.h"
#include "platform/pc.h"

namespace {

struct ModeInfo {
  int mode;
  int width, height;        // 0 for the text mode
  int page_count;
  int page_rows[4];
};

// The modes this VGA takes. Mode 3 is the 80x25 text screen: one page
// without pixels.
constexpr ModeInfo kModes[] = {
    {3, 0, 0, 1, {0}},
    {18, 640, 480, 2, {480, 320}},
    {19, 320, 200, 1, {200}},
    {20, 320, 200, 2, {200, 200}},
    {22, 320, 240, 4, {240, 240, 240, 99}},
    {23, 320, 480, 2, {480, 320}},
};

constexpr int kTextColumns = 80, kTextRows = 25;

const ModeInfo* find_mode(int mode) {
  for (const ModeInfo& m : kModes)
    if (m.mode == mode) return &m;
  return nullptr;
}

void put_rgb(uint8_t* entry, int r, int g, int b) {
  entry[0] = static_cast<uint8_t>(r);
  entry[1] = static_cast<uint8_t>(g);
  entry[2] = static_cast<uint8_t>(b);
}

// The DAC every mode starts with (the same for all modes, so that in the
// 16-colour mode 18 pixel value i shows entry i as one of the EGA colours):
//   0-15    the 16 EGA colours (low intensity 42, high adds 21; 6 is brown);
//   16-31   a grey ramp from black to white;
//   32-247  a colour wheel of 24 hues, in 3 brightnesses by 3 saturations;
//   248-255 black.
void fill_default_dac(uint8_t* dac) {
  std::memset(dac, 0, 768);
  for (int i = 0; i < 16; ++i) {
    int base = (i & 8) ? 21 : 0;
    int r = base + ((i & 4) ? 42 : 0);
    int g = base + ((i & 2) ? 42 : 0);
    int b = base + ((i & 1) ? 42 : 0);
    if (i == 6) g = 21;
    put_rgb(dac + 3 * i, r, g, b);
  }
  for (int i = 0; i < 16; ++i) {
    int v = (63 * i * i + 15 * 63 * i) / (2 * 15 * 15);  // 0 to 63, steeper towards white
    put_rgb(dac + 3 * (16 + i), v, v, v);
  }
  // Hue h of 24 runs blue, magenta, red, yellow, green, cyan and back; each
  // component is at hi, at lo or ramps between them in four steps. lo sets
  // the saturation: 0 for pure colours, half or most of hi for pastels.
  const int high[3] = {63, 28, 16};
  int entry = 32;
  for (int bright = 0; bright < 3; ++bright) {
    for (int sat = 0; sat < 3; ++sat) {
      int hi = high[bright];
      int lo = sat == 0 ? 0 : sat == 1 ? hi / 2 : hi * 5 / 7;
      for (int h = 0; h < 24; ++h) {
        auto ramp = [&](int k) { return lo + (hi - lo) * k / 4; };
        int seg = h / 4, k = h % 4;
        int r = 0, g = 0, b = 0;
        switch (seg) {
          case 0: r = ramp(k); g = lo; b = hi; break;        // blue to magenta
          case 1: r = hi; g = lo; b = ramp(4 - k); break;    // magenta to red
          case 2: r = hi; g = ramp(k); b = lo; break;        // red to yellow
          case 3: r = ramp(4 - k); g = hi; b = lo; break;    // yellow to green
          case 4: r = lo; g = hi; b = ramp(k); break;        // green to cyan
          default: r = lo; g = ramp(4 - k); b = hi; break;   // cyan to blue
        }
        put_rgb(dac + 3 * entry++, r, g, b);
      }
    }
  }
}

VideoState make_start_state() {
  VideoState v;
  v.mode = 3;
  v.pages.assign(1, {});
  v.page_rows.assign(1, 0);
  fill_default_dac(v.dac);
  return v;
}

GfxState full_screen_state() {
  GfxState s;
  s.clip_xmax = gfx_max_x();
  s.clip_ymax = gfx_max_y();
  return s;
}

// Display refresh of the emulated VGA.
constexpr uint64_t kRefreshHz = 70;

// Waits for the start of the next vertical retrace, as the kit does before
// it writes DAC registers; this paces fades at one step a refresh.
void wait_for_retrace() {
  uint64_t frame = host_micros() * kRefreshHz / 1000000 + 1;
  uint64_t deadline = (frame * 1000000 + kRefreshHz - 1) / kRefreshHz;
  pc_wait_until(deadline);
}

// Clamps an entry range to the 256 registers: skip entries of the caller's
// buffer are passed over. False when nothing is left.
bool clamp_dac_range(int& first, int& count, int& skip) {
  int64_t lo = std::max<int64_t>(first, 0);
  int64_t hi = std::min<int64_t>(int64_t{first} + count, 256);
  if (lo >= hi) return false;
  skip = static_cast<int>(lo - first);
  first = static_cast<int>(lo);
  count = static_cast<int>(hi - lo);
  return true;
}

}  // namespace

VideoState& video_state() {
  static VideoState state = make_start_state();
  return state;
}

GfxState& gfx_state() {
  static GfxState state = full_screen_state();
  return state;
}

void gfx_reset() {
  video_state() = make_start_state();
  mouse_input() = MouseInput{};
  joystick_input(1) = JoystickInput{};
  joystick_input(2) = JoystickInput{};
  gfx_mouse_to_screen();
  gfx_state() = full_screen_state();
}

// Before any mode is set the answer is 3, the text mode the machine starts in.
int gfx_get_video_mode() { return video_state().mode; }

// A mode the VGA does not take leaves everything as it was, so that the
// caller sees the old mode in gfx_get_video_mode.
void gfx_set_video_mode(int mode) {
  VideoState& v = video_state();
  if (mode < 0) mode = v.mode;
  const ModeInfo* info = find_mode(mode);
  if (!info) return;
  v.mode = info->mode;
  v.width = info->width;
  v.height = info->height;
  v.pages.assign(static_cast<size_t>(info->page_count), {});
  v.page_rows.assign(static_cast<size_t>(info->page_count), 0);
  for (int p = 0; p < info->page_count; ++p) {
    v.page_rows[p] = info->page_rows[p];
    v.pages[p].assign(static_cast<size_t>(info->width) * info->page_rows[p], 0);
  }
  fill_default_dac(v.dac);
  ++v.mode_serial;
  ++v.page0_serial;
  ++v.dac_serial;
  gfx_state() = full_screen_state();
  gfx_mouse_to_screen();   // the mouse may move over the whole new screen
}

// In the text mode the largest coordinates are the last column and row.
int gfx_max_x() {
  const VideoState& v = video_state();
  return v.width > 0 ? v.width - 1 : kTextColumns - 1;
}

int gfx_max_y() {
  const VideoState& v = video_state();
  return v.height > 0 ? v.height - 1 : kTextRows - 1;
}

int gfx_get_page() { return gfx_state().page; }

// A page the mode does not offer is not taken.
void gfx_set_page(int page) {
  if (page >= 0 && page < gfx_page_count()) gfx_state().page = page;
}

int gfx_page_count() { return static_cast<int>(video_state().pages.size()); }

GfxPage gfx_page(int page) {
  VideoState& v = video_state();
  GfxPage p;
  p.index = page;
  if (page < 0 || page >= static_cast<int>(v.pages.size()) || v.pages[page].empty()) return p;
  p.data = v.pages[page].data();
  p.width = v.width;
  p.rows = v.page_rows[page];
  return p;
}

GfxPage gfx_draw_page() { return gfx_page(gfx_state().page); }

uint8_t gfx_pixel_mask() { return video_state().mode == 18 ? 0x0F : 0xFF; }

void gfx_page_changed(int page) {
  if (page == 0) ++video_state().page0_serial;
}

void gfx_set_clip(int xmin, int xmax, int ymin, int ymax) {
  GfxState& s = gfx_state();
  s.clip_xmin = xmin;
  s.clip_xmax = xmax;
  s.clip_ymin = ymin;
  s.clip_ymax = ymax;
}

void gfx_set_colour(int colour) { gfx_state().colour = colour; }
int gfx_get_colour() { return gfx_state().colour; }

void gfx_move_to(int x, int y) {
  gfx_state().x = x;
  gfx_state().y = y;
}

void gfx_move_by(int dx, int dy) {
  gfx_state().x += dx;
  gfx_state().y += dy;
}

int gfx_get_x() { return gfx_state().x; }
int gfx_get_y() { return gfx_state().y; }

// Modes other than 0 (replace) and 3 (exclusive-or) replace.
void gfx_set_write_mode(int mode) { gfx_state().write_mode = mode == 3 ? 3 : 0; }

void gfx_get_dacs(int first, int count, uint8_t* rgb) {
  int skip = 0;
  if (!rgb || !clamp_dac_range(first, count, skip)) return;
  std::memcpy(rgb + 3 * skip, video_state().dac + 3 * first, 3 * static_cast<size_t>(count));
}

void gfx_load_dacs(int first, int count, const uint8_t* rgb) {
  int skip = 0;
  if (!rgb || !clamp_dac_range(first, count, skip)) return;
  VideoState& v = video_state();
  for (int i = 0; i < 3 * count; ++i) v.dac[3 * first + i] = rgb[3 * skip + i] & 0x3F;
  ++v.dac_serial;
  host_log_dac(first, count);
}

void gfx_set_dacs(int first, int count, const uint8_t* rgb) {
  wait_for_retrace();
  gfx_load_dacs(first, count, rgb);
}
