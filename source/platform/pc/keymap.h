// What the keys of a US-layout PC keyboard mean to the BIOS: set-1 make codes
// turned into BIOS key words, and characters turned back into keys.
// Not for use outside source/platform/ and its tests.
#pragma once
#include <cstdint>

// Make codes of the keys the BIOS keeps state for.
enum : uint8_t {
  SC_ESC = 0x01, SC_BACKSPACE = 0x0E, SC_TAB = 0x0F, SC_ENTER = 0x1C, SC_CTRL = 0x1D,
  SC_LSHIFT = 0x2A, SC_RSHIFT = 0x36, SC_ALT = 0x38, SC_SPACE = 0x39, SC_CAPSLOCK = 0x3A,
  SC_NUMLOCK = 0x45, SC_SCROLLLOCK = 0x46, SC_INSERT = 0x52,
  SC_PREFIX = 0xE0, SC_BREAK = 0x80,
};

// Bits of the BIOS shift flags at 40:17h.
enum : uint8_t {
  SHIFT_RIGHT = 0x01, SHIFT_LEFT = 0x02, SHIFT_CTRL = 0x04, SHIFT_ALT = 0x08,
  SHIFT_SCROLL_ON = 0x10, SHIFT_NUM_ON = 0x20, SHIFT_CAPS_ON = 0x40, SHIFT_INSERT_ON = 0x80,
};

// The key word (scan code << 8 | character) the BIOS stores for a make code,
// grey when it came after E0h, under the given shift flags; 0 when the key
// gives no key (modifiers, unknown codes). Grey keys carry E0h as their
// character, or as their scan code for grey Enter and grey '/'.
uint16_t bios_key_for(uint8_t make, bool grey, uint8_t shift_flags);

// The key word of the standard read (interrupt 16h function 0): grey keys
// folded onto the codes of the keys they copy.
uint16_t bios_standard_key(uint16_t stored);

// The key and shift state that type a printable ASCII character, tab, enter,
// backspace or escape; false for other characters.
bool us_layout_key(char c, uint8_t& make, bool& shift);
