// The keyboard: BIOS/console key reads, an own keyboard-interrupt handler
// with a key-down table, the scan-code and Alt-key tables, and the BIOS
// text-screen services.
//
// Key values: a character code for ordinary keys, minus the extended code for
// keys that come with a zero prefix (F1 -59, Alt-I -23, Alt-X -45).
#pragma once
#include <cstdint>

// Set-1 make codes; keys with the E0h prefix (the grey block) at 128 + code.
enum : int16_t {
  SCAN_ESC = 1, SCAN_1, SCAN_2, SCAN_3, SCAN_4, SCAN_5, SCAN_6, SCAN_7, SCAN_8, SCAN_9, SCAN_0,
  SCAN_MIN, SCAN_PLUS, SCAN_BACK, SCAN_TAB,
  SCAN_Q, SCAN_W, SCAN_E, SCAN_R, SCAN_T, SCAN_Y, SCAN_U, SCAN_I, SCAN_O, SCAN_P,
  SCAN_ARRAY_BRACKET_LEFT, SCAN_ARRAY_BRACKET_RIGHT, SCAN_ENTER, SCAN_CTRL_LEFT,
  SCAN_A, SCAN_S, SCAN_D, SCAN_F, SCAN_G, SCAN_H, SCAN_J, SCAN_K, SCAN_L,
  SCAN_SEMICOLON, SCAN_QUOTE, SCAN_TILDE, SCAN_SHIFT_LEFT, SCAN_BITWISE_OR,
  SCAN_Z, SCAN_X, SCAN_C, SCAN_V, SCAN_B, SCAN_N, SCAN_M, SCAN_COMMA, SCAN_DOT, SCAN_SLASH,
  SCAN_SHIFT_RIGHT, SCAN_0x37, SCAN_ALT_LEFT, SCAN_SPACE, SCAN_CAPSLOCK,
  SCAN_F1, SCAN_F2, SCAN_F3, SCAN_F4, SCAN_F5, SCAN_F6, SCAN_F7, SCAN_F8, SCAN_F9, SCAN_F10,
  SCAN_NUMLOCK, SCAN_SCROLLOCK, SCAN_HOME, SCAN_UP, SCAN_PGUP, SCAN_GREYMIN, SCAN_LEFT,
  SCAN_MIDDLE, SCAN_RIGHT, SCAN_GREYPLUS, SCAN_END, SCAN_DN, SCAN_PGDN, SCAN_INS, SCAN_DEL,
  SCAN_F11 = 87, SCAN_F12 = 88,
  SCAN_GREYENTER = 156, SCAN_CTRL_RIGHT = 157, SCAN_ALT_RIGHT = 184,
  SCAN_GREYHOME = 199, SCAN_GREYUP = 200, SCAN_GREYPGUP = 201, SCAN_GREYLEFT = 203,
  SCAN_GREYRIGHT = 205, SCAN_GREYEND = 207, SCAN_GREYDN = 208, SCAN_GREYPGDN = 209,
  SCAN_GREYINS = 210, SCAN_GREYDEL = 211,
  SCAN_CENTER = SCAN_MIDDLE, SCAN_DOWN = SCAN_DN,
};

// Key values as kbd_getkey() and the screen's key messages give them.
enum : int16_t {
  KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_ENTER = 13, KEY_ESC = 27, KEY_SPACE = 32, KEY_SHIFTTAB = -15,
  KEY_F1 = -59, KEY_F2 = -60, KEY_F3 = -61, KEY_F4 = -62, KEY_F5 = -63,
  KEY_F6 = -64, KEY_F7 = -65, KEY_F8 = -66, KEY_F9 = -67, KEY_F10 = -68,
  KEY_HOME = -71, KEY_UP = -72, KEY_PGUP = -73, KEY_LEFT = -75, KEY_RIGHT = -77,
  KEY_END = -79, KEY_DOWN = -80, KEY_PGDN = -81, KEY_INS = -82, KEY_DEL = -83,
  // Alt-letters: minus the letter's scan code.
  KEY_ALT_A = -30, KEY_ALT_B = -48, KEY_ALT_C = -46, KEY_ALT_D = -32, KEY_ALT_E = -18, KEY_ALT_F = -33, KEY_ALT_G = -34,
  KEY_ALT_H = -35, KEY_ALT_I = -23, KEY_ALT_J = -36, KEY_ALT_K = -37, KEY_ALT_L = -38, KEY_ALT_M = -50, KEY_ALT_N = -49,
  KEY_ALT_O = -24, KEY_ALT_P = -25, KEY_ALT_Q = -16, KEY_ALT_R = -19, KEY_ALT_S = -31, KEY_ALT_T = -20, KEY_ALT_U = -22,
  KEY_ALT_V = -47, KEY_ALT_W = -17, KEY_ALT_X = -45, KEY_ALT_Y = -21, KEY_ALT_Z = -44,
  // Alt-digits: Alt-1..Alt-9 are -120..-128, Alt-0 is -129.
  KEY_ALT_1 = -120, KEY_ALT_2 = -121, KEY_ALT_3 = -122, KEY_ALT_4 = -123, KEY_ALT_5 = -124,
  KEY_ALT_6 = -125, KEY_ALT_7 = -126, KEY_ALT_8 = -127, KEY_ALT_9 = -128, KEY_ALT_0 = -129,
};

// Console and BIOS keyboard.
bool kbd_hit();
int16_t kbd_getkey();        // waits; extended keys negative
void kbd_flush();
bool kbd_buffer_empty();     // the BIOS buffer's head equals its tail

// The keyboard interrupt. While installed the BIOS receives no keys.
struct INT9_SCANROW {
  int16_t scan;
  const char* name;
  int16_t key;               // -1: no key value; -500: an Alt key
};
constexpr int INT9_SCANROWS = 101;
extern const INT9_SCANROW int9_scantable[INT9_SCANROWS];
extern volatile uint8_t int9_keytable[256];
void int9_install();
void int9_remove();
bool int9_installed();
void int9_handler();
bool int9_keydown(int16_t scan);
// True when a key went down or up since the last call.
bool int9_key_event();
const char* int9_scan_name(int16_t scan);   // "SCAN_HUH?" when unknown
int16_t int9_scan_to_key(int16_t scan);     // -1 when unknown
int16_t int9_key_to_scan(int16_t key);      // -1 when unknown

// Alt-letter and Alt-digit key values.
struct KEYINFO_ALTROW {
  int16_t key;
  int16_t ch;
};
constexpr int KEYINFO_ALTROWS = 36;
extern const KEYINFO_ALTROW keyinfo_alttable[KEYINFO_ALTROWS];
int16_t keyinfo_char_to_alt(int16_t ch);    // 0 for other characters
int16_t keyinfo_alt_to_char(int16_t key);   // upper case; 0 when no Alt key
bool keyinfo_same_key(int16_t a, int16_t b);

// The BIOS text screen.
void txt_set_cursor(int16_t row, int16_t column);
void txt_clear_window(int16_t top, int16_t left, int16_t bottom, int16_t right, uint8_t attribute);
void txt_clear_screen(uint8_t attribute);
int16_t txt_rows();
int16_t txt_columns();
int16_t txt_video_page();
