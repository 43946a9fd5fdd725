// The walks over a region's tree: searches by name, the name list of the
// browser, the flags of whole subtrees, and the category and assignment
// rules that decide what is selected and shown.
#include "foundation/fatal.h"
#include "foundation/strings.h"
#include "games/courier/atlas_file.h"
#include "games/courier/cregion.h"
#include "games/courier/ctronsel.h"

namespace {

constexpr const char* MODULE = "tronsel";

// The room is tested before each add, so a name that would overflow the list is reported and
// dropped while the names already there stay valid.
void append_name(STRLIST* list, const char* name) {
  if (list->count >= atlas_list_room(list)) {
    assert_fail("List->nr < List->sz", MODULE, __LINE__);
    return;
  }
  strlist_add(list, name);
}

// Once count has reached size, further objects are silently left out. The count therefore never
// passes size and does not tell the caller that some were dropped.
void store(CLocation* object, CLocation** array, int16_t* count, int16_t size) {
  if (*count < size) array[(*count)++] = object;
}

}  // namespace

// Searches depth first: this region's own name, then each subregion's whole subtree in order. With
// duplicate names the first one met in that order wins; null means the name is nowhere below.
CRegion* CRegion::find_region(const char* name) {
  if (atlas_name_eq(m_szName, name)) return this;
  for (int16_t i = 0; i < m_iNumSubRegions; ++i) {
    if (CRegion* found = m_SubRegions[i]->find_region(name)) return found;
  }
  return nullptr;
}

// Own places come first, then the subregions, and the region's own capital last, so a place of the
// same name deeper in the tree wins over that capital. Names of regions are not compared here;
// resume_after_browser tries find_region when this returns null.
CLocation* CRegion::find_location(const char* name) {
  for (int16_t i = 0; i < m_iNumLocations; ++i) {
    if (atlas_name_eq(m_Locations[i]->m_szName, name)) return m_Locations[i];
  }
  for (int16_t i = 0; i < m_iNumSubRegions; ++i) {
    if (CLocation* found = m_SubRegions[i]->find_location(name)) return found;
  }
  return m_MyCapitol && atlas_name_eq(m_MyCapitol->m_szName, name) ? m_MyCapitol : nullptr;
}

// A region matches by name whatever its flags, while capitals and places must be visible or
// assigned. Since the region's name is tested before its capital, a country and a capital with the
// same name yield the country.
CLocation* CRegion::find_shown(const char* name) {
  if (atlas_name_eq(m_szName, name)) return this;
  auto shown = [name](CLocation* l) {
    return (l->is_visible() || l->is_assigned()) && atlas_name_eq(l->m_szName, name);
  };
  if (m_MyCapitol && shown(m_MyCapitol)) return m_MyCapitol;
  for (int16_t i = 0; i < m_iNumLocations; ++i) {
    if (shown(m_Locations[i])) return m_Locations[i];
  }
  for (int16_t i = 0; i < m_iNumSubRegions; ++i) {
    if (CLocation* found = m_SubRegions[i]->find_shown(name)) return found;
  }
  return nullptr;
}

void CRegion::collect_names(STRLIST* list, int16_t category, bool all) {
  if (!list) {
    assert_fail("List && List->strs", MODULE, __LINE__);
    return;
  }
  if ((all || is_visible()) && (category == m_iType || category == 0)) append_name(list, m_szName);
  for (int16_t i = 0; i < m_iNumSubRegions; ++i) m_SubRegions[i]->collect_names(list, category, all);
  // A country with a map of its own may hold its capital twice, as its
  // capital line and as its first place of the same name: the list names it
  // once.
  bool capital_listed = false;
  for (int16_t i = 0; i < m_iNumLocations; ++i) {
    CLocation* l = m_Locations[i];
    const bool kind =
        category == LOC_CITY || category == 0 || (category == LOC_CAPITAL && (l->m_iType & LOC_CAPITAL) && m_MyCapitol);
    if (!(all || l->is_visible()) || !kind) continue;
    append_name(list, l->m_szName);
    if (m_MyCapitol && atlas_name_eq(l->m_szName, m_MyCapitol->m_szName)) capital_listed = true;
  }
  if (m_MyCapitol && !capital_listed && (category == LOC_CAPITAL || category == 0) &&
      (all || m_MyCapitol->is_visible())) {
    append_name(list, m_MyCapitol->m_szName);
  }
}

// The region itself is not counted; its parent adds it. A selected region with nothing selected
// below it thus gives 0, which is how handle_click knows that its map holds nothing for the
// assignment.
int16_t CRegion::count_selected() const {
  int16_t n = 0;
  for (int16_t i = 0; i < m_iNumSubRegions; ++i) {
    n = static_cast<int16_t>(n + m_SubRegions[i]->count_selected() + (m_SubRegions[i]->is_selected() ? 1 : 0));
  }
  for (int16_t i = 0; i < m_iNumLocations; ++i) n = static_cast<int16_t>(n + (m_Locations[i]->is_selected() ? 1 : 0));
  if (m_MyCapitol && m_MyCapitol->is_selected()) ++n;
  return n;
}

void CRegion::set_selected_all(bool on) {
  set_selected(on);
  for (int16_t i = 0; i < m_iNumSubRegions; ++i) m_SubRegions[i]->set_selected_all(on);
  for (int16_t i = 0; i < m_iNumLocations; ++i) m_Locations[i]->set_selected(on);
  if (m_MyCapitol) m_MyCapitol->set_selected(on);
}

// Reaches the region, its whole subtree and each capital. resume_after_browser calls it with false
// so that the one chosen name is the only thing shown afterwards.
void CRegion::set_visible_all(bool on) {
  set_visible(on);
  for (int16_t i = 0; i < m_iNumSubRegions; ++i) m_SubRegions[i]->set_visible_all(on);
  for (int16_t i = 0; i < m_iNumLocations; ++i) m_Locations[i]->set_visible(on);
  if (m_MyCapitol) m_MyCapitol->set_visible(on);
}

void CRegion::set_assigned_all(bool on) {
  set_assigned(on);
  for (int16_t i = 0; i < m_iNumSubRegions; ++i) m_SubRegions[i]->set_assigned_all(on);
  for (int16_t i = 0; i < m_iNumLocations; ++i) m_Locations[i]->set_assigned(on);
  if (m_MyCapitol) m_MyCapitol->set_assigned(on);
}

// For direct children of the current region, visibility is set to follow selection, both on and
// off. Capitals and places are only ever switched on here, so flags from an earlier category stay
// until something else clears them.
void CRegion::show_category(int16_t category) {
  const CRegion* current = m_Tronsel ? m_Tronsel->m_CurRegion : nullptr;
  const bool parent_is_current = m_MyRegion && m_MyRegion == current;
  if (parent_is_current) set_visible(is_selected());
  for (int16_t i = 0; i < m_iNumSubRegions; ++i) m_SubRegions[i]->show_category(category);
  if (m_MyCapitol && parent_is_current && m_MyCapitol->is_selected()) m_MyCapitol->set_visible(true);
  const bool is_current = this == current;
  // Read after the capital may have been made visible just above; moved earlier, the test below
  // would use the old state.
  const bool capital_shown = m_MyCapitol && m_MyCapitol->is_visible();
  // Places are shown in three cases: the current region has a map, unless just capitals are asked
  // and its capital is already visible; the current region has no map and cities are asked; or a
  // direct child has no map, so its places must appear on the parent's.
  if ((is_current && has_map() && (category != LOC_CAPITAL || !capital_shown)) ||
      (is_current && !has_map() && (category & LOC_CITY)) || (!is_current && !has_map() && parent_is_current)) {
    show_locations(category);
  }
}

// The test for LOC_CAPITAL is an exact one: with the city bit added, each selected place is shown,
// not just those with the capital bit.
void CRegion::show_locations(int16_t category) {
  if (!(category & (LOC_CAPITAL | LOC_CITY))) return;
  for (int16_t i = 0; i < m_iNumLocations; ++i) {
    CLocation* l = m_Locations[i];
    if (!l->is_selected()) continue;
    if (category == LOC_CAPITAL && !(l->m_iType & LOC_CAPITAL)) continue;
    l->set_visible(true);
  }
}

// Selects what fits the categories and areas and returns how many objects were newly selected.
// Objects selected before are not counted, so a second call with the same arguments can return
// less.
int16_t CRegion::mark(int16_t categories, int16_t areas) {
  int16_t marked = 0;
  // An area counts for a region when it names the region or its direct parent. The walk into the
  // subregions lies outside this test, so a region that fails it does not cut off its children.
  if (in_area(areas, m_szName) || (m_MyRegion && in_area(areas, m_MyRegion->m_szName))) {
    const CRegion* current = m_Tronsel ? m_Tronsel->m_CurRegion : nullptr;
    // Starts true when there is a capital still to be selected; the conditions that follow can
    // only turn it off.
    bool capital = m_MyCapitol && !m_MyCapitol->is_selected();
    if (is_selected() && categories != LOC_CAPITAL) capital = false;
    if (categories & LOC_CITY) {
      if (this == current || !m_MyRegion || !m_MyRegion->has_map()) capital = false;
    }
    if (!(categories & (LOC_CAPITAL | LOC_CITY))) capital = false;
    const bool capital_taken = m_MyCapitol && m_MyCapitol->is_selected();
    // Places are passed over when a request for capitals alone is about to take the capital
    // object, or when that capital is already selected. This keeps one region from yielding its
    // capital twice, as object and as place.
    if (!((categories == LOC_CAPITAL && capital) || capital_taken)) {
      int16_t here = 0;
      for (int16_t i = 0; i < m_iNumLocations; ++i) {
        CLocation* l = m_Locations[i];
        if (l->is_selected()) continue;
        if (((categories & LOC_CAPITAL) && (l->m_iType & LOC_CAPITAL)) || (categories & LOC_CITY)) {
          l->set_selected(true);
          ++here;
        }
      }
      marked = static_cast<int16_t>(marked + here);
      // The region is selected when all its type bits are asked for, or when places on its own map
      // were marked, since handle_click opens a map during an assignment just for a visible
      // region. Two new places plus the region give marked = 3, and the capital is then left out.
      if ((m_iType & categories) == m_iType || (here > 0 && has_map())) {
        if (!is_selected()) {
          set_selected(true);
          ++marked;
          capital = false;
        }
      }
    }
    if (capital) {
      m_MyCapitol->set_selected(true);
      ++marked;
    }
  }
  for (int16_t i = 0; i < m_iNumSubRegions; ++i) {
    marked = static_cast<int16_t>(marked + m_SubRegions[i]->mark(categories, areas));
  }
  return marked;
}

// Collects the subregions first, then the places, then at most one of capital and region. A
// selected capital takes precedence; otherwise a selected region is stored if its type fits or if
// one of its own places was selected.
void CRegion::collect_selected(int16_t categories, CLocation** array, int16_t* count, int16_t size) {
  for (int16_t i = 0; i < m_iNumSubRegions; ++i) m_SubRegions[i]->collect_selected(categories, array, count, size);
  bool collected = false;
  for (int16_t i = 0; i < m_iNumLocations; ++i) {
    if (!m_Locations[i]->is_selected()) continue;
    store(m_Locations[i], array, count, size);
    collected = true;
  }
  if (m_MyCapitol && m_MyCapitol->is_selected()) {
    store(m_MyCapitol, array, count, size);
  } else if (is_selected() && ((m_iType & categories) || collected)) {
    store(this, array, count, size);
  }
}
