// The base panel of the launcher and its state machine.
#include "games/colouring/launcher/clauncherbase.h"

#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "games/colouring/launcher/claunchermenu.h"
#include "games/colouring/launcher/juppmenu.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "screen/cpalette.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "juppmenu";
constexpr int16_t MENU_MODE = 22;
constexpr int16_t FADE_STEPS = 20;
const CArea LAUNCHER_AREA(20, 0, 179, 319);
const uint8_t BLACK[3] = {0, 0, 0};

}  // namespace

CLauncherBase::CLauncherBase() : CPanel(&LAUNCHER_AREA, "Juppo's Vurkplein", 0) {}

int16_t CLauncherBase::handle_message(CMessage* message) {
  switch (message->m_type) {
    case MSG_KEY:
      if (message->m_key == KEY_ALT_X) quit();
      break;
    case MSG_START:
      launcher_state = launcher_menu && launcher_title ? LAUNCHER_MENU : LAUNCHER_PLAY;
      state_step();
      break;
    case MSG_RESUME:
      if (host_closed()) launcher_state = LAUNCHER_END;
      back_to_black();
      state_step();
      break;
    default:
      break;
  }
  return default_message(message);
}

void CLauncherBase::back_to_black() {
  CScr* scr = get_scr();
  if (gfx_get_video_mode() != MENU_MODE) scr->set_videomode(MENU_MODE);
  scr->push_palette();
  scr->fill_colors(0, 255, BLACK);
  scr->pop_palette(FADE_STEPS, true);
  scr->show_palette(0);
  scr->begin_draw();
  const CArea whole(0, 0, static_cast<int16_t>(gfx_max_y()), static_cast<int16_t>(gfx_max_x()));
  fill_area(&whole, 0);
  scr->current_palette()->fill_free_colours(BLACK, 0);
}

void CLauncherBase::state_step() {
  // Each pass through the machine starts with a heap clean-up, before the game or the menu
  // allocates anything.
  nq_heap_cleanup();
  switch (launcher_state) {
    case LAUNCHER_OTHER:
    case LAUNCHER_END:
      quit();
      break;
    case LAUNCHER_PLAY:
      game_start(get_scr());
      // The next state is stored once game_start has pushed the game's level, and is acted on when
      // MSG_RESUME arrives here. With launcher_menu 0 that is LAUNCHER_END, so the game is played
      // once.
      launcher_state = launcher_menu ? LAUNCHER_MENU : LAUNCHER_END;
      break;
    case LAUNCHER_MENU:
      open_menu();
      break;
    default:
      break;
  }
}

void CLauncherBase::open_menu() {
  CLauncherMenu* menu = new (std::nothrow) CLauncherMenu();
  if (!menu) {
    assert_fail("menu", MODULE, __LINE__);
    return;
  }
  CScr* scr = get_scr();
  scr->push_level();
  if (scr->add_or_delete(menu) != UL_OKAY) return;
  launcher_state = LAUNCHER_IDLE;
}
