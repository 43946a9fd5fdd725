// The atlas: the world, its continents, their countries and the Dutch
// provinces, each region's section with its places projected onto the map
// they are drawn on, and a map picture for every region with a map.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "tools/art/fonts.h"
#include "tools/art/tronsel_art.h"
#include "tools/art/tronsel_layout.h"
#include "tools/art/tronsel_places.h"
#include "tools/writers/atlas_writer.h"
#include "tools/writers/map_raster.h"

namespace {

constexpr int MAP_TOP_ROW = 40;      // the map picture's first screen row
constexpr int SNAP_RADIUS = 16;      // how far a place may be moved onto its land, in pixels
constexpr int BUTTON_W = 28, BUTTON_H = 14;
constexpr const char* LABEL_FONT = "KLEIN.FGF";   // the font the game writes a map's names in
constexpr const char* DCW_COUNTRIES = "/usr/share/gmt-dcw/dcw-countries.txt";

// The continent every border-file country belongs to: the atlas's own
// choice for the countries it lists, else the border file's list.
std::map<std::string, std::string> continent_of_codes() {
  // Keyed by the border file's own continent code, to translate it into the atlas's name.
  std::map<std::string, std::string> by_dcw;
  for (const AtlasContinent& c : atlas_continents()) by_dcw[c.dcw] = c.name;
  std::map<std::string, std::string> result;
  std::ifstream in(DCW_COUNTRIES);
  if (!in) throw std::runtime_error(std::string("cannot read ") + DCW_COUNTRIES + " (package gmt-dcw)");
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string continent, code;
    if (line.empty() || line[0] == '#' || !(words >> continent >> code)) continue;
    if (auto found = by_dcw.find(continent); found != by_dcw.end()) result[code] = found->second;
  }
  // This runs after the file has been read, so that the atlas's own choice overwrites the list's.
  for (const AtlasContinent& c : atlas_continents())
    for (const AtlasCountry& country : c.countries) result[country.code] = c.name;
  return result;
}

// One map being drawn: the raster of its units (first the countries, then
// any provinces) and which part of the map's region each unit is.
struct DrawnMap {
  explicit DrawnMap(const MapFrame& frame) : raster(frame) {}
  UnitRaster raster;
  std::map<std::string, uint16_t> unit_of;   // by country code or province name
  // Indexed by unit number, so a new unit takes group.size() as its number and pushes its entry
  // along with it. If the two get out of step, colours, borders and places go to the wrong land.
  std::vector<int> group;                    // by unit: -1 abroad, else a part of the region
  bool borders_by_group = false;             // only borders between parts are drawn

  // Throws for a country that draw_countries left out, because it lies outside the frame or filled
  // no pixel. A listed country therefore has to be visible on its map.
  uint16_t unit(const std::string& key) const {
    auto found = unit_of.find(key);
    if (found == unit_of.end()) throw std::logic_error("no unit \"" + key + "\" on the map");
    return found->second;
  }
};

bool frame_meets(const MapFrame& f, const GeoShape& s) {
  // A frame may run past the 180 degree meridian while a shape is stored on the other side. A
  // shape from -175 to -172 meets a frame from 170 to 190 once shifted by 360, as 185 to 188.
  for (double shift : {-360.0, 0.0, 360.0})
    if (s.east + shift >= f.west && s.west + shift <= f.east && s.north >= f.south && s.south <= f.north) return true;
  return false;
}

DrawnMap draw_countries(BorderFile& borders, const MapFrame& frame) {
  DrawnMap map(frame);
  // This entry makes unit 0 the sea, so countries are numbered from 1.
  map.group.push_back(-1);   // the sea
  for (const std::string& code : borders.codes()) {
    if (code.size() != 2) continue;   // the file's states and provinces
    const GeoShape& shape = borders.shape(code);
    if (!frame_meets(frame, shape)) continue;
    const uint16_t unit = static_cast<uint16_t>(map.group.size());
    // A country too small to fill a pixel gets no entry, and its number goes to the next one,
    // which keeps unit numbers and group in step.
    if (map.raster.fill(shape, unit) == 0) continue;
    map.unit_of[code] = unit;
    map.group.push_back(-1);
  }
  // Lakes come after the countries because they turn land already filled back into unit 0.
  for (const GeoShape& lake : atlas_lakes())
    if (frame_meets(frame, lake)) map.raster.fill(lake, 0);
  return map;
}

// Colours the parts of the region so that touching parts differ, largest first.
std::vector<uint8_t> part_colours(const DrawnMap& map, int parts) {
  // Neighbours are gathered by part and not by unit, so a continent made of many countries counts
  // as one. Sea and land abroad have group -1 and take no part in this.
  std::vector<std::set<int>> touching(static_cast<size_t>(parts));
  std::vector<long> size(static_cast<size_t>(parts), 0);
  const UnitRaster& r = map.raster;
  for (int y = 0; y < MAP_HEIGHT; ++y)
    for (int x = 0; x < MAP_WIDTH; ++x) {
      const int g = map.group[r.at(x, y)];
      if (g < 0) continue;
      ++size[static_cast<size_t>(g)];
      // Looking right and down is enough to meet each pair of adjoining pixels once; the contact
      // is then recorded for both parts.
      for (auto [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
        if (nx >= MAP_WIDTH || ny >= MAP_HEIGHT) continue;
        const int h = map.group[r.at(nx, ny)];
        if (h >= 0 && h != g) {
          touching[static_cast<size_t>(g)].insert(h);
          touching[static_cast<size_t>(h)].insert(g);
        }
      }
    }
  std::vector<int> order(static_cast<size_t>(parts));
  for (int i = 0; i < parts; ++i) order[static_cast<size_t>(i)] = i;
  // The sort is stable, so parts of equal size keep their number order and the colours come out
  // the same on each run.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return size[static_cast<size_t>(a)] > size[static_cast<size_t>(b)]; });
  const std::vector<uint8_t>& palette = map_region_colours();
  // Each part gets the least used colour that no neighbour has, so that
  // parts apart from each other differ too.
  std::vector<int> chosen(static_cast<size_t>(parts), -1), used(palette.size(), 0);
  for (int g : order) {
    auto taken = [&](size_t colour) {
      for (int h : touching[static_cast<size_t>(g)])
        if (chosen[static_cast<size_t>(h)] == static_cast<int>(colour)) return true;
      return false;
    };
    // If the neighbours already hold the whole palette, found stays false and the part falls back
    // on the first colour.
    size_t best = 0;
    bool found = false;
    for (size_t c = 0; c < palette.size(); ++c)
      if (!taken(c) && (!found || used[c] < used[best])) best = c, found = true;
    chosen[static_cast<size_t>(g)] = static_cast<int>(best);
    ++used[best];
  }
  std::vector<uint8_t> colours;
  for (int c : chosen) colours.push_back(palette[static_cast<size_t>(c)]);
  return colours;
}

Canvas paint(const DrawnMap& map, int parts) {
  const std::vector<uint8_t> colours = part_colours(map, parts);
  const UnitRaster& r = map.raster;
  Canvas canvas(MAP_WIDTH, MAP_HEIGHT, MAP_SEA);
  // Decides what counts as a different area for a border: the part on the world map, where
  // countries of one continent run together, or else the single unit.
  auto key = [&](uint16_t unit) { return map.borders_by_group ? map.group[unit] : static_cast<int>(unit); };
  for (int y = 0; y < MAP_HEIGHT; ++y)
    for (int x = 0; x < MAP_WIDTH; ++x) {
      const uint16_t u = r.at(x, y);
      if (u == 0) continue;
      const int g = map.group[u];
      uint8_t colour = g < 0 ? uint8_t{MAP_ABROAD} : colours[static_cast<size_t>(g)];
      // The border is put on the left or upper pixel of a differing pair, which keeps it one pixel
      // wide. Sea next to land makes no border, so coasts stay uncoloured.
      for (auto [nx, ny] : {std::pair{x + 1, y}, std::pair{x, y + 1}}) {
        const uint16_t v = r.at(nx, ny);
        if (nx < MAP_WIDTH && ny < MAP_HEIGHT && v != 0 && key(v) != key(u)) colour = MAP_BORDER;
      }
      canvas.plot(x, y, colour);
    }
  return canvas;
}

// A small picture of a map for its button: each block's most common colour.
Canvas button_picture(const Canvas& map) {
  Canvas c(BUTTON_W, BUTTON_H, 0);
  for (int by = 0; by < BUTTON_H; ++by)
    for (int bx = 0; bx < BUTTON_W; ++bx) {
      int counts[16] = {};
      // Multiplying before dividing spreads the remainder over the blocks. With a map 640 wide and
      // 28 columns, the first block covers columns 0 to 21 and the second 22 to 44, and no column
      // is skipped.
      for (int y = by * MAP_HEIGHT / BUTTON_H; y < (by + 1) * MAP_HEIGHT / BUTTON_H; ++y)
        for (int x = bx * MAP_WIDTH / BUTTON_W; x < (bx + 1) * MAP_WIDTH / BUTTON_W; ++x)
          if (map.at(x, y) != MAP_BORDER) ++counts[map.at(x, y) & 15];
      // On a tie the lowest colour number wins, since max_element returns the first maximum.
      c.plot(bx, by, static_cast<uint8_t>(std::max_element(counts, counts + 16) - counts));
    }
  c.frame(0, 0, BUTTON_W - 1, BUTTON_H - 1, MAP_BORDER);
  return c;
}

// Where a place goes on a map: its pixel, moved onto the nearest land it
// is accepted on when the coarse outline misses it.
std::pair<int, int> place_on(const DrawnMap& map, const AtlasPlace& place, const std::function<bool(uint16_t)>& accept) {
  const MapFrame& f = map.raster.frame();
  GeoPoint p = place.point();
  // Brings the longitude into the frame's own range when that crosses the 180 degree meridian:
  // with a west edge of 170, a place at -175 becomes 185.
  if (p.lon < f.west) p.lon += 360;
  if (p.lon > f.east) p.lon -= 360;
  auto spot = map.raster.nearest(accept, f.column(p), f.row(p), SNAP_RADIUS);
  // A place with no accepted pixel within SNAP_RADIUS stops the whole build, so a wrong coordinate
  // shows up here and not as a misplaced dot.
  if (!spot) throw std::logic_error(std::string("place \"") + place.name + "\" lies off its land on the map");
  return *spot;
}

std::string place_line(PlaceLine kind, const std::string& name, std::pair<int, int> spot) {
  // The spot is (column, row) on the picture, while the atlas line takes the screen row first:
  // spot (100, 50) is written as row 90, column 100.
  return atlas_place(kind, name, spot.second + MAP_TOP_ROW, spot.first);
}

std::pair<int, int> inmost(const DrawnMap& map, uint16_t unit, const char* name) {
  auto spot = map.raster.inmost(unit);
  if (!spot) throw std::logic_error(std::string("region \"") + name + "\" has no land on its map");
  return *spot;
}

std::string picture_entry(const std::string& map, char kind) {
  std::string entry = map;
  // Changes the first and last letters of a three-letter extension and keeps the middle one, so
  // "EUROPA.PCX" with kind 'I' gives "EUROPA.PCI". The name must have at least three characters.
  entry[entry.size() - 3] = 'P';
  entry[entry.size() - 1] = kind;
  return entry;
}

// The sets of markers the game shows together on one map: a map's regions
// (the world's continents, a continent's countries); a continent's cities
// (the capitals and cities of the countries without a map of their own,
// and the countries with one); a continent's capitals, every country's;
// the places of a country.
enum MapView { VIEW_REGIONS, VIEW_PLACES, VIEW_CAPITALS, VIEW_ALONE };
constexpr int HALF_REGION = 4, HALF_CAPITAL = 3, HALF_CITY = 2;
// How far the spreading may move a region's marker, and a place.
constexpr int REGION_REACH = 30, PLACE_REACH = 10;

// The spots of one map being laid out. A region that shares its name with
// a place of the map stands on that place, so that the game, which finds
// the region first by that name, points at the place.
class MapLayout {
 public:
  MapLayout(const DrawnMap& map, const FgfFont& font) : m_map(map), m_font(font) {}

  size_t place(const std::string& name, std::pair<int, int> at, std::function<bool(uint16_t)> land,
               std::vector<SpotShowing> shown, bool droppable) {
    return add(name, at, std::move(land), PLACE_REACH, std::move(shown), droppable);
  }
  size_t region(const std::string& name, std::pair<int, int> at, std::function<bool(uint16_t)> land,
                std::vector<SpotShowing> shown) {
    for (size_t i = 0; i < m_spots.size(); ++i)
      if (m_spots[i].name == name) {
        for (const SpotShowing& v : shown) m_spots[i].shown.push_back(v);
        m_spots[i].droppable = false;   // the region stands where the place does
        return i;
      }
    // A region no view shows is still kept inside the map, for when it is
    // shown alone.
    if (shown.empty()) shown.push_back({VIEW_ALONE + static_cast<int>(m_spots.size()), HALF_REGION});
    return add(name, at, std::move(land), REGION_REACH, std::move(shown), false);
  }

  void spread(const std::string& map_name) {
    for (const std::string& clash : spread_spots(m_spots, m_font, MAP_WIDTH, MAP_HEIGHT))
      std::fprintf(stderr, "atlas: %s: %s\n", map_name.c_str(), clash.c_str());
  }

  bool dropped(size_t i) const { return m_spots[i].dropped; }
  std::pair<int, int> at(size_t i) const { return {m_spots[i].x, m_spots[i].y}; }

 private:
  size_t add(const std::string& name, std::pair<int, int> at, std::function<bool(uint16_t)> land, int reach,
             std::vector<SpotShowing> shown, bool droppable) {
    MapSpot s;
    s.name = name;
    s.x = at.first;
    s.y = at.second;
    s.may_stand = [this, land = std::move(land)](int x, int y) {
      return x >= 0 && y >= 0 && x < MAP_WIDTH && y < MAP_HEIGHT && land(m_map.raster.at(x, y));
    };
    s.reach = reach;
    s.shown = std::move(shown);
    s.droppable = droppable;
    m_spots.push_back(std::move(s));
    return m_spots.size() - 1;
  }

  const DrawnMap& m_map;
  const FgfFont& m_font;
  std::vector<MapSpot> m_spots;
};

FgfFont label_font() {
  const std::vector<uint8_t> bytes = font_file_named(LABEL_FONT);
  FgfFont font;
  if (fgf_decode(bytes.data(), bytes.size(), font) != FGF_OK) throw std::logic_error("the label font does not read");
  return font;
}

class AtlasBuilder {
 public:
  explicit AtlasBuilder(BorderFile& borders)
      : m_borders(borders), m_continent_of(continent_of_codes()), m_font(label_font()) {}

  TronselAtlas build() {
    // The world has to come first: TronselAtlas::world_map() returns the front of the maps.
    world();
    for (const AtlasContinent& c : atlas_continents()) continent(c);
    m_atlas.file = atlas_write(m_sections);
    return std::move(m_atlas);
  }

 private:
  void add_map(const std::string& picture, const Canvas& canvas, bool with_button) {
    if (with_button) m_atlas.buttons.emplace_back(picture_entry(picture, 'I'), button_picture(canvas));
    m_atlas.maps.emplace_back(picture_entry(picture, 'X'), canvas);
  }

  void world() {
    DrawnMap map = draw_countries(m_borders, atlas_world_frame());
    std::map<std::string, int> part;
    for (const AtlasContinent& c : atlas_continents()) part[c.name] = static_cast<int>(part.size());
    for (const auto& [code, unit] : map.unit_of)
      if (auto found = m_continent_of.find(code); found != m_continent_of.end()) map.group[unit] = part[found->second];
    map.borders_by_group = true;
    MapLayout layout(map, m_font);
    std::vector<size_t> spots;
    for (const AtlasContinent& c : atlas_continents()) {
      const int g = part[c.name];
      auto land = [&map, g](uint16_t u) { return u != 0 && map.group[u] == g; };
      spots.push_back(layout.region(c.name, place_on(map, c.marker, land), land, {{VIEW_REGIONS, HALF_REGION}}));
    }
    layout.spread(WORLD_PICTURE);
    AtlasSection section{"Wereld", AtlasKind::world, WORLD_PICTURE, {}};
    for (size_t i = 0; i < spots.size(); ++i)
      section.lines.push_back(place_line(PlaceLine::region, atlas_continents()[i].name, layout.at(spots[i])));
    add_map(WORLD_PICTURE, paint(map, static_cast<int>(part.size())), true);
    m_sections.push_back(std::move(section));
  }

  // Where a country's places stand on its continent's map.
  struct CountrySpots {
    size_t region, capital;
    std::vector<size_t> cities;
  };

  void continent(const AtlasContinent& c) {
    DrawnMap map = draw_countries(m_borders, frame_around(c.map.centre.point(), c.map.lat_span, c.map.stretch));
    int parts = 0;
    for (const auto& [code, unit] : map.unit_of)
      if (auto found = m_continent_of.find(code); found != m_continent_of.end() && found->second == c.name)
        map.group[unit] = parts++;
    MapLayout layout(map, m_font);
    std::vector<CountrySpots> spots;
    for (const AtlasCountry& country : c.countries) {
      const uint16_t home = map.unit(country.code);
      auto at_home = [home](uint16_t u) { return u == home; };
      const bool own_map = country.map.picture != nullptr;
      CountrySpots cs{};
      std::vector<SpotShowing> capital_shown = {{VIEW_CAPITALS, HALF_CAPITAL}};
      if (!own_map) capital_shown.push_back({VIEW_PLACES, HALF_CAPITAL});
      cs.capital =
          layout.place(country.capital.name, place_on(map, country.capital, at_home), at_home, capital_shown, false);
      if (!own_map)
        for (const AtlasPlace& city : country.cities)
          cs.cities.push_back(
              layout.place(city.name, place_on(map, city, at_home), at_home, {{VIEW_PLACES, HALF_CITY}}, true));
      std::vector<SpotShowing> region_shown = {{VIEW_REGIONS, HALF_REGION}};
      if (own_map) region_shown.push_back({VIEW_PLACES, HALF_REGION});
      cs.region = layout.region(country.name, inmost(map, home, country.name), at_home, region_shown);
      spots.push_back(std::move(cs));
    }
    layout.spread(c.map.picture);
    AtlasSection section{c.name, AtlasKind::continent, c.map.picture, {}};
    for (size_t i = 0; i < c.countries.size(); ++i)
      section.lines.push_back(place_line(PlaceLine::region, c.countries[i].name, layout.at(spots[i].region)));
    add_map(c.map.picture, paint(map, parts), true);
    m_sections.push_back(std::move(section));
    for (size_t i = 0; i < c.countries.size(); ++i) country(c.countries[i], layout, spots[i]);
  }

  void country(const AtlasCountry& country, const MapLayout& continent_layout, const CountrySpots& spots) {
    AtlasSection section{country.name, AtlasKind::country, country.map.picture ? country.map.picture : "", {}};
    section.lines.push_back(place_line(PlaceLine::capital, country.capital.name, continent_layout.at(spots.capital)));
    if (!country.map.picture) {
      for (size_t i = 0; i < country.cities.size(); ++i)
        if (!continent_layout.dropped(spots.cities[i]))
          section.lines.push_back(
              place_line(PlaceLine::plain, country.cities[i].name, continent_layout.at(spots.cities[i])));
      m_sections.push_back(std::move(section));
      return;
    }
    DrawnMap map = draw_countries(m_borders, frame_around(country.map.centre.point(), country.map.lat_span, country.map.stretch));
    const uint16_t own = map.unit(country.code);
    int parts = 1;
    map.group[own] = 0;
    const bool with_provinces = country.name == std::string(PROVINCE_COUNTRY);
    if (with_provinces) parts = split_provinces(map, own);
    auto on_own = [&map](uint16_t u) { return u != 0 && map.group[u] >= 0; };
    MapLayout layout(map, m_font);
    // The first plain place of a country with a map is its capital there.
    const size_t capital = layout.place(country.capital.name, place_on(map, country.capital, on_own), on_own,
                                        {{VIEW_PLACES, HALF_CAPITAL}}, false);
    std::vector<size_t> cities;
    for (const AtlasPlace& city : country.cities)
      cities.push_back(
          layout.place(city.name, place_on(map, city, on_own), on_own, {{VIEW_PLACES, HALF_CITY}}, true));
    std::vector<ProvinceSpots> provinces;
    if (with_provinces) provinces = province_spots(map, layout);
    layout.spread(country.map.picture);
    section.lines.push_back(place_line(PlaceLine::plain, country.capital.name, layout.at(capital)));
    for (size_t i = 0; i < country.cities.size(); ++i)
      if (!layout.dropped(cities[i]))
        section.lines.push_back(place_line(PlaceLine::plain, country.cities[i].name, layout.at(cities[i])));
    if (with_provinces) write_provinces(layout, provinces, section);
    add_map(country.map.picture, paint(map, parts), false);
    m_sections.push_back(std::move(section));
    for (AtlasSection& s : m_pending) m_sections.push_back(std::move(s));
    m_pending.clear();
  }

  // Shares the country's land out among its provinces (each pixel to the
  // province of the nearest seed); returns the number of parts.
  int split_provinces(DrawnMap& map, uint16_t own) {
    const std::vector<AtlasProvince>& list = atlas_provinces();
    const MapFrame& f = map.raster.frame();
    struct Seed { PixelPoint at; uint16_t unit; };
    std::vector<Seed> seeds;
    for (size_t i = 0; i < list.size(); ++i) {
      const uint16_t unit = static_cast<uint16_t>(map.group.size());
      map.unit_of[list[i].name] = unit;
      map.group.push_back(static_cast<int>(i));
      for (const AtlasPlace& s : list[i].seeds) seeds.push_back({f.project(s.point()), unit});
    }
    map.raster.split(own, [&](int x, int y) {
      const Seed* best = nullptr;
      double best_gap = 0;
      for (const Seed& s : seeds) {
        const double gap = (s.at.x - x - 0.5) * (s.at.x - x - 0.5) + (s.at.y - y - 0.5) * (s.at.y - y - 0.5);
        if (!best || gap < best_gap) best = &s, best_gap = gap;
      }
      return best->unit;
    });
    return static_cast<int>(list.size());
  }

  struct ProvinceSpots {
    size_t region;
    std::vector<size_t> cities;
  };

  // A province's cities on the country's map, the first its capital, and the
  // province itself, which no view of the game shows but a choice in the
  // browser.
  std::vector<ProvinceSpots> province_spots(const DrawnMap& map, MapLayout& layout) {
    std::vector<ProvinceSpots> out;
    for (const AtlasProvince& p : atlas_provinces()) {
      const uint16_t unit = map.unit(p.name);
      auto land = [unit](uint16_t u) { return u == unit; };
      ProvinceSpots ps{};
      for (size_t i = 0; i < p.cities.size(); ++i) {
        const bool first = i == 0;
        ps.cities.push_back(layout.place(p.cities[i].name, place_on(map, p.cities[i], land), land,
                                         {{VIEW_PLACES, first ? HALF_CAPITAL : HALF_CITY}}, !first));
      }
      ps.region = layout.region(p.name, inmost(map, unit, p.name), land, {});
      out.push_back(std::move(ps));
    }
    return out;
  }

  void write_provinces(const MapLayout& layout, const std::vector<ProvinceSpots>& spots,
                       AtlasSection& country_section) {
    const std::vector<AtlasProvince>& list = atlas_provinces();
    for (size_t i = 0; i < list.size(); ++i) {
      const AtlasProvince& p = list[i];
      country_section.lines.push_back(place_line(PlaceLine::region, p.name, layout.at(spots[i].region)));
      AtlasSection section{p.name, AtlasKind::country, "", {}};
      for (size_t c = 0; c < p.cities.size(); ++c)
        if (!layout.dropped(spots[i].cities[c]))
          section.lines.push_back(place_line(PlaceLine::plain, p.cities[c].name, layout.at(spots[i].cities[c])));
      m_pending.push_back(std::move(section));
    }
  }

  BorderFile& m_borders;
  std::map<std::string, std::string> m_continent_of;
  FgfFont m_font;
  std::vector<AtlasSection> m_sections, m_pending;
  TronselAtlas m_atlas;
};

}  // namespace

const std::vector<uint8_t>& map_region_colours() {
  // These differ from the sea, abroad and border colours, so a part can't be mistaken for them;
  // button_picture() would also leave a part in MAP_BORDER's colour uncounted.
  static const std::vector<uint8_t> colours = {C_YELLOW, C_LIGHTGREEN, C_PINK, C_BROWN, C_LIGHTRED, C_GREEN, C_LIGHTCYAN, C_MAGENTA};
  return colours;
}

TronselAtlas tronsel_atlas(BorderFile& borders) { return AtlasBuilder(borders).build(); }
