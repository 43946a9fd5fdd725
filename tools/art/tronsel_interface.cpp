// TRONSEL's pictures in the 16 colours of its screen: the welcome, the
// congratulation and the menu frame (640 by 480), the destination label, the
// buttons' icons, the browser's and the toggle's arrows and the check boxes.
// Colour 0 is clear in button pictures, so their dark lines are dark grey.
#include "tools/art/fonts.h"
#include "tools/art/tronsel_art.h"

namespace {

constexpr int SCREEN_W = 640, SCREEN_H = 480;
constexpr int MAP_TOP = 40, MAP_BOTTOM = 359;
constexpr uint8_t BAND = C_LIGHTCYAN;   // the rows above and below the map, as the status box
constexpr uint8_t LINE = C_DARKGREY;

// The bands above and below the map area that the game's boxes and buttons
// sit on, shared by every full-screen picture.
Canvas screen_with_bands(uint8_t middle) {
  Canvas c(SCREEN_W, SCREEN_H, BAND);
  c.box(0, MAP_TOP, SCREEN_W - 1, MAP_BOTTOM, middle);
  c.box(0, MAP_TOP - 2, SCREEN_W - 1, MAP_TOP - 1, LINE);
  c.box(0, MAP_BOTTOM + 1, SCREEN_W - 1, MAP_BOTTOM + 2, LINE);
  return c;
}

void globe(Canvas& c, int cx, int cy, int r) {
  c.disc(cx, cy, r, C_LIGHTBLUE);
  // Land blobs: two Americas on the left, the old world on the right.
  c.ellipse(cx - r / 2, cy - r / 3, r / 4, r / 5, C_GREEN);
  c.ellipse(cx - r / 3, cy + r / 3, r / 7, r / 4, C_GREEN);
  c.ellipse(cx + r / 4, cy - r / 4, r / 4, r / 6, C_LIGHTGREEN);
  c.ellipse(cx + r / 5, cy + r / 5, r / 6, r / 4, C_YELLOW);
  c.line(cx - r, cy, cx + r, cy, C_BLUE);
  c.line(cx, cy - r, cx, cy + r, C_BLUE);
  c.ring(cx, cy, r, 2, C_BLUE);
}

void envelope(Canvas& c, int x, int y, int w, int h) {
  c.box(x, y, x + w, y + h, C_WHITE);
  c.frame(x, y, x + w, y + h, LINE);
  c.line(x, y, x + w / 2, y + h / 2, LINE);
  c.line(x + w, y, x + w / 2, y + h / 2, LINE);
  c.box(x + w - 14, y + 4, x + w - 4, y + 16, C_LIGHTRED);   // the stamp
}

Canvas welcome() {
  Canvas c = screen_with_bands(C_BLUE);
  const FgfFont big = make_font({2, true}), text = make_font({2, false});
  globe(c, 320, 190, 95);
  envelope(c, 430, 230, 90, 56);
  envelope(c, 120, 110, 70, 44);
  draw_text_centred(c, big, 320, 56, "Welkom bij Tronsel!", C_YELLOW);
  draw_text_centred(c, text, 320, 300, "Breng de post naar de juiste plaats", C_WHITE);
  draw_text_centred(c, text, 320, 326, "op de kaart van de wereld.", C_WHITE);
  return c;
}

Canvas congratulation() {
  Canvas c = screen_with_bands(C_MAGENTA);
  const FgfFont big = make_font({2, true}), text = make_font({2, false});
  // Confetti in a fixed pattern.
  for (int i = 0; i < 90; ++i) {
    const int x = (i * 131) % 620 + 10, y = MAP_TOP + 6 + (i * 67) % 300;
    c.box(x, y, x + 5, y + 3, static_cast<uint8_t>(9 + i % 6));
  }
  c.box(150, 150, 490, 250, C_YELLOW);
  c.frame(150, 150, 490, 250, C_RED);
  c.frame(152, 152, 488, 248, C_RED);
  draw_text_centred(c, big, 320, 170, "Hoera!", C_RED);
  draw_text_centred(c, text, 320, 208, "Alle post is bezorgd!", C_BLUE);
  envelope(c, 60, 280, 80, 50);
  envelope(c, 500, 280, 80, 50);
  return c;
}

Canvas menu_frame() {
  Canvas c = screen_with_bands(C_BLUE);
  const FgfFont big = make_font({2, true});
  c.frame(90, MAP_TOP + 4, 549, MAP_BOTTOM - 2, C_WHITE);
  c.frame(91, MAP_TOP + 5, 548, MAP_BOTTOM - 3, LINE);
  draw_text_centred(c, big, 320, 10, "Tronsel", C_BLUE);
  envelope(c, 20, 150, 56, 36);
  envelope(c, 564, 220, 56, 36);
  return c;
}

// The destination's plate below the map: a luggage label on the band.
Canvas label() {
  Canvas c(SCREEN_W, SCREEN_H - 421, BAND);
  c.box(110, 12, 529, 56, C_WHITE);
  c.frame(110, 12, 529, 56, LINE);
  c.frame(112, 14, 527, 54, C_YELLOW);
  c.disc(124, 34, 4, BAND);
  c.ring(124, 34, 5, 1, LINE);
  return c;
}

Canvas icon(int w = 36, int h = 36) { return Canvas(w, h, 0); }

Canvas icon_menu() {
  Canvas c = icon();
  for (int i = 0; i < 3; ++i) {
    c.box(4, 6 + 10 * i, 10, 12 + 10 * i, C_RED);
    c.box(14, 8 + 10 * i, 31, 10 + 10 * i, C_BLUE);
  }
  return c;
}

Canvas icon_door() {
  Canvas c = icon();
  c.box(8, 3, 27, 33, C_BROWN);
  c.frame(8, 3, 27, 33, LINE);
  c.disc(22, 19, 2, C_YELLOW);
  return c;
}

Canvas icon_flag() {
  Canvas c = icon();
  c.box(6, 3, 7, 33, LINE);
  c.box(8, 4, 31, 9, C_RED);
  c.box(8, 10, 31, 15, C_WHITE);
  c.box(8, 16, 31, 21, C_BLUE);
  return c;
}

Canvas icon_capital() {
  Canvas c = icon();
  c.triangle(18, 2, 24, 30, 4, 12, C_YELLOW);
  c.triangle(18, 2, 12, 30, 32, 12, C_YELLOW);
  c.triangle(4, 12, 32, 12, 18, 22, C_YELLOW);
  c.box(15, 14, 21, 20, C_RED);
  return c;
}

Canvas icon_city() {
  Canvas c = icon();
  const int tops[] = {12, 4, 16, 8};
  for (int i = 0; i < 4; ++i) {
    const int x = 2 + 8 * i;
    c.box(x, tops[i], x + 6, 33, i % 2 ? C_GREY : C_LIGHTRED);
    c.frame(x, tops[i], x + 6, 33, LINE);
    for (int y = tops[i] + 3; y < 30; y += 5) c.plot(x + 3, y, C_YELLOW);
  }
  return c;
}

Canvas icon_question() {
  Canvas c = icon();
  c.disc(18, 18, 16, C_YELLOW);
  c.ring(18, 18, 16, 1, LINE);
  c.ring(18, 13, 6, 3, C_BLUE);
  c.box(10, 13, 17, 20, C_YELLOW);   // opens the ring's lower left
  c.box(16, 19, 20, 24, C_BLUE);
  c.box(16, 27, 20, 30, C_BLUE);
  return c;
}

Canvas icon_bulb() {
  Canvas c = icon();
  c.disc(18, 14, 11, C_YELLOW);
  c.ring(18, 14, 11, 1, LINE);
  c.box(13, 25, 23, 32, C_GREY);
  c.frame(13, 25, 23, 32, LINE);
  c.line(18, 8, 18, 18, C_BROWN);
  return c;
}

Canvas icon_magnifier() {
  Canvas c = icon();
  c.disc(14, 14, 10, C_LIGHTCYAN);
  c.ring(14, 14, 11, 3, LINE);
  for (int t = -2; t <= 2; ++t) c.line(22 + t, 22, 33 + t, 33, C_BROWN);
  return c;
}

Canvas icon_skip() {
  Canvas c = icon();
  c.triangle(3, 6, 17, 18, 3, 30, C_GREEN);
  c.triangle(17, 6, 31, 18, 17, 30, C_GREEN);
  c.box(31, 6, 33, 30, C_GREEN);
  return c;
}

Canvas icon_names(bool on) {
  Canvas c = icon(40, 36);
  const FgfFont small = make_font({1, true});
  c.box(1, 9, 38, 27, C_WHITE);
  c.frame(1, 9, 38, 27, LINE);
  draw_text_centred(c, small, 20, 13, "Abc", C_BLUE);
  if (!on) {
    for (int t = 0; t < 2; ++t) {
      c.line(2, 10 + t, 37, 26 + t, C_RED);
      c.line(2, 26 + t, 37, 10 + t, C_RED);
    }
  }
  return c;
}

Canvas icon_atlas() {
  Canvas c = icon();
  c.box(4, 3, 31, 33, C_RED);
  c.frame(4, 3, 31, 33, LINE);
  c.box(6, 3, 7, 33, C_BROWN);
  c.disc(19, 18, 9, C_LIGHTBLUE);
  c.ellipse(17, 15, 4, 3, C_GREEN);
  c.ellipse(22, 22, 3, 3, C_GREEN);
  return c;
}

Canvas icon_start() {
  Canvas c = icon();
  c.triangle(7, 3, 31, 18, 7, 33, C_GREEN);
  return c;
}

Canvas icon_again() {
  Canvas c = icon();
  c.ring(18, 18, 14, 4, C_GREEN);
  c.box(18, 0, 35, 16, 0);
  c.triangle(18, 0, 32, 8, 18, 16, C_GREEN);
  return c;
}

Canvas icon_ok() {
  Canvas c = icon();
  for (int t = -2; t <= 2; ++t) {
    c.line(4, 18 + t, 13, 28 + t, C_GREEN);
    c.line(13, 28 + t, 32, 6 + t, C_GREEN);
  }
  return c;
}

// An arrow button of w by h pixels, pointing up or down.
Canvas arrow(int w, int h, bool up, bool pressed) {
  Canvas c(w, h, pressed ? C_GREY : C_WHITE);
  c.frame(0, 0, w - 1, h - 1, LINE);
  const uint8_t ink = pressed ? C_WHITE : C_BLUE;
  const int mid = w / 2, top = h / 4, bottom = h - 1 - h / 4;
  if (up)
    c.triangle(2, bottom, w - 3, bottom, mid, top, ink);
  else
    c.triangle(2, top, w - 3, top, mid, bottom, ink);
  return c;
}

}  // namespace

std::vector<NamedCanvas> tronsel_screens() {
  return {{"WELKOM.PCX", welcome()}, {"HOERA.PCX", congratulation()}, {"MENUFRAM.PCX", menu_frame()}};
}

std::vector<NamedCanvas> tronsel_ui_pictures() {
  std::vector<NamedCanvas> s;
  s.emplace_back("LABEL.PCI", label());
  s.emplace_back("HOOFDM.PCI", icon_menu());
  s.emplace_back("EINDE.PCI", icon_door());
  s.emplace_back("LANDEN.PCI", icon_flag());
  s.emplace_back("HOOFDSTD.PCI", icon_capital());
  s.emplace_back("STAD.PCI", icon_city());
  s.emplace_back("HELP.PCI", icon_question());
  s.emplace_back("TIP.PCI", icon_bulb());
  s.emplace_back("ZOEK.PCI", icon_magnifier());
  s.emplace_back("OVERSL.PCI", icon_skip());
  s.emplace_back("NAMENAAN.PCI", icon_names(true));
  s.emplace_back("NAMENUIT.PCI", icon_names(false));
  s.emplace_back("ATLAS.PCI", icon_atlas());
  s.emplace_back("BEGIN.PCI", icon_start());
  s.emplace_back("NOGEENS.PCI", icon_again());
  s.emplace_back("OK.PCI", icon_ok());
  s.emplace_back("BROWUP.PCI", arrow(14, 18, true, false));
  s.emplace_back("BROWDN.PCI", arrow(14, 18, false, false));
  s.emplace_back("UPUP.PCI", arrow(16, 14, true, false));
  s.emplace_back("UPDN.PCI", arrow(16, 14, true, true));
  s.emplace_back("DNUP.PCI", arrow(16, 14, false, false));
  s.emplace_back("DNDN.PCI", arrow(16, 14, false, true));
  s.emplace_back("UNCHKUP.PCI", check_box_picture(false, false));
  s.emplace_back("UNCHKDN.PCI", check_box_picture(false, true));
  s.emplace_back("CHECKUP.PCI", check_box_picture(true, false));
  s.emplace_back("CHECKDN.PCI", check_box_picture(true, true));
  return s;
}
