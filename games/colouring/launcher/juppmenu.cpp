// The launcher's state, the program table and the hand-over of the screen.
#include "games/colouring/launcher/juppmenu.h"

#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/strings.h"
#include "games/colouring/launcher/clauncherbase.h"
#include "platform/ascii.h"
#include "screen/cbuttonbase.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "juppmenu";

// ASCII letters compared without regard to case.
bool same_word(const char* text, const char* word) {
  for (; *text && *word; ++text, ++word) {
    char a = *text, b = *word;
    a = ascii_upper(a);
    b = ascii_upper(b);
    if (a != b) return false;
  }
  return *text == *word;
}

}  // namespace

const LauncherProgram launcher_programs[LAUNCHER_PROGRAMS] = {
    {1, "..\\PIFT\\PIFT.EXE", "Piftomat", "M_PIFT.LCI", 'D'},
    {2, "..\\MALVO\\MALVO.EXE", "Malvotin", "M_MALVO.LCI", 'K'},
    {3, "..\\GNORL\\GNORL.EXE", "Gnorlinga", "M_GNORL.LCI", 'B'},
    {4, "..\\TRONSEL\\TRONSEL.EXE", "Tronsel", "M_TRONSE.LCI", 'O'},
};
const int16_t launcher_menu_order[LAUNCHER_PROGRAMS] = {4, 2, 1, 3};

uint8_t launcher_menu = 0;
uint8_t launcher_title = 1;
int16_t own_program = 0;
int16_t launcher_state = LAUNCHER_IDLE;

const LauncherProgram* launcher_program(int16_t number) {
  for (const LauncherProgram& program : launcher_programs)
    if (program.number == number) return &program;
  return nullptr;
}

void launcher_scan_options(int argc, char** argv, uint8_t* menu, uint8_t* title) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    if (!arg || (arg[0] != '/' && arg[0] != '-')) continue;
    if (same_word(arg + 1, "JUPPO")) {
      *menu = 1;
      return;
    }
    if (same_word(arg + 1, "REDISPLAYMENU")) {
      *menu = 1;
      *title = 0;
      return;
    }
  }
}

int16_t juppmenu_run(CScr* scr, int16_t program, uint8_t menu, uint8_t title) {
  button_focuscolour = 14;
  launcher_menu = menu;
  launcher_title = title;
  return juppmenu_basemenu(scr, program);
}

int16_t juppmenu_basemenu(CScr* scr, int16_t program) {
  own_program = program;
  CLauncherBase* base = new (std::nothrow) CLauncherBase();
  if (!base) {
    assert_fail("menu", MODULE, __LINE__);
    return UL_NOMEM;
  }
  scr->push_level();
  if (scr->add_object(base) != UL_OKAY) {
    delete base;
    return UL_NOTAVAIL;
  }
  scr->init_mouse();
  scr->begin_draw();
  scr->run();
  return UL_OKAY;
}
