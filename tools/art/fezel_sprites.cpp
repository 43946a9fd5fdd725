// FEZEL's sprites: the gardener's frames, the mole, mushroom and weed
// phases, and the effect pictures, in the garden palette with colour 0 clear.
#include <cmath>

#include "tools/art/fezel_art.h"
#include "tools/art/fonts.h"

namespace {

using Named = std::vector<std::pair<std::string, Canvas>>;

// The drawing helpers use fixed coordinates within this size, so changing it does not scale the
// figure.
constexpr int MAN_W = 24, MAN_H = 32;

enum class Arm { swing, hammer, lamp, shears };

// Aggregate order is leg, arm, step. The swinging arms take their position from leg and ignore
// step.
struct Pose {
  int leg = 0;        // walking phase 0-5
  Arm arm = Arm::swing;
  int step = 0;       // the tool's frame
};

void draw_legs(Canvas& c, int leg) {
  // Six phases of 60 degrees give 0, 3, 3, 0, -3, -3 for leg 0 to 5. One foot adds the value and
  // the other subtracts it, so the legs cross and part.
  const int swing = static_cast<int>(std::lround(3 * std::sin(leg * 3.14159265 / 3)));
  c.line(12, 22, 10 + swing, 29, G_BLUE + 2);
  c.line(13, 22, 11 + swing, 29, G_BLUE + 2);
  c.line(12, 22, 14 - swing, 29, G_BLUE + 3);
  c.line(13, 22, 15 - swing, 29, G_BLUE + 3);
  c.box(8 + swing, 30, 12 + swing, 31, G_INK);
  c.box(13 - swing, 30, 17 - swing, 31, G_INK);
}

void draw_body(Canvas& c) {
  c.box(9, 12, 16, 22, G_BLUE + 1);      // overalls
  // Painted over the overalls, just as the hat further down is painted over the head; later shapes
  // win.
  c.box(10, 12, 15, 14, G_RED + 1);      // shirt
  c.disc(12, 7, 4, G_SKIN);              // head
  c.box(7, 2, 17, 3, G_YELLOW + 2);      // straw hat
  c.box(9, 0, 15, 2, G_YELLOW + 1);
  c.plot(11, 7, G_INK);
  c.plot(14, 7, G_INK);
  c.line(11, 9, 14, 9, G_RED + 2);
}

// step indexes the three positions directly and is not checked, so it must be 0, 1 or 2.
void draw_hammer(Canvas& c, int step) {
  // Raised over his head, half way, struck down to his left.
  const int hx[3] = {8, 3, 0}, hy[3] = {0, 8, 18};
  c.line(10, 14, hx[step] + 3, hy[step] + 3, G_SKIN + 1);
  c.line(hx[step] + 3, hy[step] + 3, hx[step] + 1, hy[step] + 1, G_WOOD + 2);
  c.box(hx[step], hy[step], hx[step] + 3, hy[step] + 2, G_STONE + 5);
}

void draw_lamp(Canvas& c, int step) {
  c.line(15, 14, 20, 15, G_SKIN + 1);
  c.box(19, 13, 22, 18, G_STONE + 4);
  // The flame grows with step and its centre rises at half that rate, so its foot stays behind at
  // the lamp. Step 4 gives a half-height of 5 around row 10. The colour wraps after four steps to
  // stay within the flame entries.
  const int flame = 1 + step;
  c.ellipse(21, 12 - flame / 2, 1 + flame / 3, flame, static_cast<uint8_t>(G_FLAME + step % 4));
}

void draw_shears(Canvas& c, int step) {
  c.line(14, 16, 16, 24, G_SKIN + 1);
  // Even steps open the blades, with tips at columns 21 and 17; odd steps close them, with both
  // tips at column 19.
  const int open = (step % 2) ? 1 : 3;
  c.line(16, 24, 18 + open, 29, G_STONE + 2);
  c.line(16, 24, 18 - open + 2, 30, G_STONE + 3);
}

Canvas gardener(const Pose& p) {
  Canvas c(MAN_W, MAN_H, 0);
  // Legs first, since the body covers their tops at row 22, and the arm or tool last so that it
  // lies in front.
  draw_legs(c, p.leg);
  draw_body(c);
  switch (p.arm) {
    case Arm::swing:
      c.line(9, 14, 7, 20 - (p.leg % 3), G_SKIN + 1);
      c.line(16, 14, 18, 20 - ((p.leg + 1) % 3), G_SKIN + 1);
      break;
    case Arm::hammer: draw_hammer(c, p.step); break;
    case Arm::lamp: draw_lamp(c, p.step); break;
    case Arm::shears: draw_shears(c, p.step); break;
  }
  return c;
}

Canvas mole(int phase, int variant) {
  Canvas c(18, 16, 0);
  c.ellipse(9, 15, 8, 2 + (phase > 0 ? 1 : 0), G_SOIL + 3);   // the hill
  if (phase == 0) return c;
  // Height above the ground: 4, 6 and 8 for phases 1 to 3, then 10 from phase 4 on.
  const int up = phase >= 4 ? 10 : 2 + 2 * phase;
  c.ellipse(9, 15 - up / 2, 5, up / 2 + 1, G_STONE + 6);
  // Soil over the lower body makes the mole seem to come out of the hill. The face follows, so a
  // nose that is still low is not buried.
  c.box(4, 13, 14, 15, G_SOIL + 3);
  if (phase >= 2) {
    c.disc(9, 15 - up + 3, 2, G_RED);         // nose
    c.plot(7, 15 - up + 1, G_WHITE);
    c.plot(11, 15 - up + 1, G_WHITE);
  }
  if (phase >= 4) {
    // The variant moves both paws one pixel left or right, which is all that separates the A and B
    // frames of a phase.
    const int paw = variant ? 1 : -1;
    c.disc(4 + paw, 9, 1, G_SKIN + 2);
    c.disc(14 + paw, 9, 1, G_SKIN + 2);
  }
  if (phase == 6) c.line(7, 3, 11, 3, G_INK);   // frowning
  return c;
}

// Sizes 0 to 2 give h of 3, 6 and 9 and a cap 3, 4 and 5 pixels to each side. A glow of 0 means
// unlit; otherwise it sets both the height and the colour of the flame.
Canvas mushroom(int size, int glow) {
  Canvas c(12, 14, 0);
  const int h = 3 + 3 * size;
  c.box(5, 13 - h / 2, 6, 13, G_WHITE);
  c.ellipse(5, 13 - h / 2, 2 + size * 2 / 2 + 1, 1 + size, G_CAP);
  c.plot(4, 12 - h / 2, G_WHITE);
  c.plot(7, 13 - h / 2, G_WHITE);
  if (glow) {
    c.ellipse(5, 13 - h / 2 - size - 2, 1, glow, static_cast<uint8_t>(G_FLAME + glow % 4));
  }
  return c;
}

Canvas explosion(int size) {
  Canvas c(20, 16, 0);
  for (int k = 0; k < 8; ++k) {
    const double a = k * 3.14159265 / 4;
    // Eight rays 45 degrees apart, flattened to 0.8 in height. At size 12 the sideways rays end at
    // x -2 and 22, outside the 20-pixel canvas, so this counts on outside points being ignored.
    c.line(10, 8, 10 + static_cast<int>(std::lround(size * std::cos(a))),
           8 + static_cast<int>(std::lround(size * 0.8 * std::sin(a))), G_FLAME + 3);
  }
  c.disc(10, 8, size / 2, G_FLAME + 1);
  c.disc(10, 8, size / 4, G_FLAME);
  return c;
}

// Stages 0-5 grow and 6-8 are cut down. Stage 5 is the tallest that fits: h is 12, so the flower
// sits at row 1 and its top at row 0.
Canvas weed(int stage) {
  Canvas c(12, 14, 0);
  if (stage <= 5) {
    const int h = 2 + 2 * stage;
    // The middle stalk is two pixels taller than the outer ones, which lean out further with each
    // second stage. Each stalk has its own leaf shade.
    for (int k = -1; k <= 1; ++k) c.line(6, 13, 6 + k * (1 + stage / 2), 13 - h + (k ? 2 : 0), G_LEAF + (k + 1));
    if (stage >= 3) c.disc(6, 13 - h, 1, G_YELLOW + 2);
  } else {
    // Stages 6, 7 and 8 leave 3, 2 and 1 stalks. A stage of 9 or more would leave none.
    const int left = 9 - stage;   // fewer stalks as it is cut
    for (int k = 0; k < left; ++k) c.line(3 + 3 * k, 13, 4 + 3 * k, 11, G_LEAF + 2);
    c.line(2, 12, 9, 10 + (stage - 6), G_STONE + 3);
  }
  return c;
}

Canvas star(uint8_t colour, int turn) {
  Canvas c(9, 9, 0);
  // One turn is about 12.9 degrees. The rays are 72 degrees apart, and a length of 4 from the
  // centre keeps them inside the 9 by 9 canvas.
  const double a0 = turn * 3.14159265 / 14;
  for (int k = 0; k < 5; ++k) {
    const double a = a0 + k * 2 * 3.14159265 / 5;
    c.line(4, 4, 4 + static_cast<int>(std::lround(4 * std::cos(a))), 4 + static_cast<int>(std::lround(4 * std::sin(a))), colour);
  }
  c.plot(4, 4, G_WHITE);
  return c;
}

Canvas word(const std::string& text, uint8_t fill, int scale = 1) {
  const FgfFont font = make_font({scale, true});
  // The text starts at 2 and the width has 4 to spare, which leaves room for the one-pixel outline
  // and a clear pixel on both sides.
  const int w = text_width(font, text) + 4;
  Canvas c(w, 10 * scale + 6, 0);
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) draw_text(c, font, 2 + dx, 2 + dy, text, G_INK);
  draw_text(c, font, 2, 2, text, fill);
  return c;
}

Canvas question(int tilt) {
  Canvas c(12, 16, 0);
  c.ring(6, 5, 4, 2, G_YELLOW + 1);
  // Wipes the ring's lower left to open the hook. The stem must come after it, or part of it would
  // be wiped too.
  c.box(0, 5, 5, 9, 0);
  // tilt moves only the top of the stem, so the two frames wobble about a fixed foot.
  c.line(6 + tilt, 9, 6, 11, G_YELLOW + 1);
  c.line(7 + tilt, 9, 7, 11, G_YELLOW + 1);
  c.box(5, 13, 7, 15, G_YELLOW + 1);
  return c;
}

Canvas committee_sign() {
  const FgfFont font = make_font({1, true});
  Canvas c(76, 34, 0);
  c.box(36, 20, 39, 33, G_WOOD + 2);
  c.box(0, 0, 75, 21, G_WOOD);
  c.frame(0, 0, 75, 21, G_WOOD + 3);
  draw_text_centred(c, font, 38, 6, "TUINCOMITE", G_INK);
  return c;
}

// The canvas is taken by value and moved into the list, so temporaries are not copied.
void add(Named& out, const std::string& name, Canvas c) { out.emplace_back(name + ".PCI", std::move(c)); }

}  // namespace

std::vector<std::pair<std::string, Canvas>> fezel_sprites() {
  Named s;
  for (int i = 0; i < 3; ++i) add(s, "H" + std::to_string(i + 1), gardener({0, Arm::hammer, i}));
  for (int i = 0; i < 6; ++i) add(s, "R" + std::to_string(i + 1), gardener({i, Arm::swing, 0}));
  for (int i = 0; i < 5; ++i) add(s, "F" + std::to_string(i + 1), gardener({0, Arm::lamp, i}));
  add(s, "C1", gardener({0, Arm::shears, 0}));
  // From C3 on the number in the name is also the step, so odd names show closed shears and even
  // ones open. There is no C2.
  for (int i = 3; i <= 7; ++i) add(s, "C" + std::to_string(i), gardener({0, Arm::shears, i}));
  const char* mole_names[] = {"MOLE-0", "MOLE-1", "MOLE-2", "MOLE-3", "MOLE-4A", "MOLE-4B", "MOLE-5A", "MOLE-5B", "MOLE-6"};
  // Matched by index with the names above; all three tables and the loop's 9 must change together.
  // Phases 4 and 5 draw alike, so MOLE-5A repeats the picture of MOLE-4B.
  const int mole_phase[] = {0, 1, 2, 3, 4, 4, 5, 5, 6}, mole_variant[] = {0, 0, 0, 0, 0, 1, 1, 0, 0};
  for (int i = 0; i < 9; ++i) add(s, mole_names[i], mole(mole_phase[i], mole_variant[i]));
  for (int i = 0; i < 3; ++i) add(s, "MUSHR" + std::to_string(i + 1), mushroom(i, 0));
  const char abc[] = {'A', 'B', 'C'};
  for (int i = 0; i < 3; ++i) add(s, std::string("MUSHR4") + abc[i], mushroom(2, i + 1));
  // The flame flickers instead of growing: 3, 4, 3 here and 2, 3, 2 in the next set, after the 1,
  // 2, 3 of the lighting frames.
  for (int i = 0; i < 3; ++i) add(s, std::string("MUSHR5") + abc[i], mushroom(2, 3 + i % 2));
  for (int i = 0; i < 3; ++i) add(s, std::string("MUSHR6") + abc[i], mushroom(2, 2 + i % 2));
  for (int i = 0; i < 3; ++i) add(s, std::string("MUSHR7") + abc[i], explosion(6 + 3 * i));
  // Names count from 1 and stages from 0, so WEED6 is fully grown and WEED7 is the first cut.
  for (int i = 1; i <= 9; ++i) add(s, "WEED" + std::to_string(i), weed(i - 1));
  for (int i = 1; i <= 7; ++i) add(s, "STAR-Y-" + std::to_string(i), star(G_YELLOW, i));
  add(s, "STAR-Y", star(G_YELLOW, 0));
  add(s, "STAR-R", star(G_RED, 2));
  add(s, "STAR-B", star(G_BLUE, 4));
  add(s, "POK", word("POK!", G_YELLOW));
  add(s, "WOOSH", word("WOESJ!", G_FLAME + 1));
  add(s, "SNAP", word("KNIP!", G_LEAF));
  add(s, "Q1", question(0));
  add(s, "Q2", question(1));
  add(s, "KBOOM1", explosion(8));
  add(s, "KBOOM2", explosion(10));
  add(s, "LEVEL1-A", word("Mep de mol!", G_YELLOW, 2));
  add(s, "LEVEL2-A", word("Steek de zwam aan!", G_YELLOW, 2));
  add(s, "LEVEL3-A", word("Knip het onkruid!", G_YELLOW, 2));
  add(s, "COMITE", committee_sign());
  return s;
}
