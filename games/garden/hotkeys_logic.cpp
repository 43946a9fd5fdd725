/*
 * Turns key and joystick messages into hot keys and go-on answers. A message with a nonzero key
 * code is judged by that code alone; code 0 makes both lookups ask the caller's key-down function
 * about held keys. Nothing is remembered here: the joystick's armed flag belongs to the caller and
 * comes in by pointer.
 */
#include "games/garden/hotkeys_logic.h"

#include "foundation/keyboard.h"
#include "screen/cmessage.h"

namespace {

HotKey hotkey_by_code(int16_t key) {
  switch (key) {
    case KEY_ALT_X: return HOTKEY_QUIT_NOW;
    case KEY_F4: return HOTKEY_PLAYERS;
    case KEY_F2: case KEY_ALT_O: case 'O': case 'o': return HOTKEY_RESTART;
    case KEY_F8: return HOTKEY_GIVE_UP;
    case 'P': case 'p': return HOTKEY_PAUSE;
    case 'V': case 'v': return HOTKEY_GO_ON;
    case KEY_F3: return HOTKEY_PAUSE_TOGGLE;
    case KEY_ESC: case KEY_F7: case 'E': case 'e': return HOTKEY_QUIT;
    case KEY_ALT_S: case 'S': case 's': return HOTKEY_SWITCH_PLAYERS;
    default: return HOTKEY_NONE;
  }
}

HotKey hotkey_by_table(keydown_fn down) {
  // X counts only together with an Alt key; held alone it matches nothing further down.
  if ((down(SCAN_ALT_LEFT) || down(SCAN_ALT_RIGHT)) && down(SCAN_X)) return HOTKEY_QUIT_NOW;
  if (down(SCAN_F4)) return HOTKEY_PLAYERS;
  if (down(SCAN_O) || down(SCAN_F2)) return HOTKEY_RESTART;
  if (down(SCAN_F8)) return HOTKEY_GIVE_UP;
  if (down(SCAN_P)) return HOTKEY_PAUSE;
  if (down(SCAN_V)) return HOTKEY_GO_ON;
  if (down(SCAN_F3)) return HOTKEY_PAUSE_TOGGLE;
  if (down(SCAN_1)) return HOTKEY_ONE_PLAYER;
  if (down(SCAN_2)) return HOTKEY_TWO_PLAYERS;
  if (down(SCAN_F7) || down(SCAN_ESC) || down(SCAN_E)) return HOTKEY_QUIT;
  if (down(SCAN_S)) return HOTKEY_SWITCH_PLAYERS;
  return HOTKEY_NONE;
}

}  // namespace

HotKey hotkey_for(int16_t key, keydown_fn keydown) {
  return key == 0 ? hotkey_by_table(keydown) : hotkey_by_code(key);
}

bool hotkey_is_goon_code(int16_t key) { return key == 'v' || key == KEY_ESC || key == KEY_SPACE || key == 'V'; }

bool goon_input(int16_t type, int16_t key, uint8_t buttons, keydown_fn keydown, uint8_t* joyarmed) {
  if (type == MSG_KEY) {
    if (hotkey_is_goon_code(key)) return true;
    return key == 0 && (keydown(SCAN_ESC) || keydown(SCAN_SPACE) || keydown(SCAN_V));
  }
  if (type != MSG_JOYSTICK) return false;
  // The first joystick message only arms, even with a button down: with *joyarmed at 0, buttons 1
  // sent twice gives false, then true.
  if (*joyarmed && (buttons & 3)) return true;
  *joyarmed = 1;
  return false;
}
