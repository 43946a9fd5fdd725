#include "foundation/keyboard.h"

#include "foundation/fatal.h"
#include "platform/ascii.h"
#include "platform/console.h"
#include "platform/pc.h"

// Scan codes with their names and key values; 76 and 80 have two rows and the
// first row repeats the row of SCAN_0. Lookups find the first row.
const INT9_SCANROW int9_scantable[INT9_SCANROWS] = {
    {11, "SCAN_0", 48},
    {1, "SCAN_ESC", 27},
    {2, "SCAN_1", 49},
    {3, "SCAN_2", 50},
    {4, "SCAN_3", 51},
    {5, "SCAN_4", 52},
    {6, "SCAN_5", 53},
    {7, "SCAN_6", 54},
    {8, "SCAN_7", 55},
    {9, "SCAN_8", 56},
    {10, "SCAN_9", 57},
    {11, "SCAN_0", 48},
    {12, "SCAN_MIN", 45},
    {13, "SCAN_PLUS", 43},
    {14, "SCAN_BACK", 8},
    {15, "SCAN_TAB", 9},
    {16, "SCAN_Q", 113},
    {17, "SCAN_W", 119},
    {18, "SCAN_E", 101},
    {19, "SCAN_R", 114},
    {20, "SCAN_T", 116},
    {21, "SCAN_Y", 121},
    {22, "SCAN_U", 117},
    {23, "SCAN_I", 105},
    {24, "SCAN_O", 111},
    {25, "SCAN_P", 112},
    {26, "SCAN_ARRAY_BRACKET_LEFT", 91},
    {27, "SCAN_ARRAY_BRACKET_RIGHT", 93},
    {28, "SCAN_ENTER", 13},
    {29, "SCAN_CTRL_LEFT", -1},
    {30, "SCAN_A", 97},
    {31, "SCAN_S", 115},
    {32, "SCAN_D", 100},
    {33, "SCAN_F", 102},
    {34, "SCAN_G", 103},
    {35, "SCAN_H", 104},
    {36, "SCAN_J", 106},
    {37, "SCAN_K", 107},
    {38, "SCAN_L", 108},
    {39, "SCAN_SEMICOLON", 59},
    {40, "SCAN_QUOTE", 39},
    {41, "SCAN_TILDE", 126},
    {42, "SCAN_SHIFT_LEFT", -1},
    {43, "SCAN_BITWISE_OR", 124},
    {44, "SCAN_Z", 122},
    {45, "SCAN_X", 120},
    {46, "SCAN_C", 99},
    {47, "SCAN_V", 118},
    {48, "SCAN_B", 98},
    {49, "SCAN_N", 110},
    {50, "SCAN_M", 109},
    {51, "SCAN_COMMA", 44},
    {52, "SCAN_DOT", 46},
    {53, "SCAN_SLASH", 47},
    {54, "SCAN_SHIFT_RIGHT", -1},
    {55, "SCAN_0x37", -1},
    {56, "SCAN_ALT_LEFT", -500},
    {57, "SCAN_SPACE", 32},
    {58, "SCAN_CAPSLOCK", -1},
    {59, "SCAN_F1", -59},
    {60, "SCAN_F2", -60},
    {61, "SCAN_F3", -61},
    {62, "SCAN_F4", -62},
    {63, "SCAN_F5", -63},
    {64, "SCAN_F6", -64},
    {65, "SCAN_F7", -65},
    {66, "SCAN_F8", -66},
    {67, "SCAN_F9", -67},
    {68, "SCAN_F10", -68},
    {87, "SCAN_F11", -1},
    {88, "SCAN_F12", -1},
    {69, "SCAN_NUMLOCK", -1},
    {70, "SCAN_SCROLLOCK", -1},
    {71, "SCAN_HOME", -71},
    {72, "SCAN_UP", -72},
    {73, "SCAN_PGUP", -73},
    {74, "SCAN_GREYMIN", -74},
    {75, "SCAN_LEFT", -75},
    {76, "SCAN_MIDDLE", -1},
    {77, "SCAN_RIGHT", -77},
    {78, "SCAN_GREYPLUS", -78},
    {79, "SCAN_END", -79},
    {80, "SCAN_DN", -80},
    {81, "SCAN_PGDN", -81},
    {82, "SCAN_INS", -82},
    {83, "SCAN_DEL", -83},
    {210, "SCAN_GREYINS", -82},
    {199, "SCAN_GREYHOME", -71},
    {201, "SCAN_GREYPGUP", -73},
    {211, "SCAN_GREYDEL", -83},
    {207, "SCAN_GREYEND", -79},
    {209, "SCAN_GREYPGDN", -81},
    {200, "SCAN_GREYUP", -72},
    {208, "SCAN_GREYDN", -80},
    {203, "SCAN_GREYLEFT", -75},
    {205, "SCAN_GREYRIGHT", -77},
    {156, "SCAN_GREYENTER", 13},
    {184, "SCAN_ALT_RIGHT", -500},
    {157, "SCAN_CTRL_RIGHT", -1},
    {76, "SCAN_CENTER", 10},
    {80, "SCAN_DOWN", -80},
};

// Alt-letters are minus the letter's scan code; Alt-1..Alt-9 are -120..-128
// and Alt-0 is -129.
const KEYINFO_ALTROW keyinfo_alttable[KEYINFO_ALTROWS] = {
    {-30, 'A'}, {-48, 'B'}, {-46, 'C'}, {-32, 'D'}, {-18, 'E'}, {-33, 'F'}, {-34, 'G'},
    {-35, 'H'}, {-23, 'I'}, {-36, 'J'}, {-37, 'K'}, {-38, 'L'}, {-50, 'M'}, {-49, 'N'},
    {-24, 'O'}, {-25, 'P'}, {-16, 'Q'}, {-19, 'R'}, {-31, 'S'}, {-20, 'T'}, {-22, 'U'},
    {-47, 'V'}, {-17, 'W'}, {-45, 'X'}, {-21, 'Y'}, {-44, 'Z'},
    {-129, '0'}, {-120, '1'}, {-121, '2'}, {-122, '3'}, {-123, '4'}, {-124, '5'},
    {-125, '6'}, {-126, '7'}, {-127, '8'}, {-128, '9'},
};

// Indexed by scan code: 0..127 for plain keys, 128..255 for keys with the E0h prefix; 1 while the
// key is down. The interrupt writes it and other code reads it, hence volatile.
volatile uint8_t int9_keytable[256];

namespace {

constexpr uint8_t PORT_PIC = 0x20, PORT_KBD_DATA = 0x60, PORT_KBD_CTRL = 0x61;
constexpr uint8_t CODE_PREFIX = 0xE0, END_OF_INTERRUPT = 0x20;
constexpr uint8_t VECTOR_KEYBOARD = 9;

// Remembers the E0h byte until the next interrupt, since the prefix and the code after it arrive
// separately.
volatile uint8_t s_prefix = 0;
volatile uint8_t s_key_event = 0;
bool s_installed = false;
pc_isr s_old_vector = nullptr;

const INT9_SCANROW* row_of_scan(int16_t scan) {
  for (const INT9_SCANROW& row : int9_scantable)
    if (row.scan == scan) return &row;
  return nullptr;
}

}  // namespace

bool kbd_hit() { return con_kbhit(); }

int16_t kbd_getkey() {
  const int ch = con_getch();
  // An extended key comes as 0 and then its code, so F1 arrives as 0, 59 and returns -59.
  if (ch == 0) return int16_t(-con_getch());
  return int16_t(ch);
}

void kbd_flush() {
  while (kbd_hit()) kbd_getkey();
}

bool kbd_buffer_empty() { return bios_data_word(0x1A) == bios_data_word(0x1C); }

void int9_handler() {
  const uint8_t code = pc_inb(PORT_KBD_DATA);
  const uint8_t control = pc_inb(PORT_KBD_CTRL);
  // Raising bit 7 of port 61h and lowering it again acknowledges the byte to the keyboard; the
  // other bits keep their values.
  pc_outb(PORT_KBD_CTRL, control | 0x80);
  pc_outb(PORT_KBD_CTRL, control & 0x7F);
  if (code == CODE_PREFIX) {
    s_prefix = 1;
  } else {
    // A release code is the press code plus 128. Grey Up sends E0h 48h, which sets entry 128 + 72
    // = 200, and E0h C8h on release, which clears entry 200; plain A sends 1Eh and 9Eh, both for
    // entry 30.
    if (code < 0x80) int9_keytable[s_prefix ? 128 + code : code] = 1;
    else int9_keytable[s_prefix ? code : code - 128] = 0;
    s_prefix = 0;
    s_key_event = 1;
  }
  // Without this end-of-interrupt command the interrupt controller would hold back further
  // keyboard interrupts.
  pc_outb(PORT_PIC, END_OF_INTERRUPT);
}

void int9_install() {
  // A second install would save int9_handler itself as the old vector, and int9_remove could no
  // longer restore the real one.
  if (s_installed) return;
  s_old_vector = pc_getvect(VECTOR_KEYBOARD);
  pc_setvect(VECTOR_KEYBOARD, int9_handler);
  s_installed = true;
  // The registration outlives int9_remove, so a later install gets UL_DUPLICATE, which is ignored.
  // Run while nothing is installed, int9_remove does nothing.
  fatal_register(int9_remove, __FILE__, __LINE__);
}

void int9_remove() {
  if (!s_installed) return;
  pc_setvect(VECTOR_KEYBOARD, s_old_vector);
  s_old_vector = nullptr;
  s_installed = false;
}

bool int9_installed() { return s_installed; }

bool int9_keydown(int16_t scan) { return scan >= 0 && scan <= 255 && int9_keytable[scan] != 0; }

bool int9_key_event() {
  // Reading clears the flag, so several changes between two calls count as one event.
  const bool event = s_key_event != 0;
  s_key_event = 0;
  return event;
}

const char* int9_scan_name(int16_t scan) {
  const INT9_SCANROW* row = row_of_scan(scan);
  return row ? row->name : "SCAN_HUH?";
}

int16_t int9_scan_to_key(int16_t scan) {
  const INT9_SCANROW* row = row_of_scan(scan);
  return row ? row->key : -1;
}

int16_t int9_key_to_scan(int16_t key) {
  // The first match wins where keys share a value: 13 gives 28, not grey Enter's 156, and -72
  // gives 72, not 200.
  for (const INT9_SCANROW& row : int9_scantable)
    if (row.key == key) return row.scan;
  return -1;
}

int16_t keyinfo_char_to_alt(int16_t ch) {
  const int16_t wanted = ascii_upper(ch);
  for (const KEYINFO_ALTROW& row : keyinfo_alttable)
    if (row.ch == wanted) return row.key;
  return 0;
}

int16_t keyinfo_alt_to_char(int16_t key) {
  for (const KEYINFO_ALTROW& row : keyinfo_alttable)
    if (row.key == key) return row.ch;
  return 0;
}

bool keyinfo_same_key(int16_t a, int16_t b) {
  if (a == b) return true;
  return a >= 1 && a <= 255 && b >= 1 && b <= 255 && ascii_upper(a) == ascii_upper(b);
}

void txt_set_cursor(int16_t row, int16_t column) { bios_set_cursor(bios_video_page(), row, column); }

void txt_clear_window(int16_t top, int16_t left, int16_t bottom, int16_t right, uint8_t attribute) {
  // A BIOS scroll by 0 lines blanks the whole window with the attribute.
  bios_scroll_up(0, attribute, top, left, bottom, right);
}

void txt_clear_screen(uint8_t attribute) {
  // The window's corners are inclusive: 25 rows and 80 columns clear up to row 24, column 79.
  txt_clear_window(0, 0, int16_t(txt_rows() - 1), int16_t(txt_columns() - 1), attribute);
}

// The BIOS byte at 84h holds the number of rows less one, 24 for 25 rows.
int16_t txt_rows() { return int16_t(bios_data_byte(0x84) + 1); }
int16_t txt_columns() { return int16_t(bios_data_byte(0x4A)); }
int16_t txt_video_page() { return int16_t(bios_video_page()); }
