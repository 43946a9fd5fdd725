// Country outlines of the Digital Chart of the World as Debian's gmt-dcw
// package ships them: one netCDF file with, for each country code "XX", the
// variables "XX_lon" and "XX_lat" of 16-bit steps above the variable's "min"
// attribute ("scale" steps a degree). A longitude step of 65535 opens a new
// ring; its latitude step is 1 for a hole (a lake or an enclave), else 0.
#pragma once
#include <map>
#include <string>
#include <vector>

constexpr const char* DCW_FILE = "/usr/share/gmt-dcw/dcw-gmt.nc";

struct GeoPoint {
  double lon = 0, lat = 0;   // degrees, east and north positive
};
using GeoRing = std::vector<GeoPoint>;

struct GeoShape {
  std::vector<GeoRing> rings;   // outer rings and holes alike: fill by the even-odd rule
  double west = 0, east = 0, south = 0, north = 0;
};

class BorderFile {
 public:
  // Throws when the file cannot be opened (the package is not installed).
  explicit BorderFile(const std::string& path = DCW_FILE);
  ~BorderFile();
  BorderFile(const BorderFile&) = delete;
  BorderFile& operator=(const BorderFile&) = delete;

  // Every country code the file holds, sorted.
  const std::vector<std::string>& codes() const { return m_codes; }
  bool has(const std::string& code) const;
  // The outline of a country, read once and kept; throws for an unknown code.
  const GeoShape& shape(const std::string& code);

 private:
  int m_id = -1;
  std::vector<std::string> m_codes;
  std::map<std::string, GeoShape> m_shapes;
};
