// The statics of the game screen's module: the marker under the pointer and
// the name last written by the hover logic, the pending destination label
// and the tip box flag. They belong to one game and start over with it.
#pragma once
#include <cstdint>

#include "foundation/base.h"

struct HOVERSTATE {
  CArea area{-1, -1, 0, 0};   // (-1, -1, 0, 0): no marker highlighted
  CAStr name;
  uint8_t label_pending = 0;
  uint8_t tip_shown = 0;
  bool has_area() const { return area.top != -1 || area.left != -1; }
  void clear_area() { area = CArea(-1, -1, 0, 0); }
};
HOVERSTATE& hover_state();
