// The keys of the garden game outside the gardener's steering: the hot keys
// of play and of the announcement, and the inputs that go on from an
// announcement or a committee verdict.
#pragma once
#include <cstdint>

#include "games/garden/tuinman_logic.h"

enum HotKey : int16_t {
  HOTKEY_NONE,
  HOTKEY_QUIT_NOW,       // Alt-X
  HOTKEY_PLAYERS,        // F4: restart with the toggle's number of players
  HOTKEY_RESTART,        // F2, O
  HOTKEY_GIVE_UP,        // F8: the committee comes at once
  HOTKEY_PAUSE,          // P
  HOTKEY_GO_ON,          // V
  HOTKEY_PAUSE_TOGGLE,   // F3
  HOTKEY_ONE_PLAYER,     // 1 (key-down table only)
  HOTKEY_TWO_PLAYERS,    // 2 (key-down table only)
  HOTKEY_QUIT,           // Esc, F7, E: the quit question
  HOTKEY_SWITCH_PLAYERS, // S: restart with the other number of players
};

// The hot key of a key message: by its BIOS key code, or with code 0 by the
// keys held, tested in the table's order (the first match wins).
HotKey hotkey_for(int16_t key, keydown_fn keydown);
// The keys that go on from an announcement or a verdict instead of being
// hot keys: v, V, Esc and space.
bool hotkey_is_goon_code(int16_t key);

// Whether a message goes on (a go-on key, or a joystick button once the
// joystick is armed). A joystick message that does not go on arms it.
bool goon_input(int16_t type, int16_t key, uint8_t buttons, keydown_fn keydown, uint8_t* joyarmed);
