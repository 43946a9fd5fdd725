// The key codes the courier game's buttons and menus post and react to.
#pragma once
#include <cstdint>

enum : int16_t {
  CKEY_ENTER = 13,
  CKEY_ESC = 27,
  CKEY_LEFT_BUTTON = -30,    // Alt-A: the left button of the bottom row
  CKEY_RIGHT_BUTTON = -48,   // Alt-B: the right one
  CKEY_MAINMENU = -44,       // Alt-Z: "Hoofdmenu" / "Einde"
  CKEY_F7 = -65,
  CKEY_ALT_X = -45,
  CKEY_ALT_N = -49,
  CKEY_F2 = -60,
  CKEY_TOGGLE = 255,
  CKEY_CATEGORY_CHECK = 254,
};

// The grid origin of the bottom row of buttons on a menu or the game.
constexpr int16_t BUTTON_ROW_ORIGIN[2] = {360, 0};
