// CRegion, a region of the atlas (the world, a continent, a country, a
// province) with its map picture, its sub-regions, places and capital, all
// owned. init loads the region's section and, depth first, every sub-region.
#pragma once
#include <cstdint>

#include "games/courier/clocat.h"

class CCourierGame;
struct STRLIST;

// Program-wide counts that size the browser's name list; they grow while an
// atlas loads.
struct ATLASCOUNTS {
  uint16_t locations;
  uint16_t capitals;
  uint16_t countries;
};
extern ATLASCOUNTS atlas_counts;
void atlas_reset_counts();

class CRegion : public CLocation {
 public:
  explicit CRegion(int16_t type);
  ~CRegion() override;

  void check() const override;
  void draw(bool names, int16_t fill_colour) override;
  const char* hit_test(const int16_t position[2], CArea* area) override;

  // Stores game, name, parent and position, and loads the region.
  void init(CCourierGame* game, const char* name, const int16_t position[2], CRegion* parent);
  void load();
  void clear();
  void draw_tree(bool names);

  CRegion* find_region(const char* name);
  CLocation* find_location(const char* name);
  CLocation* find_shown(const char* name);
  // Appends names to a list sized by the caller.
  void collect_names(STRLIST* list, int16_t category, bool all);
  int16_t count_selected() const;
  void set_selected_all(bool on);
  void set_visible_all(bool on);
  void set_assigned_all(bool on);
  void show_category(int16_t category);
  int16_t mark(int16_t categories, int16_t areas);
  void collect_selected(int16_t categories, CLocation** array, int16_t* count, int16_t size);

  CRegion* parent() const { return m_MyRegion; }
  bool has_map() const { return m_szMapName != nullptr; }
  // True when this region or one above it has the name.
  bool is_self_or_ancestor(const char* name) const;
  int16_t depth() const;

  uint16_t m_RegionCheck = COURIER_CHECKWORD;
  CCourierGame* m_Tronsel = nullptr;
  char* m_szMapName = nullptr;
  CRegion** m_SubRegions = nullptr;
  CLocation** m_Locations = nullptr;
  CLocation* m_MyCapitol = nullptr;
  int16_t m_iNumSubRegions = 0;
  int16_t m_iNumLocations = 0;
  int16_t m_iSubRegionsSize = 0;
  int16_t m_iLocationsSize = 0;
  int16_t m_iSectionKind = 255;

 private:
  void take_map_name(const char* header);
  void add_subregion(const char* line);
  void add_capital(const char* line);
  void add_location(const char* line);
  void show_locations(int16_t category);
};
