// The BIOS key tables of a US-layout keyboard.
#include "platform/pc/keymap.h"

#include <iterator>

namespace {

enum KeyKind : uint8_t { PLAIN, LETTER, KEYPAD };

// The words a key gives alone, with Shift, with Ctrl and with Alt.
struct KeyRow {
  uint16_t normal, shift, ctrl, alt;
  KeyKind kind;
};

// Indexed by make code; rows of zeros are keys that give no key word.
constexpr KeyRow kKeys[0x59] = {
    {},                                            // 00
    {0x011B, 0x011B, 0x011B, 0x0100, PLAIN},       // 01 Esc
    {0x0231, 0x0221, 0x0000, 0x7800, PLAIN},       // 02 1 !
    {0x0332, 0x0340, 0x0300, 0x7900, PLAIN},       // 03 2 @
    {0x0433, 0x0423, 0x0000, 0x7A00, PLAIN},       // 04 3 #
    {0x0534, 0x0524, 0x0000, 0x7B00, PLAIN},       // 05 4 $
    {0x0635, 0x0625, 0x0000, 0x7C00, PLAIN},       // 06 5 %
    {0x0736, 0x075E, 0x071E, 0x7D00, PLAIN},       // 07 6 ^
    {0x0837, 0x0826, 0x0000, 0x7E00, PLAIN},       // 08 7 &
    {0x0938, 0x092A, 0x0000, 0x7F00, PLAIN},       // 09 8 *
    {0x0A39, 0x0A28, 0x0000, 0x8000, PLAIN},       // 0A 9 (
    {0x0B30, 0x0B29, 0x0000, 0x8100, PLAIN},       // 0B 0 )
    {0x0C2D, 0x0C5F, 0x0C1F, 0x8200, PLAIN},       // 0C - _
    {0x0D3D, 0x0D2B, 0x0000, 0x8300, PLAIN},       // 0D = +
    {0x0E08, 0x0E08, 0x0E7F, 0x0E00, PLAIN},       // 0E Backspace
    {0x0F09, 0x0F00, 0x9400, 0xA500, PLAIN},       // 0F Tab
    {0x1071, 0x1051, 0x1011, 0x1000, LETTER},      // 10 q
    {0x1177, 0x1157, 0x1117, 0x1100, LETTER},      // 11 w
    {0x1265, 0x1245, 0x1205, 0x1200, LETTER},      // 12 e
    {0x1372, 0x1352, 0x1312, 0x1300, LETTER},      // 13 r
    {0x1474, 0x1454, 0x1414, 0x1400, LETTER},      // 14 t
    {0x1579, 0x1559, 0x1519, 0x1500, LETTER},      // 15 y
    {0x1675, 0x1655, 0x1615, 0x1600, LETTER},      // 16 u
    {0x1769, 0x1749, 0x1709, 0x1700, LETTER},      // 17 i
    {0x186F, 0x184F, 0x180F, 0x1800, LETTER},      // 18 o
    {0x1970, 0x1950, 0x1910, 0x1900, LETTER},      // 19 p
    {0x1A5B, 0x1A7B, 0x1A1B, 0x1A00, PLAIN},       // 1A [ {
    {0x1B5D, 0x1B7D, 0x1B1D, 0x1B00, PLAIN},       // 1B ] }
    {0x1C0D, 0x1C0D, 0x1C0A, 0x1C00, PLAIN},       // 1C Enter
    {},                                            // 1D Ctrl
    {0x1E61, 0x1E41, 0x1E01, 0x1E00, LETTER},      // 1E a
    {0x1F73, 0x1F53, 0x1F13, 0x1F00, LETTER},      // 1F s
    {0x2064, 0x2044, 0x2004, 0x2000, LETTER},      // 20 d
    {0x2166, 0x2146, 0x2106, 0x2100, LETTER},      // 21 f
    {0x2267, 0x2247, 0x2207, 0x2200, LETTER},      // 22 g
    {0x2368, 0x2348, 0x2308, 0x2300, LETTER},      // 23 h
    {0x246A, 0x244A, 0x240A, 0x2400, LETTER},      // 24 j
    {0x256B, 0x254B, 0x250B, 0x2500, LETTER},      // 25 k
    {0x266C, 0x264C, 0x260C, 0x2600, LETTER},      // 26 l
    {0x273B, 0x273A, 0x0000, 0x2700, PLAIN},       // 27 ; :
    {0x2827, 0x2822, 0x0000, 0x2800, PLAIN},       // 28 ' "
    {0x2960, 0x297E, 0x0000, 0x2900, PLAIN},       // 29 ` ~
    {},                                            // 2A left Shift
    {0x2B5C, 0x2B7C, 0x2B1C, 0x2B00, PLAIN},       // 2B \ |
    {0x2C7A, 0x2C5A, 0x2C1A, 0x2C00, LETTER},      // 2C z
    {0x2D78, 0x2D58, 0x2D18, 0x2D00, LETTER},      // 2D x
    {0x2E63, 0x2E43, 0x2E03, 0x2E00, LETTER},      // 2E c
    {0x2F76, 0x2F56, 0x2F16, 0x2F00, LETTER},      // 2F v
    {0x3062, 0x3042, 0x3002, 0x3000, LETTER},      // 30 b
    {0x316E, 0x314E, 0x310E, 0x3100, LETTER},      // 31 n
    {0x326D, 0x324D, 0x320D, 0x3200, LETTER},      // 32 m
    {0x332C, 0x333C, 0x0000, 0x3300, PLAIN},       // 33 , <
    {0x342E, 0x343E, 0x0000, 0x3400, PLAIN},       // 34 . >
    {0x352F, 0x353F, 0x0000, 0x3500, PLAIN},       // 35 / ?
    {},                                            // 36 right Shift
    {0x372A, 0x372A, 0x9600, 0x3700, PLAIN},       // 37 keypad *
    {},                                            // 38 Alt
    {0x3920, 0x3920, 0x3920, 0x3920, PLAIN},       // 39 Space
    {},                                            // 3A Caps Lock
    {0x3B00, 0x5400, 0x5E00, 0x6800, PLAIN},       // 3B F1
    {0x3C00, 0x5500, 0x5F00, 0x6900, PLAIN},       // 3C F2
    {0x3D00, 0x5600, 0x6000, 0x6A00, PLAIN},       // 3D F3
    {0x3E00, 0x5700, 0x6100, 0x6B00, PLAIN},       // 3E F4
    {0x3F00, 0x5800, 0x6200, 0x6C00, PLAIN},       // 3F F5
    {0x4000, 0x5900, 0x6300, 0x6D00, PLAIN},       // 40 F6
    {0x4100, 0x5A00, 0x6400, 0x6E00, PLAIN},       // 41 F7
    {0x4200, 0x5B00, 0x6500, 0x6F00, PLAIN},       // 42 F8
    {0x4300, 0x5C00, 0x6600, 0x7000, PLAIN},       // 43 F9
    {0x4400, 0x5D00, 0x6700, 0x7100, PLAIN},       // 44 F10
    {},                                            // 45 Num Lock
    {},                                            // 46 Scroll Lock
    {0x4700, 0x4737, 0x7700, 0x0000, KEYPAD},      // 47 Home 7
    {0x4800, 0x4838, 0x8D00, 0x0000, KEYPAD},      // 48 Up 8
    {0x4900, 0x4939, 0x8400, 0x0000, KEYPAD},      // 49 PgUp 9
    {0x4A2D, 0x4A2D, 0x8E00, 0x4A00, PLAIN},       // 4A keypad -
    {0x4B00, 0x4B34, 0x7300, 0x0000, KEYPAD},      // 4B Left 4
    {0x0000, 0x4C35, 0x8F00, 0x0000, KEYPAD},      // 4C keypad 5
    {0x4D00, 0x4D36, 0x7400, 0x0000, KEYPAD},      // 4D Right 6
    {0x4E2B, 0x4E2B, 0x9000, 0x4E00, PLAIN},       // 4E keypad +
    {0x4F00, 0x4F31, 0x7500, 0x0000, KEYPAD},      // 4F End 1
    {0x5000, 0x5032, 0x9100, 0x0000, KEYPAD},      // 50 Down 2
    {0x5100, 0x5133, 0x7600, 0x0000, KEYPAD},      // 51 PgDn 3
    {0x5200, 0x5230, 0x9200, 0x0000, KEYPAD},      // 52 Ins 0
    {0x5300, 0x532E, 0x9300, 0x0000, KEYPAD},      // 53 Del .
    {}, {}, {},                                    // 54-56
    {0x8500, 0x8700, 0x8900, 0x8B00, PLAIN},       // 57 F11
    {0x8600, 0x8800, 0x8A00, 0x8C00, PLAIN},       // 58 F12
};

// The grey keys that give a key word (E0h prefix).
struct GreyRow {
  uint8_t make;
  KeyRow row;
};
constexpr GreyRow kGreyKeys[] = {
    {0x1C, {0xE00D, 0xE00D, 0xE00A, 0xA600, PLAIN}},   // grey Enter
    {0x35, {0xE02F, 0xE02F, 0x9500, 0xA400, PLAIN}},   // grey /
    {0x47, {0x47E0, 0x47E0, 0x77E0, 0x9700, PLAIN}},   // Home
    {0x48, {0x48E0, 0x48E0, 0x8DE0, 0x9800, PLAIN}},   // Up
    {0x49, {0x49E0, 0x49E0, 0x84E0, 0x9900, PLAIN}},   // PgUp
    {0x4B, {0x4BE0, 0x4BE0, 0x73E0, 0x9B00, PLAIN}},   // Left
    {0x4D, {0x4DE0, 0x4DE0, 0x74E0, 0x9D00, PLAIN}},   // Right
    {0x4F, {0x4FE0, 0x4FE0, 0x75E0, 0x9F00, PLAIN}},   // End
    {0x50, {0x50E0, 0x50E0, 0x91E0, 0xA000, PLAIN}},   // Down
    {0x51, {0x51E0, 0x51E0, 0x76E0, 0xA100, PLAIN}},   // PgDn
    {0x52, {0x52E0, 0x52E0, 0x92E0, 0xA200, PLAIN}},   // Insert
    {0x53, {0x53E0, 0x53E0, 0x93E0, 0xA300, PLAIN}},   // Delete
};

const KeyRow* find_row(uint8_t make, bool grey) {
  if (!grey) return make < std::size(kKeys) ? &kKeys[make] : nullptr;
  for (const GreyRow& g : kGreyKeys)
    if (g.make == make) return &g.row;
  return nullptr;
}

}  // namespace

// Alt is looked at first, then Ctrl, then Shift, as the BIOS does. Caps Lock
// turns Shift round for letters, Num Lock for the keypad.
uint16_t bios_key_for(uint8_t make, bool grey, uint8_t shift_flags) {
  const KeyRow* row = find_row(make, grey);
  if (!row) return 0;
  if (shift_flags & SHIFT_ALT) return row->alt;
  if (shift_flags & SHIFT_CTRL) return row->ctrl;
  bool shifted = (shift_flags & (SHIFT_LEFT | SHIFT_RIGHT)) != 0;
  if (row->kind == LETTER && (shift_flags & SHIFT_CAPS_ON)) shifted = !shifted;
  if (row->kind == KEYPAD && (shift_flags & SHIFT_NUM_ON)) shifted = !shifted;
  return shifted ? row->shift : row->normal;
}

uint16_t bios_standard_key(uint16_t stored) {
  uint8_t scan = stored >> 8, ch = stored & 0xFF;
  if (scan == SC_PREFIX) scan = ch == '/' ? 0x35 : SC_ENTER;
  else if (ch == SC_PREFIX && scan != 0) ch = 0;
  return static_cast<uint16_t>(scan << 8 | ch);
}

// Searches the main keys in make-code order, plain before shifted, so the
// main row wins over the keypad for '*', '-' and '+'.
bool us_layout_key(char c, uint8_t& make, bool& shift) {
  if (c == 0) return false;
  if (c == '\n') c = '\r';
  for (uint8_t m = 1; m <= SC_SPACE; ++m) {
    const KeyRow& row = kKeys[m];
    if (row.normal != 0 && (row.normal & 0xFF) == static_cast<uint8_t>(c)) {
      make = m;
      shift = false;
      return true;
    }
    if (row.shift != 0 && (row.shift & 0xFF) == static_cast<uint8_t>(c)) {
      make = m;
      shift = true;
      return true;
    }
  }
  return false;
}
