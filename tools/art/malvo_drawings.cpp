// MALVO's nine line drawings, their thumbnails and outline files, and the
// program's sounds.
//
// A drawing is sketched with a 3 by 3 pixel pen. Shapes that lie behind
// others are drawn clipped to the regions where they show, so every line
// ends on another line and each part is a closed area. A last pass inks
// what is too narrow to colour (pixels that no open 3 by 3 square covers:
// slivers, tight corners) and crumbs under 40 pixels.
#include <cmath>
#include <functional>
#include <stdexcept>

#include "tools/art/malvo_art.h"
#include "tools/art/synth.h"
#include "tools/art/tunes.h"

namespace {

constexpr uint8_t INK = C_BLACK, PAPER = C_WHITE;
constexpr int MIN_WIDTH = 3;   // the narrowest open stretch left
constexpr int MIN_AREA = 40;   // the smallest area left open
constexpr double DEG = M_PI / 180;

struct P {
  double x, y;
};
struct Circle {
  P c;
  double r;
};
using Region = std::function<bool(P)>;
using Path = std::vector<P>;

P along(P a, P b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
// The point at angle a (degrees, clockwise on the screen) of an ellipse
// whose axes are turned by turn degrees.
P on_oval(P c, double rx, double ry, double a, double turn = 0) {
  const double u = rx * std::cos(a * DEG), v = ry * std::sin(a * DEG);
  return {c.x + u * std::cos(turn * DEG) - v * std::sin(turn * DEG),
          c.y + u * std::sin(turn * DEG) + v * std::cos(turn * DEG)};
}

Region in_oval(P c, double rx, double ry, double turn = 0) {
  return [=](P p) {
    const double dx = p.x - c.x, dy = p.y - c.y;
    const double u = dx * std::cos(turn * DEG) + dy * std::sin(turn * DEG);
    const double v = -dx * std::sin(turn * DEG) + dy * std::cos(turn * DEG);
    return (u * u) / (rx * rx) + (v * v) / (ry * ry) <= 1;
  };
}
Region in_circle(P c, double r) { return in_oval(c, r, r); }
Region in_poly(Path v) {
  return [v = std::move(v)](P p) {
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++)
      if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
        inside = !inside;
    return inside;
  };
}
Region in_blob(std::vector<Circle> cs) {
  return [cs = std::move(cs)](P p) {
    for (const Circle& c : cs)
      if (std::hypot(p.x - c.c.x, p.y - c.c.y) <= c.r) return true;
    return false;
  };
}
Region outside(Region r) {
  return [r = std::move(r)](P p) { return !r(p); };
}
Region either(Region a, Region b) {
  return [a = std::move(a), b = std::move(b)](P p) { return a(p) || b(p); };
}

Path bezier(P a, P b, P c, P d, int steps = 120) {
  Path v;
  for (int i = 0; i <= steps; ++i) {
    const double t = static_cast<double>(i) / steps, u = 1 - t;
    v.push_back({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
                 u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
  }
  return v;
}
// A leaf or petal: a lens from its base along angle a.
Path leaf(P base, double a, double length, double width) {
  Path v;
  const double cx = std::cos(a * DEG), cy = std::sin(a * DEG);
  for (int side : {1, -1})
    for (int i = 0; i <= 40; ++i) {
      const double t = side > 0 ? i / 40.0 : 1 - i / 40.0;
      const double u = t * length, w = side * width * std::sin(M_PI * t);
      v.push_back({base.x + u * cx - w * cy, base.y + u * cy + w * cx});
    }
  return v;
}
// The middle of a leaf.
P middle(const Path& leaf) { return along(leaf[20], leaf[61], 0.5); }
Path star(P c, double outer, double inner, int points, double turn = -90) {
  Path v;
  for (int i = 0; i < 2 * points; ++i)
    v.push_back(on_oval(c, i % 2 ? inner : outer, i % 2 ? inner : outer, turn + i * 180.0 / points));
  return v;
}
// A wavy line across the drawing.
Path wave(double y, double height, double period, double phase) {
  Path v;
  for (int x = -4; x <= DRAWING_W + 4; x += 2)
    v.push_back({double(x), y + height * std::sin(2 * M_PI * x / period + phase)});
  return v;
}
// The two sides of a band of half width w along a path.
std::pair<Path, Path> sides(const Path& centre, double w) {
  Path left, right;
  for (size_t i = 0; i < centre.size(); ++i) {
    const P a = centre[i > 0 ? i - 1 : i], b = centre[i + 1 < centre.size() ? i + 1 : i];
    const double len = std::hypot(b.x - a.x, b.y - a.y), nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
    left.push_back({centre[i].x + w * nx, centre[i].y + w * ny});
    right.push_back({centre[i].x - w * nx, centre[i].y - w * ny});
  }
  return {left, right};
}

class Sketch {
 public:
  Sketch() : m_canvas(DRAWING_W, DRAWING_H, PAPER) {}

  // Lines drawn by draw show only where the region holds (and the regions
  // of the scopes around it).
  void within(Region r, const std::function<void()>& draw) {
    m_clips.push_back(std::move(r));
    draw();
    m_clips.pop_back();
  }
  void dot(P p) {
    for (const Region& r : m_clips)
      if (!r(p)) return;
    const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.y));
    m_canvas.box(x - 1, y - 1, x + 1, y + 1, INK);
  }
  void line(P a, P b) {
    const int steps = static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) * 2)) + 1;
    for (int i = 0; i <= steps; ++i) dot(along(a, b, static_cast<double>(i) / steps));
  }
  void path(const Path& v, bool closed) {
    for (size_t i = 0; i + 1 < v.size(); ++i) line(v[i], v[i + 1]);
    if (closed && v.size() > 2) line(v.back(), v.front());
  }
  void shape(const Path& v) { path(v, true); }
  void arc(P c, double rx, double ry, double from, double to, double turn = 0) {
    const int steps = static_cast<int>(std::max(rx, ry) * (to - from) * DEG * 2) + 8;
    for (int i = 0; i <= steps; ++i) dot(on_oval(c, rx, ry, from + (to - from) * i / steps, turn));
  }
  void oval(P c, double rx, double ry, double turn = 0) { arc(c, rx, ry, 0, 360, turn); }
  void circle(P c, double r) { oval(c, r, r); }
  void rect(double x0, double y0, double x1, double y1) { shape({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}); }
  // A filled spot, for eyes too small to colour.
  void spot(P c, double r) {
    for (double y = -r; y <= r; y += 0.5)
      for (double x = -r; x <= r; x += 0.5)
        if (x * x + y * y <= r * r) dot({c.x + x, c.y + y});
  }
  // The outline of overlapping circles (a cloud, a tree's crown).
  void blob(const std::vector<Circle>& cs) {
    for (size_t i = 0; i < cs.size(); ++i)
      within(
          [&](P p) {
            for (size_t j = 0; j < cs.size(); ++j)
              if (j != i && std::hypot(p.x - cs[j].c.x, p.y - cs[j].c.y) < cs[j].r) return false;
            return true;
          },
          [&] { circle(cs[i].c, cs[i].r); });
  }
  void part(std::string name, P p) {
    m_parts.push_back({std::move(name), static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
  }

  Canvas canvas() const { return m_canvas; }
  const std::vector<DrawingPart>& parts() const { return m_parts; }

  // Inks what a child could not colour: tight corners, then crumbs.
  void finish() {
    while (ink_tight_corners()) {
    }
    ink_crumbs();
    while (ink_tight_corners()) {
    }
  }

 private:
  static bool inside(int x, int y) { return x >= 0 && y >= 0 && x < DRAWING_W && y < DRAWING_H; }
  bool open(int x, int y) const { return inside(x, y) && m_canvas.at(x, y) == PAPER; }
  // Outside the drawing counts as open: its edge closes areas as the fill's
  // bounds do.
  bool open_square(int x0, int y0) const {
    for (int y = y0; y < y0 + MIN_WIDTH; ++y)
      for (int x = x0; x < x0 + MIN_WIDTH; ++x)
        if (inside(x, y) && m_canvas.at(x, y) != PAPER) return false;
    return true;
  }
  bool covered(int x, int y) const {
    for (int dy = 0; dy < MIN_WIDTH; ++dy)
      for (int dx = 0; dx < MIN_WIDTH; ++dx)
        if (open_square(x - dx, y - dy)) return true;
    return false;
  }
  bool ink_tight_corners() {
    std::vector<std::pair<int, int>> tight;
    for (int y = 0; y < DRAWING_H; ++y)
      for (int x = 0; x < DRAWING_W; ++x)
        if (open(x, y) && !covered(x, y)) tight.emplace_back(x, y);
    for (const auto& [x, y] : tight) m_canvas.plot(x, y, INK);
    return !tight.empty();
  }
  void ink_crumbs() {
    std::vector<bool> seen(static_cast<size_t>(DRAWING_W * DRAWING_H), false);
    for (int start = 0; start < DRAWING_W * DRAWING_H; ++start) {
      if (seen[start] || !open(start % DRAWING_W, start / DRAWING_W)) continue;
      std::vector<int> area{start}, stack{start};
      seen[start] = true;
      while (!stack.empty()) {
        const int p = stack.back();
        stack.pop_back();
        const int x = p % DRAWING_W, y = p / DRAWING_W;
        for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
          const int q = ny * DRAWING_W + nx;
          if (open(nx, ny) && !seen[q]) {
            seen[q] = true;
            area.push_back(q);
            stack.push_back(q);
          }
        }
      }
      if (area.size() < MIN_AREA)
        for (int p : area) m_canvas.plot(p % DRAWING_W, p / DRAWING_W, INK);
    }
  }

  Canvas m_canvas;
  std::vector<Region> m_clips;
  std::vector<DrawingPart> m_parts;
};

// ---- shared pieces ----

// A smiling sun with eight rays.
void sun(Sketch& s, P c, double r, double ray) {
  s.circle(c, r);
  s.spot({c.x - r / 3, c.y - r / 4}, 3);
  s.spot({c.x + r / 3, c.y - r / 4}, 3);
  s.arc({c.x, c.y + r / 12}, r / 2, r / 2.5, 20, 160);
  for (int i = 0; i < 8; ++i)
    s.line(on_oval(c, r + 6, r + 6, i * 45 + 22.5), on_oval(c, r + ray, r + ray, i * 45 + 22.5));
  s.part("sun", c);
}
void cloud(Sketch& s, const std::vector<Circle>& cs, const std::string& name) {
  s.blob(cs);
  s.part(name, cs[cs.size() / 2].c);
}
void tulip(Sketch& s, double x, double y, const std::string& name) {
  s.path({{x - 9, y}, {x - 9, y - 9}, {x - 4, y - 5}, {x, y - 11}, {x + 4, y - 5}, {x + 9, y - 9}, {x + 9, y}}, false);
  s.arc({x, y}, 9, 9, 0, 180);
  s.line({x, y + 9}, {x, double(DRAWING_H + 2)});
  s.part(name, {x, y});
}

// ---- the nine drawings ----

// A house with a tiled roof, chimney and smoke, windows with panes, a door,
// a garden path and tulips, an apple tree, the sun and two clouds. The sky
// left of the house stays open.
void house(Sketch& s) {
  s.line({0, 281}, {639, 281});
  s.line({296, 283}, {262, 322});
  s.line({344, 283}, {378, 322});
  s.part("path", {320, 305});
  s.part("grass left", {20, 300});
  s.part("grass right", {625, 300});
  for (double x : {60.0, 110.0, 160.0, 210.0}) tulip(s, x, 302, "tulip " + std::to_string(int(x)));
  for (double x : {430.0, 480.0}) tulip(s, x, 302, "tulip " + std::to_string(int(x)));

  s.rect(200, 140, 440, 282);
  s.part("wall", {260, 255});
  const Path roof = {{188, 142}, {320, 38}, {452, 142}};
  s.shape(roof);
  s.within(in_poly(roof), [&] {
    s.line({150, 74}, {490, 74});
    s.line({150, 108}, {490, 108});
    s.line({320, 30}, {320, 74});
    for (double x : {260.0, 300.0, 340.0, 380.0}) s.line({x, 74}, {x, 108});
    for (double x : {240.0, 280.0, 320.0, 360.0, 400.0}) s.line({x, 108}, {x, 142});
  });
  s.part("roof top left", {308, 62});
  s.part("roof top right", {332, 62});
  for (double x : {280.0, 320.0, 360.0}) s.part("tile " + std::to_string(int(x)), {x, 92});
  s.part("tile 252", {252, 102});
  s.part("tile 390", {390, 102});
  for (double x : {260.0, 300.0, 340.0, 380.0}) s.part("tile " + std::to_string(int(x)), {x, 126});
  s.part("tile 222", {222, 132});
  s.part("tile 418", {418, 132});
  s.within(outside(in_poly(roof)), [&] {
    s.line({392, 52}, {392, 120});
    s.line({416, 52}, {416, 120});
    s.line({392, 52}, {416, 52});
  });
  s.part("chimney", {404, 72});
  s.circle({404, 36}, 8);
  s.circle({422, 20}, 10);
  s.part("smoke low", {404, 36});
  s.part("smoke high", {422, 20});

  for (double x0 : {225.0, 365.0}) {
    s.rect(x0, 165, x0 + 50, 213);
    s.line({x0 + 25, 165}, {x0 + 25, 213});
    s.line({x0, 189}, {x0 + 50, 189});
    s.rect(x0 - 6, 213, x0 + 56, 223);
    for (int i = 0; i < 4; ++i)
      s.part("pane " + std::to_string(int(x0)) + "/" + std::to_string(i),
             {x0 + 12 + 26 * (i % 2), 177.0 + 24 * (i / 2)});
    s.part("sill " + std::to_string(int(x0)), {x0 + 25, 218});
  }
  s.rect(295, 200, 345, 282);
  s.circle({320, 222}, 12);
  s.circle({336, 252}, 6);
  s.part("door", {310, 265});
  s.part("door window", {320, 222});
  s.part("door knob", {336, 252});

  sun(s, {588, 52}, 26, 20);
  cloud(s, {{{212, 28}, 12}, {{234, 22}, 15}, {{257, 28}, 12}}, "cloud left");
  cloud(s, {{{470, 52}, 14}, {{494, 44}, 18}, {{520, 52}, 14}}, "cloud right");

  const std::vector<Circle> crown = {
      {{560, 150}, 45}, {{520, 165}, 35}, {{600, 165}, 35}, {{545, 125}, 30}, {{585, 128}, 30}};
  s.blob(crown);
  s.part("crown", {545, 150});
  s.within(outside(in_blob(crown)), [&] {
    s.line({547, 150}, {547, 282});
    s.line({573, 150}, {573, 282});
  });
  s.part("trunk", {560, 270});
  s.oval({560, 240}, 7, 10);
  s.part("hole", {560, 240});
  for (const P& a : {P{525, 162}, P{565, 128}, P{603, 170}, P{562, 175}}) {
    s.circle(a, 9);
    s.part("apple " + std::to_string(int(a.x)), a);
  }
  s.part("sky", {50, 60});
}

// A cat sitting up: ears, eyes, nose, cheeks and whiskers, a bell, a belly,
// paws with toes and a striped tail that grows from its body; a ball of
// wool beside it.
void cat(Sketch& s) {
  const P head{320, 105};
  const double hr = 62;
  const Region in_head = in_circle(head, hr);
  for (int side : {-1, 1}) {
    auto m = [&](double x) { return side < 0 ? x : 640 - x; };
    auto rim = [&](double a) { return on_oval(head, hr, hr, side < 0 ? a : 180 - a); };
    s.within(outside(in_head), [&] {
      s.path({rim(208), {m(248), 10}, rim(262)}, false);
      s.path({rim(220), {m(262), 32}, rim(250)}, false);
    });
    s.part(side < 0 ? "ear left" : "ear right", {m(256), 24});
    s.part(side < 0 ? "inner ear left" : "inner ear right", {m(278), 48});
    s.oval({m(296), 98}, 13, 17);
    s.oval({m(296), 98}, 5, 8);
    s.part(side < 0 ? "eye left" : "eye right", {m(287), 96});
    s.part(side < 0 ? "pupil left" : "pupil right", {m(296), 98});
    s.line({m(285), 140}, {m(236), 130});
    s.line({m(285), 147}, {m(234), 150});
  }
  s.circle(head, hr);
  s.part("head", {320, 70});
  s.shape({{308, 120}, {332, 120}, {320, 134}});
  s.part("nose", {320, 125});
  const std::vector<Circle> muzzle = {{{307, 145}, 14}, {{333, 145}, 14}};
  s.blob(muzzle);
  s.line({320, 134}, {320, 150});
  s.part("cheek left", {302, 148});
  s.part("cheek right", {338, 148});

  const P body{320, 232};
  const P bell{320, 190};
  const Region in_collar = in_circle(head, hr + 9);
  s.within(outside(in_head), [&] {
    s.within(in_oval(body, 92, 80), [&] { s.circle(head, hr + 9); });
    s.within(outside(in_collar), [&] {
      s.circle(bell, 13);
      s.within(in_circle(bell, 13), [&] { s.line({300, 193}, {340, 193}); });
    });
  });
  s.part("collar", {285, 163});
  s.part("bell top", {320, 185});
  s.part("bell bottom", {320, 198});

  const std::vector<P> paws = {{288, 298}, {352, 298}};
  Region front =
      either(either(in_head, in_circle(bell, 13)), either(in_oval(paws[0], 24, 14), in_oval(paws[1], 24, 14)));
  s.within(outside(front), [&] { s.oval(body, 92, 80); });
  s.part("body", {262, 240});
  s.oval({320, 248}, 42, 30);
  s.part("belly", {320, 248});
  for (const P& paw : paws) {
    s.oval(paw, 24, 14);
    s.within(in_oval(paw, 24, 14), [&] {
      s.line({paw.x - 8, 280}, {paw.x - 8, 316});
      s.line({paw.x + 8, 280}, {paw.x + 8, 316});
    });
    for (int t = -1; t <= 1; ++t)
      s.part("toe " + std::to_string(int(paw.x)) + "/" + std::to_string(t), {paw.x + 16 * t, 300});
  }

  const Path tail = bezier({380, 265}, {470, 300}, {520, 220}, {470, 160});
  const auto [left, right] = sides(tail, 11);
  s.within(outside(in_oval(body, 92, 80)), [&] {
    s.path(left, false);
    s.path(right, false);
    for (int t : {36, 60, 84, 102}) s.line(left[t], right[t]);
  });
  const P tip = tail.back(), before = tail[tail.size() - 2];
  const double heading = std::atan2(tip.y - before.y, tip.x - before.x) / DEG;
  s.arc(tip, 11, 11, heading - 90, heading + 90);
  for (int t : {24, 48, 72, 93, 114}) s.part("tail " + std::to_string(t), tail[t]);

  const P ball{140, 268};
  s.circle(ball, 38);
  s.within(in_circle(ball, 38), [&] {
    for (double r : {60.0, 75.0, 90.0}) s.circle({60, 268}, r);
  });
  for (double x : {111.0, 128.0, 143.0, 165.0}) s.part("wool " + std::to_string(int(x)), {x, 268});
  s.path(bezier({176, 282}, {200, 300}, {215, 280}, {240, 312}), false);
  s.part("floor", {50, 60});
}

// An apple tree with apples and leaves, a knot hole and a swing, a garden
// fence, tulips and a mushroom in the grass, the sun and a cloud.
void tree(Sketch& s) {
  s.line({0, 283}, {639, 283});
  s.part("grass", {20, 305});
  const std::vector<Circle> crown = {{{320, 105}, 70}, {{250, 125}, 50}, {{390, 125}, 50},
                                     {{270, 70}, 45},  {{370, 70}, 45},  {{320, 55}, 42}};
  s.blob(crown);
  s.part("crown", {250, 150});
  s.within(outside(in_blob(crown)), [&] {
    s.line({300, 150}, {288, 284});
    s.line({340, 150}, {352, 284});
  });
  s.part("trunk", {320, 265});
  s.oval({320, 225}, 10, 14);
  s.part("knot hole", {320, 225});
  s.within(outside(in_blob(crown)), [&] {
    s.line({378, 150}, {378, 232});
    s.line({418, 150}, {418, 232});
  });
  s.rect(366, 232, 430, 242);
  s.part("swing seat", {398, 237});
  s.part("under the swing", {398, 200});
  for (const P& a : {P{260, 120}, P{320, 80}, P{380, 115}, P{300, 140}, P{355, 150}, P{235, 85}}) {
    s.circle(a, 11);
    s.line({a.x, a.y - 11}, {a.x + 3, a.y - 18});
    s.part("apple " + std::to_string(int(a.x)), a);
  }
  struct Leaf {
    P base;
    double angle;
  };
  for (const Leaf& l : {Leaf{{275, 55}, 20}, Leaf{{335, 45}, -20}, Leaf{{210, 150}, -60}, Leaf{{410, 150}, -120},
                        Leaf{{325, 110}, 15}, Leaf{{270, 100}, -15}}) {
    const Path v = leaf(l.base, l.angle, 32, 8);
    s.shape(v);
    s.part("leaf " + std::to_string(int(l.base.x)), middle(v));
  }
  for (double x : {100.0, 160.0, 470.0}) tulip(s, x, 303, "tulip " + std::to_string(int(x)));
  Region pickets = [](P) { return false; };
  for (int k = 0; k < 6; ++k) {
    const double x = 12 + 32 * k;
    const Path picket = {{x, 284}, {x, 232}, {x + 10, 220}, {x + 20, 232}, {x + 20, 284}};
    s.path(picket, false);
    pickets = either(pickets, in_poly(picket));
    s.part("picket " + std::to_string(k), {x + 10, 238});
    if (k > 0) {
      s.part("rail high " + std::to_string(k), {x - 6, 247});
      s.part("rail low " + std::to_string(k), {x - 6, 266});
    }
  }
  s.within(outside(pickets), [&] {
    for (double y : {242.0, 252.0, 261.0, 271.0}) s.line({14, y}, {190, y});
  });
  s.arc({560, 258}, 28, 22, 180, 360);
  s.line({532, 258}, {588, 258});
  s.rect(549, 258, 571, 284);
  s.circle({548, 246}, 6);
  s.circle({570, 243}, 6);
  s.part("mushroom cap", {560, 252});
  s.part("mushroom stem", {560, 272});
  s.part("spot left", {548, 246});
  s.part("spot right", {570, 243});
  sun(s, {580, 55}, 26, 20);
  cloud(s, {{{85, 40}, 14}, {{105, 32}, 16}, {{125, 40}, 13}}, "cloud");
  s.part("sky", {50, 60});
}

// A sailing boat on three rows of waves: striped sails, a flag, portholes;
// an island with a palm tree, the sun and clouds.
void boat(Sketch& s) {
  const Path hull = {{140, 205}, {500, 205}, {450, 258}, {195, 258}};
  const Path hump = [] {
    Path v;
    for (int a = 180; a <= 360; a += 3) v.push_back(on_oval({570, 256}, 60, 44, a));
    return v;
  }();
  const Region dry = either(in_poly(hull), in_poly(hump));
  s.within(outside(dry), [&] {
    s.path(wave(240, 6, 80, 0), false);
    s.path(wave(272, 6, 80, M_PI), false);
  });
  s.path(wave(300, 5, 80, 0), false);
  s.part("wave 1", {40, 256});
  s.part("wave 2", {40, 287});
  s.part("wave 3", {40, 313});

  s.shape(hull);
  s.within(in_poly(hull), [&] { s.line({100, 222}, {540, 222}); });
  s.part("hull top", {320, 213});
  s.part("hull", {220, 245});
  for (double x : {260.0, 320.0, 380.0}) {
    s.circle({x, 240}, 9);
    s.part("porthole " + std::to_string(int(x)), {x, 240});
  }
  s.line({320, 12}, {320, 205});
  const Path main_sail = {{320, 40}, {320, 195}, {455, 195}};
  const Path jib = {{320, 55}, {320, 195}, {200, 195}};
  s.shape(main_sail);
  s.shape(jib);
  s.within(in_poly(main_sail), [&] {
    s.line({300, 100}, {500, 100});
    s.line({300, 150}, {500, 150});
  });
  s.within(in_poly(jib), [&] { s.line({150, 140}, {330, 140}); });
  s.part("sail top", {330, 85});
  s.part("sail middle", {345, 130});
  s.part("sail bottom", {360, 180});
  s.part("jib top", {305, 120});
  s.part("jib bottom", {280, 175});
  s.shape({{320, 12}, {350, 20}, {320, 28}});
  s.part("flag", {330, 20});

  s.path(hump, false);
  s.line(hump.front(), hump.back());
  s.part("island", {530, 240});
  const P nut{588, 128};
  s.within(outside(either(in_poly(hump), in_circle(nut, 10))), [&] {
    s.line({560, 215}, {582, 128});
    s.line({576, 215}, {596, 128});
  });
  s.part("palm trunk", {576, 180});
  s.circle(nut, 10);
  s.part("coconut", nut);
  for (double a : {-165.0, -115.0, -65.0, -15.0}) {
    const Path v = leaf(on_oval(nut, 4, 4, a), a, 50, 9);
    s.within(outside(in_circle(nut, 10)), [&] { s.shape(v); });
    s.part("frond " + std::to_string(int(a)), middle(v));
  }

  sun(s, {62, 58}, 26, 20);
  cloud(s, {{{235, 40}, 14}, {{258, 32}, 18}, {{282, 40}, 14}}, "cloud left");
  cloud(s, {{{450, 40}, 13}, {{472, 34}, 16}, {{494, 42}, 12}}, "cloud right");
  s.arc({180, 110}, 10, 8, 200, 340);
  s.arc({200, 110}, 10, 8, 200, 340);
  s.part("sky", {50, 150});
}

// A flower garden: a daisy, a tulip and a sunflower with leaves on their
// stems, a ladybird in the grass, a butterfly, the sun.
void flower(Sketch& s) {
  s.line({0, 266}, {639, 266});
  s.part("grass", {20, 300});
  // Stems first, clipped below their flowers' heads.
  auto stem = [&](double x, Region head, const std::string& name) {
    s.within(outside(head), [&] {
      s.line({x - 4, 120}, {x - 4, 267});
      s.line({x + 4, 120}, {x + 4, 267});
    });
    const Region in_stem = in_poly({{x - 4, 100}, {x + 4, 100}, {x + 4, 268}, {x - 4, 268}});
    s.within(outside(in_stem), [&] {
      s.shape(leaf({x + 2, 235}, -35, 48, 11));
      s.shape(leaf({x - 2, 215}, 215, 44, 10));
    });
    s.part(name + " stem", {x, 250});
    s.part(name + " leaf right", middle(leaf({x + 2, 235}, -35, 48, 11)));
    s.part(name + " leaf left", middle(leaf({x - 2, 215}, 215, 44, 10)));
  };

  const P daisy{130, 110};
  std::vector<Path> petals;
  for (int i = 0; i < 8; ++i) petals.push_back(leaf(on_oval(daisy, 12, 12, i * 45 + 90), i * 45 + 90, 48, 10));
  Region daisy_head = in_circle(daisy, 18);
  for (const Path& v : petals) daisy_head = either(daisy_head, in_poly(v));
  stem(daisy.x, daisy_head, "daisy");
  s.within(outside(in_circle(daisy, 18)), [&] {
    for (const Path& v : petals) s.shape(v);
  });
  s.circle(daisy, 18);
  s.part("daisy heart", daisy);
  for (size_t i = 0; i < petals.size(); ++i) s.part("daisy petal " + std::to_string(i), middle(petals[i]));

  const double tx = 320, ty = 110;
  Path cup = {{tx - 35, ty}, {tx - 35, ty - 40}, {tx - 18, ty - 20},
              {tx, ty - 45}, {tx + 18, ty - 20}, {tx + 35, ty - 40}};
  for (int a = 0; a <= 180; a += 4) cup.push_back(on_oval({tx, ty}, 35, 35, a));
  stem(tx, in_poly(cup), "tulip");
  s.shape(cup);
  s.within(in_poly(cup), [&] {
    s.line({tx - 18, ty - 20}, {tx - 14, ty + 40});
    s.line({tx + 18, ty - 20}, {tx + 14, ty + 40});
  });
  s.part("tulip left", {tx - 27, ty});
  s.part("tulip middle", {tx, ty});
  s.part("tulip right", {tx + 27, ty});

  const P sunflower{500, 130};
  std::vector<Path> rays;
  for (int i = 0; i < 12; ++i) rays.push_back(leaf(on_oval(sunflower, 20, 20, i * 30), i * 30, 42, 9));
  Region sunflower_head = in_circle(sunflower, 28);
  for (const Path& v : rays) sunflower_head = either(sunflower_head, in_poly(v));
  stem(sunflower.x, sunflower_head, "sunflower");
  s.within(outside(in_circle(sunflower, 28)), [&] {
    for (const Path& v : rays) s.shape(v);
  });
  s.circle(sunflower, 28);
  s.within(in_circle(sunflower, 28), [&] {
    for (double k = -64; k <= 64; k += 16) {
      s.line({sunflower.x + k - 40, sunflower.y - 40}, {sunflower.x + k + 40, sunflower.y + 40});
      s.line({sunflower.x + k - 40, sunflower.y + 40}, {sunflower.x + k + 40, sunflower.y - 40});
    }
  });
  s.part("seeds", {sunflower.x, sunflower.y - 11});
  for (size_t i = 0; i < rays.size(); ++i) s.part("sunflower petal " + std::to_string(i), middle(rays[i]));

  const P bug{420, 294};
  const Circle bug_head{{bug.x - 28, bug.y}, 11};
  const Region in_bug = in_oval(bug, 30, 20);
  s.circle(bug_head.c, bug_head.r);
  s.within(outside(in_circle(bug_head.c, bug_head.r)), [&] {
    s.oval(bug, 30, 20);
    s.within(in_bug, [&] { s.line({bug.x - 34, bug.y}, {bug.x + 34, bug.y}); });
  });
  for (const P& d : {P{bug.x + 6, bug.y - 10}, P{bug.x + 6, bug.y + 10}}) s.spot(d, 3);
  s.line({bug.x - 33, bug.y - 9}, {bug.x - 41, bug.y - 18});
  s.line({bug.x - 25, bug.y - 10}, {bug.x - 27, bug.y - 20});
  s.part("ladybird head", {bug.x - 31, bug.y});
  s.part("ladybird top", {bug.x - 6, bug.y - 8});
  s.part("ladybird bottom", {bug.x - 6, bug.y + 8});

  const P fly{225, 50};
  const Region fly_body = in_oval(fly, 4, 16);
  s.within(outside(fly_body), [&] {
    for (int side : {-1, 1}) {
      s.oval({fly.x + side * 14, fly.y - 8}, 13, 10, side * 20);
      s.within(outside(in_oval({fly.x + side * 14, fly.y - 8}, 13, 10, side * 20)), [&] {
        s.oval({fly.x + side * 11, fly.y + 10}, 9, 7, side * -20);
      });
      s.part(side < 0 ? "wing up left" : "wing up right", {fly.x + side * 16, fly.y - 8});
      s.part(side < 0 ? "wing down left" : "wing down right", {fly.x + side * 12, fly.y + 12});
    }
  });
  s.oval(fly, 4, 16);
  s.line({fly.x - 2, fly.y - 16}, {fly.x - 8, fly.y - 28});
  s.line({fly.x + 2, fly.y - 16}, {fly.x + 8, fly.y - 28});

  sun(s, {588, 52}, 26, 20);
  s.part("sky", {50, 60});
}

// A fish with scales, an eye, fins and a striped tail, under the waves:
// bubbles, seaweed, stones and a starfish.
void fish(Sketch& s) {
  s.path(wave(22, 5, 70, 0), false);
  s.part("air", {20, 8});
  s.part("water", {50, 60});
  const P body{300, 165};
  const Region in_body = in_oval(body, 150, 80);
  const Region in_gill = in_circle({150, 165}, 110);

  const Path dorsal = bezier({228, 104}, {240, 40}, {330, 25}, {385, 104});
  const Path lower = {{270, 235}, {300, 285}, {345, 275}, {352, 235}};
  const Path tail = {{430, 165}, {565, 92}, {545, 165}, {565, 238}};
  s.within(outside(in_body), [&] {
    s.shape(dorsal);
    s.shape(lower);
    s.shape(tail);
    s.within(in_poly(dorsal), [&] {
      for (const P& end : {P{255, 40}, P{290, 25}, P{325, 25}, P{360, 40}}) s.line({305, 140}, end);
    });
    s.within(in_poly(tail), [&] {
      s.line({440, 165}, {570, 122});
      s.line({440, 165}, {570, 208});
    });
  });
  for (const P& fin : {P{252, 72}, P{281, 65}, P{306, 65}, P{332, 65}, P{352, 76}})
    s.part("fin " + std::to_string(int(fin.x)), fin);
  s.part("lower fin", {310, 262});
  s.part("tail top", {530, 125});
  s.part("tail middle", {530, 165});
  s.part("tail bottom", {530, 205});

  s.oval(body, 150, 80);
  s.within(in_body, [&] { s.circle({150, 165}, 110); });
  s.part("head", {175, 190});
  s.circle({200, 140}, 16);
  s.circle({204, 142}, 7);
  s.part("eye", {192, 136});
  s.part("pupil", {204, 142});
  s.arc({175, 178}, 12, 10, 100, 170);
  const double r = 16;
  s.within(in_body, [&] {
    s.within(outside(in_gill), [&] {
      for (int k = 0; k <= 11; ++k)
        for (int j = -1; j <= 10; ++j) s.arc({200 + 2 * r * j + (k % 2) * r, 85 + r * k}, r, r, 0, 180);
    });
  });
  int scale = 0;
  for (int k = 1; k <= 9; ++k)
    for (int j = 1; j <= 8; ++j) {
      const P c{200 + 2 * r * j + (k % 2) * r, 85 + r * k + 8};
      if (in_oval(body, 132, 66)(c) && !in_circle({150, 165}, 126)(c)) s.part("scale " + std::to_string(++scale), c);
    }

  for (const Circle& b : {Circle{{120, 110}, 10}, Circle{{95, 75}, 13}, Circle{{125, 48}, 8}}) {
    s.circle(b.c, b.r);
    s.part("bubble " + std::to_string(int(b.c.y)), b.c);
  }
  for (double x : {60.0, 610.0}) {
    const Path weed = bezier({x, 330}, {x - 30, 280}, {x + 30, 240}, {x, 190});
    const auto [l, rr] = sides(weed, 8);
    s.path(l, false);
    s.path(rr, false);
    s.line(l.back(), rr.back());
    s.part("seaweed " + std::to_string(int(x)), weed[60]);
  }
  s.oval({200, 335}, 40, 32);
  s.oval({430, 338}, 50, 36);
  s.part("stone left", {200, 312});
  s.part("stone right", {430, 312});
  s.shape(star({520, 290}, 26, 11, 5));
  s.part("starfish", {520, 290});
}

// A car on the road with windows, a driver, doors, lights and wheels;
// puffs of smoke, the sun and clouds.
void car(Sketch& s) {
  const std::vector<Circle> wheels = {{{190, 250}, 32}, {{450, 250}, 32}};
  const Region in_wheels = in_blob(wheels);
  s.within(outside(in_wheels), [&] { s.line({0, 270}, {639, 270}); });
  s.part("road", {20, 285});
  for (double x : {30.0, 150.0, 270.0, 390.0, 510.0}) {
    s.rect(x, 292, x + 50, 302);
    s.part("stripe " + std::to_string(int(x)), {x + 25, 297});
  }
  const Path body = {{100, 245}, {100, 195}, {120, 175}, {200, 170}, {235, 110},
                     {405, 110}, {460, 170}, {520, 178}, {540, 200}, {540, 245}};
  const Region in_arches = in_blob({{wheels[0].c, 40}, {wheels[1].c, 40}});
  s.within(outside(in_arches), [&] { s.shape(body); });
  s.within(in_poly(body), [&] {
    for (const Circle& w : wheels) s.arc(w.c, 40, 40, 180, 360);
    s.within(outside(in_arches), [&] { s.line({320, 165}, {320, 260}); });
    s.line({190, 170}, {470, 170});
  });
  s.part("back", {150, 210});
  s.part("front", {490, 215});
  s.part("roof", {320, 114});
  for (const Circle& w : wheels) {
    s.circle(w.c, 32);
    s.circle(w.c, 14);
    s.circle(w.c, 6);
    s.part("tyre " + std::to_string(int(w.c.x)), {w.c.x, w.c.y - 23});
    s.part("hub " + std::to_string(int(w.c.x)), {w.c.x, w.c.y - 10});
    s.part("bolt " + std::to_string(int(w.c.x)), w.c);
  }
  s.shape({{242, 120}, {314, 120}, {314, 165}, {215, 165}});
  s.shape({{326, 120}, {398, 120}, {445, 165}, {326, 165}});
  s.part("back window", {280, 150});
  s.part("front window", {420, 155});
  s.circle({372, 142}, 16);
  s.spot({367, 139}, 2);
  s.spot({377, 139}, 2);
  s.arc({372, 146}, 6, 4, 20, 160);
  s.part("driver", {372, 132});
  s.oval({300, 185}, 9, 5);
  s.part("handle", {300, 185});
  s.oval({522, 208}, 8, 10);
  s.part("headlight", {522, 208});
  s.rect(100, 200, 116, 216);
  s.part("tail light", {108, 208});

  for (const Circle& c : {Circle{{75, 232}, 9}, Circle{{50, 214}, 12}, Circle{{22, 192}, 14}}) {
    s.circle(c.c, c.r);
    s.part("puff " + std::to_string(int(c.c.x)), c.c);
  }
  sun(s, {580, 55}, 26, 20);
  cloud(s, {{{130, 45}, 14}, {{152, 37}, 18}, {{176, 45}, 14}}, "cloud left");
  cloud(s, {{{330, 40}, 13}, {{352, 33}, 16}, {{374, 41}, 12}}, "cloud right");
  s.part("sky", {50, 60});
}

// A rocket with a porthole, fins and flames among stars, a ringed planet
// and the moon with craters.
void rocket(Sketch& s) {
  const Path nose_left = bezier({285, 90}, {285, 55}, {305, 30}, {320, 18});
  const Path nose_right = bezier({355, 90}, {355, 55}, {335, 30}, {320, 18});
  s.path(nose_left, false);
  s.path(nose_right, false);
  s.line({285, 90}, {285, 250});
  s.line({355, 90}, {355, 250});
  for (double y : {90.0, 200.0, 250.0}) s.line({285, y}, {355, y});
  s.part("nose", {320, 60});
  s.part("body", {300, 180});
  s.part("band", {320, 225});
  s.circle({320, 140}, 22);
  s.circle({320, 140}, 14);
  s.part("porthole rim", {320, 121});
  s.part("porthole", {320, 140});
  const Region in_body = in_poly({{285, 90}, {355, 90}, {355, 250}, {285, 250}});
  s.within(outside(in_body), [&] {
    s.shape({{290, 185}, {240, 255}, {240, 278}, {290, 245}});
    s.shape({{350, 185}, {400, 255}, {400, 278}, {350, 245}});
  });
  s.part("fin left", {262, 255});
  s.part("fin right", {378, 255});
  const Path nozzle = {{300, 250}, {340, 250}, {348, 268}, {292, 268}};
  s.shape(nozzle);
  s.part("nozzle", {320, 259});
  const Path flame = {{294, 268}, {278, 292}, {298, 288}, {306, 316}, {320, 298},
                      {334, 316}, {342, 288}, {362, 292}, {346, 268}};
  const Path inner = {{308, 270}, {305, 283}, {314, 281}, {320, 290}, {326, 281}, {335, 283}, {332, 270}};
  s.within(outside(in_poly(nozzle)), [&] {
    s.shape(flame);
    s.shape(inner);
  });
  s.part("flame", {300, 278});
  s.part("inner flame", {320, 280});

  for (const P& c :
       {P{80, 60}, P{460, 40}, P{600, 160}, P{210, 100}, P{470, 250}, P{580, 285}, P{200, 280}, P{440, 140}}) {
    s.shape(star(c, 17, 8, 5));
    s.part("star " + std::to_string(int(c.x)), c);
  }
  const P planet{110, 190};
  const double turn = -15;
  auto local_y = [=](P p) {
    return -(p.x - planet.x) * std::sin(turn * DEG) + (p.y - planet.y) * std::cos(turn * DEG);
  };
  const Region band = [=](P p) { return in_oval(planet, 72, 20, turn)(p) && !in_oval(planet, 56, 10, turn)(p); };
  const Region front_band = [=](P p) { return band(p) && local_y(p) > 0; };
  s.within(outside(front_band), [&] { s.circle(planet, 38); });
  s.within([=](P p) { return !in_circle(planet, 38)(p) || local_y(p) > 0; },
           [&] {
             s.oval(planet, 72, 20, turn);
             s.oval(planet, 56, 10, turn);
           });
  s.part("planet top", {110, 165});
  s.part("planet bottom", {115, 218});
  s.part("ring", on_oval(planet, 64, 15, 90, turn));
  s.part("ring hole left", on_oval(planet, 47, 2, 180, turn));
  s.part("ring hole right", on_oval(planet, 47, 2, 0, turn));

  s.circle({560, 75}, 40);
  s.part("moon", {545, 95});
  for (const Circle& c : {Circle{{545, 65}, 10}, Circle{{577, 92}, 8}, Circle{{572, 52}, 7}}) {
    s.circle(c.c, c.r);
    s.part("crater " + std::to_string(int(c.c.x)), c.c);
  }
  s.part("space", {50, 120});
}

// A butterfly with patterned wings, a face and feelers, over two flowers.
void butterfly(Sketch& s) {
  const P head{320, 70};
  const P body{320, 175};
  const Region in_body = either(in_oval(body, 13, 85), in_circle(head, 24));
  s.circle(head, 24);
  s.within(outside(in_circle(head, 24)), [&] { s.oval(body, 13, 85); });
  s.within(in_oval(body, 13, 85), [&] {
    for (double y : {200.0, 220.0, 240.0}) s.line({300, y}, {340, y});
  });
  s.part("chest", {320, 150});
  for (double y : {210.0, 230.0, 248.0}) s.part("tail " + std::to_string(int(y)), {320, y});
  s.circle({310, 66}, 6);
  s.circle({330, 66}, 6);
  s.arc({320, 76}, 9, 6, 20, 160);
  s.part("face", {320, 54});
  s.part("eye left", {310, 66});
  s.part("eye right", {330, 66});

  for (int side : {-1, 1}) {
    auto m = [&](P p) { return side < 0 ? p : P{640 - p.x, p.y}; };
    const std::string name = side < 0 ? " left" : " right";
    const P knob = m({280, 16});
    s.within(outside(either(in_circle(head, 24), in_circle(knob, 8))), [&] {
      s.path(bezier(m({312, 50}), m({305, 30}), m({290, 22}), knob), false);
    });
    s.circle(knob, 8);
    s.part("feeler" + name, knob);

    const P upper = m({215, 105}), lower = m({240, 228});
    const double tu = side * -20, tl = side * 25;
    const Region in_upper = in_oval(upper, 105, 68, tu);
    s.within(outside(in_body), [&] {
      s.oval(upper, 105, 68, tu);
      s.within(outside(in_upper), [&] { s.oval(lower, 78, 52, tl); });
    });
    s.oval(upper, 72, 44, tu);
    s.within(outside(in_upper), [&] { s.oval(lower, 52, 32, tl); });
    s.part("wing edge" + name, on_oval(upper, 90, 56, 200, tu));
    s.part("wing" + name, on_oval(upper, 30, 30, 270, tu));
    s.part("lower wing edge" + name, on_oval(lower, 68, 44, 90, tl));
    s.part("lower wing" + name, on_oval(lower, 36, 20, 90, tl));
    for (const P& c : {m({185, 100}), m({240, 85}), m({235, 128})}) {
      s.circle(c, 13);
      s.part("spot" + name + " " + std::to_string(int(c.y)), c);
    }
    const P lower_spot = on_oval(lower, 20, 20, 180, tl);
    s.circle(lower_spot, 11);
    s.part("lower spot" + name, lower_spot);

    const P flower_at = m({60, 280});
    s.within(outside(in_circle(flower_at, 10)), [&] {
      for (int i = 0; i < 5; ++i) s.circle(on_oval(flower_at, 22, 22, i * 72 - 90), 12);
    });
    s.circle(flower_at, 10);
    s.part("flower" + name, flower_at);
    for (int i = 0; i < 5; ++i)
      s.part("petal" + name + " " + std::to_string(i), on_oval(flower_at, 24, 24, i * 72 - 90));
  }
  s.part("air", {50, 60});
}

Sketch sketch(int n) {
  void (*const drawings[MALVO_DRAWINGS])(Sketch&) = {house, cat, tree, boat, flower, fish, car, rocket, butterfly};
  if (n < 1 || n > MALVO_DRAWINGS) throw std::invalid_argument("no such drawing");
  Sketch s;
  drawings[n - 1](s);
  s.finish();
  return s;
}

// Low byte first: 32000, or 0x7D00, is stored as 00 7D.
void put_word(std::vector<uint8_t>& out, uint16_t word) {
  out.push_back(static_cast<uint8_t>(word & 0xFF));
  out.push_back(static_cast<uint8_t>(word >> 8));
}

}  // namespace

Canvas malvo_drawing(int n) { return sketch(n).canvas(); }

std::vector<DrawingPart> malvo_drawing_parts(int n) { return sketch(n).parts(); }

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
