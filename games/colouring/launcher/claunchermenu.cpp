// The series menu.
#include "games/colouring/launcher/claunchermenu.h"

#include "foundation/fatal.h"
#include "foundation/files.h"
#include "foundation/keyboard.h"
#include "games/colouring/launcher/juppmenu.h"
#include "platform/ascii.h"
#include "platform/gfx.h"
#include "screen/cbutton.h"
#include "screen/cbuttonbase.h"
#include "screen/cpixdef.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "juppmenu";
constexpr int16_t FADE_STEPS = 20;
const CArea MENU_AREA(20, 0, 179, 319);
const CArea END_BUTTON_AREA(20, 0, 50, 50);
constexpr int16_t BUTTON_ORIGIN[2] = {180, 0};

// The colours are globals and are set even when pix is null; only the button grid and the frame
// need the definitions.
void set_look_defaults(CPixDef* pix) {
  button_facecolour = 69;
  button_lightcolour = 71;
  button_framecolour = 0;
  button_focuscolour = 14;
  scrobj_textcolour = 14;
  scrobj_hotkeycolour = 14;
  scrobj_backcolour = 65;
  scrobj_shadowcolour = 64;
  if (!pix) return;
  pix->set_button_grid(5, 5, 0, 0, 75, 50);
  pix->m_frame1b = 0;
}

// The program chosen by a menu key, 0 for none.
int16_t program_of_key(int16_t key) {
  key = ascii_upper(key);
  for (const LauncherProgram& program : launcher_programs)
    if (program.command == key) return program.number;
  return 0;
}

}  // namespace

CLauncherMenu::CLauncherMenu() : CPanel(&MENU_AREA, "Juppo's Menu", 0) {}

int16_t CLauncherMenu::handle_message(CMessage* message) {
  switch (message->m_type) {
    case MSG_START:
      // The sound, the look and the buttons are set up once, however often MSG_START comes in.
      if (check_firsttime()) set_up();
      break;
    case MSG_REDRAW:
      // Until set_up has run there is no menu to show, so an early redraw draws nothing here.
      if (m_setup) redraw();
      break;
    case MSG_KEY:
      handle_key(message->m_key);
      break;
    default:
      break;
  }
  return default_message(message);
}

void CLauncherMenu::set_up() {
  m_setup = 1;
  CScr* scr = get_scr();
  scr->play_sound("JUPPO.MID", 0, 1);
  set_look_defaults(scr->get_pixdefs());
  CButton* end = scr->add_button(&END_BUTTON_AREA, "Einde", KEY_ESC, "M_EINDE.LCI", false);
  if (!end) {
    assert_fail("button", MODULE, __LINE__);
  } else {
    end->set_caption("");
  }
  add_program_buttons();
  // A button on the program's own base level (TRONSEL's "Hoofdmenu") may have
  // taken the focus while this level was still empty: the first program
  // button takes it back.
  scr->pick_focus();
}

void CLauncherMenu::add_program_buttons() {
  CScr* scr = get_scr();
  int16_t column = 0;
  for (int16_t number : launcher_menu_order) {
    const LauncherProgram* program = launcher_program(number);
    // A program that is not installed uses up no column. Without number 4, the first in the order,
    // number 2 moves to column 0.
    if (!program || !path_is_file(program->file)) continue;
    CButton* button =
        scr->add_button_at(BUTTON_ORIGIN, 0, column, program->caption, program->command, program->picture, false);
    if (!button) {
      assert_fail("button", MODULE, __LINE__);
      continue;
    }
    button->set_caption("");
    // The first button really added gets the focus, whichever program it belongs to.
    if (column == 0) button->m_prefocus = 1;
    ++column;
  }
}

void CLauncherMenu::redraw() {
  CScr* scr = get_scr();
  const CArea whole(0, 0, static_cast<int16_t>(gfx_max_y()), static_cast<int16_t>(gfx_max_x()));
  fill_area(&whole, 0);
  scr->push_palette();
  scr->show_picture("MENU.LCX", 0, 0);
  scr->pop_palette(FADE_STEPS, true);
}

void CLauncherMenu::handle_key(int16_t key) {
  if (key == KEY_ESC || key == KEY_F7 || key == KEY_ALT_X) {
    // The state has to be stored before pop_level, because the base panel reads it when its own
    // level resumes.
    launcher_state = LAUNCHER_END;
    pop_level();
    return;
  }
  const int16_t chosen = program_of_key(key);
  if (chosen == 0) return;
  // With own_program 2, the key 'K' gives 2 and plays the game again, while 'B' gives 3 and makes
  // the base panel quit.
  launcher_state = chosen == own_program ? LAUNCHER_PLAY : LAUNCHER_OTHER;
  pop_level();
}
