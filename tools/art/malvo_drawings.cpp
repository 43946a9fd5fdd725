// MALVO's nine line drawings, their thumbnails and outline files, and the
// program's sounds.
#include <cmath>
#include <stdexcept>

#include "tools/art/malvo_art.h"
#include "tools/art/synth.h"
#include "tools/art/tunes.h"

namespace {

constexpr uint8_t INK = C_BLACK, PAPER = C_WHITE;
constexpr int PEN = 3;   // line width

// Draws the line nine times, shifted over a 3 by 3 square, so the stroke grows right and down from
// the given points: a line at row 280 covers rows 280 to 282. Callers must leave two pixels of
// room at the right and bottom edges.
void thick_line(Canvas& c, int x0, int y0, int x1, int y1) {
  for (int dy = 0; dy < PEN; ++dy)
    for (int dx = 0; dx < PEN; ++dx) c.line(x0 + dx, y0 + dy, x1 + dx, y1 + dy, INK);
}
// The frames are nested inwards, so the given corners stay the outer edge. This differs from
// thick_line, whose stroke goes beyond its end points.
void rect(Canvas& c, int x0, int y0, int x1, int y1) {
  for (int i = 0; i < PEN; ++i) c.frame(x0 + i, y0 + i, x1 - i, y1 - i, INK);
}
void circle(Canvas& c, int cx, int cy, int r) { c.ring(cx, cy, r, PEN, INK); }
void oval(Canvas& c, int cx, int cy, int rx, int ry) {
  // The step must be fine enough to leave no gap in the outline, as the areas have to be closed.
  // At the largest radius in use, 170, a step of 0.002 radians moves about a third of a pixel, and
  // each point is stamped as a 3 by 3 box.
  for (double a = 0; a < 2 * M_PI; a += 0.002) {
    const int x = cx + static_cast<int>(std::lround(rx * std::cos(a)));
    const int y = cy + static_cast<int>(std::lround(ry * std::sin(a)));
    c.box(x - 1, y - 1, x + 1, y + 1, INK);
  }
}
// Neighbouring sides share a corner point, and thick_line stamps the same square there for both,
// so the corners close.
void triangle(Canvas& c, int x0, int y0, int x1, int y1, int x2, int y2) {
  thick_line(c, x0, y0, x1, y1);
  thick_line(c, x1, y1, x2, y2);
  thick_line(c, x2, y2, x0, y0);
}
// Ends at column 637 because the pen adds two more columns, which brings the stroke to 639, the
// last one of the drawing.
void ground(Canvas& c, int y) { thick_line(c, 0, y, 637, y); }

// The parts overlap on purpose to share their borders: the walls reach down to row 282, the last
// row of the ground line, and the roof's base starts on row 142, the last row of the wall's top
// edge.
void house(Canvas& c) {
  ground(c, 280);
  rect(c, 200, 140, 440, 282);
  triangle(c, 190, 142, 320, 40, 450, 142);
  rect(c, 300, 200, 350, 282);
  rect(c, 230, 170, 280, 215);
  rect(c, 370, 170, 420, 215);
  circle(c, 560, 70, 40);
}
void cat(Canvas& c) {
  oval(c, 320, 210, 120, 80);
  circle(c, 320, 100, 55);
  triangle(c, 275, 70, 285, 20, 310, 50);
  triangle(c, 330, 50, 355, 20, 365, 70);
  circle(c, 300, 95, 10);
  circle(c, 340, 95, 10);
  oval(c, 470, 230, 30, 50);
}
void tree(Canvas& c) {
  ground(c, 290);
  rect(c, 290, 190, 350, 292);
  circle(c, 320, 120, 85);
  circle(c, 280, 110, 18);
  circle(c, 360, 140, 18);
  circle(c, 330, 70, 15);
}
void boat(Canvas& c) {
  thick_line(c, 0, 250, 637, 250);
  triangle(c, 150, 200, 490, 200, 320, 260);
  thick_line(c, 320, 40, 320, 200);
  triangle(c, 325, 50, 325, 190, 450, 190);
  triangle(c, 315, 60, 315, 190, 210, 190);
  circle(c, 80, 70, 35);
}
void flower(Canvas& c) {
  ground(c, 290);
  // Six petals of radius 35 sit 60 degrees apart at distance 70, so neighbours just meet. The
  // casts cut toward zero: petal 1 has its centre at (355, 180), from 70 * 0.5 and 70 * 0.866 =
  // 60.6. The heart's radius of 38 reaches just past the petals' inner edge at 35, which closes
  // the gaps between them.
  for (int i = 0; i < 6; ++i) {
    const double a = i * M_PI / 3;
    circle(c, 320 + static_cast<int>(70 * std::cos(a)), 120 + static_cast<int>(70 * std::sin(a)), 35);
  }
  circle(c, 320, 120, 38);
  rect(c, 312, 195, 328, 292);
  oval(c, 260, 240, 40, 16);
}
void fish(Canvas& c) {
  oval(c, 300, 160, 170, 90);
  triangle(c, 470, 160, 600, 80, 600, 240);
  circle(c, 200, 140, 18);
  thick_line(c, 300, 75, 300, 245);
  circle(c, 80, 60, 15);
  circle(c, 110, 30, 10);
}
void car(Canvas& c) {
  ground(c, 290);
  rect(c, 120, 170, 520, 250);
  rect(c, 210, 100, 420, 172);
  rect(c, 230, 115, 310, 165);
  rect(c, 325, 115, 400, 165);
  circle(c, 210, 255, 35);
  circle(c, 430, 255, 35);
}
void rocket(Canvas& c) {
  rect(c, 270, 90, 370, 250);
  triangle(c, 268, 92, 320, 10, 372, 92);
  triangle(c, 270, 180, 210, 260, 270, 250);
  triangle(c, 370, 180, 430, 260, 370, 250);
  circle(c, 320, 150, 25);
  circle(c, 100, 80, 20);
  circle(c, 540, 60, 30);
}
void butterfly(Canvas& c) {
  oval(c, 320, 160, 18, 110);
  oval(c, 210, 100, 95, 65);
  oval(c, 430, 100, 95, 65);
  oval(c, 225, 225, 75, 55);
  oval(c, 415, 225, 75, 55);
  circle(c, 200, 100, 25);
  circle(c, 440, 100, 25);
}

// Low byte first: 32000, or 0x7D00, is stored as 00 7D.
void put_word(std::vector<uint8_t>& out, uint16_t word) {
  out.push_back(static_cast<uint8_t>(word & 0xFF));
  out.push_back(static_cast<uint8_t>(word >> 8));
}

}  // namespace

Canvas malvo_drawing(int n) {
  Canvas c(DRAWING_W, DRAWING_H, PAPER);
  void (*const drawings[MALVO_DRAWINGS])(Canvas&) = {house, cat, tree, boat, flower, fish, car, rocket, butterfly};
  // Drawings count from 1 while the table counts from 0, so 1 gives the house and 9 the butterfly.
  // The check has to come before the table is indexed; 0 and 10 throw.
  if (n < 1 || n > MALVO_DRAWINGS) throw std::invalid_argument("no such drawing");
  drawings[n - 1](c);
  return c;
}

Canvas malvo_thumbnail(const Canvas& drawing) {
  Canvas t(THUMBNAIL_W, THUMBNAIL_H, PAPER);
  // The scale is 3.2 in both directions, kept in whole numbers as 16 / 5. Thumbnail columns 0 to 4
  // take drawing columns 0-2, 3-5, 6-8, 9-11 and 12-15, and so on, so the blocks join without gap
  // or overlap and even a thin line is kept. The drawing must be 640 by 320, since the last block
  // reads up to (639, 319).
  for (int y = 0; y < THUMBNAIL_H; ++y)
    for (int x = 0; x < THUMBNAIL_W; ++x)
      for (int sy = y * 16 / 5; sy < (y + 1) * 16 / 5; ++sy)
        for (int sx = x * 16 / 5; sx < (x + 1) * 16 / 5; ++sx)
          if (drawing.at(sx, sy) == INK) t.plot(x, y, INK);
  return t;
}

// Line runs and other runs in turn, a line run first, split at 32000.
std::vector<uint8_t> malvo_outline_file(const Canvas& drawing) {
  std::vector<uint8_t> out;
  // Starting in a line run fixes the meaning of the first word. A drawing that begins with paper
  // gets a first word of 0: the pixels paper, paper, ink give 0, 2, 1.
  bool line = true;
  uint16_t count = 0;
  for (uint8_t pixel : drawing.pixels()) {
    if ((pixel == INK) != line) {
      put_word(out, count);
      // The pixel that ended the old run is already the first of the new one, so counting restarts
      // at 1.
      count = 1;
      line = !line;
    } else if (++count == 32000) {
      // A long run is cut by an empty run of the other kind, which keeps the words alternating:
      // 40000 paper pixels become 32000, 0, 8000. It also keeps the count far below the limit of
      // 16 bits.
      put_word(out, 32000);
      put_word(out, 0);
      count = 0;
    }
  }
  // The last run has no change of colour after it to trigger its writing, so it is written here,
  // even when the count is 0.
  put_word(out, count);
  return out;
}

std::vector<std::pair<std::string, Sound>> malvo_samples() {
  return {
      {"SCHENK.VOC", synth_pop(900, 300, 0.35)},
      {"NOFILL.VOC", synth_pop(220, 110, 0.2)},
      {"CHCOLOR.VOC", synth_chime({1046.5, 1318.5}, 0.18)},
  };
}

Tune malvo_tune() {
  Tune t;
  t.ticks_per_quarter = 96;
  t.tempo_us = 450000;
  t.voices.push_back(tune_voice(0, 10, FmSound::bell, 96,
                                {{76, 1}, {79, 1}, {84, 2}, {79, 1}, {76, 1}, {72, 2}, {74, 1}, {77, 1},
                                 {81, 2}, {79, 1}, {77, 1}, {76, 4}}));
  t.voices.push_back(tune_voice(1, 32, FmSound::bass, 96, {{48, 4}, {53, 4}, {50, 4}, {48, 4}}));
  return t;
}
