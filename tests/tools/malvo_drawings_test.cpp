// MALVO's line drawings as the colouring fill meets them: the line pixels of
// each outline file the builder wrote, and the open pixels between them in
// 4-connected areas, as the fill spreads. Every drawing has enough areas a
// child can hit, no crumbs, no sliver or corner narrower than the pen (every
// open pixel lies in an open 3 by 3 square), no area that is two areas
// joined through a gap in a line, and each of its named parts (an eye, a
// window pane, a scale) in an area of its own.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/base.h"
#include "foundation/bitarray.h"
#include "games/colouring/epf.h"
#include "support/sample_data.h"
#include "tools/art/malvo_art.h"

namespace {

constexpr int W = DRAWING_W, H = DRAWING_H;
constexpr int MIN_AREA = 40;   // pixels a child's click can find
constexpr int MIN_WIDTH = 3;   // the narrowest stretch of an area

// The line pixels of drawing n, read from its outline file by the
// program's own reader.
std::vector<bool> outline(int n) {
  const std::string bytes = sample_data("D/KELVORA/WUMBEL/MALVO/TEKEN" + std::to_string(n) + ".EPF");
  EXPECT_FALSE(bytes.empty()) << "TEKEN" << n << ".EPF";
  CBitArray mask;
  EXPECT_EQ(mask.create(H, W), 0);
  const CArea area(0, 0, H - 1, W - 1);
  size_t at = 0;
  epf_decode(
      [&](uint16_t& word) {
        if (at + 1 >= bytes.size()) return false;
        word = static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
        at += 2;
        return true;
      },
      &area, &mask, false);
  std::vector<bool> line(W * H, false);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) line[y * W + x] = (*mask.byte_at(uint16_t(y), uint16_t(x / 8)) >> (x % 8)) & 1;
  return line;
}

// 4-connected areas of the open pixels: a label a pixel (-1 on a line).
struct Areas {
  std::vector<int> label;
  std::vector<int> size;
  std::vector<std::pair<int, int>> first;   // a pixel of each area
};

Areas label_areas(const std::vector<bool>& line) {
  Areas a;
  a.label.assign(W * H, -1);
  std::vector<int> stack;
  for (int start = 0; start < W * H; ++start) {
    if (line[start] || a.label[start] >= 0) continue;
    const int id = static_cast<int>(a.size.size());
    a.size.push_back(0);
    a.first.emplace_back(start % W, start / W);
    a.label[start] = id;
    stack.push_back(start);
    while (!stack.empty()) {
      const int p = stack.back();
      stack.pop_back();
      ++a.size[id];
      const int x = p % W, y = p / W;
      const std::array<std::pair<int, int>, 4> next = {{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
      for (const auto& [nx, ny] : next) {
        if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
        const int q = ny * W + nx;
        if (!line[q] && a.label[q] < 0) {
          a.label[q] = id;
          stack.push_back(q);
        }
      }
    }
  }
  return a;
}

bool open_at(const std::vector<bool>& line, int x, int y) {
  return x < 0 || y < 0 || x >= W || y >= H || !line[y * W + x];
}

bool open_square(const std::vector<bool>& line, int x0, int y0) {
  for (int y = y0; y < y0 + MIN_WIDTH; ++y)
    for (int x = x0; x < x0 + MIN_WIDTH; ++x)
      if (!open_at(line, x, y)) return false;
  return true;
}

// Open pixels that no open square of the pen's width covers: slivers and
// corners too narrow to colour.
std::vector<std::pair<int, int>> slivers(const std::vector<bool>& line) {
  std::vector<std::pair<int, int>> found;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      if (line[y * W + x]) continue;
      bool covered = false;
      for (int dy = 0; dy < MIN_WIDTH && !covered; ++dy)
        for (int dx = 0; dx < MIN_WIDTH && !covered; ++dx) covered = open_square(line, x - dx, y - dy);
      if (!covered) found.emplace_back(x, y);
    }
  return found;
}

// Areas that fall apart into pieces when every pixel nearer than the pen to
// a line is taken away: two areas joined through a gap in a line. A pixel
// of each piece after an area's first.
std::vector<std::pair<int, int>> pinches(const std::vector<bool>& line, const Areas& areas) {
  std::vector<bool> core(W * H, false);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      core[y * W + x] = open_square(line, x - 1, y - 1);
    }
  std::vector<int> pieces(areas.size.size(), 0);
  std::vector<std::pair<int, int>> pinched;
  std::vector<bool> seen(W * H, false);
  std::vector<int> stack;
  for (int start = 0; start < W * H; ++start) {
    if (!core[start] || seen[start]) continue;
    if (pieces[areas.label[start]]++ > 0) pinched.emplace_back(start % W, start / W);
    seen[start] = true;
    stack.push_back(start);
    while (!stack.empty()) {
      const int p = stack.back();
      stack.pop_back();
      const int x = p % W, y = p / W;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= W || ny >= H) continue;
          const int q = ny * W + nx;
          if (core[q] && !seen[q]) {
            seen[q] = true;
            stack.push_back(q);
          }
        }
    }
  }
  return pinched;
}

std::string where(const std::vector<std::pair<int, int>>& points, size_t most = 8) {
  std::ostringstream s;
  for (size_t i = 0; i < points.size() && i < most; ++i) s << " (" << points[i].first << "," << points[i].second << ")";
  if (points.size() > most) s << " ...";
  return s.str();
}

TEST(MalvoDrawings, EveryDrawingHasTwentyAreasAChildCanColour) {
  for (int n = 1; n <= MALVO_DRAWINGS; ++n) {
    SCOPED_TRACE("TEKEN" + std::to_string(n));
    const std::vector<bool> line = outline(n);
    const Areas areas = label_areas(line);
    int big = 0;
    std::vector<std::pair<int, int>> crumbs;
    for (size_t id = 0; id < areas.size.size(); ++id) {
      if (areas.size[id] >= MIN_AREA) ++big;
      else crumbs.push_back(areas.first[id]);
    }
    EXPECT_GE(big, 20);
    EXPECT_TRUE(crumbs.empty()) << crumbs.size() << " areas under " << MIN_AREA << " pixels at" << where(crumbs);
    const auto thin = slivers(line);
    EXPECT_TRUE(thin.empty()) << thin.size() << " pixels in slivers at" << where(thin);
    const auto pinched = pinches(line, areas);
    EXPECT_TRUE(pinched.empty()) << "areas joined through a narrow gap, the second part at" << where(pinched);
  }
}

TEST(MalvoDrawings, TheLinesCloseAroundEveryPart) {
  for (int n = 1; n <= MALVO_DRAWINGS; ++n) {
    SCOPED_TRACE("TEKEN" + std::to_string(n));
    const Areas areas = label_areas(outline(n));
    const std::vector<DrawingPart> parts = malvo_drawing_parts(n);
    EXPECT_GE(parts.size(), 20u);
    std::map<int, std::string> owner;
    for (const DrawingPart& part : parts) {
      ASSERT_TRUE(part.x >= 0 && part.y >= 0 && part.x < W && part.y < H) << part.name;
      const int id = areas.label[part.y * W + part.x];
      EXPECT_GE(id, 0) << part.name << " (" << part.x << "," << part.y << ") lies on a line";
      if (id < 0) continue;
      const auto [it, fresh] = owner.emplace(id, part.name);
      EXPECT_TRUE(fresh) << part.name << " (" << part.x << "," << part.y << ") shares its area with " << it->second;
    }
  }
}

}   // namespace
