// The game screen's keys, clicks and pointer moves.
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "foundation/messages.h"
#include "games/courier/atlas_file.h"
#include "games/courier/cassign.h"
#include "games/courier/courier_keys.h"
#include "games/courier/cregion.h"
#include "games/courier/ctronsel.h"
#include "games/courier/hover_state.h"
#include "screen/cmouse.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "ctronsel";
// The lines that F10's heap summary and heap check name in their reports.
constexpr int HEAP_SUMMARY_LINE = 204;
constexpr int HEAP_CHECK_LINE = 205;

}  // namespace

void CCourierGame::handle_keys(int16_t key) {
  nq_heap_cleanup();
  switch (key) {
    case KEY_BACKSPACE:
      if (m_bInput && m_iInputLength > 0) {
        m_szInput[--m_iInputLength] = '\0';
        m_bInputChanged = 1;
      }
      break;
    case KEY_ESC:
    case CKEY_MAINMENU: leave_map(); break;
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
      m_iMode = static_cast<int16_t>(key - '1');
      build_assignment(this);
      m_iTipStep = 0;
      break;
    case CKEY_CONTINENTS: choose_category(LOC_CONTINENT); break;
    case CKEY_COUNTRIES:
      choose_category(LOC_COUNTRY);
      enable_button("Landen", true);
      enable_button("Hoofdsteden", false);
      enable_button("Steden", false);
      break;
    case CKEY_CAPITALS:
      choose_category(LOC_CAPITAL);
      enable_button("Landen", false);
      enable_button("Hoofdsteden", true);
      enable_button("Steden", false);
      break;
    case CKEY_CITIES:
      if (m_iCategory != LOC_CITY) {
        m_iCategory = LOC_CAPITAL | LOC_CITY;
        m_bNewMap = 1;
        mark_dirty();
        refresh();
      }
      enable_button("Landen", false);
      enable_button("Hoofdsteden", false);
      enable_button("Steden", true);
      break;
    case CKEY_TIP:
      if (m_bAtlas) {
        m_bNames = !m_bNames;
        toggle_names_button();
        mark_dirty();
        if (!m_bNames) m_bNewMap = 1;
      } else {
        tip();
      }
      break;
    case CKEY_SEARCH:
      if (m_bAtlas) {
        open_browser(LOC_COUNTRY, true, "Landen ");
      } else {
        skip_destination();
      }
      break;
    case CKEY_HOVER: m_bHover = !m_bHover; break;
    case CKEY_HALO:
      m_bHalo = !m_bHalo;
      mark_dirty();
      if (m_bAtlas) m_bNewMap = 1;
      break;
    case CKEY_NAMES:
      m_bNames = !m_bNames;
      mark_dirty();
      if (!m_bNames) m_bNewMap = 1;
      break;
    case KEY_INS:
      m_bInput = !m_bInput;
      if (!m_bInput) {
        m_szInput[0] = '\0';
        m_iInputLength = 0;
      }
      m_bInputChanged = 1;
      break;
    case KEY_ALT_X:
      get_scr()->stop_sample();
      s_bQuitAll = 1;
      pop_level();
      break;
    case KEY_F10:
      nq_heap_summary(MODULE, HEAP_SUMMARY_LINE, 1);
      nq_heap_check(MODULE, HEAP_CHECK_LINE);
      break;
    case CKEY_SHIFT_F9: {
      // For the developer: the free memory goes to the error document.
      int32_t used_blocks = 0, used_bytes = 0, free_blocks = 0, free_bytes = 0;
      nq_countfarheap(MODULE, __LINE__, 0, &used_blocks, &used_bytes, &free_blocks, &free_bytes);
      msg_printf(MODULE, __LINE__, "%lu",
                 static_cast<unsigned long>(nq_dos_largest() + static_cast<uint32_t>(free_bytes)));
      break;
    }
    default: break;
  }
}

// Alt-1 to Alt-3: a new category on the same map.
void CCourierGame::choose_category(int16_t category) {
  // Choosing the category already shown does nothing, which saves loading the map and playing its
  // sound again.
  if (m_iCategory == category) return;
  m_iCategory = category;
  mark_dirty();
  m_bNewMap = 1;
  refresh();
}

// Goes up one map, or to the main menu from the world, which has no parent.
void CCourierGame::leave_map() {
  if (!m_CurRegion) return;
  CRegion* parent = m_CurRegion->parent();
  if (!parent) {
    open_main_menu();
    return;
  }
  // Taken from the region being left, so this must come before m_CurRegion changes. Going up from
  // a country thus shows countries, whatever was listed on its own map; the continents category is
  // kept.
  if (m_iCategory != LOC_CONTINENT) m_iCategory = m_CurRegion->m_iType;
  m_CurRegion = parent;
  refresh();
  m_bNewMap = 1;
  mark_dirty();
  if (m_CurRegion == m_World) rename_button(MAINMENU_BUTTON, "Hoofdmenu", "HOOFDM.LCI");
}

// Moves on as a right answer does, but without the sound. Skipping the fifth of five names makes
// m_iCurrent 5, and the congratulation follows.
void CCourierGame::skip_destination() {
  if (!m_Assignment || assignment_done()) return;
  ++m_iCurrent;
  m_iTipStep = 0;
  if (assignment_done()) {
    show_congratulation();
  } else {
    mark_dirty();
  }
}

// Called only while there is a destination, so m_iCurrent is below the count before it is raised.
void CCourierGame::right_answer() {
  ++m_iCurrent;
  m_iTipStep = 0;
  mark_dirty();
  if (assignment_done()) {
    // The highlighted marker is forgotten, so that no later pointer move repaints it.
    hover_state().clear_area();
    show_congratulation();
    get_scr()->play_sound("GOEDZO.VOC", 0, 0);
  } else {
    get_scr()->play_sound("GOED.VOC", 0, 0);
  }
}

// During an assignment a click on the destination ends here. Any other name is shown in the status
// box and is then treated as a way to move about: a region with a map opens, and the rest give the
// wrong-answer sound.
void CCourierGame::handle_click(const int16_t position[2]) {
  if (!m_CurRegion) return;
  const char* name = m_CurRegion->hit_test(position, nullptr);
  if (!name) return;
  if (!m_bAtlas) {
    if (!m_Assignment) {
      assert_fail("m_Assignment", MODULE, __LINE__);
      return;
    }
    const char* destination = current_destination();
    if (destination && atlas_name_eq(name, destination)) {
      right_answer();
      return;
    }
    show_status(name, 11, 12);
  }
  CRegion* region = m_World->find_region(name);
  // In the atlas a map is enough. In an assignment the region must also be visible and have
  // something selected below it, so the player is not led to a map without destinations.
  if (region && (region->is_visible() || m_bAtlas) && region->has_map() &&
      (m_bAtlas || region->count_selected() != 0)) {
    set_region(region);
    // The remembered marker lies on the old map; kept, redraw_hover_marker would paint it on the
    // new one.
    hover_state().name.clear();
    hover_state().clear_area();
    refresh();
    m_bNewMap = 1;
    mark_dirty();
  } else {
    get_scr()->play_sound("FOUT.VOC", 0, 0);
  }
}

void CCourierGame::redraw_hover_marker() {
  HOVERSTATE& state = hover_state();
  if (!state.has_area()) return;
  paint_marker(state.area, 15);
}

void CCourierGame::handle_hover(const int16_t position[2]) {
  if (!m_bHover || !m_CurRegion) return;
  CScr* scr = get_scr();
  HOVERSTATE& state = hover_state();
  CArea marker;
  const char* name = m_CurRegion->hit_test(position, &marker);
  // While the pointer stays on one marker nothing is redrawn. Off the markers, the name of the
  // current region is kept in state.name, and the next line makes the same test with it.
  if (name && atlas_name_eq(name, state.name.text)) return;
  if (!name && atlas_name_eq(state.name.text, m_CurRegion->m_szName)) return;
  // The pointer is shown again only if it was visible on entry, so a caller that has hidden it
  // finds it still hidden.
  const bool was_shown = !CMouse::hidden();
  scr->hide_mouse();
  if (name) {
    // The name points into the atlas; a copy is kept.
    state.name.set(name);
    CLocation* shown = m_World->find_shown(name);
    CRegion* region = m_World->find_region(name);
    // Must come before state.area is overwritten below, or the old marker would stay highlighted.
    redraw_hover_marker();
    int16_t colour = 9;
    if (m_bAtlas) {
      const bool zooms = region && region->has_map() && (region->is_visible() || m_bAtlas);
      // Colour 10 marks what a click can open: a region with a map whose marker is at least 8
      // wide. A country's 9 pixels pass; a capital's 7 do not and get 12. During an assignment the
      // colour stays 9.
      colour = zooms && marker.right - marker.left + 1 >= 8 ? 10 : 12;
    }
    state.area = marker;
    if (CLocation* target = shown ? shown : region) target->draw(m_bNames, colour);
    // In an assignment with names switched off the status box is not written, so pointing does not
    // give the name away.
    if (m_bAtlas || m_bNames) show_status(name, 11, colour);
  } else {
    show_status(m_CurRegion->m_szName, 11, 0);
    state.name.set(m_CurRegion->m_szName);
    redraw_hover_marker();
    state.clear_area();
  }
  if (was_shown) scr->show_mouse();
}
