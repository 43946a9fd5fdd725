/*
 * Gives the courier menus one way to add, relabel and message buttons on the screen they pass in.
 * Buttons are looked up by name at each call, so no pointers are kept here between calls.
 */
#include "games/courier/menu_buttons.h"

#include "foundation/errors.h"
#include "games/courier/courier_keys.h"
#include "screen/cbutton.h"
#include "screen/cscr.h"
#include "screen/ctogglebutton.h"

CButton* menu_grid_button(CScr* scr, int16_t row, int16_t column, const char* caption, int16_t command,
                          const char* picture, bool hidden) {
  return scr->add_button_at(BUTTON_ROW_ORIGIN, row, column, caption, command, picture, hidden);
}

int16_t menu_rename(CScr* scr, const char* button, const char* caption, const char* picture) {
  CButton* b = scr->find_button(button, 0);
  if (!b) return UL_NOTFOUND;
  b->set_caption(caption);
  // Without a picture the button keeps the one it has, so a caption can change alone.
  if (picture) b->set_image(picture);
  b->mark_dirty();
  return UL_OKAY;
}

void menu_send(CScr* scr, const char* name, int16_t type) { scr->send_message(type, 0, 0, name, 0); }

void menu_count_toggle(CScr* scr, int16_t top, const char* name, int16_t* index, int16_t command) {
  // The null entry closes the list of texts; the index that the caller passes stands for a place
  // in this list.
  static const char* const texts[] = {"5 opdrachten",  "10 opdrachten", "15 opdrachten",
                                      "20 opdrachten", "25 opdrachten", nullptr};
  static const char* const arrows[4] = {"UPUP.LCI", "UPDN.LCI", "DNUP.LCI", "DNDN.LCI"};
  const CArea area(top, 100, 355, 539);
  CScrToggleButton* toggle = scr->add_togglebutton(&area, index, name, texts, nullptr, arrows, "TRONSEL.FGF", false);
  if (toggle) toggle->m_command = command;
}
