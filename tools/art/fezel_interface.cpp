// FEZEL's user-interface pictures in the fixed colours 0-79: the buttons'
// icons, the toggle's arrows and the score panel with its marker.
#include "tools/art/fezel_art.h"

namespace {

using Named = std::vector<std::pair<std::string, Canvas>>;

Canvas icon_door() {
  Canvas c(16, 16, 0);
  c.box(3, 1, 12, 15, C_BROWN);
  c.frame(3, 1, 12, 15, C_INK);
  c.disc(10, 9, 1, C_YELLOW);
  return c;
}

Canvas icon_again() {
  Canvas c(16, 16, 0);
  // The order matters: a full ring, then its upper right quarter wiped back to clear, then the
  // arrowhead placed in the gap.
  c.ring(8, 8, 6, 2, C_GREEN);
  c.box(8, 0, 15, 7, 0);
  c.triangle(9, 0, 15, 3, 9, 6, C_GREEN);
  return c;
}

Canvas icon_pause() {
  Canvas c(16, 16, 0);
  c.box(3, 2, 6, 13, C_BLUE);
  c.box(9, 2, 12, 13, C_BLUE);
  return c;
}

Canvas icon_go_on() {
  Canvas c(16, 16, 0);
  c.triangle(3, 1, 13, 8, 3, 15, C_GREEN);
  return c;
}

Canvas icon_players(int n) {
  Canvas c(16, 16, 0);
  for (int i = 0; i < n; ++i) {
    // One player stands in the middle at 8, two stand at 4 and 12. A third would land at 20,
    // outside the 16-pixel icon.
    const int x = n == 1 ? 8 : 4 + 8 * i;
    c.disc(x, 4, 2, C_SKIN);
    c.box(x - 2, 7, x + 2, 14, i ? C_RED : C_BLUE);
  }
  return c;
}

// Pressing turns the face from white to grey and the arrow from ink to white; the shape stays put.
Canvas arrow(bool up, bool pressed) {
  Canvas c(10, 9, 0);
  c.box(0, 0, 9, 8, pressed ? C_GREY : C_WHITE);
  c.frame(0, 0, 9, 8, C_DARKGREY);
  const uint8_t ink = pressed ? C_WHITE : C_INK;
  if (up) {
    c.triangle(2, 6, 7, 6, 4, 2, ink);
  } else {
    c.triangle(2, 2, 7, 2, 4, 6, ink);
  }
  // This has to follow the frame, which would otherwise paint the corners again.
  for (int y : {0, 8})
    for (int x : {0, 9}) c.plot(x, y, 0);   // rounded corners
  return c;
}

Canvas score_panel() {
  Canvas c(102, 44, C_GREEN);
  c.frame(0, 0, 101, 43, C_INK);
  c.frame(1, 1, 100, 42, C_LIGHTGREEN);
  c.box(3, 3, 23, 19, C_BLUE);      // player 1
  c.box(3, 26, 23, 42, C_RED);      // player 2
  // Columns 25 to 80 inclusive make the 56 pixels that six digits of the score font have to fit.
  c.box(25, 2, 80, 18, C_DARKGREY);
  c.box(25, 24, 80, 40, C_DARKGREY);
  // The time scale the marker walks down.
  for (int y = 2; y <= 41; ++y) c.plot(92, y, y < 14 ? C_LIGHTGREEN : y < 28 ? C_YELLOW : C_LIGHTRED);
  return c;
}

Canvas hand_marker() {
  Canvas c(10, 7, 0);
  c.box(3, 1, 9, 5, C_SKIN);
  c.box(0, 2, 3, 3, C_SKIN);
  // The outline comes last, so its left edge crosses the finger at column 3 and leaves columns 0-2
  // sticking out.
  c.frame(3, 1, 9, 5, C_INK);
  return c;
}

}  // namespace

std::vector<std::pair<std::string, Canvas>> fezel_ui_pictures() {
  Named s;
  s.emplace_back("EINDE.PCI", icon_door());
  s.emplace_back("OPNIEUW.PCI", icon_again());
  s.emplace_back("PAUZE.PCI", icon_pause());
  s.emplace_back("VERDER.PCI", icon_go_on());
  s.emplace_back("1.PCI", icon_players(1));
  s.emplace_back("2.PCI", icon_players(2));
  // After BUT comes the direction, then the state: BUTUD is the up arrow pressed, BUTDU the down
  // arrow released.
  s.emplace_back("BUTUU.PCI", arrow(true, false));
  s.emplace_back("BUTUD.PCI", arrow(true, true));
  s.emplace_back("BUTDU.PCI", arrow(false, false));
  s.emplace_back("BUTDD.PCI", arrow(false, true));
  s.emplace_back("SCORE.PCI", score_panel());
  s.emplace_back("HAND.PCI", hand_marker());
  return s;
}
