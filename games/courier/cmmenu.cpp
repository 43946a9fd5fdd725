#include "games/courier/cmmenu.h"

#include <initializer_list>
#include <new>

#include "foundation/fatal.h"
#include "games/courier/cassign.h"
#include "games/courier/cchoice.h"
#include "games/courier/courier_keys.h"
#include "games/courier/cpicmenu.h"
#include "games/courier/ctronsel.h"
#include "games/courier/menu_buttons.h"
#include "screen/cbutton.h"
#include "screen/cscr.h"
#include "screen/ctogglebutton.h"

namespace {

constexpr const char* MODULE = "cmmenu";
// The buttons post '1' to '6' in this order and handle_key subtracts '1' to get the mode, so the
// order must match the cases in apply_mode.
constexpr const char* const READY_MADE[] = {"Steden van Nederland",      "Landen van Europa",
                                            "Hoofdsteden van Europa",    "Landen van de Wereld",
                                            "Hoofdsteden van de Wereld", "Steden van de Wereld"};
// Stays 1 until the first real resume gets past the quit test; that is how on_resume knows the
// welcome, not the choice menu, has just closed.
uint8_t s_first_welcome = 1;

}  // namespace

void mainmenu_reset_welcome() { s_first_welcome = 1; }

CMainMenu::CMainMenu(const CArea* area, int16_t* mode, int16_t* categories, int16_t* areas, uint8_t* atlas,
                     int16_t* count, uint8_t* names)
    : CPanel(area, "Menu", 0),
      m_pCategories(categories),
      m_pAreas(areas),
      m_pMode(mode),
      m_pAtlas(atlas),
      m_pCount(count),
      m_pNames(names) {}

// A ready-made mode sets the two local fields and leaves the game's areas and categories alone. An
// unknown mode keeps the local values as they were.
void CMainMenu::apply_mode() {
  switch (*m_pMode) {
    case -1:
    case 0:
      m_iLocalAreas = 128;
      m_iLocalCategories = 16;
      *m_pMode = 0;
      break;
    case 1: m_iLocalAreas = 2, m_iLocalCategories = 4; break;
    case 2: m_iLocalAreas = 2, m_iLocalCategories = 8; break;
    case 3: m_iLocalAreas = 255, m_iLocalCategories = 4; break;
    case 4: m_iLocalAreas = 255, m_iLocalCategories = 8; break;
    case 5: m_iLocalAreas = 255, m_iLocalCategories = 16; break;
    case MODE_OWN_CHOICE:
      // Just the exact value 1 is widened; 3, for instance, goes to the game unchanged.
      if (m_iLocalAreas == 1) m_iLocalAreas = 127;
      *m_pAreas = m_iLocalAreas;
      *m_pCategories = m_iLocalCategories;
      break;
    default: break;
  }
}

int16_t CMainMenu::handle_message(CMessage* message) {
  // Until MSG_START has run start, messages get default handling only, so no key or redraw is
  // acted on before the buttons exist.
  if (!m_bStarted) {
    if (message->m_type == MSG_START) start();
    return default_message(message);
  }
  switch (message->m_type) {
    case MSG_REDRAW: get_scr()->show_picture("MENUFRAM.LCX", 0, 0); break;
    case MSG_RESUME: on_resume(true); break;
    case MSG_CLOSE:
      menu_rename(get_scr(), MAINMENU_BUTTON, "Hoofdmenu", "HOOFDM.LCI");
      for (const char* name : {"Atlas", "Begin", "Again"}) menu_send(get_scr(), name, MSG_HIDE);
      break;
    case MSG_KEY: handle_key(message); break;
    default: break;
  }
  return default_message(message);
}

void CMainMenu::start() {
  *m_pCount = count_to_index(*m_pCount);
  m_bStarted = 1;
  apply_mode();
  make_buttons();
  // With the welcome open, on_resume has to wait for the MSG_RESUME that follows when it closes.
  if (s_first_welcome) {
    open_welcome();
  } else {
    on_resume(false);
  }
}

void CMainMenu::make_buttons() {
  CScr* scr = get_scr();
  menu_grid_button(scr, 0, 1, "Atlas", CKEY_LEFT_BUTTON, "ATLAS.LCI", false);
  menu_grid_button(scr, 0, 2, "Begin", CKEY_RIGHT_BUTTON, "BEGIN.LCI", true);
  menu_grid_button(scr, 1, 1, "Namen", CKEY_NAMES, nullptr, false);
  show_names_button();
  for (int16_t i = 0; i < 6; ++i) {
    // The rows go down in steps of 40: i = 5 gives 40 + 200 = 240 to 275, just above the
    // own-choice button at 280.
    const CArea area(static_cast<int16_t>(40 + 40 * i), 100, static_cast<int16_t>(75 + 40 * i), 539);
    scr->add_button(&area, READY_MADE[i], static_cast<int16_t>('1' + i), nullptr, false);
  }
  const CArea again(280, 100, 315, 539);
  if (CButton* b = scr->add_button(&again, "Again", CKEY_SEARCH, nullptr, false)) {
    b->set_caption("Ik wil zelf een opdracht bedenken!");
    b->m_textcolour = 10;
  }
  menu_count_toggle(scr, 320, "Toggle", m_pCount, CKEY_TOGGLE);
}

void CMainMenu::show_names_button() {
  if (*m_pNames) {
    menu_rename(get_scr(), "Namen", "Namen: AAN", "NAMENAAN.LCI");
  } else {
    menu_rename(get_scr(), "Namen", "Namen: UIT", "NAMENUIT.LCI");
  }
}

// Undoes the conversion made in start. The key paths that close the menu call it once, just before
// pop_level; a second call would convert a value that is a count again.
void CMainMenu::hand_back_count() { *m_pCount = index_to_count(*m_pCount); }

void CMainMenu::open_welcome() {
  menu_rename(get_scr(), MAINMENU_BUTTON, "Hoofdmenu", "HOOFDM.LCI");
  CPictureMenu* welcome =
      new (std::nothrow) CPictureMenu(&m_area, m_pAtlas, &m_iLocalCategories, &m_iLocalAreas, PICMENU_WELKOM);
  if (!welcome) {
    assert_fail("Welkom", MODULE, __LINE__);
    return;
  }
  push_level();
  add_or_delete(welcome);
}

// real is false when start calls this to set up the buttons, and true on MSG_RESUME, after a child
// has closed. Then nonzero local areas and categories together, or a set atlas flag, count as an
// answer and close this menu too; otherwise it stays open for another choice.
void CMainMenu::on_resume(bool real) {
  // A child may have asked to leave altogether, so this level closes before any button is touched.
  if (s_bQuitAll) {
    pop_level();
    return;
  }
  CScr* scr = get_scr();
  menu_rename(scr, MAINMENU_BUTTON, "Einde", "EINDE.LCI");
  menu_send(scr, MAINMENU_BUTTON, MSG_SHOW);
  menu_send(scr, "Begin", MSG_HIDE);
  if (real) {
    if (s_first_welcome) {
      s_first_welcome = 0;
    } else if ((m_iLocalCategories != 0 && m_iLocalAreas != 0) || *m_pAtlas) {
      // Goes by the mode as it stands before the next line changes it: the local values are copied
      // to the game here only if it is already MODE_OWN_CHOICE.
      apply_mode();
      *m_pMode = MODE_OWN_CHOICE;
      hand_back_count();
      pop_level();
      return;
    }
  }
  menu_send(scr, "Atlas", MSG_SHOW);
  menu_send(scr, "Again", MSG_SHOW);
  // The choice menu was given the same m_pCount, so the toggle is set again from the current
  // index.
  if (CScrToggleButton* toggle = scr->find_togglebutton("Toggle", 0)) toggle->set_toggle(*m_pCount);
}

void CMainMenu::open_choice() {
  menu_rename(get_scr(), MAINMENU_BUTTON, "Hoofdmenu", "HOOFDM.LCI");
  CChoiceMenu* choice =
      new (std::nothrow) CChoiceMenu(&m_area, m_pMode, &m_iLocalCategories, &m_iLocalAreas, m_pAtlas, m_pCount);
  if (!choice) {
    assert_fail("Choice", MODULE, __LINE__);
    return;
  }
  push_level();
  add_or_delete(choice);
}

void CMainMenu::leave_series() {
  *m_pMode = MODE_OWN_CHOICE;
  *m_pCategories = 0;
  *m_pAreas = 0;
  get_scr()->stop_sample();
  s_bQuitAll = 1;
  hand_back_count();
  pop_level();
}

void CMainMenu::handle_key(CMessage* message) {
  const int16_t key = message->m_key;
  message->m_handled = 1;
  switch (key) {
    case KEY_ESC:
    case KEY_F7:
    case KEY_ALT_X:
    case CKEY_MAINMENU: leave_series(); break;
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
      *m_pMode = static_cast<int16_t>(key - '1');
      // Key '3' has just made the mode 2, so this sets areas 2 and categories 8. The copy to the
      // game follows separately, because apply_mode does not make it for ready-made modes.
      apply_mode();
      menu_send(get_scr(), "Begin", MSG_SHOW);
      menu_send(get_scr(), "Tip", MSG_SHOW);
      *m_pCategories = m_iLocalCategories;
      *m_pAreas = m_iLocalAreas;
      *m_pAtlas = 0;
      hand_back_count();
      pop_level();
      break;
    case CKEY_SEARCH: open_choice(); break;
    case CKEY_NAMES:
      *m_pNames = !*m_pNames;
      show_names_button();
      break;
    case CKEY_RIGHT_BUTTON:
      *m_pCategories = m_iLocalCategories;
      *m_pAreas = m_iLocalAreas;
      apply_mode();
      *m_pAtlas = 0;
      hand_back_count();
      pop_level();
      break;
    case CKEY_LEFT_BUTTON:
      *m_pMode = MODE_OWN_CHOICE;
      *m_pCategories = 0;
      *m_pAreas = 0;
      *m_pAtlas = 1;
      hand_back_count();
      pop_level();
      break;
    case CKEY_TOGGLE: apply_mode(); break;
    default: message->m_handled = 0; break;
  }
}
