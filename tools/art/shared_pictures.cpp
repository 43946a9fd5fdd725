/*
 * Paints small pictures and one short animation from simple shapes, where later shapes cover
 * earlier ones, so the order of the drawing calls is part of each picture. Some functions return a
 * bare canvas that relies on the fixed colours, while others return an image together with the
 * palette entries from 80 up that it needs. Helpers draw on the canvas they are given, and the
 * rainbow helper sets its palette entries in the same loop as its bands. No state is kept between
 * calls.
 */
#include "tools/art/shared_pictures.h"

#include <cmath>

#include "tools/art/fonts.h"

namespace {

// Entries of the closing picture.
enum : uint8_t {
  // The ranges must not overlap: the sky takes 80-119, the hills 120-139 and the rainbow's seven
  // bands 140-146, so the sun comes next at 147.
  SKY = 80, SKY_COUNT = 40, HILL = 120, HILL_COUNT = 20, RAINBOW = 140, SUN = 147, SUN_RIM = 148,
  LETTER = 149, OUTLINE = 150, PETAL = 151, HEART = 152, STEM = 153,
};

void draw_rainbow(Canvas& c, Palette& p) {
  const Rgb bands[7] = {{63, 10, 10}, {63, 36, 0}, {63, 60, 8}, {10, 52, 10}, {10, 30, 63}, {30, 12, 50}, {48, 20, 60}};
  for (int i = 0; i < 7; ++i) {
    p.set(RAINBOW + i, bands[i]);
    // The radius shrinks by the width of a band, from 150 to 114, so the seven rings lie against
    // each other with no sky between them.
    c.ring(160, 200, 150 - 6 * i, 6, static_cast<uint8_t>(RAINBOW + i));
  }
}

void draw_flower(Canvas& c, int x, int y) {
  c.line(x, y, x, y + 12, STEM);
  for (int k = 0; k < 5; ++k) {
    // Five petals 72 degrees apart on a circle of radius 4, rounded to whole pixels: petal 1 lands
    // at (x + 1, y + 4). They cover the top of the stem, and the heart is drawn last over them.
    double a = k * 2 * 3.14159265 / 5;
    c.disc(x + static_cast<int>(std::lround(4 * std::cos(a))), y + static_cast<int>(std::lround(4 * std::sin(a))), 2, PETAL);
  }
  c.disc(x, y, 1, HEART);
}

void outlined_text(Canvas& c, const FgfFont& font, int cx, int y, const std::string& text) {
  // Nine copies shifted by up to one pixel make the outline, then the letters go on top. The text
  // therefore needs one spare pixel on every side.
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) draw_text_centred(c, font, cx + dx, y + dy, text, OUTLINE);
  draw_text_centred(c, font, cx, y, text, LETTER);
}

// Gives the ball's place through x and y and returns its colour. The absolute sine makes two hops
// in eight frames: y is 34 at frames 0 and 4, 16 at frame 1 and 8 at the tops, frames 2 and 6. The
// colour changes from 81 to 83 on the second landing.
uint8_t ball_at(int frame, int& x, int& y) {
  x = 8 + frame * 6;
  y = 34 - static_cast<int>(std::lround(26 * std::fabs(std::sin(frame * 3.14159265 / 4))));
  return static_cast<uint8_t>(frame < 4 ? 81 : 83);
}

}  // namespace

Canvas check_box_picture(bool checked, bool pressed) {
  Canvas c(16, 16, 0);
  c.box(1, 1, 14, 14, pressed ? C_GREY : C_WHITE);
  c.frame(0, 0, 15, 15, C_DARKGREY);
  // The shaded top and left inner edges make the box look sunken, and darker ones show it pressed.
  // They go over the face, so they must follow the fill.
  c.box(1, 1, 14, 1, pressed ? C_DARKGREY : C_GREY);
  c.box(1, 1, 1, 14, pressed ? C_DARKGREY : C_GREY);
  if (checked) {
    // A pressed box moves its tick one pixel right and down. Each stroke is drawn twice, one row
    // apart, for thickness.
    const int d = pressed ? 1 : 0;
    for (int t = 0; t < 2; ++t) {
      c.line(3 + d, 8 + t + d, 6 + d, 11 + t + d, C_GREEN);
      c.line(6 + d, 11 + t + d, 12 + d, 4 + t + d, C_GREEN);
    }
  }
  return c;
}

Artwork closing_picture() {
  Artwork art{Canvas(320, 240, SKY), Palette()};
  Canvas& c = art.image;
  Palette& p = art.palette;
  p.ramp(SKY, SKY + SKY_COUNT - 1, {24, 40, 63}, {52, 58, 63});
  p.ramp(HILL, HILL + HILL_COUNT - 1, {20, 52, 12}, {6, 30, 4});
  p.set(SUN, {63, 58, 16});
  p.set(SUN_RIM, {63, 42, 8});
  p.set(LETTER, {63, 63, 63});
  p.set(OUTLINE, {4, 4, 16});
  p.set(PETAL, {63, 20, 40});
  p.set(HEART, {63, 56, 10});
  p.set(STEM, {8, 36, 8});
  c.vertical_bands(0, 239, SKY, SKY_COUNT);
  // The rainbow is drawn before the hills, which then hide the lower ends of its bands.
  draw_rainbow(c, p);
  c.disc(270, 44, 22, SUN_RIM);
  c.disc(270, 44, 19, SUN);
  c.ellipse(90, 250, 170, 70, HILL + 4);
  c.ellipse(260, 260, 150, 75, HILL + 12);
  c.box(0, 236, 319, 239, 0);
  // The heights come from the column, so the row looks irregular yet is the same in every build: x
  // = 20 gives row 214 and x = 57 gives row 203.
  for (int x = 20; x < 320; x += 37) draw_flower(c, x, 200 + (x * 7) % 18);
  outlined_text(c, make_font({3, true}), 160, 60, "Tot ziens!");
  outlined_text(c, make_font({1, true}), 160, 110, "Tot de volgende keer");
  return art;
}

Artwork test_background() {
  Artwork art{Canvas(320, 240), Palette()};
  // Entries 80 to 254 are 175 colours, the count given to the bands in the next line; change both
  // together.
  art.palette.ramp(80, 254, {0, 8, 30}, {63, 50, 20});
  art.image.vertical_bands(0, 239, 80, 175);
  for (int x = 0; x < 320; x += 40) art.image.box(x, 0, x, 239, 254);
  art.image.frame(0, 0, 319, 239, 254);
  return art;
}

Canvas test_sprite() {
  Canvas c(32, 32, 0);
  c.disc(16, 16, 15, C_INK);
  c.disc(16, 16, 13, C_YELLOW);
  c.ellipse(11, 12, 2, 3, C_INK);
  c.ellipse(21, 12, 2, 3, C_INK);
  // The mouth is the lower half of a flat ellipse. Columns 9 to 23 are exactly those where 49 - (x
  // - 16)^2 is not negative; a wider loop would take the root of a negative number. The middle
  // lies at row 24, the corners at row 20.
  for (int x = 9; x <= 23; ++x) {
    int y = 20 + static_cast<int>(std::lround(std::sqrt(49.0 - (x - 16) * (x - 16)) * 0.5));
    c.box(x, y, x, y + 1, C_RED);
  }
  return c;
}

Artwork test_flag() {
  Artwork art{Canvas(32, 24), Palette()};
  art.palette.ramp(80, 95, {63, 0, 0}, {0, 0, 63});
  // Two columns for each colour: columns 0-1 get 80 and columns 30-31 get 95, which uses up the
  // ramp's 16 entries.
  for (int x = 0; x < 32; ++x) art.image.box(x, 0, x, 23, static_cast<uint8_t>(80 + x / 2));
  art.image.frame(0, 0, 31, 23, C_INK);
  return art;
}

Canvas test_house() {
  Canvas c(32, 32, C_LIGHTCYAN);
  c.box(0, 26, 31, 31, C_GREEN);
  c.box(6, 14, 25, 27, C_WHITE);
  c.triangle(3, 15, 16, 3, 28, 15, C_RED);
  c.box(13, 19, 18, 27, C_BROWN);
  c.box(8, 17, 11, 20, C_LIGHTBLUE);
  c.box(20, 17, 23, 20, C_LIGHTBLUE);
  c.disc(27, 5, 3, C_YELLOW);
  return c;
}

Canvas test_colour_bars() {
  Canvas c(64, 48, 0);
  for (int i = 0; i < 16; ++i) c.box(i * 4, 0, i * 4 + 3, 39, static_cast<uint8_t>(i));
  c.box(0, 40, 63, 47, C_WHITE);
  c.frame(0, 40, 63, 47, C_BLACK);
  return c;
}

FlicMovie bouncing_ball(FlicKind kind) {
  FlicMovie movie;
  movie.kind = kind;
  // The two formats count speed differently: 5 ticks of 1/70 second are about 71 milliseconds,
  // close to the 70 milliseconds of the other kind, so both play at nearly the same pace.
  movie.speed = kind == FlicKind::fli ? 5 : 70;
  for (int frame = 0; frame < 8; ++frame) {
    FlicFrame f{Canvas(64, 48, 80), fixed_colours()};
    f.colours[80] = {30, 48, 63};
    f.colours[81] = {63, 12, 12};
    f.colours[82] = {10, 44, 10};
    // The ball takes colour 83 at frame 4 and the entry itself changes at frame 5, so the movie
    // holds a change of palette as well as changes of pixels.
    f.colours[83] = frame < 5 ? Rgb{63, 40, 0} : Rgb{63, 60, 0};
    f.image.box(0, 40, 63, 47, 82);
    int x = 0, y = 0;
    uint8_t ball = ball_at(frame, x, y);
    f.image.ellipse(x + 4, 41, 5, 1, 0);   // the shadow, in black
    f.image.disc(x + 4, y, 5, ball);
    movie.frames.push_back(std::move(f));
  }
  return movie;
}
