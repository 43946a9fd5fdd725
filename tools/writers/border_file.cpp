/*
 * Reads country outlines out of a netCDF file on demand. The constructor opens the file and
 * gathers the sorted codes; shape() then reads a country's two axes, turns steps into degrees,
 * splits them into rings and caches the result. The file stays open for the object's life because
 * later shape() calls still read from it.
 */
#include "tools/writers/border_file.h"

#include <netcdf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr unsigned RING_MARK = 65535;
constexpr double KEEP_STEP = 0.004;   // degrees

void check(int status, const std::string& what) {
  if (status != NC_NOERR) throw std::runtime_error(what + ": " + nc_strerror(status));
}

struct Axis {
  std::vector<unsigned short> steps;
  double min = 0, scale = 1;
};

Axis read_axis(int id, const std::string& name) {
  int var = 0, dim = 0;
  check(nc_inq_varid(id, name.c_str(), &var), "border variable " + name);
  check(nc_inq_vardimid(id, var, &dim), name);
  size_t length = 0;
  check(nc_inq_dimlen(id, dim, &length), name);
  Axis axis;
  axis.steps.resize(length);
  check(nc_get_var_ushort(id, var, axis.steps.data()), name);
  check(nc_get_att_double(id, var, "min", &axis.min), name + " min");
  check(nc_get_att_double(id, var, "scale", &axis.scale), name + " scale");
  // shape() divides by this value, so zero must not get through.
  if (axis.scale <= 0) throw std::runtime_error(name + ": bad scale");
  return axis;
}

}  // namespace

BorderFile::BorderFile(const std::string& path) {
  check(nc_open(path.c_str(), NC_NOWRITE, &m_id),
        "cannot read the country borders " + path + " (package gmt-dcw, see scripts/install-deps)");
  int count = 0;
  check(nc_inq_nvars(m_id, &count), path);
  for (int v = 0; v < count; ++v) {
    char name[NC_MAX_NAME + 1] = {};
    check(nc_inq_varname(m_id, v, name), path);
    const std::string n = name;
    // The length test keeps a variable named just "_lon" from giving an empty code.
    if (n.size() > 4 && n.compare(n.size() - 4, 4, "_lon") == 0) m_codes.push_back(n.substr(0, n.size() - 4));
  }
  std::sort(m_codes.begin(), m_codes.end());
}

BorderFile::~BorderFile() {
  if (m_id >= 0) nc_close(m_id);
}

bool BorderFile::has(const std::string& code) const {
  return std::binary_search(m_codes.begin(), m_codes.end(), code);
}

const GeoShape& BorderFile::shape(const std::string& code) {
  if (auto found = m_shapes.find(code); found != m_shapes.end()) return found->second;
  if (!has(code)) throw std::invalid_argument("no country \"" + code + "\" in the border file");
  const Axis lon = read_axis(m_id, code + "_lon"), lat = read_axis(m_id, code + "_lat");
  if (lon.steps.size() != lat.steps.size()) throw std::runtime_error(code + ": longitudes and latitudes differ in count");
  GeoShape shape;
  // Inverted limits, so that the first point sets all four.
  shape.west = shape.south = 1e9;
  shape.east = shape.north = -1e9;
  for (size_t i = 0; i < lon.steps.size(); ++i) {
    if (lon.steps[i] == RING_MARK) {
      shape.rings.emplace_back();
      continue;
    }
    if (shape.rings.empty()) shape.rings.emplace_back();
    // With min 3 and scale 100, step 250 is 3 + 2.5 = 5.5 degrees.
    const GeoPoint p{lon.min + lon.steps[i] / lon.scale, lat.min + lat.steps[i] / lat.scale};
    GeoRing& ring = shape.rings.back();
    // Points far closer than any map's pixel are dropped.
    if (!ring.empty() && std::abs(ring.back().lon - p.lon) < KEEP_STEP && std::abs(ring.back().lat - p.lat) < KEEP_STEP)
      continue;
    // Only a kept point becomes the next reference, so small steps add up: of points 0.003 degrees
    // apart along one axis, every second one is kept.
    ring.push_back(p);
    shape.west = std::min(shape.west, p.lon);
    shape.east = std::max(shape.east, p.lon);
    shape.south = std::min(shape.south, p.lat);
    shape.north = std::max(shape.north, p.lat);
  }
  // Fewer than three points enclose no area. The bounds were taken before this and still count
  // such points.
  std::erase_if(shape.rings, [](const GeoRing& r) { return r.size() < 3; });
  // A std::map keeps its elements in place, so references handed out earlier stay valid.
  return m_shapes.emplace(code, std::move(shape)).first->second;
}
