// The map the game screen shows and what its buttons say about it.
#include <cstring>
#include <initializer_list>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "games/courier/atlas_file.h"
#include "games/courier/cregion.h"
#include "games/courier/ctronsel.h"
#include "games/courier/menu_buttons.h"
#include "screen/cbutton.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "ctronsel";
constexpr uint16_t MAX_PICTURE_NAME = 80;

// The button picture that goes with a map: the map's name with its last
// character made "I" and its third-last "L" (so "EUROPA.LCX" gives
// "EUROPA.LCI"). Names shorter than three characters are left as they are.
void button_picture_of(const char* map, char* out) {
  // out needs room for MAX_PICTURE_NAME characters. The length is measured on the copy, so the two
  // letters are changed inside what was really copied.
  strcopy(out, map, MAX_PICTURE_NAME);
  const size_t n = std::strlen(out);
  if (n < 3) return;
  out[n - 1] = 'I';
  out[n - 3] = 'L';
}

}  // namespace

// Rebuilds what the map shows from m_CurRegion and m_iCategory. Everything is hidden first, so
// nothing of the previous map stays visible beside the new category.
void CCourierGame::refresh() {
  if (!m_World || !m_CurRegion) return;
  m_World->set_visible_all(false);
  if (m_bAtlas) {
    m_World->set_selected_all(false);
    m_CurRegion->mark(m_iCategory, AREAS_ALL);
    m_CurRegion->show_category(m_iCategory);
  } else {
    m_CurRegion->show_category(m_iCategory);
    m_iTipStep = 0;
  }
  // Comes after show_category, so the region whose map is on the screen ends up hidden itself
  // whatever that call switched on.
  m_CurRegion->set_visible(false);
  update_buttons();
}

// Makes a region current and picks the category one level below it: countries for a continent,
// cities for a country, continents for anything else. A null region leaves region and category as
// they were.
void CCourierGame::set_region(CRegion* region) {
  if (!region) {
    assert_fail("Region", MODULE, __LINE__);
    return;
  }
  m_CurRegion = region;
  if (region->m_iType == LOC_CONTINENT) {
    m_iCategory = LOC_COUNTRY;
  } else if (region->m_iType == LOC_COUNTRY) {
    m_iCategory = LOC_CITY;
  } else {
    m_iCategory = LOC_CONTINENT;
  }
  // The atlas keeps the category just chosen. Otherwise the loop doubles it until it shares a bit
  // with m_iCategories: from 2 with only 8 allowed it goes 2, 4, 8. Without a match it stops at
  // the first value above 15.
  if (m_bAtlas) return;
  while (!(m_iCategory & m_iCategories) && m_iCategory <= 15) m_iCategory = static_cast<int16_t>(m_iCategory << 1);
  // The category is a set of bits, so capitals and cities can be asked for together.
  if (m_iCategory == LOC_CAPITAL && (m_iCategories & (LOC_CAPITAL | LOC_CITY))) {
    m_iCategory = LOC_CAPITAL | LOC_CITY;
  }
}

int16_t CCourierGame::rename_button(const char* button, const char* caption, const char* picture) {
  // The caption is required because menu_rename passes it on unchecked; a null picture is allowed
  // and keeps the present one.
  if (!caption) {
    assert_fail("szNewText", MODULE, __LINE__);
    return UL_NULLARG;
  }
  return menu_rename(get_scr(), button, caption, picture);
}

// The flag works in reverse of the name: true disables the button. An unknown button is ignored.
void CCourierGame::enable_button(const char* button, bool disable) {
  CButton* b = get_scr()->find_button(button, 0);
  if (!b) return;
  if (disable) {
    b->disable();
  } else {
    b->enable();
  }
}

// "Werelddeel" with the parent's map picture, or only the caption when the
// parent has no map.
void CCourierGame::set_parent_button(const CRegion* parent, bool caption_only) {
  // parent is used without a null test, so callers must check it first, as update_buttons does.
  if (caption_only || !parent->has_map()) {
    rename_button(MAINMENU_BUTTON, "Werelddeel", nullptr);
    return;
  }
  char picture[MAX_PICTURE_NAME];
  button_picture_of(parent->m_szMapName, picture);
  rename_button(MAINMENU_BUTTON, "Werelddeel", picture);
}

void CCourierGame::update_buttons() {
  if (!m_CurRegion) return;
  const int16_t type = m_CurRegion->m_iType;
  const CRegion* parent = m_CurRegion->parent();
  if (m_bAtlas) {
    rename_button("Zoek", "Zoek", "ZOEK.LCI");
    send_to("Tip", MSG_SHOW);
    if (type == LOC_WORLD) {
      for (const char* name : {"Landen", "Hoofdsteden", "Steden"}) enable_button(name, true);
    } else if (type == LOC_CONTINENT) {
      // The button of the category already on the map is disabled and the others can be chosen:
      // with only LOC_COUNTRY set, "Landen" is off.
      enable_button("Landen", (m_iCategory & LOC_COUNTRY) != 0);
      enable_button("Hoofdsteden", (m_iCategory & LOC_CAPITAL) != 0);
      enable_button("Steden", (m_iCategory & LOC_CITY) != 0);
      rename_button(MAINMENU_BUTTON, "Wereld", "WERELD.LCI");
    } else {
      enable_button("Landen", true);
      enable_button("Hoofdsteden", true);
      enable_button("Steden", false);
      if (!parent) {
        rename_button(MAINMENU_BUTTON, "Hoofdmenu", "HOOFDM.LCI");
      } else {
        set_parent_button(parent, false);
      }
    }
    return;
  }
  rename_button("Zoek", "Overslaan", "OVERSL.LCI");
  // Outside the atlas the way up to the parent is offered only once the current region is
  // selected.
  if (parent && m_CurRegion->is_selected()) {
    if (parent == m_World) {
      rename_button(MAINMENU_BUTTON, "Wereld", "WERELD.LCI");
    } else {
      set_parent_button(parent, false);
    }
  } else {
    rename_button(MAINMENU_BUTTON, "Hoofdmenu", nullptr);
  }
  send_to("Tip", MSG_SHOW);
  for (const char* name : {"Landen", "Steden", "Hoofdsteden"}) send_to(name, MSG_HIDE);
}

void CCourierGame::show_map_of(CRegion* region) {
  // Must precede refresh, which reads the region and category set here.
  set_region(region);
  refresh();
  m_bNewMap = 1;
  mark_dirty();
}
