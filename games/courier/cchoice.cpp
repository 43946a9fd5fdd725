/*
 * Runs a menu in which the player ticks areas and kinds of places to search for, and hands the
 * choice back through the caller's pointers. Both sets are bit masks. A tick arrives as a key
 * message: read_buttons() gathers the masks from the screen, apply_rules() removes combinations
 * that don't go together, and write_buttons() puts the result back on the screen. finish() stores
 * the outcome and closes the level. A file-wide memory carries choices from one menu to the next
 * and also holds the previous masks that the rules compare with.
 */
#include "games/courier/cchoice.h"

#include "games/courier/atlas_file.h"
#include "games/courier/cassign.h"
#include "games/courier/courier_keys.h"
#include "games/courier/ctronsel.h"
#include "games/courier/menu_buttons.h"
#include "screen/cbutton.h"
#include "screen/ccheckbutton.h"
#include "screen/cscr.h"
#include "screen/ctogglebutton.h"

// Name j stands for category bit 1 << (j + 1), so 2, 4, 8 and 16. The names also serve to find the
// check buttons again, so the order and the texts both matter.
const char* const CHOICE_CATEGORY_NAMES[4] = {"Zoek de werelddelen", "Zoek de landen", "Zoek de hoofdsteden",
                                              "Zoek de steden"};

namespace {

constexpr int16_t WORLD_BIT = 1;
constexpr int16_t NETHERLANDS_BIT = 128;

// Outlives the menu objects. old_areas and old_categories hold the last settled masks, against
// which apply_rules() finds what changed; categories and areas are what the next menu starts with.
struct CHOICEMEMORY {
  int16_t mode = 0, categories = 0, areas = 0, count = 0;
  int16_t old_areas = 0, old_categories = 0;
  uint8_t clicked = 0;
};
CHOICEMEMORY s_memory;

// Continents, countries, or capitals and cities, from the bit that changed.
int16_t world_categories(int16_t categories, int16_t changed) {
  // The lowest changed bit wins. Bits 2 and 4 stand alone and are returned even when the change
  // was a tick taken away; 8 and 16 may go together.
  if (changed & 2) return 2;
  if (changed & 4) return 4;
  if (changed & 24) return static_cast<int16_t>(categories & 24);
  return categories;
}

}  // namespace

void choice_reset_memory() { s_memory = CHOICEMEMORY{}; }

// The remembered choice overwrites whatever the caller's four variables held. The atlas flag is
// left alone until finish().
CChoiceMenu::CChoiceMenu(const CArea* area, int16_t* mode, int16_t* categories, int16_t* areas, uint8_t* atlas,
                         int16_t* count)
    : CPanel(area, "Menu", 0),
      m_pCategories(categories),
      m_pAreas(areas),
      m_pMode(mode),
      m_pAtlas(atlas),
      m_pCount(count) {
  *m_pMode = s_memory.mode;
  *m_pCategories = m_iLocalCategories = s_memory.categories;
  *m_pAreas = m_iLocalAreas = s_memory.areas;
  *m_pCount = s_memory.count;
}

// Reads through the caller's pointers, so those variables must still exist when the menu is
// deleted.
CChoiceMenu::~CChoiceMenu() {
  s_memory.mode = *m_pMode;
  s_memory.count = *m_pCount;
}

int16_t CChoiceMenu::handle_message(CMessage* message) {
  if (!m_bStarted) {
    if (message->m_type == MSG_START) start();
    return default_message(message);
  }
  switch (message->m_type) {
    case MSG_REDRAW: get_scr()->show_picture("MENUFRAM.LCX", 0, 0); break;
    // apply_rules() does nothing until a button release has been seen here.
    case MSG_LBUTTONUP: s_memory.clicked = 1; break;
    case MSG_CLOSE:
      menu_send(get_scr(), "Atlas", MSG_HIDE);
      if (m_Begin) m_Begin->hide();
      break;
    case MSG_KEY: handle_key(message); break;
    default: break;
  }
  return default_message(message);
}

void CChoiceMenu::start() {
  CScr* scr = get_scr();
  m_bStarted = 1;
  menu_grid_button(scr, 0, 1, "Atlas", CKEY_LEFT_BUTTON, "ATLAS.LCI", false);
  m_Begin = menu_grid_button(scr, 0, 2, "Begin", CKEY_RIGHT_BUTTON, "BEGIN.LCI", false);
  for (int16_t i = 0; i < AREA_COUNT; ++i) {
    // Rows are 35 apart: area 0 spans 50 to 80, area 1 spans 85 to 115. The categories use the
    // same rows in the right-hand column.
    const CArea area(static_cast<int16_t>(50 + 35 * i), 10, static_cast<int16_t>(80 + 35 * i), 310);
    if (CCheckButton* b = scr->add_checkbutton(&area, area_name(i), (*m_pAreas & (1 << i)) != 0, true)) {
      // Areas and categories send different commands, which is how handle_key() tells
      // apply_rules() which group was clicked.
      b->m_command = CKEY_TOGGLE;
    }
  }
  for (int16_t j = 0; j < 4; ++j) {
    const CArea area(static_cast<int16_t>(50 + 35 * j), 340, static_cast<int16_t>(80 + 35 * j), 620);
    const bool ticked = (*m_pCategories & (1 << (j + 1))) != 0;
    if (CCheckButton* b = scr->add_checkbutton(&area, CHOICE_CATEGORY_NAMES[j], ticked, true)) {
      b->m_command = CKEY_CATEGORY_CHECK;
    }
  }
  menu_count_toggle(scr, 325, "Toggle2", m_pCount, 0);
  if (m_Begin) m_Begin->hide();
  if (CScrToggleButton* toggle = scr->find_togglebutton("Toggle2", 0)) toggle->set_toggle(*m_pCount);
  m_iLocalAreas = *m_pAreas;
  m_iLocalCategories = *m_pCategories;
  // Reading the ticks back also shows Begin again if the remembered choice is complete.
  read_buttons();
}

// Builds both masks afresh from the screen; a button that can't be found counts as not ticked.
void CChoiceMenu::read_buttons() {
  CScr* scr = get_scr();
  m_iLocalAreas = 0;
  for (int16_t i = 0; i < AREA_COUNT; ++i) {
    const CCheckButton* b = scr->find_checkbutton(area_name(i), 0);
    if (b && b->is_checked()) m_iLocalAreas = static_cast<int16_t>(m_iLocalAreas | (1 << i));
  }
  m_iLocalCategories = 0;
  for (int16_t j = 0; j < 4; ++j) {
    const CCheckButton* b = scr->find_checkbutton(CHOICE_CATEGORY_NAMES[j], 0);
    if (b && b->is_checked()) m_iLocalCategories = static_cast<int16_t>(m_iLocalCategories | (1 << (j + 1)));
  }
  if (!m_Begin) return;
  if (m_iLocalAreas && m_iLocalCategories) {
    m_Begin->show();
  } else {
    m_Begin->hide();
  }
}

void CChoiceMenu::write_buttons() {
  CScr* scr = get_scr();
  // Makes the rules wait for the next button release, so they run at most once for each.
  s_memory.clicked = 0;
  for (int16_t i = 0; i < AREA_COUNT; ++i) {
    if (CCheckButton* b = scr->find_checkbutton(area_name(i), 0)) b->set_checked((m_iLocalAreas & (1 << i)) != 0);
  }
  for (int16_t j = 0; j < 4; ++j) {
    if (CCheckButton* b = scr->find_checkbutton(CHOICE_CATEGORY_NAMES[j], 0)) {
      b->set_checked((m_iLocalCategories & (1 << (j + 1))) != 0);
    }
  }
}

// Compares the masks with the last settled ones and treats the first case that fits: WORLD_BIT
// changed, NETHERLANDS_BIT changed, another area clicked, or only a category clicked. Locals are
// worked on first, and settle() then updates the members, the old masks and the screen together.
void CChoiceMenu::apply_rules(bool area_changed) {
  if (!s_memory.clicked) return;
  int16_t areas = m_iLocalAreas, cats = m_iLocalCategories;
  const int16_t changed_areas = static_cast<int16_t>(areas ^ s_memory.old_areas);
  const int16_t changed_cats = static_cast<int16_t>(cats ^ s_memory.old_categories);
  // Turning WERELD or NEDERLAND on settles the choice without remembering it.
  auto settle = [&]() {
    m_iLocalAreas = areas;
    m_iLocalCategories = cats;
    s_memory.old_areas = areas;
    write_buttons();
    s_memory.old_categories = cats;
  };
  if (changed_areas & WORLD_BIT) {
    if (areas & WORLD_BIT) {
      if (area_changed) areas = WORLD_BIT;
      cats = static_cast<int16_t>(world_categories(cats, changed_cats) & 31);
      settle();
      return;
    }
  } else if (changed_areas & NETHERLANDS_BIT) {
    if (areas & NETHERLANDS_BIT) {
      if (area_changed) areas = NETHERLANDS_BIT;
      cats = static_cast<int16_t>(cats & LOC_CITY);
      settle();
      return;
    }
  } else if (area_changed) {
    // An ordinary area excludes both special ones and category 2. With areas 1 and categories 2,
    // ticking area bit 4 gives 5, which becomes 4, and the categories become 0.
    cats = static_cast<int16_t>(cats & 28);
    areas = static_cast<int16_t>(areas & ~(NETHERLANDS_BIT | WORLD_BIT));
  } else if (areas & NETHERLANDS_BIT) {
    cats = static_cast<int16_t>(cats & LOC_CITY);
    s_memory.old_categories = cats;
  } else {
    // The newest tick decides. Categories 4 plus a tick on 16 make 20, and 20 & 24 leaves 16;
    // categories 16 plus a tick on 4 also make 20, but leave 4.
    if (changed_cats & 2) {
      cats = (cats & 2) ? int16_t{2} : int16_t{0};
    } else if (changed_cats & 4) {
      cats = (cats & 4) ? int16_t{4} : int16_t{0};
    } else if (changed_cats & 24) {
      cats = static_cast<int16_t>(cats & 24);
    }
    if (!(areas & WORLD_BIT)) cats = static_cast<int16_t>(cats & 28);
  }
  // The two branches that returned early don't get here, so their choice is remembered only once a
  // later click passes this point.
  s_memory.categories = cats;
  s_memory.areas = areas;
  settle();
}

// Results are stored before pop_level() ends the menu. Zero masks mean that nothing was chosen;
// the remembered ticks are not touched, so they return in the next menu.
void CChoiceMenu::finish(int16_t categories, int16_t areas, uint8_t atlas) {
  *m_pMode = MODE_OWN_CHOICE;
  *m_pCategories = categories;
  *m_pAreas = areas;
  *m_pAtlas = atlas;
  pop_level();
}

void CChoiceMenu::handle_key(CMessage* message) {
  const int16_t key = message->m_key;
  // Taken as handled in advance; the default case takes that back for keys the menu doesn't know.
  message->m_handled = 1;
  switch (key) {
    case CKEY_CATEGORY_CHECK:
    case CKEY_TOGGLE: {
      read_buttons();
      apply_rules(key == CKEY_TOGGLE);
      // Judged after the rules, which may have emptied a mask that still had ticks when
      // read_buttons() looked.
      const bool complete = m_iLocalAreas != 0 && m_iLocalCategories != 0;
      if (m_Begin && complete) m_Begin->enable();
      if (m_Begin && !complete) m_Begin->disable();
      mark_dirty();
      break;
    }
    case CKEY_RIGHT_BUTTON:
      // LOC_CITY on its own is widened to include LOC_CAPITAL; other combinations pass unchanged.
      finish(m_iLocalCategories == LOC_CITY ? int16_t{LOC_CAPITAL | LOC_CITY} : m_iLocalCategories, m_iLocalAreas, 0);
      break;
    case KEY_ESC:
    case CKEY_MAINMENU: finish(0, 0, 0); break;
    case CKEY_LEFT_BUTTON: finish(0, 0, 1); break;
    case KEY_F7:
    case KEY_ALT_X:
      // Set before the level closes, so it already holds when control returns to the levels below.
      s_bQuitAll = 1;
      finish(0, 0, 0);
      break;
    default: message->m_handled = 0; break;
  }
}
