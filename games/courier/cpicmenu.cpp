/*
 * Shows one picture and reports the button pressed through the caller's pointers before it pops
 * its level. m_iKind decides the picture, the buttons and how a key is answered: the welcome
 * leaves categories and areas untouched, while the other kind sets both to 0 on the way to the
 * atlas or the main menu.
 */
#include "games/courier/cpicmenu.h"

#include <initializer_list>

#include "games/courier/courier_keys.h"
#include "games/courier/ctronsel.h"
#include "games/courier/menu_buttons.h"
#include "screen/cscr.h"

CPictureMenu::CPictureMenu(const CArea* area, uint8_t* atlas, int16_t* categories, int16_t* areas, int16_t kind)
    : CPanel(area, "Menu", 0), m_pAtlas(atlas), m_pAreas(areas), m_pCategories(categories), m_iKind(kind) {}

int16_t CPictureMenu::handle_message(CMessage* message) {
  if (!m_bStarted) {
    if (message->m_type == MSG_START) start();
    return default_message(message);
  }
  CScr* scr = get_scr();
  switch (message->m_type) {
    case MSG_REDRAW: scr->show_picture(m_iKind == PICMENU_WELKOM ? "WELKOM.LCX" : "HOERA.LCX", 0, 0); break;
    case MSG_CLOSE:
      for (const char* name : {"Atlas", "Nog eens!", "Begin"}) menu_send(scr, name, MSG_HIDE);
      break;
    case MSG_KEY: handle_key(message); break;
    default: break;
  }
  return default_message(message);
}

void CPictureMenu::start() {
  CScr* scr = get_scr();
  m_bStarted = 1;
  if (m_iKind == PICMENU_WELKOM) {
    // Posts the same key as "Atlas" below; handle_key tells the two apart by m_iKind.
    menu_grid_button(scr, 0, 1, "Begin", CKEY_LEFT_BUTTON, "BEGIN.LCI", false);
  } else {
    menu_grid_button(scr, 0, 1, "Atlas", CKEY_LEFT_BUTTON, "ATLAS.LCI", false);
    menu_grid_button(scr, 0, 2, "Nog eens!", CKEY_RIGHT_BUTTON, "NOGEENS.LCI", false);
  }
}

void CPictureMenu::answer(int16_t categories_areas, uint8_t atlas) {
  *m_pAreas = categories_areas;
  *m_pCategories = categories_areas;
  *m_pAtlas = atlas;
}

void CPictureMenu::handle_key(CMessage* message) {
  const bool welcome = m_iKind == PICMENU_WELKOM;
  message->m_handled = 1;
  switch (message->m_key) {
    case KEY_ESC:
    case CKEY_LEFT_BUTTON:
      if (!welcome) answer(0, 1);
      pop_level();
      break;
    // Categories and areas are left alone, so the caller finds its own values still there.
    case CKEY_RIGHT_BUTTON:
      *m_pAtlas = 0;
      pop_level();
      break;
    case CKEY_MAINMENU:
      if (!welcome) answer(0, 0);
      pop_level();
      break;
    case KEY_F7:
    case KEY_ALT_X:
      get_scr()->stop_sample();
      // The main menu's on_resume tests this flag and closes its own level as well.
      s_bQuitAll = 1;
      pop_level();
      break;
    default: message->m_handled = 0; break;
  }
}
