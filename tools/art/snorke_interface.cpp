// SNORKE's toggle arrows in the fixed colours, colour 0 clear.
#include "tools/art/snorke_art.h"

namespace {

// The button fills columns 1-9 of the 11, leaving one clear column on each side.
Canvas arrow(bool up, bool pressed) {
  Canvas c(11, 9, 0);
  c.box(1, 0, 9, 8, pressed ? C_BROWN : C_YELLOW);
  c.frame(1, 0, 9, 8, C_INK);
  // The arrow's colour changes with the face, so it stays readable on brown.
  const uint8_t ink = pressed ? C_YELLOW : C_INK;
  if (up) {
    c.triangle(3, 6, 7, 6, 5, 2, ink);
  } else {
    c.triangle(3, 2, 7, 2, 5, 6, ink);
  }
  return c;
}

}  // namespace

// The fourth letter of a name follows the direction, the fifth whether it is pressed.
std::vector<std::pair<std::string, Canvas>> snorke_ui_pictures() {
  return {{"BUTUU.PCI", arrow(true, false)},
          {"BUTUD.PCI", arrow(true, true)},
          {"BUTDU.PCI", arrow(false, false)},
          {"BUTDD.PCI", arrow(false, true)}};
}
