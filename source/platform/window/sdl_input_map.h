// Host input turned into what the PC programs expect: SDL scan codes into PC
// keyboard set-1 bytes, analogue stick positions into directions. Pure
// functions, shared by the window backend and its tests.
#pragma once
#include <cstdint>

// The keyboard-controller bytes of one key going down or up: the grey keys
// (the cursor block, Insert/Delete/Home/End/PgUp/PgDn, keypad Enter and '/',
// right Ctrl and right Alt) send E0h first. Keys a PC keyboard of the time
// does not have, and PrintScreen and Pause (whose multi-byte sequences only
// upset the programs' keyboard handlers), give no bytes.
struct Set1Bytes {
  uint8_t bytes[2] = {};
  int count = 0;
};
Set1Bytes set1_bytes(int sdl_scancode, bool down);

// -1, 0 or 1 for an axis position in -32768..32767: 0 inside the dead zone.
constexpr int STICK_DEAD_ZONE = 12000;
int stick_direction(int axis_value, int dead_zone = STICK_DEAD_ZONE);
