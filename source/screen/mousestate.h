// The mouse state record that the loop compares from turn to turn.
#pragma once
#include <cstdint>

struct MOUSESTATE {
  uint8_t left = 0, right = 0, middle = 0;   // 1 = down
  int16_t row = 0, column = 0;
};

// True when any button, the row or the column differs.
inline bool mouse_state_differs(const MOUSESTATE& a, const MOUSESTATE& b) {
  return a.left != b.left || a.right != b.right || a.middle != b.middle || a.row != b.row ||
         a.column != b.column;
}
inline void mouse_state_clear(MOUSESTATE& s) { s = MOUSESTATE{}; }
