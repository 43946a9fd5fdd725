/*
 * Builds the region tree from the atlas sections, then draws, hit-tests and frees it. load reads
 * one section and passes each line to an add_ method; add_subregion calls init on the new child,
 * which loads in turn, so one init at the top brings in the whole tree. Name, parent and game must
 * be set before load, since it looks up the section by name and checks the chain of parents.
 * Drawing and hit-testing follow the same tree, and the marker rectangles are shared between them.
 */
#include "games/courier/cregion.h"

#include <cstring>
#include <new>

#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/messages.h"
#include "foundation/strings.h"
#include "games/courier/atlas_file.h"
#include "games/courier/ctronsel.h"

namespace {

constexpr const char* MODULE = "tronsel";
constexpr int16_t LOCATION_STEP = 5;
// Regions nest world, continent, country, province and below; a deeper chain
// of sections, or more regions than any atlas needs, is refused so that a
// damaged file cannot exhaust the stack or the heap.
constexpr int16_t MAX_DEPTH = 8;
constexpr uint16_t MAX_REGIONS = 2000;
// Counts over the whole tree, not per region; clear does not lower it, only atlas_reset_counts
// sets it back.
uint16_t s_regions_loaded = 0;

// The type of a sub-region of a region of the type.
int16_t subregion_type(int16_t type) {
  switch (type) {
    case LOC_WORLD: return LOC_CONTINENT;
    case LOC_CONTINENT: return LOC_COUNTRY;
    case LOC_COUNTRY: return LOC_PROVINCE;
    default: return LOC_BELOWPROVINCE;
  }
}

// On failure array and size stay as they are, which is why callers compare their count with the
// size again before they store anything.
template <typename T>
void grow_array(T**& array, int16_t& size, int16_t by) {
  void* grown = nq_recalloc(static_cast<uint16_t>(size), sizeof(T*), array, static_cast<uint16_t>(size + by));
  if (!grown) {
    assert_fail("pNewBuf", MODULE, __LINE__);
    return;
  }
  array = static_cast<T**>(grown);
  size = static_cast<int16_t>(size + by);
}

}  // namespace

ATLASCOUNTS atlas_counts = {0, 0, 0};

void atlas_reset_counts() {
  atlas_counts = ATLASCOUNTS{0, 0, 0};
  s_regions_loaded = 0;
}

CRegion::CRegion(int16_t type) { m_iType = type; }

CRegion::~CRegion() {
  clear();
  nq_freeptr(m_szMapName);
  free_name();
}

void CRegion::check() const {
  if (m_RegionCheck != COURIER_CHECKWORD) assert_fail("m_RegionCheck == 0x1234", MODULE, __LINE__);
}

void CRegion::init(CCourierGame* game, const char* name, const int16_t position[2], CRegion* parent) {
  if (!game || !name) {
    assert_fail("Tronsel && szName", MODULE, __LINE__);
    return;
  }
  // load and the sub-regions it creates use this pointer, so it has to be set before load runs.
  m_Tronsel = game;
  set(parent, name, position);
  load();
}

// Deleting a sub-region runs its own clear, so the whole branch goes. The counts and sizes return
// to 0 together with the arrays, which lets load start again from empty.
void CRegion::clear() {
  for (int16_t i = 0; i < m_iNumSubRegions; ++i) {
    m_SubRegions[i]->check();
    delete m_SubRegions[i];
  }
  for (int16_t i = 0; i < m_iNumLocations; ++i) {
    m_Locations[i]->check();
    delete m_Locations[i];
  }
  if (m_MyCapitol) {
    m_MyCapitol->check();
    delete m_MyCapitol;
    m_MyCapitol = nullptr;
  }
  nq_freeptr(m_SubRegions);
  nq_freeptr(m_Locations);
  m_iNumSubRegions = m_iNumLocations = m_iSubRegionsSize = m_iLocationsSize = 0;
}

bool CRegion::is_self_or_ancestor(const char* name) const {
  for (const CRegion* r = this; r; r = r->m_MyRegion) {
    if (atlas_name_eq(r->m_szName, name)) return true;
  }
  return false;
}

// The top region has depth 0, so a country below a continent below the world has depth 2.
int16_t CRegion::depth() const {
  int16_t n = 0;
  for (const CRegion* r = m_MyRegion; r; r = r->m_MyRegion) ++n;
  return n;
}

// The first line of a section is the header with the map name. After it, '>' marks a sub-region
// and the first valid '*' line the capital; a line without a mark is a place, and empty lines are
// skipped. The list belongs to this method and is freed on both ways out.
void CRegion::load() {
  clear();
  STRLIST* lines = nullptr;
  m_iSectionKind = atlas_section_kind(m_Tronsel, m_szName, &lines);
  if (m_iSectionKind == LOC_CONTINENT) m_Tronsel->show_loading(m_szName, nullptr, nullptr);
  if (m_iSectionKind == LOC_COUNTRY) m_Tronsel->show_loading(nullptr, m_szName, nullptr);
  if (!lines || lines->count == 0) {
    if (lines) strlist_free(lines);
    return;
  }
  take_map_name(strlist_get(lines, 0));
  for (uint16_t i = 1; i < lines->count; ++i) {
    const char* line = lines->items[i];
    if (line[0] == '>') {
      add_subregion(line + 1);
    } else if (line[0] == '*' && !m_MyCapitol) {
      add_capital(line + 1);
    } else if (line[0] != '\0') {
      add_location(line);
    }
  }
  strlist_free(lines);
}

void CRegion::take_map_name(const char* header) {
  nq_freeptr(m_szMapName);
  // Takes one character, a colon and at least one more character: "x:abc" gives "abc". Any other
  // header leaves the region without a map, and has_map returns false.
  if (header && header[0] != '\0' && header[1] == ':' && header[2] != '\0') {
    m_szMapName = nq_strdup(header + 2);
    if (!m_szMapName) assert_fail("szString", MODULE, __LINE__);
  }
}

void CRegion::add_subregion(const char* text) {
  ATLASLINE line;
  atlas_split_line(text, &line);
  // Outside a world section a sub-region needs both coordinates; inside one it may go without.
  if (!line.has_both() && m_iSectionKind != LOC_WORLD) return;
  // A section that names itself or a region above it would load forever, so the line is skipped
  // with a message. The depth test lets a parent at depth 6 add a child at depth 7, but a parent
  // at depth 7 gets 7 + 1 = 8 and is refused.
  if (is_self_or_ancestor(line.name) || depth() + 1 >= MAX_DEPTH || s_regions_loaded >= MAX_REGIONS) {
    msg_printf(MODULE, __LINE__, "Gebied \"%.60s\" in \"%.60s\" overgeslagen", line.name, m_szName);
    return;
  }
  if (m_iNumSubRegions == m_iSubRegionsSize) grow_array(m_SubRegions, m_iSubRegionsSize, 1);
  if (m_iNumSubRegions >= m_iSubRegionsSize) return;
  const int16_t type = subregion_type(m_iType);
  if (type == LOC_COUNTRY) ++atlas_counts.countries;
  CRegion* sub = new (std::nothrow) CRegion(type);
  if (!sub) {
    assert_fail("m_SubRegions[ m_iNumSubRegions ]", MODULE, __LINE__);
    return;
  }
  ++s_regions_loaded;
  m_SubRegions[m_iNumSubRegions] = sub;
  const int16_t position[2] = {line.row, line.column};
  sub->init(m_Tronsel, line.name, position, this);
  // Raised only after the child has loaded, so loops over the sub-regions do not reach a
  // half-loaded one.
  ++m_iNumSubRegions;
}

void CRegion::add_capital(const char* text) {
  ATLASLINE line;
  atlas_split_line(text, &line);
  if (!line.has_both()) return;
  m_Tronsel->show_loading(nullptr, nullptr, line.name);
  m_MyCapitol = new (std::nothrow) CLocation();
  if (!m_MyCapitol) {
    assert_fail("m_MyCapitol", MODULE, __LINE__);
    return;
  }
  const int16_t position[2] = {line.row, line.column};
  m_MyCapitol->set(this, line.name, position);
  m_MyCapitol->m_iType = LOC_CAPITAL;
  ++atlas_counts.capitals;
}

void CRegion::add_location(const char* text) {
  ATLASLINE line;
  atlas_split_line(text, &line);
  if (!line.has_both()) return;
  m_Tronsel->show_loading(nullptr, nullptr, line.name);
  // Room grows by five: the first place makes the size 5, the sixth makes it 10.
  if (m_iNumLocations == m_iLocationsSize) grow_array(m_Locations, m_iLocationsSize, LOCATION_STEP);
  if (m_iNumLocations >= m_iLocationsSize) return;
  CLocation* location = new (std::nothrow) CLocation();
  if (!location) {
    assert_fail("m_Locations[ m_iNumLocations ]", MODULE, __LINE__);
    return;
  }
  m_Locations[m_iNumLocations] = location;
  const int16_t position[2] = {line.row, line.column};
  location->set(this, line.name, position);
  // The first place counts as the capital if no '*' line came before it, or if the region has its
  // own map. In the second case the region can hold both m_MyCapitol and a capital among its
  // places, so the order of lines in the section matters.
  if (m_iNumLocations == 0 && (!m_MyCapitol || has_map())) {
    location->m_iType = LOC_CAPITAL;
    ++atlas_counts.capitals;
  }
  ++m_iNumLocations;
  ++atlas_counts.locations;
}

// Row -1 means the region has no position, so it gets no marker of its own; its sub-regions and
// places can still be drawn by draw_tree.
void CRegion::draw(bool names, int16_t fill_colour) {
  if (!is_visible() || m_Position[0] == -1) return;
  m_Tronsel->draw_marker(LOC_CONTINENT, m_Position, &m_Marker, fill_colour);
  if (names) m_Tronsel->draw_label(LOC_CONTINENT, m_Position, m_szName);
}

void CRegion::draw_tree(bool names) {
  for (int16_t i = 0; i < m_iNumSubRegions; ++i) m_SubRegions[i]->draw_tree(names);
  bool drawn = false;
  for (int16_t i = 0; i < m_iNumLocations; ++i) {
    if (!m_Locations[i]->is_visible()) continue;
    m_Locations[i]->draw(names, 15);
    drawn = true;
  }
  // On a region with a map, m_MyCapitol is left out once one of the places has been drawn, so the
  // capital does not appear beside its entry in the list.
  if (m_MyCapitol && m_MyCapitol->is_visible() && !(drawn && has_map())) m_MyCapitol->draw(names, 15);
  draw(names, 15);
}

// Returns the first hit: the region's own marker, then the sub-regions with everything below them,
// the places and last the capital.
const char* CRegion::hit_test(const int16_t position[2], CArea* area) {
  if (m_Position[0] != -1) {
    // The class name is needed here: a plain hit_test would call this override again without end.
    if (const char* name = CLocation::hit_test(position, area)) return name;
  }
  for (int16_t i = 0; i < m_iNumSubRegions; ++i) {
    if (const char* name = m_SubRegions[i]->hit_test(position, area)) return name;
  }
  for (int16_t i = 0; i < m_iNumLocations; ++i) {
    if (const char* name = m_Locations[i]->hit_test(position, area)) return name;
  }
  return m_MyCapitol ? m_MyCapitol->hit_test(position, area) : nullptr;
}
