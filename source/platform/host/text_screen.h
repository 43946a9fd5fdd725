// Inner state of the 80x25 text screen, shared by the console and the
// backends. Not for use above the platform layer.
#pragma once
#include <cstdint>

struct TextScreen {
  static constexpr int ROWS = 25, COLUMNS = 80;
  uint8_t ch[ROWS][COLUMNS];
  uint8_t attr[ROWS][COLUMNS];
  int row = 0, column = 0;
  uint64_t serial = 0;              // bumped by every change
};
TextScreen& text_screen();
