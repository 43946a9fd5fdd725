// Maps drawn from real outlines: an equirectangular frame onto a 640 by 320
// picture, and a raster that tells for each pixel which unit (a country or a
// part of one) covers it, 0 for the sea.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "tools/writers/border_file.h"

constexpr int MAP_WIDTH = 640, MAP_HEIGHT = 320;

struct PixelPoint {
  double x = 0, y = 0;   // columns and rows from the picture's top-left corner
};

// The longitudes and latitudes of the picture's edges.
struct MapFrame {
  double west = -180, east = 180, north = 90, south = -90;

  PixelPoint project(GeoPoint p) const;
  // The pixel a point falls in (it may lie outside the picture).
  int column(GeoPoint p) const;
  int row(GeoPoint p) const;
};

// A frame centred on a point whose height spans lat_span degrees and whose
// width keeps the true proportions at that latitude, times stretch.
MapFrame frame_around(GeoPoint centre, double lat_span, double stretch = 1.0);

class UnitRaster {
 public:
  explicit UnitRaster(const MapFrame& frame);

  const MapFrame& frame() const { return m_frame; }
  uint16_t at(int x, int y) const;   // 0 outside the picture
  void set(int x, int y, uint16_t unit);
  // Fills a shape by the even-odd rule, copies shifted by a full turn
  // included, so that outlines across the date line come out whole. A shape
  // too small to cover a pixel's centre gets the pixel of its middle, when
  // that lies on the picture. Returns the number of pixels given.
  int fill(const GeoShape& shape, uint16_t unit);
  // Gives every pixel of a unit the unit that pick names for it.
  void split(uint16_t unit, const std::function<uint16_t(int x, int y)>& pick);
  int count(uint16_t unit) const;
  // The pixel of a unit farthest inside it (from its edges and the
  // picture's), nearest to its middle among equals; none without pixels.
  std::optional<std::pair<int, int>> inmost(uint16_t unit) const;
  // The pixel nearest to (x, y) within radius whose unit is accepted, or none.
  std::optional<std::pair<int, int>> nearest(const std::function<bool(uint16_t)>& accept, int x, int y,
                                             int radius) const;

 private:
  // Chamfer distance of every pixel to the nearest pixel of another unit or
  // to the picture's edge, made when first asked for after a change.
  const std::vector<uint16_t>& distances() const;

  MapFrame m_frame;
  std::vector<uint16_t> m_units;
  mutable std::vector<uint16_t> m_distances;
  mutable std::map<uint16_t, std::pair<int, int>> m_inmost;
};
