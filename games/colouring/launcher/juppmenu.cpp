// The launcher's state, the program table and the hand-over of the screen.
#include "games/colouring/launcher/juppmenu.h"

#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/messages.h"
#include "foundation/strings.h"
#include "foundation/tmpstr.h"
#include "games/colouring/launcher/clauncherbase.h"
#include "screen/cbuttonbase.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "juppmenu";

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
    if (strieq(arg + 1, "JUPPO")) {
      *menu = 1;
      return;
    }
    if (strieq(arg + 1, "REDISPLAYMENU")) {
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
  if (scr->add_or_delete(base) != UL_OKAY) return UL_NOTAVAIL;
  scr->init_mouse();
  scr->begin_draw();
  scr->run();
  return UL_OKAY;
}

void launcher_play(CScr* scr, int16_t program, int argc, char** argv) {
  uint8_t menu = 0, title = 1;
  launcher_scan_options(argc, argv, &menu, &title);
  juppmenu_run(scr, program, menu, title);
}

void launcher_prepare_library(int16_t (*out_of_memory)(uint16_t size, uint16_t retry)) {
  utillib_init();
  msg_set_append(true);
  msg_set_filename("FOUT.DOC");
  nq_set_nomem_handler(out_of_memory);
  msg_set_longform(1);
  ul_set_language(0);
}

int16_t launcher_out_of_memory(const char* module, int16_t line, uint16_t size) {
  msg_set_limit(100);
  assert_fail_context(module, line, ul_fataltext(),
                      tmpsprintf("Juppo heeft niet genoeg geheugen (%u getalletjes)", unsigned{size}));
  return 0;
}
