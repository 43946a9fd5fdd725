#include "tools/art/tronsel_layout.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <tuple>
#include <utility>

#include "tools/art/fonts.h"

namespace {

// The label's pixels relative to its place, halo included, as the game
// prints it: centred on the column, its baseline 5 rows above the place.
struct LabelExtent {
  int left = 0, top = 0, right = -1, bottom = -1;
};
LabelExtent label_extent(const FgfFont& font, const std::string& name);
// Background columns or rows that keep two labels apart, so that two
// names never read as one.
constexpr int LABEL_GAP = 2;


struct Box {
  int left, top, right, bottom;
};

bool meet(const Box& a, const Box& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

Box grown(const Box& a, int n) { return {a.left - n, a.top - n, a.right + n, a.bottom + n}; }

bool within(const Box& a, const Box& frame) {
  return a.left >= frame.left && a.top >= frame.top && a.right <= frame.right && a.bottom <= frame.bottom;
}

// A marker or label off the picture outweighs any number of clashes.
constexpr int OFF_PICTURE = 1000;
constexpr int MOVE_PASSES = 20;
// How far from a clashing spot a city is left off to make room, and how
// many are tried.
constexpr int ROOM_RADIUS = 60;
constexpr size_t ROOM_TRIES = 4;

class Spreader {
 public:
  Spreader(std::vector<MapSpot>& spots, const FgfFont& font, int width, int height)
      : m_spots(spots), m_picture{0, 0, width - 1, height - 1} {
    for (const MapSpot& s : spots) {
      m_labels.push_back(label_extent(font, s.name));
      m_home.emplace_back(s.x, s.y);
    }
    // Cities move first, then capitals, regions last; a spot the map may do
    // without before one it keeps.
    for (size_t i = 0; i < spots.size(); ++i) m_order.push_back(i);
    std::stable_sort(m_order.begin(), m_order.end(), [&](size_t a, size_t b) { return rank(a) < rank(b); });
  }

  void run() {
    do {
      do move();
      while (drop_one());
    } while (drop_for_room());
  }

  std::vector<std::string> faults() const {
    std::vector<std::string> out;
    for (size_t i = 0; i < m_spots.size(); ++i) {
      const MapSpot& s = m_spots[i];
      if (s.dropped) continue;
      if (off_picture(i, s.x, s.y)) out.push_back(s.name + " off the map");
      for (size_t j = i + 1; j < m_spots.size(); ++j)
        if (!m_spots[j].dropped && clashes(i, s.x, s.y, j) > 0) out.push_back(s.name + " / " + m_spots[j].name);
    }
    return out;
  }

 private:
  int rank(size_t i) const {
    int half = 0;
    for (const SpotShowing& v : m_spots[i].shown) half = std::max(half, v.half);
    return m_spots[i].droppable ? half : 10 + half;
  }

  Box marker(int x, int y, int half) const { return {x - half, y - half, x + half, y + half}; }
  Box label(size_t i, int x, int y) const {
    const LabelExtent& e = m_labels[i];
    return {x + e.left, y + e.top, x + e.right, y + e.bottom};
  }

  bool off_picture(size_t i, int x, int y) const {
    for (const SpotShowing& v : m_spots[i].shown)
      if (!within(marker(x, y, v.half), m_picture) || !within(label(i, x, y), m_picture)) return true;
    return false;
  }

  // Spot i standing at (x, y) against spot j where it stands, in every view
  // that shows both.
  int clashes(size_t i, int x, int y, size_t j) const { return clashes(i, x, y, j, m_spots[j].x, m_spots[j].y); }
  int clashes(size_t i, int x, int y, size_t j, int tx, int ty) const {
    const MapSpot& t = m_spots[j];
    int n = 0;
    for (const SpotShowing& a : m_spots[i].shown)
      for (const SpotShowing& b : t.shown) {
        if (a.view != b.view) continue;
        const Box ma = marker(x, y, a.half), mb = marker(tx, ty, b.half);
        n += meet(ma, mb);
        n += meet(label(i, x, y), mb);
        n += meet(label(j, tx, ty), ma);
        n += meet(grown(label(i, x, y), LABEL_GAP), label(j, tx, ty));
      }
    return n;
  }

  // Spot i standing at (x, y) against all others but one.
  int cost(size_t i, int x, int y, size_t skip = SIZE_MAX) const {
    int n = off_picture(i, x, y) ? OFF_PICTURE : 0;
    for (size_t j = 0; j < m_spots.size(); ++j)
      if (j != i && j != skip && !m_spots[j].dropped) n += clashes(i, x, y, j);
    return n;
  }

  // Where spot i may stand: within its reach of where it first stood.
  std::vector<std::pair<int, int>> candidates(size_t i) const {
    const MapSpot& s = m_spots[i];
    const auto [hx, hy] = m_home[i];
    std::vector<std::pair<int, int>> out;
    for (int dy = -s.reach; dy <= s.reach; ++dy)
      for (int dx = -s.reach; dx <= s.reach; ++dx)
        if (dx * dx + dy * dy <= s.reach * s.reach && s.may_stand(hx + dx, hy + dy)) out.emplace_back(hx + dx, hy + dy);
    return out;
  }

  // Moves two clashing spots together where neither alone finds room; true
  // when the pair clashes less.
  bool improve_pair(size_t i, size_t j) {
    MapSpot &s = m_spots[i], &t = m_spots[j];
    const int now = cost(i, s.x, s.y, j) + cost(j, t.x, t.y, i) + clashes(i, s.x, s.y, j);
    const auto ci = candidates(i), cj = candidates(j);
    std::vector<int> cost_i, cost_j;
    for (auto [x, y] : ci) cost_i.push_back(cost(i, x, y, j));
    for (auto [x, y] : cj) cost_j.push_back(cost(j, x, y, i));
    int best = now;
    std::pair<int, int> bi{s.x, s.y}, bj{t.x, t.y};
    for (size_t a = 0; a < ci.size(); ++a) {
      if (cost_i[a] >= best) continue;
      for (size_t b = 0; b < cj.size(); ++b) {
        if (cost_i[a] + cost_j[b] >= best) continue;
        const int c = cost_i[a] + cost_j[b] + clashes(i, ci[a].first, ci[a].second, j, cj[b].first, cj[b].second);
        if (c < best) best = c, bi = ci[a], bj = cj[b];
      }
    }
    if (best >= now) return false;
    std::tie(s.x, s.y) = bi;
    std::tie(t.x, t.y) = bj;
    return true;
  }

  bool improve_pairs() {
    bool better = false;
    for (size_t i = 0; i < m_spots.size(); ++i)
      for (size_t j = i + 1; j < m_spots.size(); ++j)
        if (!m_spots[i].dropped && !m_spots[j].dropped && clashes(i, m_spots[i].x, m_spots[i].y, j) > 0 &&
            improve_pair(i, j))
          better = true;
    return better;
  }

  // Moves a clashing spot to where within its reach it clashes least,
  // nearest to where it first stood among equals; true when it moved.
  bool improve(size_t i) {
    MapSpot& s = m_spots[i];
    int best = cost(i, s.x, s.y);
    if (best == 0) return false;
    const int hx = m_home[i].first, hy = m_home[i].second;   // named: clang 14 lambdas cannot capture structured bindings
    auto gap = [&](int x, int y) { return (x - hx) * (x - hx) + (y - hy) * (y - hy); };
    int bx = s.x, by = s.y, bgap = gap(s.x, s.y);
    for (auto [x, y] : candidates(i)) {
      const int c = cost(i, x, y), g = gap(x, y);
      if (c < best || (c == best && g < bgap)) best = c, bx = x, by = y, bgap = g;
    }
    const bool moved = bx != s.x || by != s.y;
    s.x = bx;
    s.y = by;
    return moved;
  }

  void move() {
    for (int pass = 0; pass < MOVE_PASSES; ++pass) {
      bool moved = false;
      for (size_t i : m_order)
        if (!m_spots[i].dropped && improve(i)) moved = true;
      if (!moved && !improve_pairs()) return;
    }
  }

  int total() const {
    int n = 0;
    for (size_t i = 0; i < m_spots.size(); ++i)
      if (!m_spots[i].dropped) n += cost(i, m_spots[i].x, m_spots[i].y);
    return n;
  }

  bool share_view(size_t i, size_t j) const {
    for (const SpotShowing& a : m_spots[i].shown)
      for (const SpotShowing& b : m_spots[j].shown)
        if (a.view == b.view) return true;
    return false;
  }

  // When spots the map keeps still clash, leaves off a droppable spot or
  // two near one of them that make room: the nearest that help, of a few.
  bool drop_for_room() {
    struct Saved {
      int x, y;
      bool dropped;
    };
    std::vector<Saved> saved;
    for (const MapSpot& s : m_spots) saved.push_back({s.x, s.y, s.dropped});
    auto restore = [&] {
      for (size_t k = 0; k < m_spots.size(); ++k)
        m_spots[k].x = saved[k].x, m_spots[k].y = saved[k].y, m_spots[k].dropped = saved[k].dropped;
    };
    const int before = total();
    for (size_t i = 0; i < m_spots.size(); ++i) {
      const MapSpot& s = m_spots[i];
      if (s.dropped || s.droppable || cost(i, s.x, s.y) == 0) continue;
      std::vector<std::pair<int, size_t>> near;
      for (size_t j = 0; j < m_spots.size(); ++j) {
        const MapSpot& t = m_spots[j];
        const int gap = std::abs(t.x - s.x) + std::abs(t.y - s.y);
        if (t.droppable && !t.dropped && gap <= ROOM_RADIUS && share_view(i, j)) near.emplace_back(gap, j);
      }
      std::sort(near.begin(), near.end());
      if (near.size() > ROOM_TRIES) near.resize(ROOM_TRIES);
      // A city or a pair of cities, the nearest first.
      for (size_t a = 0; a < near.size(); ++a)
        for (size_t b = a; b < near.size(); ++b) {
          m_spots[near[a].second].dropped = true;
          m_spots[near[b].second].dropped = true;
          move();
          if (total() < before) return true;
          restore();
        }
    }
    return false;
  }

  // Leaves off the droppable spot that clashes most (the later of equals);
  // false when none clashes.
  bool drop_one() {
    int worst = 0;
    size_t pick = m_spots.size();
    for (size_t i = 0; i < m_spots.size(); ++i) {
      const MapSpot& s = m_spots[i];
      if (!s.droppable || s.dropped) continue;
      const int c = cost(i, s.x, s.y);
      if (c > 0 && c >= worst) worst = c, pick = i;
    }
    if (pick == m_spots.size()) return false;
    m_spots[pick].dropped = true;
    return true;
  }

  std::vector<MapSpot>& m_spots;
  const Box m_picture;
  std::vector<LabelExtent> m_labels;
  std::vector<std::pair<int, int>> m_home;
  std::vector<size_t> m_order;
};

}  // namespace

namespace {

LabelExtent label_extent(const FgfFont& font, const std::string& name) {
  const int width = text_width(font, name);
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  int x = -(width / 2);
  const int y = -5 - font.baseline;
  for (char ch : name) {
    const FgfGlyph* g = font.glyph(static_cast<uint8_t>(ch));
    if (!g) continue;
    for (int row = 0; row < font.height; ++row)
      for (int col = 0; col < g->width; ++col) {
        if (!font.ink(*g, col, row)) continue;
        left = std::min(left, x + col);
        right = std::max(right, x + col);
        top = std::min(top, y + row);
        bottom = std::max(bottom, y + row);
      }
    x += g->width;
  }
  if (right < left) return {};
  // The halo is the text again one pixel to each side, above and below.
  return {left - 1, top - 1, right + 1, bottom + 1};
}

}  // namespace

std::vector<std::string> spread_spots(std::vector<MapSpot>& spots, const FgfFont& font, int width, int height) {
  Spreader spreader(spots, font, width, height);
  spreader.run();
  return spreader.faults();
}
