/*
 * Keeps palettes as tables of 256 three-byte entries and moves them to and from the DAC. The
 * setters change the table first and pass the range on through set_dacs only when the palette is
 * live. Faded changes build a second palette as the target and let fade step towards it. The file
 * also reads and converts picture palettes, and saves the video mode for the exit handler to
 * restore.
 */
#include "screen/cpalette.h"

#include <cstdio>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/files.h"
#include "platform/gfx.h"

const uint8_t pal_fixed_colours[3 * PAL_FIXED_COUNT] = {
    0, 0, 0,    0, 0, 42,   0, 42, 0,   0, 42, 42,  42, 0, 0,   42, 0, 42,  42, 21, 0,  42, 42, 42,
    21, 21, 21, 21, 21, 63, 21, 63, 21, 21, 63, 63, 63, 21, 21, 63, 21, 63, 63, 63, 21, 63, 63, 63,
    0, 0, 0,    7, 7, 10,   15, 15, 22, 23, 23, 34, 30, 30, 40, 37, 37, 47, 46, 46, 53, 55, 55, 60,
    42, 0, 0,   47, 0, 0,   52, 0, 0,   57, 0, 0,   63, 0, 0,   63, 12, 13, 63, 26, 27, 63, 40, 41,
    21, 11, 6,  30, 15, 9,  39, 20, 12, 48, 24, 15, 51, 29, 19, 55, 34, 23, 59, 40, 28, 63, 46, 33,
    23, 24, 1,  30, 29, 2,  36, 32, 3,  42, 35, 5,  48, 37, 7,  53, 45, 8,  58, 53, 9,  63, 63, 10,
    0, 21, 10,  0, 31, 11,  0, 42, 9,   0, 52, 5,   0, 63, 0,   18, 61, 3,  35, 59, 7,  48, 58, 11,
    0, 21, 21,  1, 29, 29,  4, 37, 37,  8, 46, 46,  13, 50, 50, 19, 54, 54, 25, 57, 58, 33, 62, 63,
    0, 0, 21,   0, 0, 32,   0, 0, 43,   0, 0, 54,   0, 0, 63,   5, 12, 63,  12, 23, 63, 19, 34, 63,
    63, 11, 0,  63, 24, 0,  63, 37, 0,  63, 50, 0,  21, 3, 21,  29, 5, 29,  46, 8, 46,  57, 25, 57,
};

namespace {

const uint8_t kBlack[3] = {0, 0, 0};
uint16_t s_palette_serial = 0;

int s_start_mode = 0;
bool s_start_mode_saved = false;

}  // namespace

bool valid_range(uint16_t from, uint16_t nr) {
  // The sum is taken in 32 bits: 200 + 65535 gives 65735 and is refused, where 16 bits would wrap
  // to 199. An nr of 0 passes.
  return from < PAL_ENTRIES && uint32_t{from} + nr <= PAL_ENTRIES;
}

uint8_t pal_fade_component(int16_t start, int16_t target, int16_t i, int16_t steps) {
  // The change per step is held in tenths of a unit. From 0 to 63 in 20 steps d is 630 / 20 = 31,
  // so step 10 gives 310 / 10 = 31 and step 19 gives 589 / 10 = 58. steps must not be 0.
  const int16_t d = static_cast<int16_t>((target - start) * 10 / steps);
  return static_cast<uint8_t>(start + i * d / 10);
}

CPalette::CPalette() { init(nullptr); }

CPalette::CPalette(const CPalette& other) : CAny() { init(&other); }

void CPalette::init(const CPalette* source) {
  // A copy gets a serial of its own too, and the counter wraps after 65535.
  m_serial = s_palette_serial++;
  if (source)
    std::memcpy(m_table, source->m_table, PAL_BYTES);
  else
    std::memset(m_table, 0, PAL_BYTES);
  // A copy of a live palette is not live, so it can be prepared without touching the DAC.
  m_live = 0;
}

void CPalette::get_dacs(uint16_t from, uint16_t nr) {
  UL_ASSERT(valid_range(from, nr));
  if (valid_range(from, nr)) gfx_get_dacs(from, nr, m_table + 3 * from);
}

void CPalette::set_dacs(uint16_t from, uint16_t nr) const {
  UL_ASSERT(valid_range(from, nr));
  if (valid_range(from, nr)) gfx_set_dacs(from, nr, m_table + 3 * from);
}

void CPalette::set_range(uint16_t from, uint16_t nr, const uint8_t* rgb) {
  UL_ASSERT(valid_range(from, nr));
  UL_ASSERT(rgb);
  if (!valid_range(from, nr) || !rgb) return;
  // memmove, because rgb may point into this same table, as when set is given the palette itself
  // as source.
  std::memmove(m_table + 3 * from, rgb, 3u * nr);
  if (m_live) set_dacs(from, nr);
}

void CPalette::get_range(uint16_t from, uint16_t nr, uint8_t* rgb) const {
  UL_ASSERT(valid_range(from, nr));
  UL_ASSERT(rgb);
  if (valid_range(from, nr) && rgb) std::memmove(rgb, m_table + 3 * from, 3u * nr);
}

void CPalette::fill(uint16_t from, uint16_t nr, const uint8_t* colour) {
  UL_ASSERT(valid_range(from, nr));
  UL_ASSERT(colour);
  if (!valid_range(from, nr) || !colour) return;
  for (uint16_t n = from; n < from + nr; ++n) std::memcpy(m_table + 3 * n, colour, 3);
  if (m_live) set_dacs(from, nr);
}

void CPalette::set(uint16_t from, uint16_t nr, const CPalette& source, uint16_t steps) {
  if (m_live && steps != 0)
    fade(from, nr, source, steps);
  else
    set_range(0, PAL_ENTRIES, source.m_table);
}

// Writes each step to the DAC without testing m_live; set makes that test before it comes here.
// The steps follow each other with no wait in this loop.
void CPalette::fade(uint16_t from, uint16_t nr, const CPalette& target, uint16_t steps) {
  UL_ASSERT(valid_range(from, nr));
  UL_ASSERT(steps < PAL_MAX_STEPS);
  if (!valid_range(from, nr) || steps >= PAL_MAX_STEPS) return;
  const uint32_t first = 3u * from, count = 3u * nr;
  uint8_t start[PAL_BYTES];
  // The steps are computed from this copy, because m_table is overwritten at each step.
  std::memcpy(start, m_table + first, count);
  for (uint16_t i = 0; i < steps; ++i) {
    for (uint32_t c = 0; c < count; ++c)
      m_table[first + c] = pal_fade_component(start[c], target.m_table[first + c],
                                              static_cast<int16_t>(i), static_cast<int16_t>(steps));
    set_dacs(from, nr);
  }
  // The division rounds, so the last step can fall short of the target (58 instead of 63 in the
  // case above); the exact values are written at the end. With 0 steps this is all that happens.
  std::memcpy(m_table + first, target.m_table + first, count);
  set_dacs(from, nr);
}

void CPalette::set_fixed_colours() {
  set_range(0, PAL_FIXED_COUNT, pal_fixed_colours);
  set_range(PAL_BLACK_ENTRY, 1, kBlack);
}

void CPalette::fill_free_colours(const uint8_t* colour, uint16_t steps) {
  if (steps != 0 && m_live) {
    // The target is not live, so the next two calls change only its table, and the screen sees the
    // change through the fade alone.
    CPalette target(*this);
    target.set_fixed_colours();
    target.fill(PAL_FREE_FIRST, PAL_FREE_COUNT, colour);
    set(0, PAL_ENTRIES, target, steps);
  } else {
    set_fixed_colours();
    fill(PAL_FREE_FIRST, PAL_FREE_COUNT, colour);
  }
}

void CPalette::fill_fade(uint16_t from, uint16_t nr, const uint8_t* colour, uint16_t steps) {
  // Starts as a copy of this palette. When set takes all 256 entries instead of fading, those
  // outside the range therefore keep their values.
  CPalette target(*this);
  target.fill(from, nr, colour);
  set(from, nr, target, steps);
}

int16_t pcx_read_palette(const char* path, uint8_t* rgb) {
  FILE* file = fio_open(path, "rb");
  if (!file) return UL_FNOTFOUND;
  int16_t err = fio_seek(file, -static_cast<int32_t>(PAL_BYTES), 2);
  if (!err) err = fio_read(rgb, PAL_BYTES, file);
  fio_close(file);
  return err;
}

void pcx_convert_palette(uint8_t* to, const uint8_t* from, bool all) {
  const uint16_t first = all ? 0 : PAL_FREE_FIRST;
  for (uint16_t n = first; n < PAL_BLACK_ENTRY; ++n) {
    const uint8_t* in = from + 3 * n;
    // The test is on the 8-bit value, before the shift. A red of 0, 2 or 3 is converted and
    // becomes 0.
    if (in[0] == 1) continue;
    // Brings 0-255 down to 0-63: 255 becomes 63 and 100 becomes 25.
    for (int c = 0; c < 3; ++c) to[3 * n + c] = static_cast<uint8_t>(in[c] >> 2);
  }
}

void pal_save_videomode() {
  // Only the first call counts; later ones neither replace the saved mode nor register the handler
  // again.
  if (s_start_mode_saved) return;
  s_start_mode = gfx_get_video_mode();
  s_start_mode_saved = true;
  fatal_register(pal_restore_videomode, "pal05", 42);
}

void pal_restore_videomode() {
  if (s_start_mode_saved) gfx_set_video_mode(s_start_mode);
}
