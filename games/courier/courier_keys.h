// What the courier game's keys mean: its buttons post these key codes and
// its screens switch on them.
#pragma once
#include <cstdint>

#include "foundation/keyboard.h"

enum : int16_t {
  CKEY_LEFT_BUTTON = KEY_ALT_A,    // the left button of the bottom row ("Atlas", "Begin")
  CKEY_RIGHT_BUTTON = KEY_ALT_B,   // the right one ("Begin", "Nog eens!")
  CKEY_MAINMENU = KEY_ALT_Z,       // "Hoofdmenu" / "Einde" / "Wereld" / "Werelddeel"
  CKEY_NAMES = KEY_ALT_N,
  CKEY_HALO = KEY_ALT_H,
  CKEY_CONTINENTS = KEY_ALT_1,
  CKEY_COUNTRIES = KEY_ALT_2,   // "Landen"
  CKEY_CAPITALS = KEY_ALT_3,    // "Hoofdsteden"
  CKEY_CITIES = KEY_ALT_4,      // "Steden"
  CKEY_TIP = KEY_F1,            // "Tip", or the names switch in the atlas
  CKEY_SEARCH = KEY_F2,         // "Zoek" / "Overslaan"; the main menu's own choice
  CKEY_HOVER = KEY_F3,
  CKEY_SHIFT_F9 = -92,         // free memory, for the developer
  CKEY_TOGGLE = 255,           // the count toggle and the area check buttons
  CKEY_CATEGORY_CHECK = 254,   // the category check buttons
};

// The grid origin of the bottom row of buttons on a menu or the game.
constexpr int16_t BUTTON_ROW_ORIGIN[2] = {360, 0};
