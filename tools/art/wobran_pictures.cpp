// WOBRAN's frame, background and the pictures of the bar and score panel.
#include "games/boxes/background_ramp.h"
#include "tools/art/fonts.h"
#include "tools/art/wobran_art.h"

namespace {

using Named = std::vector<std::pair<std::string, Canvas>>;

constexpr uint8_t BAR_GREY = 20, BAR_DARK = 18, BAR_LIGHT = 22;
constexpr uint8_t NAVY = 65, BRICK = 26, BRICK_LIGHT = 29;

// Draws the text nine times in the outline colour, shifted by -1 to 1 in both directions, then
// once in the fill colour. The fill must come last, or the shifted copies would cover it.
void outlined(Canvas& c, const FgfFont& font, int cx, int y, const std::string& text, uint8_t fill, uint8_t outline) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) draw_text_centred(c, font, cx + dx, y + dy, text, outline);
  draw_text_centred(c, font, cx, y, text, fill);
}

// A 16 by 16 icon canvas, colour 0 clear.
Canvas icon() { return Canvas(16, 16, 0); }

Canvas icon_door() {
  Canvas c = icon();
  c.box(3, 1, 12, 15, C_BROWN);
  c.frame(3, 1, 12, 15, C_INK);
  c.disc(10, 9, 1, C_YELLOW);
  return c;
}

Canvas icon_again() {
  Canvas c = icon();
  c.ring(8, 8, 6, 2, C_GREEN);
  // Wipes the ring's upper right quarter back to clear, to open the gap for the arrow head. The
  // order of the three steps matters: a later wipe would remove the head as well.
  c.box(8, 0, 15, 7, 0);
  c.triangle(9, 0, 15, 3, 9, 6, C_GREEN);
  return c;
}

// A box with an arrow: go to the chosen level.
Canvas icon_goto() {
  Canvas c = icon();
  c.box(7, 5, 15, 13, 36);
  c.frame(7, 5, 15, 13, 32);
  c.box(0, 8, 4, 10, C_LIGHTGREEN);
  c.triangle(4, 5, 7, 9, 4, 13, C_LIGHTGREEN);
  return c;
}

Canvas arrow(bool up, bool pressed) {
  Canvas c(12, 10, 0);
  c.box(0, 0, 11, 9, pressed ? uint8_t{C_GREY} : BAR_LIGHT);
  c.frame(0, 0, 11, 9, BAR_DARK);
  const uint8_t ink = pressed ? uint8_t{C_WHITE} : uint8_t{C_INK};
  if (up) c.triangle(2, 7, 9, 7, 5, 2, ink);
  else c.triangle(2, 2, 9, 2, 5, 7, ink);
  return c;
}

// The score line in the upper box and the time scale the marker walks down.
Canvas score_panel() {
  Canvas c(102, 44, BAR_GREY);
  c.frame(0, 0, 101, 43, C_INK);
  c.frame(1, 1, 100, 42, BAR_LIGHT);
  c.box(25, 2, 80, 18, C_INK);
  c.box(3, 3, 21, 17, 36);
  c.frame(3, 3, 21, 17, 32);
  c.line(3, 3, 21, 17, 32);
  c.line(21, 3, 3, 17, 32);
  // One row at a time, so the colour can follow the height: rows 2-13 are green, 14-27 yellow and
  // 28-41 red.
  for (int y = 2; y <= 41; ++y) c.box(91, y, 93, y, y < 14 ? C_LIGHTGREEN : y < 28 ? C_YELLOW : C_LIGHTRED);
  return c;
}

Canvas hand_marker() {
  Canvas c(10, 7, 0);
  c.box(3, 1, 9, 5, C_SKIN);
  c.box(0, 2, 3, 3, C_SKIN);
  c.frame(3, 1, 9, 5, C_INK);
  return c;
}

// A pointing arrow, its tip at the top-left corner.
Canvas mouse_pointer() {
  Canvas c(9, 13, 0);
  c.triangle(0, 0, 8, 8, 0, 11, C_INK);
  c.triangle(1, 2, 6, 8, 1, 9, C_WHITE);
  c.box(3, 9, 4, 12, C_INK);
  return c;
}

}  // namespace

Artwork wobran_frame() {
  Artwork art{Canvas(320, 240, BAR_GREY), fixed_palette()};
  Canvas& c = art.image;
  c.box(0, 0, 319, 19, NAVY);
  for (int x = 0; x < 320; x += 16) c.box(x, 0, x + 7, 2, BRICK);
  outlined(c, make_font({1, true}), 160, 6, "WOBRAN", C_YELLOW, C_INK);
  c.frame(0, 180, 319, 239, BAR_DARK);
  c.frame(1, 181, 318, 238, BAR_LIGHT);
  c.box(206, 182, 207, 237, BAR_DARK);
  for (int x = 12; x < 320; x += 40) c.box(x, 2, x + 5, 4, BRICK_LIGHT);
  return art;
}

Artwork wobran_background() {
  Artwork art{Canvas(320, 160, RAMP_FIRST), fixed_palette()};
  art.palette.ramp(RAMP_FIRST, RAMP_FIRST + RAMP_SIZE - 1, {0, 0, 63}, {0, 0, 1});
  Canvas& c = art.image;
  // Rings around the board's middle, bright in the middle, dark at the edges.
  const int cx = 160, cy = 80;
  for (int y = 0; y < 160; ++y) {
    for (int x = 0; x < 320; ++x) {
      const int dx = (x - cx) / 2, dy = y - cy;
      const int d = static_cast<int>(dx * dx + dy * dy) / 40;
      const int wave = (x / 8 + y / 8) % 2 ? 6 : 0;
      int index = d + wave;
      if (index > RAMP_SIZE - 1) index = RAMP_SIZE - 1;
      c.plot(x, y, static_cast<uint8_t>(RAMP_FIRST + index));
    }
  }
  return art;
}

std::vector<std::pair<std::string, Canvas>> wobran_ui_pictures() {
  Named s;
  s.emplace_back("EINDE.PCI", icon_door());
  s.emplace_back("OPNIEUW.PCI", icon_again());
  s.emplace_back("GOTO.PCI", icon_goto());
  // The last letter tells released (U) from pressed (D), not the arrow's direction: BUTPD.PCI is
  // the up arrow pressed, BUTMU.PCI the down arrow released.
  s.emplace_back("BUTPU.PCI", arrow(true, false));
  s.emplace_back("BUTPD.PCI", arrow(true, true));
  s.emplace_back("BUTMU.PCI", arrow(false, false));
  s.emplace_back("BUTMD.PCI", arrow(false, true));
  s.emplace_back("SCORE.PCI", score_panel());
  s.emplace_back("HAND.PCI", hand_marker());
  s.emplace_back("MOUSE.PCI", mouse_pointer());
  return s;
}
