/*
 * Turns outlines in degrees into a grid of unit numbers and answers questions about that grid.
 * MapFrame converts degrees to pixels, and UnitRaster::fill uses it to scan-convert shapes, a
 * later shape overwriting an earlier one. The depth map and the table of inmost pixels are built
 * on demand from the grid and kept. Whatever changes the grid has to clear both, or later answers
 * would describe the old picture.
 */
#include "tools/writers/map_raster.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

namespace {

size_t index_of(int x, int y) { return static_cast<size_t>(y) * MAP_WIDTH + static_cast<size_t>(x); }
bool on_picture(int x, int y) { return x >= 0 && y >= 0 && x < MAP_WIDTH && y < MAP_HEIGHT; }

}  // namespace

// Rows grow southwards, hence north minus latitude. In the default frame longitude 0, latitude 0
// lands at (320, 160), and the east and south edges land just outside the last pixel.
PixelPoint MapFrame::project(GeoPoint p) const {
  return {(p.lon - west) * MAP_WIDTH / (east - west), (north - p.lat) * MAP_HEIGHT / (north - south)};
}

// floor and not a plain cast, which would round -0.5 to column 0 and pull outside points onto the
// picture.
int MapFrame::column(GeoPoint p) const { return static_cast<int>(std::floor(project(p).x)); }
int MapFrame::row(GeoPoint p) const { return static_cast<int>(std::floor(project(p).y)); }

MapFrame frame_around(GeoPoint centre, double lat_span, double stretch) {
  const double scale = std::cos(centre.lat * std::numbers::pi / 180.0);
  // The cosine shrinks towards the poles and divides the span below, so centres beyond about 87
  // degrees are refused.
  if (lat_span <= 0 || scale <= 0.05 || stretch <= 0) throw std::invalid_argument("map frame out of range");
  // With stretch 1, a height of 20 degrees spans 40 degrees of longitude at the equator and 80 at
  // latitude 60, where the cosine is 0.5.
  const double lon_span = lat_span * MAP_WIDTH / MAP_HEIGHT / scale / stretch;
  return {centre.lon - lon_span / 2, centre.lon + lon_span / 2, centre.lat + lat_span / 2, centre.lat - lat_span / 2};
}

UnitRaster::UnitRaster(const MapFrame& frame)
    : m_frame(frame), m_units(static_cast<size_t>(MAP_WIDTH) * MAP_HEIGHT, 0) {
  // The negated comparisons also refuse NaN edges.
  if (!(frame.east > frame.west) || !(frame.north > frame.south)) throw std::invalid_argument("empty map frame");
}

uint16_t UnitRaster::at(int x, int y) const { return on_picture(x, y) ? m_units[index_of(x, y)] : 0; }

void UnitRaster::set(int x, int y, uint16_t unit) {
  if (!on_picture(x, y)) return;
  m_units[index_of(x, y)] = unit;
  m_distances.clear();
  m_inmost.clear();
}

// Collects for each row the places where outline edges cross the row's centre line, then fills
// between the sorted crossings in pairs. Rings of one shape share these lists, so a ring inside
// another cuts a hole. Pixels are counted even if they already had the unit.
int UnitRaster::fill(const GeoShape& shape, uint16_t unit) {
  std::vector<std::vector<double>> crossings(MAP_HEIGHT);
  for (double shift : {-360.0, 0.0, 360.0}) {
    if (shape.east + shift < m_frame.west || shape.west + shift > m_frame.east) continue;
    for (const GeoRing& ring : shape.rings) {
      // Starting from the last point closes the ring; a ring needs at least one point. If the
      // first point is repeated at the end, the extra edge has no height and is skipped.
      PixelPoint a = m_frame.project({ring.back().lon + shift, ring.back().lat});
      for (const GeoPoint& g : ring) {
        const PixelPoint b = m_frame.project({g.lon + shift, g.lat});
        // A level edge crosses no centre line and would divide by zero below.
        if (a.y != b.y) {
          // Rows whose centre lies in [low, high) of the edge.
          const double low = std::min(a.y, b.y), high = std::max(a.y, b.y);
          // Half-open, so a corner lying exactly on a centre line is not counted by both edges
          // that pass through it. An edge from 1.2 to 3.5 gives rows 1 and 2; row 3, centre 3.5,
          // is left to the edge that continues downwards.
          const int first = std::max(0, static_cast<int>(std::ceil(low - 0.5)));
          const int last = std::min(MAP_HEIGHT - 1, static_cast<int>(std::ceil(high - 0.5)) - 1);
          for (int r = first; r <= last; ++r) {
            const double yc = r + 0.5;
            crossings[static_cast<size_t>(r)].push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
          }
        }
        a = b;
      }
    }
  }
  int given = 0;
  for (int r = 0; r < MAP_HEIGHT; ++r) {
    std::vector<double>& xs = crossings[static_cast<size_t>(r)];
    std::sort(xs.begin(), xs.end());
    for (size_t i = 0; i + 1 < xs.size(); i += 2) {
      // The same half-open rule for columns: crossings at 2.2 and 5.5 fill columns 2 to 4, so
      // neighbouring shapes with a common border do not both claim a pixel.
      const int from = std::max(0, static_cast<int>(std::ceil(xs[i] - 0.5)));
      const int to = std::min(MAP_WIDTH - 1, static_cast<int>(std::ceil(xs[i + 1] - 0.5)) - 1);
      for (int c = from; c <= to; ++c) m_units[index_of(c, r)] = unit;
      // A span that holds no pixel centre or lies off the picture ends before it starts and counts
      // as 0.
      given += std::max(0, to - from + 1);
    }
  }
  if (given == 0) {
    const GeoPoint middle{(shape.west + shape.east) / 2, (shape.south + shape.north) / 2};
    const int x = m_frame.column(middle), y = m_frame.row(middle);
    if (on_picture(x, y)) {
      m_units[index_of(x, y)] = unit;
      given = 1;
    }
  }
  m_distances.clear();
  m_inmost.clear();
  return given;
}

// Each pixel is visited once, so pick may return the same unit again. The grid changes during the
// walk: a pick that reads it sees new units in the pixels already passed.
void UnitRaster::split(uint16_t unit, const std::function<uint16_t(int x, int y)>& pick) {
  for (int y = 0; y < MAP_HEIGHT; ++y)
    for (int x = 0; x < MAP_WIDTH; ++x)
      if (m_units[index_of(x, y)] == unit) m_units[index_of(x, y)] = pick(x, y);
  m_distances.clear();
  m_inmost.clear();
}

int UnitRaster::count(uint16_t unit) const {
  return static_cast<int>(std::count(m_units.begin(), m_units.end(), unit));
}

// Two sweeps spread the distances from the unit borders inwards. A straight step costs 3 and a
// diagonal one 4, close to the true ratio of 1.41, so depths are about three times the pixel
// distance. The returned reference shows the cache itself, which the next change empties.
const std::vector<uint16_t>& UnitRaster::distances() const {
  if (!m_distances.empty()) return m_distances;
  constexpr uint16_t FAR = 60000, STRAIGHT = 3, DIAGONAL = 4;
  std::vector<uint16_t>& d = m_distances;
  // FAR exceeds any real depth on this picture, yet leaves room to add a step without overflowing
  // 16 bits.
  d.assign(m_units.size(), FAR);
  auto same = [&](int x, int y, int nx, int ny) { return on_picture(nx, ny) && at(nx, ny) == at(x, y); };
  // Pixels with a side on another unit or on the picture's edge start at 3; going straight inwards
  // from a long border the depths then read 3, 6, 9.
  for (int y = 0; y < MAP_HEIGHT; ++y)
    for (int x = 0; x < MAP_WIDTH; ++x)
      if (!same(x, y, x - 1, y) || !same(x, y, x + 1, y) || !same(x, y, x, y - 1) || !same(x, y, x, y + 1))
        d[index_of(x, y)] = STRAIGHT;
  auto relax = [&](int x, int y, int nx, int ny, uint16_t step) {
    if (on_picture(nx, ny)) d[index_of(x, y)] = std::min<uint16_t>(d[index_of(x, y)], static_cast<uint16_t>(d[index_of(nx, ny)] + step));
  };
  // Takes only neighbours this sweep has already passed, left and above; the second sweep runs
  // backwards for those right and below. Changing either order would read unfinished values.
  for (int y = 0; y < MAP_HEIGHT; ++y)
    for (int x = 0; x < MAP_WIDTH; ++x) {
      relax(x, y, x - 1, y, STRAIGHT);
      relax(x, y, x, y - 1, STRAIGHT);
      relax(x, y, x - 1, y - 1, DIAGONAL);
      relax(x, y, x + 1, y - 1, DIAGONAL);
    }
  for (int y = MAP_HEIGHT - 1; y >= 0; --y)
    for (int x = MAP_WIDTH - 1; x >= 0; --x) {
      relax(x, y, x + 1, y, STRAIGHT);
      relax(x, y, x, y + 1, STRAIGHT);
      relax(x, y, x + 1, y + 1, DIAGONAL);
      relax(x, y, x - 1, y + 1, DIAGONAL);
    }
  return d;
}

std::optional<std::pair<int, int>> UnitRaster::inmost(uint16_t unit) const {
  // A built table is never empty, since every pixel has a unit, 0 included; empty therefore means
  // out of date.
  if (m_inmost.empty()) {
    // One walk finds every unit's middle, a second its inmost pixel.
    struct Sum { double x = 0, y = 0; long n = 0; };
    std::map<uint16_t, Sum> sums;
    for (int y = 0; y < MAP_HEIGHT; ++y)
      for (int x = 0; x < MAP_WIDTH; ++x) {
        Sum& s = sums[m_units[index_of(x, y)]];
        s.x += x, s.y += y, ++s.n;
      }
    const std::vector<uint16_t>& d = distances();
    std::map<uint16_t, std::pair<uint16_t, double>> best;
    for (int y = 0; y < MAP_HEIGHT; ++y)
      for (int x = 0; x < MAP_WIDTH; ++x) {
        const uint16_t u = m_units[index_of(x, y)], depth = d[index_of(x, y)];
        const Sum& s = sums[u];
        const double mx = s.x / s.n, my = s.y / s.n, gap = (x - mx) * (x - mx) + (y - my) * (y - my);
        auto found = best.find(u);
        // Depth decides first and the squared distance to the unit's middle breaks ties. As only
        // the unit's own pixels compete, the result lies inside it even where the middle of a
        // curved unit does not. Full ties keep the first pixel in row order.
        if (found == best.end() || depth > found->second.first || (depth == found->second.first && gap < found->second.second)) {
          best[u] = {depth, gap};
          m_inmost[u] = {x, y};
        }
      }
  }
  auto found = m_inmost.find(unit);
  if (found == m_inmost.end()) return std::nullopt;
  return found->second;
}

std::optional<std::pair<int, int>> UnitRaster::nearest(const std::function<bool(uint16_t)>& accept, int x, int y,
                                                       int radius) const {
  std::optional<std::pair<int, int>> best;
  int best_gap = 0;
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx) {
      const int gap = dx * dx + dy * dy;
      // Cuts the square down to a circle: with radius 2, the offset (2, 1) has gap 5 > 4 and is
      // dropped. The picture test comes before accept, which so never sees the 0 that at gives
      // outside.
      if (gap > radius * radius || !on_picture(x + dx, y + dy) || !accept(at(x + dx, y + dy))) continue;
      // Among equally near pixels the topmost wins, then the leftmost.
      if (!best || gap < best_gap) {
        best = {x + dx, y + dy};
        best_gap = gap;
      }
    }
  return best;
}
