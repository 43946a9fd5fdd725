// SNORKE's scene: the palette, the backgrounds and the three animations,
// all drawn on the one scene so that what an animation leaves on the screen
// matches the backgrounds around it.
#include <algorithm>
#include <functional>

#include "tools/art/fonts.h"
#include "tools/art/snorke_art.h"

namespace {

// Several names start a run that the drawing code reaches as name + n. S_ROPE, S_SHIRT, S_CLOUD
// and S_STORM take two entries each, which is why the next name skips a number. Keep these gaps
// when adding a colour.
enum SnorkeColour : uint8_t {
  S_SKY = 80,         // 80-99, top to horizon
  S_SKY_COUNT = 20,
  S_HILL = 100,       // 100-111, light to dark green
  S_WOOD = 112,       // 112-115
  S_ROPE = 116,
  S_SKIN = 118,
  S_SHIRT = 119,
  S_TROUSERS = 121,
  S_INK = 122,
  S_WHITE = 123,
  S_SUN = 124,
  S_SUN_RIM = 125,
  S_CLOUD = 126,
  S_BAND = 128,       // 128-131, the title band and the button bar
  S_TITLE = 132,      // 132-135, the title letters
  S_CONFETTI = 136,   // 136-141
  S_RAIN = 142,
  S_STORM = 143,
  S_TRUNK = 145,
  S_LEAF = 146,       // 146-148
};

// The play area covers rows 20-179 of the screen, which leaves 60 rows for the bar, or four rows
// of 15-pixel letters. Animation frames are 200 rows high, 40 more than the play area.
constexpr int SCREEN_W = 320, SCREEN_H = 240, FLIC_H = 200, PLAY_TOP = 20, PLAY_ROWS = 160;
// The game's grid of letter buttons: seven 15-pixel cells a row from column
// 14 of the bar's grid (3 pixels in), on the buttons' back colour 17.
constexpr int LETTER_SIZE = 15, LETTERS_LEFT = 3 + 14 * LETTER_SIZE, LETTER_BACK = 17;

Palette snorke_palette() {
  Palette p = fixed_palette();
  p.ramp(S_SKY, S_SKY + S_SKY_COUNT - 1, {18, 36, 62}, {48, 56, 63});
  p.ramp(S_HILL, S_HILL + 11, {24, 54, 14}, {6, 28, 4});
  p.ramp(S_WOOD, S_WOOD + 3, {44, 28, 12}, {24, 14, 6});
  p.set(S_ROPE, {52, 44, 24});
  p.set(S_ROPE + 1, {40, 32, 16});
  p.set(S_SKIN, {63, 48, 36});
  p.set(S_SHIRT, {12, 24, 58});
  p.set(S_SHIRT + 1, {8, 16, 44});
  p.set(S_TROUSERS, {30, 20, 10});
  p.set(S_INK, {4, 4, 8});
  p.set(S_WHITE, {63, 63, 63});
  p.set(S_SUN, {63, 58, 16});
  p.set(S_SUN_RIM, {63, 42, 8});
  p.set(S_CLOUD, {60, 61, 63});
  p.set(S_CLOUD + 1, {50, 52, 58});
  p.ramp(S_BAND, S_BAND + 3, {40, 26, 12}, {22, 12, 4});
  p.ramp(S_TITLE, S_TITLE + 3, {63, 50, 10}, {56, 12, 8});
  const Rgb confetti[] = {{63, 16, 16}, {63, 56, 8}, {16, 56, 16}, {16, 40, 63}, {56, 20, 60}, {63, 36, 8}};
  for (int i = 0; i < 6; ++i) p.set(S_CONFETTI + i, confetti[i]);
  p.set(S_RAIN, {30, 40, 60});
  p.set(S_STORM, {24, 24, 30});
  p.set(S_STORM + 1, {16, 16, 20});
  p.set(S_TRUNK, {30, 18, 8});
  p.ramp(S_LEAF, S_LEAF + 2, {20, 50, 16}, {8, 32, 6});
  // Marks the whole picture range as used, including entries that no line above sets, so the
  // palette claims the same range that fli_movie gives to the animations.
  for (int i = PICTURE_FIRST; i <= PICTURE_LAST; ++i) p.used[static_cast<size_t>(i)] = true;
  return p;
}

void cloud(Canvas& c, int x, int y, uint8_t colour) {
  c.ellipse(x, y, 16, 6, colour);
  c.ellipse(x - 10, y + 2, 9, 5, colour);
  c.ellipse(x + 11, y + 2, 10, 5, colour);
}

// The play area's scene with its row 0 at canvas row top.
void draw_scene(Canvas& c, int top) {
  // Twenty colours over 100 rows make bands of five rows. The next line carries the last sky
  // colour down to row 159, so no background shows between the sky and the hills.
  c.vertical_bands(top, top + 99, S_SKY, S_SKY_COUNT);
  for (int y = top + 100; y < top + PLAY_ROWS; ++y) c.box(0, y, SCREEN_W - 1, y, S_SKY + S_SKY_COUNT - 1);
  c.disc(36, top + 22, 14, S_SUN_RIM);
  c.disc(36, top + 22, 11, S_SUN);
  cloud(c, 110, top + 18, S_CLOUD);
  cloud(c, 290, top + 40, S_CLOUD + 1);
  // The ellipses reach below the scene's 160 rows: the nearer hill's lowest point would be row top
  // + 249. Anything that belongs below the play area must be drawn after this function.
  c.ellipse(90, top + 150, 190, 72, S_HILL + 2);
  c.ellipse(250, top + 165, 150, 84, S_HILL + 5);
  c.box(56, top + 52, 61, top + 84, S_TRUNK);
  c.disc(58, top + 44, 16, S_LEAF + 1);
  c.disc(50, top + 50, 10, S_LEAF);
  c.disc(68, top + 48, 11, S_LEAF + 2);
  // The tufts vary in height by a sum on x instead of by chance, so the backgrounds and all frames
  // get the same grass. At x = 8, 104 % 9 = 5 puts the foot at row top + 145.
  for (int x = 8; x < SCREEN_W; x += 23) c.line(x, top + 150 - (x * 13) % 9, x + 2, top + 146 - (x * 13) % 9, S_HILL + 9);
}

// The gallows and the figure, built in steps; step s drawn at progress
// 0 < t <= 1 of its own frames.
struct Step {
  int frames;
  // Draws just its own part over what is already there. At t = 1 it must draw the finished part,
  // because snorke_gallows keeps that result for the later steps.
  std::function<void(Canvas&, double)> draw;
};

// Goes from one value to another in proportion to t, rounded to the nearest pixel. The cast cuts
// toward zero, so the half added needs the sign of the direction. From 214 to 180, t = 1/3 gives
// 203, t = 2/3 gives 191 and t = 1 exactly 180.
int part(int from, int to, double t) { return from + static_cast<int>((to - from) * t + (to > from ? 0.5 : -0.5)); }

// Shifts the line by one pixel to both sides, across and down, so the stroke is centred on the
// given points and stays thick at any slope.
void thick_line(Canvas& c, int x0, int y0, int x1, int y1, uint8_t colour) {
  for (int d = -1; d <= 1; ++d) {
    c.line(x0 + d, y0, x1 + d, y1, colour);
    c.line(x0, y0 + d, x1, y1 + d, colour);
  }
}

void sad_face(Canvas& c) {
  c.box(162, 40, 170, 41, S_SKIN);
  c.plot(164, 29, S_INK);
  c.plot(168, 29, S_INK);
  // The mouth runs from row 36 at the corners up to row 34 in the middle, where it joins the
  // straight mouth drawn with the head.
  c.line(163, 36, 165, 34, S_INK);
  c.line(166, 34, 169, 36, S_INK);
}

// The order is that of the building: beam on the ground, post, top beam, brace, rope, head, body,
// arms, legs and storm. Ten steps of 3, 5, 4, 3, 3, 3, 3, 2, 3 and 2 frames make 31. The table is
// built once; snorke_gallows and snorke_stop_frames both read it, so a changed frame count reaches
// the two together.
const std::vector<Step>& gallows_steps() {
  static const std::vector<Step> steps = {
      {3, [](Canvas& c, double t) { c.box(part(214, 180, t), 74, part(216, 252, t), 79, S_WOOD + 1); }},
      {5, [](Canvas& c, double t) { c.box(232, part(72, 8, t), 238, 74, S_WOOD); }},
      {4, [](Canvas& c, double t) { c.box(part(230, 158, t), 8, 238, 13, S_WOOD); }},
      {3, [](Canvas& c, double t) { thick_line(c, 232, 34, part(232, 210, t), part(34, 14, t), S_WOOD + 2); }},
      {3, [](Canvas& c, double t) { c.box(165, 14, 167, part(15, 24, t), S_ROPE); }},
      {3,
       [](Canvas& c, double t) {
         // The head grows through radius 4 and 5 to 7.
         c.disc(166, 31, part(2, 7, t), S_SKIN);
         // t is exactly 1 in a step's last frame, as f equals the frame count there. The face thus
         // appears once the head has its full size.
         if (t >= 1) {
           c.plot(164, 29, S_INK);
           c.plot(168, 29, S_INK);
           c.line(164, 34, 168, 34, S_INK);
         }
       }},
      {3, [](Canvas& c, double t) { c.box(162, 39, 170, part(41, 57, t), S_SHIRT); }},
      {2,
       [](Canvas& c, double t) {
         thick_line(c, 162, 42, part(162, 153, t), part(42, 53, t), S_SHIRT + 1);
         thick_line(c, 170, 42, part(170, 179, t), part(42, 53, t), S_SHIRT + 1);
       }},
      {3,
       [](Canvas& c, double t) {
         thick_line(c, 164, 57, part(164, 158, t), part(57, 71, t), S_TROUSERS);
         thick_line(c, 168, 57, part(168, 174, t), part(57, 71, t), S_TROUSERS);
       }},
      {2,
       [](Canvas& c, double t) {
         cloud(c, 120, 12, S_STORM);
         cloud(c, 150, 8, S_STORM + 1);
         // The drops start at three heights, set by x % 3, and grow down from fixed tops: their
         // lower end moves from 32 in the first frame to 40 in the second, before that shift.
         for (int x = 100; x < 175; x += 7)
           c.line(x, 20 + (x % 3) * 4, x - 3, part(24, 40, t) + (x % 3) * 4, S_RAIN);
         if (t >= 1) sad_face(c);
       }},
  };
  return steps;
}

// Every frame carries the full set of colours, so no frame depends on the palette of an earlier
// one.
FlicFrame flic_frame(const Canvas& image) { return FlicFrame{image, snorke_palette().entries}; }

Canvas scene_canvas() {
  // The scene fills rows 0-159 completely; the 40 rows below start in the nearer hill's colour.
  Canvas c(SCREEN_W, FLIC_H, S_HILL + 5);
  draw_scene(c, 0);
  return c;
}

// The settings the three animations have in common, with no frames yet. Limiting the palette range
// to the picture entries keeps the fixed colours out of what the movies set.
FlicMovie fli_movie() {
  FlicMovie m;
  m.kind = FlicKind::fli;
  m.speed = 5;
  m.palette_first = PICTURE_FIRST;
  m.palette_last = PICTURE_LAST;
  return m;
}

void draw_figure(Canvas& c, int x, int feet, bool arms_up) {
  // The figure is measured upwards from its feet: with feet at 150 the hip is at 136, the
  // shoulders at 120 and the centre of the head at 113. Moving feet moves the whole body.
  const int hip = feet - 14, shoulder = hip - 16;
  thick_line(c, x - 2, hip, x - 6, feet, S_TROUSERS);
  thick_line(c, x + 2, hip, x + 6, feet, S_TROUSERS);
  c.box(x - 4, shoulder, x + 4, hip, S_SHIRT);
  const int hand = arms_up ? shoulder - 10 : shoulder + 10;
  thick_line(c, x - 4, shoulder + 2, x - 12, hand, S_SHIRT + 1);
  thick_line(c, x + 4, shoulder + 2, x + 12, hand, S_SHIRT + 1);
  c.disc(x, shoulder - 7, 6, S_SKIN);
  c.plot(x - 2, shoulder - 9, S_INK);
  c.plot(x + 2, shoulder - 9, S_INK);
  c.line(x - 3, shoulder - 5, x - 1, shoulder - 3, S_INK);
  c.line(x, shoulder - 3, x + 3, shoulder - 5, S_INK);
}

}  // namespace

Artwork snorke_galgbg() {
  Artwork art{Canvas(SCREEN_W, SCREEN_H, S_BAND + 1), snorke_palette()};
  Canvas& c = art.image;
  c.box(0, 0, SCREEN_W - 1, PLAY_TOP - 1, S_BAND + 2);
  c.box(0, PLAY_TOP - 2, SCREEN_W - 1, PLAY_TOP - 1, S_BAND + 3);
  draw_text_centred(c, make_font({1, true}), SCREEN_W / 2, 5, "SNORKE", S_TITLE);
  // Passing PLAY_TOP puts the scene at row 20 here, while the animations draw it at row 0 of their
  // own frames. The same function serves both, which is what makes them match.
  draw_scene(c, PLAY_TOP);
  c.box(0, PLAY_TOP + PLAY_ROWS, SCREEN_W - 1, PLAY_TOP + PLAY_ROWS + 1, S_BAND + 3);
  for (int y = PLAY_TOP + PLAY_ROWS + 6; y < SCREEN_H; y += 9) c.box(0, y, SCREEN_W - 1, y, S_BAND + 2);
  // The letter board, in the colour hidden letter buttons fill with, so the
  // board looks the same before a game as between its letters.
  c.box(LETTERS_LEFT, PLAY_TOP + PLAY_ROWS, LETTERS_LEFT + 7 * LETTER_SIZE - 1, SCREEN_H - 1, LETTER_BACK);
  return art;
}

Artwork snorke_start() {
  // Cut from the finished screen instead of drawn again, so the two backgrounds cannot drift
  // apart. Row 0 here is row 20 there, and the palette is the same.
  const Artwork full = snorke_galgbg();
  Artwork art{Canvas(SCREEN_W, PLAY_ROWS), full.palette};
  for (int y = 0; y < PLAY_ROWS; ++y)
    for (int x = 0; x < SCREEN_W; ++x) art.image.plot(x, y, full.image.at(x, PLAY_TOP + y));
  return art;
}

FlicMovie snorke_gallows() {
  FlicMovie m = fli_movie();
  // Holds the steps completed so far.
  Canvas built = scene_canvas();
  for (const Step& step : gallows_steps()) {
    for (int f = 1; f <= step.frames; ++f) {
      // Each frame starts from a fresh copy, so the half-grown shapes of one frame leave nothing
      // behind in the next. Without the copy, slanted parts would keep traces of their earlier
      // positions.
      Canvas frame = built;
      step.draw(frame, static_cast<double>(f) / step.frames);
      m.frames.push_back(flic_frame(frame));
    }
    // Adds the finished part for good; it equals the last frame of this step, so the next step
    // goes on without a jump.
    step.draw(built, 1.0);
  }
  return m;
}

const std::vector<int>& snorke_stop_frames() {
  static const std::vector<int> stops = [] {
    // The leading 0 lets the list be indexed by the number of misses. The rest is a running sum of
    // the frame counts, 3, 8, 12, 15 and so on to 31. These numbers count frames from 1, so the
    // frame for the first miss is element 2 of the movie's vector.
    std::vector<int> s{0};
    int frame = 0;
    for (const Step& step : gallows_steps()) s.push_back(frame += step.frames);
    return s;
  }();
  return stops;
}

FlicMovie snorke_intro() {
  FlicMovie m = fli_movie();
  const FgfFont font = make_font({2, true});
  const std::string title = "SNORKE";
  const int width = text_width(font, title);
  const int left = (SCREEN_W - width) / 2, rest = 40;
  constexpr int DROP_FRAMES = 4;
  // letters is the number of letters already in place; the one at that index is falling. Six
  // letters of four frames and the eight flashing frames below make 32.
  for (size_t letters = 0; letters < title.size(); ++letters) {
    for (int f = 1; f <= DROP_FRAMES; ++f) {
      Canvas c = scene_canvas();
      // The width of the letters in place gives the column where the falling one belongs, so it
      // does not shift when the whole title is drawn at once later.
      const int placed_x = left + text_width(font, title.substr(0, letters));
      draw_text(c, font, left, rest, title.substr(0, letters), S_TITLE + 3);
      // The product comes before the division, so the rows are 10, 20, 30 and 40 and the last
      // frame lands exactly on the resting row. The colour changes with each frame of the fall.
      draw_text(c, font, placed_x, rest * f / DROP_FRAMES, title.substr(letters, 1), S_TITLE + (f % 3));
      m.frames.push_back(flic_frame(c));
    }
  }
  for (int f = 0; f < 8; ++f) {
    Canvas c = scene_canvas();
    // Even frames use the colour of the resting letters, so the flashing starts from the picture
    // the last drop led to.
    draw_text(c, font, left, rest, title, f % 2 ? S_TITLE : S_TITLE + 3);
    draw_text_centred(c, make_font({1, true}), SCREEN_W / 2, rest + 40, "Galgje", S_INK);
    m.frames.push_back(flic_frame(c));
  }
  return m;
}

FlicMovie snorke_win() {
  FlicMovie m = fli_movie();
  constexpr int FRAMES = 16;
  for (int f = 0; f < FRAMES; ++f) {
    Canvas c = scene_canvas();
    // In each group of four frames the middle two are in the air, which gives four hops in 16
    // frames. The arms go up with the jump.
    const int jump = (f % 4 == 1 || f % 4 == 2) ? 10 : 0;
    draw_figure(c, 245, 150 - jump, jump > 0);
    for (int k = 0; k < 14; ++k) {
      // The pieces move 5 columns and 9 rows a frame and wrap around within columns 212-277 and
      // rows 82-141, so with their size of two pixels they stay inside the part of the picture
      // kept for the win. Piece 1 in frame 1 is at (254, 114).
      const int x = 212 + (k * 37 + f * 5) % 66, y = 82 + (k * 23 + f * 9) % 60;
      c.box(x, y, x + 1, y + 1, static_cast<uint8_t>(S_CONFETTI + k % 6));
    }
    m.frames.push_back(flic_frame(c));
  }
  return m;
}
