// TRONSEL's pictures in the 16 colours of its screen: the welcome, the
// congratulation and the menu frame (640 by 480), the destination label, the
// buttons' icons, the browser's and the toggle's arrows and the check boxes.
// Colour 0 is clear in button pictures, so their dark lines are dark grey.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/art/fonts.h"
#include "tools/art/tronsel_art.h"
#include "tools/art/tronsel_places.h"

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

// The world map seen as a globe from above (lon0, lat0): each pixel of the
// disc shows the map's pixel of the point below it.
void globe(Canvas& c, const Canvas& world, int cx, int cy, int r, double lon0, double lat0) {
  const MapFrame frame = atlas_world_frame();
  const double rad = std::numbers::pi / 180, p0 = lat0 * rad;
  for (int y = -r; y <= r; ++y)
    for (int x = -r; x <= r; ++x) {
      const double dx = static_cast<double>(x) / r, dy = -static_cast<double>(y) / r, rho = std::hypot(dx, dy);
      if (rho > 1) continue;
      const double k = std::asin(rho), sk = std::sin(k), ck = std::cos(k);
      const double lat = rho == 0 ? p0 : std::asin(ck * std::sin(p0) + dy * sk * std::cos(p0) / rho);
      const double lon = lon0 * rad + std::atan2(dx * sk, rho * std::cos(p0) * ck - dy * std::sin(p0) * sk);
      const GeoPoint g{std::remainder(lon / rad, 360.0), lat / rad};
      const int mx = frame.column(g), my = frame.row(g);
      // Beyond the map's edges lie the poles' ice.
      const bool ice = my < 0 || my >= MAP_HEIGHT;
      c.plot(cx + x, cy + y, ice ? uint8_t{C_WHITE} : world.at(std::clamp(mx, 0, MAP_WIDTH - 1), my));
    }
  c.ring(cx, cy, r, 2, LINE);
}

void envelope(Canvas& c, int x, int y, int w, int h) {
  c.box(x, y, x + w, y + h, C_WHITE);
  c.frame(x, y, x + w, y + h, LINE);
  c.line(x, y, x + w / 2, y + h / 2, LINE);
  c.line(x + w, y, x + w / 2, y + h / 2, LINE);
  c.box(x + w - 3 - w / 6, y + 3, x + w - 3, y + 3 + h / 4, C_LIGHTRED);   // the stamp
}

Canvas welcome(const Canvas& world) {
  Canvas c = screen_with_bands(C_BLUE);
  const FgfFont big = make_font({2, true}), text = make_font({2, false});
  globe(c, world, 320, 180, 100, 10.0, 25.0);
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

// The menus' background: both menus' buttons cover most of the middle, so
// the decoration stays in the top band.
Canvas menu_frame() {
  Canvas c = screen_with_bands(C_BLUE);
  const FgfFont big = make_font({2, true});
  draw_text_centred(c, big, 320, 10, "Tronsel", C_BLUE);
  envelope(c, 12, 8, 36, 22);
  envelope(c, 592, 8, 36, 22);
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

// Icons are drawn at 36 by 36 and shown smaller (see small()), so that the
// buttons' captions, centred over the whole button, clear them.
Canvas icon(int w = 36, int h = 36) { return Canvas(w, h, 0); }

// A picture scaled down by a factor of num / den: each new pixel takes the
// most common colour of the pixels it covers (0, the clear colour, counts
// only where nothing else is).
Canvas small(const Canvas& big, int num, int den) {
  const int w = std::max(1, big.width() * num / den), h = std::max(1, big.height() * num / den);
  Canvas c(w, h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int counts[16] = {};
      for (int by = y * den / num; by < (y + 1) * den / num; ++by)
        for (int bx = x * den / num; bx < (x + 1) * den / num; ++bx) ++counts[big.at(bx, by) & 15];
      int best = 0;
      for (int v = 1; v < 16; ++v)
        if (counts[v] > 0 && (best == 0 || counts[v] > counts[best])) best = v;
      c.plot(x, y, static_cast<uint8_t>(best));
    }
  return c;
}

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

// A five-pointed star: a triangle from the middle to every pair of an outer
// and an inner corner.
Canvas icon_capital() {
  Canvas c = icon();
  const double cx = 18, cy = 19, outer = 17, inner = 7;
  auto corner = [&](int i, double radius) {
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    return std::pair<int, int>{static_cast<int>(std::lround(cx + radius * std::cos(a))),
                               static_cast<int>(std::lround(cy + radius * std::sin(a)))};
  };
  for (int i = 0; i < 10; ++i) {
    const auto [x0, y0] = corner(i, i % 2 ? inner : outer);
    const auto [x1, y1] = corner(i + 1, (i + 1) % 2 ? inner : outer);
    c.triangle(static_cast<int>(cx), static_cast<int>(cy), x0, y0, x1, y1, C_YELLOW);
  }
  c.disc(18, 19, 3, C_RED);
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
  Canvas c = icon(28, 22);
  const FgfFont small_font = make_font({1, false});
  c.box(0, 4, 27, 17, C_WHITE);
  c.frame(0, 4, 27, 17, LINE);
  draw_text_centred(c, small_font, 14, 6, "Abc", C_BLUE);
  if (!on) {
    c.line(1, 5, 26, 16, C_RED);
    c.line(1, 16, 26, 5, C_RED);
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

std::vector<NamedCanvas> tronsel_screens(const Canvas& world_map) {
  return {{"WELKOM.PCX", welcome(world_map)}, {"HOERA.PCX", congratulation()}, {"MENUFRAM.PCX", menu_frame()}};
}

std::vector<NamedCanvas> tronsel_ui_pictures() {
  std::vector<NamedCanvas> s;
  s.emplace_back("LABEL.PCI", label());
  s.emplace_back("HOOFDM.PCI", small(icon_menu(), 2, 3));
  s.emplace_back("EINDE.PCI", small(icon_door(), 2, 3));
  s.emplace_back("LANDEN.PCI", small(icon_flag(), 2, 3));
  s.emplace_back("HOOFDSTD.PCI", small(icon_capital(), 1, 2));
  s.emplace_back("STAD.PCI", small(icon_city(), 2, 3));
  s.emplace_back("HELP.PCI", small(icon_question(), 2, 3));
  s.emplace_back("TIP.PCI", small(icon_bulb(), 2, 3));
  s.emplace_back("ZOEK.PCI", small(icon_magnifier(), 2, 3));
  s.emplace_back("OVERSL.PCI", small(icon_skip(), 2, 3));
  s.emplace_back("NAMENAAN.PCI", icon_names(true));
  s.emplace_back("NAMENUIT.PCI", icon_names(false));
  s.emplace_back("ATLAS.PCI", small(icon_atlas(), 2, 3));
  s.emplace_back("BEGIN.PCI", small(icon_start(), 2, 3));
  s.emplace_back("NOGEENS.PCI", small(icon_again(), 2, 3));
  s.emplace_back("OK.PCI", small(icon_ok(), 2, 3));
  s.emplace_back("BROWUP.PCI", arrow(10, 12, true, false));
  s.emplace_back("BROWDN.PCI", arrow(10, 12, false, false));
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
