// Palettes: 256 entries of three 6-bit DAC components. Entries 0-79 and 255
// are the fixed colours of the user interface, 80-254 belong to the current
// picture. A live palette writes every change to the DAC at once. Also the
// integer fade, the conversion of picture palettes and the video mode the
// hardware was in at start.
#pragma once
#include <cstdint>

#include "foundation/base.h"

constexpr uint16_t PAL_ENTRIES = 256;
constexpr uint16_t PAL_BYTES = 3 * PAL_ENTRIES;
constexpr uint16_t PAL_FIXED_COUNT = 80;     // entries 0-79
constexpr uint16_t PAL_FREE_FIRST = 80;      // picture entries 80-254
constexpr uint16_t PAL_FREE_COUNT = 175;
constexpr uint16_t PAL_BLACK_ENTRY = 255;
constexpr uint16_t PAL_MAX_STEPS = 512;      // a fade takes fewer steps

// from < 256 and from + nr <= 256.
bool valid_range(uint16_t from, uint16_t nr);
// Component of fade step i of steps, in 16-bit integer arithmetic.
uint8_t pal_fade_component(int16_t start, int16_t target, int16_t i, int16_t steps);
// The fixed colours 0-79, three bytes each.
extern const uint8_t pal_fixed_colours[3 * PAL_FIXED_COUNT];

class CPalette : public CAny {
 public:
  CPalette();
  CPalette(const CPalette& other);
  CPalette& operator=(const CPalette&) = delete;
  ~CPalette() override = default;

  // Table <-> DAC for entries from..from+nr-1.
  void get_dacs(uint16_t from, uint16_t nr);
  void set_dacs(uint16_t from, uint16_t nr) const;

  void set_range(uint16_t from, uint16_t nr, const uint8_t* rgb);
  void get_range(uint16_t from, uint16_t nr, uint8_t* rgb) const;
  // Every entry of the range becomes the colour (three bytes).
  void fill(uint16_t from, uint16_t nr, const uint8_t* colour);
  // A fade of the range to the source when live and steps is not 0; else all
  // 256 entries of the source are taken, whatever the range.
  void set(uint16_t from, uint16_t nr, const CPalette& source, uint16_t steps);
  void fade(uint16_t from, uint16_t nr, const CPalette& target, uint16_t steps);
  void set_fixed_colours();
  // Fixed colours, and the colour in the picture entries (faded when live).
  void fill_free_colours(const uint8_t* colour, uint16_t steps);
  void fill_fade(uint16_t from, uint16_t nr, const uint8_t* colour, uint16_t steps);

  bool is_live() const { return m_live != 0; }
  void set_live(bool live) { m_live = live ? 1 : 0; }
  uint16_t serial() const { return m_serial; }
  const uint8_t* table() const { return m_table; }
  const uint8_t* entry(uint16_t n) const { return m_table + 3 * n; }

 private:
  void init(const CPalette* source);

  uint8_t m_table[PAL_BYTES];
  uint8_t m_live = 0;
  uint16_t m_serial = 0;
};

// The picture palette's 768 bytes (8-bit values) at the end of a file:
// UL_FNOTFOUND when it cannot be opened, else the read's result.
int16_t pcx_read_palette(const char* path, uint8_t* rgb);
// Takes entries 80-254 (0-254 with all set) of a picture palette into to as
// 6-bit values; an entry whose red byte is exactly 1 keeps its value.
void pcx_convert_palette(uint8_t* to, const uint8_t* from, bool all);

// Remembers the video mode once and registers its restoring at exit.
void pal_save_videomode();
void pal_restore_videomode();
