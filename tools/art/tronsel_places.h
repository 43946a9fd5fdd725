// The real-world places of TRONSEL's atlas: the continents with their map
// frames, the countries with their capitals and cities, and the Dutch
// provinces, each at its true latitude and longitude.
#pragma once
#include <vector>

#include "tools/writers/map_raster.h"

struct AtlasPlace {
  const char* name;
  double lat, lon;
  GeoPoint point() const { return {lon, lat}; }
};

// A map of its own: the frame's middle, its height in degrees and how much
// wider than true it is drawn.
struct AtlasMapFrame {
  const char* picture = nullptr;   // "FRANKRYK.LCX"; null: the country has no map
  AtlasPlace centre{"", 0, 0};
  double lat_span = 0, stretch = 1.0;
};

struct AtlasCountry {
  const char* name;
  const char* code;   // the country code of the border file
  AtlasPlace capital;
  std::vector<AtlasPlace> cities;
  AtlasMapFrame map{};
};

// A province: its cities (the first is its capital) and the points its
// land is shared out by (every pixel of the country goes to the province
// of the nearest point).
struct AtlasProvince {
  const char* name;
  std::vector<AtlasPlace> seeds;
  std::vector<AtlasPlace> cities;
};

struct AtlasContinent {
  const char* name;
  const char* dcw;          // the border file's continent code for countries not listed here
  AtlasPlace marker;        // where its marker goes on the world map
  AtlasMapFrame map;
  std::vector<AtlasCountry> countries;
};

const std::vector<AtlasContinent>& atlas_continents();
// The world map's frame and picture name.
MapFrame atlas_world_frame();
constexpr const char* WORLD_PICTURE = "WERELD.LCX";
// The country that is divided into provinces, and its provinces.
constexpr const char* PROVINCE_COUNTRY = "Nederland";
const std::vector<AtlasProvince>& atlas_provinces();
// Large lakes that the border file counts as land of the countries around
// them, drawn as water: the Great Lakes and Lake Victoria (outlines rounded
// to a tenth of a degree).
const std::vector<GeoShape>& atlas_lakes();
