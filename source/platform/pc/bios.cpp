// The BIOS: its data area at segment 40h, the default timer handler counting
// the tick dword at 40:6Ch, the default keyboard handler turning set-1 scan
// codes into key words in the 16-entry buffer, and the keyboard services of
// interrupt 16h.
#include "platform/pc/pc_inner.h"

#include <array>
#include <cstdint>
#include <ctime>

#include "platform/host/host_inner.h"
#include "platform/host/text_screen.h"
#include "platform/pc.h"
#include "platform/pc/keymap.h"

namespace {

// Offsets in the data area.
enum : uint16_t {
  EQUIPMENT = 0x10, MEMORY_KB = 0x13, SHIFT_FLAGS = 0x17, SHIFT_FLAGS_2 = 0x18,
  KBD_HEAD = 0x1A, KBD_TAIL = 0x1C, KBD_FIRST = 0x1E, KBD_END = 0x3E,
  VIDEO_MODE = 0x49, COLUMNS = 0x4A, PAGE_SIZE = 0x4C, CURSOR_POS = 0x50, CURSOR_SHAPE = 0x60,
  ACTIVE_PAGE = 0x62, CRTC_PORT = 0x63, TICKS = 0x6C, MIDNIGHT = 0x70,
  KBD_START_PTR = 0x80, KBD_END_PTR = 0x82, ROWS_MINUS_1 = 0x84, CHAR_HEIGHT = 0x85,
  KBD_STATUS_3 = 0x96,
};

// Bits of 40:18h and 40:96h.
enum : uint8_t {
  LEFT_CTRL_DOWN = 0x01, LEFT_ALT_DOWN = 0x02, SCROLL_DOWN = 0x10, NUM_DOWN = 0x20, CAPS_DOWN = 0x40,
  LAST_WAS_E0 = 0x02, RIGHT_CTRL_DOWN = 0x04, RIGHT_ALT_DOWN = 0x08, ENHANCED_KEYBOARD = 0x10,
};

constexpr uint32_t kTicksPerDay = 0x1800B0;

struct Bios {
  std::array<uint8_t, 256> data{};
  int pause_bytes = 0;            // bytes of a Pause sequence still to skip
};

// The area is set up on first use, as at power-on.
Bios& bios() {
  static Bios b;
  static bool ready = false;
  if (!ready) {
    ready = true;
    bios_reset(!host_settings().headless);
  }
  return b;
}

uint8_t& byte_at(uint16_t offset) { return bios().data[offset & 0xFF]; }

uint16_t word_at(uint16_t offset) {
  return static_cast<uint16_t>(byte_at(offset) | byte_at(offset + 1) << 8);
}

void set_word(uint16_t offset, uint16_t value) {
  byte_at(offset) = static_cast<uint8_t>(value);
  byte_at(offset + 1) = static_cast<uint8_t>(value >> 8);
}

uint32_t dword_at(uint16_t offset) {
  return word_at(offset) | static_cast<uint32_t>(word_at(offset + 2)) << 16;
}

void set_dword(uint16_t offset, uint32_t value) {
  set_word(offset, static_cast<uint16_t>(value));
  set_word(offset + 2, static_cast<uint16_t>(value >> 16));
}

uint32_t ticks_since_midnight() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  uint64_t seconds = static_cast<uint64_t>(local.tm_hour) * 3600 + local.tm_min * 60 + local.tm_sec;
  return static_cast<uint32_t>(seconds * PC_PIT_HZ / 65536 % kTicksPerDay);
}

// The cursor bytes of page 0 follow the text screen.
void sync_cursor() {
  const TextScreen& t = text_screen();
  byte_at(CURSOR_POS) = static_cast<uint8_t>(t.column);
  byte_at(CURSOR_POS + 1) = static_cast<uint8_t>(t.row);
}

uint16_t next_slot(uint16_t slot) { return slot + 2 >= KBD_END ? KBD_FIRST : slot + 2; }

// A full buffer drops the key, as the BIOS does (it would beep).
void store_key(uint16_t key) {
  uint16_t tail = word_at(KBD_TAIL), next = next_slot(tail);
  if (next == word_at(KBD_HEAD)) return;
  set_word(tail, key);
  set_word(KBD_TAIL, next);
}

void set_bit(uint8_t& flags, uint8_t bit, bool on) {
  flags = on ? (flags | bit) : (flags & ~bit);
}

// Shift, Ctrl, Alt and the lock keys; true when the code was one of them.
bool track_modifier(uint8_t make, bool grey, bool down) {
  uint8_t& flags = byte_at(SHIFT_FLAGS);
  uint8_t& flags2 = byte_at(SHIFT_FLAGS_2);
  uint8_t& status3 = byte_at(KBD_STATUS_3);
  auto toggle_lock = [&](uint8_t held_bit, uint8_t on_bit) {
    if (down && !(flags2 & held_bit)) flags ^= on_bit;
    set_bit(flags2, held_bit, down);
  };
  switch (make) {
    case SC_LSHIFT: set_bit(flags, SHIFT_LEFT, down); return true;
    case SC_RSHIFT: set_bit(flags, SHIFT_RIGHT, down); return true;
    case SC_CTRL:
      set_bit(grey ? status3 : flags2, grey ? RIGHT_CTRL_DOWN : LEFT_CTRL_DOWN, down);
      set_bit(flags, SHIFT_CTRL, (flags2 & LEFT_CTRL_DOWN) || (status3 & RIGHT_CTRL_DOWN));
      return true;
    case SC_ALT:
      set_bit(grey ? status3 : flags2, grey ? RIGHT_ALT_DOWN : LEFT_ALT_DOWN, down);
      set_bit(flags, SHIFT_ALT, (flags2 & LEFT_ALT_DOWN) || (status3 & RIGHT_ALT_DOWN));
      return true;
    case SC_CAPSLOCK: toggle_lock(CAPS_DOWN, SHIFT_CAPS_ON); return true;
    case SC_NUMLOCK: toggle_lock(NUM_DOWN, SHIFT_NUM_ON); return true;
    case SC_SCROLLLOCK: toggle_lock(SCROLL_DOWN, SHIFT_SCROLL_ON); return true;
    default: return false;
  }
}

// Insert as an editing key (not as keypad 0) toggles the insert state.
void track_insert(uint8_t make, bool grey) {
  uint8_t& flags = byte_at(SHIFT_FLAGS);
  if (make != SC_INSERT || (flags & (SHIFT_ALT | SHIFT_CTRL))) return;
  bool shifted = (flags & (SHIFT_LEFT | SHIFT_RIGHT)) != 0;
  bool digit = !grey && (shifted != ((flags & SHIFT_NUM_ON) != 0));
  if (!digit) flags ^= SHIFT_INSERT_ON;
}

void handle_scan_code(uint8_t code) {
  Bios& b = bios();
  uint8_t& status3 = byte_at(KBD_STATUS_3);
  if (b.pause_bytes > 0) {
    --b.pause_bytes;
    return;
  }
  if (code == 0xE1) {            // Pause: E1h and two bytes, on press and on release
    b.pause_bytes = 2;
    return;
  }
  if (code == SC_PREFIX) {
    status3 |= LAST_WAS_E0;
    return;
  }
  bool grey = (status3 & LAST_WAS_E0) != 0;
  status3 &= ~LAST_WAS_E0;
  bool down = !(code & SC_BREAK);
  uint8_t make = code & 0x7F;
  if (grey && (make == SC_LSHIFT || make == SC_RSHIFT)) return;   // the grey keys' fake shifts
  if (track_modifier(make, grey, down) || !down) return;
  track_insert(make, grey);
  if (uint16_t key = bios_key_for(make, grey, byte_at(SHIFT_FLAGS))) store_key(key);
}

// Where the key words come from while the program waits for one.
void prepare_key_source() {
  term_start_input();
  if (!term_active()) host_need_window();
}

}  // namespace

void bios_reset(bool time_of_day) {
  bios() = Bios{};
  set_word(EQUIPMENT, 0x0021);                  // a floppy drive, 80x25 colour
  set_word(MEMORY_KB, 640);
  set_word(KBD_HEAD, KBD_FIRST);
  set_word(KBD_TAIL, KBD_FIRST);
  byte_at(VIDEO_MODE) = 3;
  set_word(COLUMNS, TextScreen::COLUMNS);
  set_word(PAGE_SIZE, 0x1000);
  set_word(CURSOR_SHAPE, 0x0607);
  set_word(CRTC_PORT, 0x3D4);
  set_dword(TICKS, time_of_day ? ticks_since_midnight() : 0);
  set_word(KBD_START_PTR, KBD_FIRST);
  set_word(KBD_END_PTR, KBD_END);
  byte_at(ROWS_MINUS_1) = TextScreen::ROWS - 1;
  set_word(CHAR_HEIGHT, 16);
  byte_at(KBD_STATUS_3) = ENHANCED_KEYBOARD;
}

void bios_timer_isr() {
  uint32_t ticks = dword_at(TICKS) + 1;
  if (ticks >= kTicksPerDay) {
    ticks = 0;
    byte_at(MIDNIGHT) = 1;
  }
  set_dword(TICKS, ticks);
  pc_outb(0x20, 0x20);
}

void bios_keyboard_isr() {
  uint8_t code = pc_inb(0x60);
  uint8_t control = pc_inb(0x61);               // acknowledge the byte
  pc_outb(0x61, control | 0x80);
  pc_outb(0x61, control);
  handle_scan_code(code);
  pc_outb(0x20, 0x20);
}

// Offsets past the area read as 0.
uint8_t bios_data_byte(uint16_t offset) {
  pc_poll();
  sync_cursor();
  return offset < 256 ? byte_at(offset) : 0;
}

uint16_t bios_data_word(uint16_t offset) {
  pc_poll();
  sync_cursor();
  return offset < 255 ? word_at(offset) : 0;
}

uint32_t bios_data_dword(uint16_t offset) {
  pc_poll();
  sync_cursor();
  return offset < 253 ? dword_at(offset) : 0;
}

bool bios_key_ready() {
  pc_poll();
  prepare_key_source();
  return word_at(KBD_HEAD) != word_at(KBD_TAIL);
}

// The standard read: grey keys come as the keys they copy (see keymap.h).
uint16_t bios_key_read() {
  while (!bios_key_ready()) pc_idle();
  uint16_t head = word_at(KBD_HEAD);
  uint16_t key = word_at(head);
  set_word(KBD_HEAD, next_slot(head));
  return bios_standard_key(key);
}

uint8_t bios_shift_flags() {
  pc_poll();
  return byte_at(SHIFT_FLAGS);
}
