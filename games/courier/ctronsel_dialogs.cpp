// What the game screen opens on the levels above it: tips, the browser list
// and the congratulation, and what it does when the browser comes back.
#include <initializer_list>
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "games/courier/atlas_file.h"
#include "games/courier/cbrlist.h"
#include "games/courier/cmsgbox.h"
#include "games/courier/courier_keys.h"
#include "games/courier/cpicmenu.h"
#include "games/courier/cregion.h"
#include "games/courier/ctronsel.h"
#include "games/courier/hover_state.h"
#include "screen/cmouse.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "ctronsel";
constexpr int16_t LAST_TIP_STEP = 4;
constexpr uint16_t TIP_LINE_MAX = 80;

// The captions, keys and pictures belong together by index, so an entry added to one must be added
// to all three. The captions with a trailing space are spelled like the button_caption that
// open_browser is given.
const char* const BROWSER_BUTTONS[] = {"Ga erheen", "Atlas", "Landen ", "Hoofdsteden ", "Steden ", nullptr};
const int16_t BROWSER_KEYS[] = {KEY_ENTER, KEY_ESC, CKEY_COUNTRIES, CKEY_CAPITALS, CKEY_CITIES};
const char* const BROWSER_PICTURES[] = {"OK.LCI", "ATLAS.LCI", "LANDEN.LCI", "HOOFDSTD.LCI", "STAD.LCI", nullptr};

// The map and its markers again, where the browser's window was.
void redraw_map(void* context) {
  // The context is the game that open_browser hands to set_backdrop; the cast is unchecked, so
  // nothing else may be passed.
  auto* game = static_cast<CCourierGame*>(context);
  CScr* scr = game->get_scr();
  scr->hide_mouse();
  if (game->m_CurRegion && game->m_CurRegion->has_map()) scr->show_picture(game->m_CurRegion->m_szMapName, 40, 0);
  if (game->m_CurRegion) game->m_CurRegion->draw_tree(game->m_bNames);
  scr->show_mouse();
}

}  // namespace

// Gives one hint and returns true, or returns false when the step has nothing to add at the
// present map, so that tip moves on to the next. Here d is the destination, p the region that
// holds it and g the region above p, null when that is the world.
bool CCourierGame::tip_step(int16_t step, CLocation* d, CRegion* p, CRegion* g) {
  // The first two steps lead to the larger region, and make sense only while neither its map nor
  // that of p is shown.
  const bool away = m_CurRegion != p && m_CurRegion != g;
  switch (step) {
    case 0:
      if (!g || !away) return false;
      show_tip_box(d, g, "ligt in");
      return true;
    case 1:
      if (!g || !away) return false;
      show_map_of(g);
      return true;
    case 2:
      // For a capital the hint is given even on the map of p, as it tells more than where the
      // place lies. For other places it would add nothing there and is skipped.
      if (d->m_iType & LOC_CAPITAL) {
        show_tip_box(d, p, "is de hoofdstad van");
        return true;
      }
      if (m_CurRegion == p) return false;
      show_tip_box(d, p, "ligt in");
      return true;
    case 3:
      if (!p->has_map() || m_CurRegion == p) return false;
      show_map_of(p);
      return true;
    default:
      // The map must be changed before the pointer is moved, because the position belongs to the
      // map on which the destination is drawn.
      if (m_CurRegion != p && p->has_map()) show_map_of(p);
      if (CMouse* mouse = get_scr()->get_mouse()) mouse->move_to(d->m_Position);
      return true;
  }
}

void CCourierGame::tip() {
  if (m_bAtlas || !m_World) return;
  CLocation* d = m_World->find_shown(current_destination());
  CRegion* p = d ? d->m_MyRegion : nullptr;
  if (!d || !p) return;
  // With p directly below the world, g is null and steps 0 and 1 are passed over.
  CRegion* g = p->m_MyRegion == m_World ? nullptr : p->m_MyRegion;
  // Steps without effect are skipped within one call. For a plain city in a country without a map,
  // with g on screen, steps 0 and 1 return false and step 2 shows a box. The next call skips step
  // 3 and moves the pointer in step 4.
  while (m_iTipStep <= LAST_TIP_STEP) {
    const int16_t step = m_iTipStep;
    const bool done = tip_step(step, d, p, g);
    // A map shown puts the step back to 0 (refresh), so the next tip starts
    // at step 1 again; the last step stays.
    if (step == LAST_TIP_STEP) {
      m_iTipStep = LAST_TIP_STEP;
      return;
    }
    ++m_iTipStep;
    if (done) return;
  }
}

void CCourierGame::show_tip_box(const CLocation* first, const CLocation* second, const char* middle) {
  if (!first || !second) {
    assert_fail("Region && Location", MODULE, __LINE__);
    return;
  }
  char lines[3][TIP_LINE_MAX];
  strcopy(lines[0], first->m_szName, TIP_LINE_MAX);
  strcopy(lines[1], middle, TIP_LINE_MAX);
  strcopy(lines[2], second->m_szName, TIP_LINE_MAX);
  CScr* scr = get_scr();
  const int16_t h = scr->font_valid(m_iMediumFont) ? scr->text_height(m_iMediumFont, "Mg|", 3) : int16_t{16};
  const CArea area(static_cast<int16_t>(190 - 2 * h), 200, static_cast<int16_t>(5 * h + 210), 440);
  CMessageBox* box = new (std::nothrow) CMessageBox(&area, lines[0], lines[1], lines[2]);
  if (!box) {
    assert_fail("Message", MODULE, __LINE__);
    return;
  }
  push_level();
  if (add_or_delete(box) != UL_OKAY) return;
  hover_state().tip_shown = 1;
}

void CCourierGame::show_congratulation() {
  rename_button(MAINMENU_BUTTON, "Hoofdmenu", "HOOFDM.LCI");
  CPictureMenu* menu = new (std::nothrow) CPictureMenu(&m_area, &m_bAtlas, &m_iCategories, &m_iAreas, PICMENU_HOERA);
  if (!menu) {
    assert_fail("Hoera", MODULE, __LINE__);
    return;
  }
  push_level();
  add_or_delete(menu);
}

void CCourierGame::open_browser(int16_t category, bool all, const char* button_caption) {
  uint16_t room = 0;
  switch (category) {
    case LOC_CITY: room = atlas_counts.locations; break;
    case LOC_CAPITAL: room = atlas_counts.capitals; break;
    case LOC_COUNTRY: room = atlas_counts.countries; break;
    default: assert_fail("Category", MODULE, __LINE__, "Invalid Category: %d", int{category}); return;
  }
  if (m_BrowserNames) strlist_release(MODULE, __LINE__, m_BrowserNames);
  if (room == 0 || !m_World) return;
  m_BrowserNames = atlas_new_list(room);
  if (!m_BrowserNames) {
    assert_fail("m_BrowserNames", MODULE, __LINE__);
    return;
  }
  m_World->collect_names(m_BrowserNames, category, all);
  // An empty category opens no list; the buttons stay as they are.
  if (m_BrowserNames->count == 0) {
    strlist_release(MODULE, __LINE__, m_BrowserNames);
    return;
  }
  for (const char* name : {MAINMENU_BUTTON, "Tip", "Zoek", "Landen", "Hoofdsteden", "Steden"}) send_to(name, MSG_HIDE);
  const CArea area(60, 67, 337, 579);
  CBrowserWindow* window = new (std::nothrow)
      CBrowserWindow(&area, "Kies een land of stad", 0, "TRONSEL.FGF", "MEDIUM.FGF", m_BrowserNames, &m_iBrowserChoice,
                     &m_iBrowserKey, BROWSER_BUTTONS, BROWSER_KEYS, BROWSER_PICTURES, &m_MapArea, 0, button_caption);
  if (!window) {
    assert_fail("Browser", MODULE, __LINE__);
    return;
  }
  window->set_backdrop(redraw_map, this);
  push_level();
  add_or_delete(window);
}

bool CCourierGame::resume_after_browser() {
  nq_heap_cleanup();
  m_bAtlas = 1;
  m_bNames = 1;
  const char* chosen = m_iBrowserChoice >= 0 ? strlist_get(m_BrowserNames, m_iBrowserChoice) : nullptr;
  if (chosen) {
    m_World->set_visible_all(false);
    m_World->set_selected_all(false);
    CRegion* target = nullptr;
    if (CLocation* location = m_World->find_location(chosen)) {
      location->set_visible(true);
      target = location->m_MyRegion;
    } else if (CRegion* region = m_World->find_region(chosen)) {
      region->set_visible(true);
      target = region->parent();
    }
    if (target) {
      m_CurRegion = target;
      if (target != m_World && !target->has_map() && target->parent()) m_CurRegion = target->parent();
    } else {
      m_CurRegion = m_World;
      m_iCategory = LOC_CONTINENT;
      refresh();
    }
  }
  strlist_release(MODULE, __LINE__, m_BrowserNames);
  if (m_iBrowserChoice < 0) {
    const int16_t key = m_iBrowserKey;
    m_iBrowserKey = 0;
    // The new list opens at its first place: the map is drawn again where a
    // window moved or resized by the player stood.
    static const struct {
      int16_t key, category;
      const char* caption;
    } lists[] = {{CKEY_COUNTRIES, LOC_COUNTRY, "Landen "},
                 {CKEY_CAPITALS, LOC_CAPITAL, "Hoofdsteden "},
                 {CKEY_CITIES, LOC_CITY, "Steden "}};
    for (const auto& list : lists) {
      if (key != list.key) continue;
      redraw_map(this);
      open_browser(list.category, true, list.caption);
    }
  }
  return m_BrowserNames != nullptr;
}
