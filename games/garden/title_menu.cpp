#include "games/garden/title_menu.h"

#include <cstdlib>
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "games/garden/cgardengame.h"
#include "games/garden/garden_globals.h"
#include "games/garden/levels_logic.h"
#include "screen/ckeyinput.h"
#include "screen/cpictureshow.h"
#include "screen/cscr.h"
#include "screen/gamelib.h"

namespace {

constexpr const char* MODULE = "game";
constexpr int16_t GAME_TABLE_CAPACITY = 10;
constexpr const char* const BAR_NAMES[] = {"Einde", "Opnieuw", "Pauze", PLAYERS_TOGGLE};

}  // namespace

bool start_level_from_environment(int16_t* level) {
  const char* text = std::getenv(START_LEVEL_VARIABLE);
  *level = 0;
  // With the variable unset, level is left at 0 and the result is false.
  return text && level_from_text(text, level);
}

CTitleMenu::CTitleMenu(const CArea* area, const char* name, int32_t id) : CPanel(area, name, id) {}

int16_t CTitleMenu::handle_message(CMessage* message) {
  if (!m_scr) {
    assert_fail("m_scr", MODULE, __LINE__);
    return 0;
  }
  if (message->m_type != MSG_START && message->m_type != MSG_RESUME) return 0;
  if (play_again) {
    start_game();
  } else if (!m_closing) {
    m_closing = 1;
    // When no show could be started no later resume would come from it, so the loop is ended here.
    if (!start_closing_show()) quit();
  } else {
    quit();
  }
  return 0;
}

void CTitleMenu::start_game() {
  play_again = 0;
  nq_heap_cleanup();
  const bool twoplayers = (players_choice & 0xFF) != 0;
  CGardenGame* game = new (std::nothrow) CGardenGame(twoplayers, &m_area, GAME_NAME, 0, GAME_TABLE_CAPACITY);
  send_message(MSG_HIDE, 0, 0, PLAYERS_TOGGLE, 0);
  send_message(MSG_SHOW, 0, 0, PLAYERS_TOGGLE, 0);
  if (!game) {
    assert_fail("testgame", MODULE, __LINE__);
    return;
  }
  push_level();
  if (add_or_delete(game) != UL_OKAY) return;
  int16_t level = 0;
  if (start_level_from_environment(&level)) game->m_level = level;
}

bool CTitleMenu::start_closing_show() {
  if (gamelib_returnprog.on) return false;
  CPictureShow* show = closing_show_new(&m_area, CLOSING_SHOW_NAME);
  if (!show) return false;
  hide_bar();
  CScr* scr = get_scr();
  scr->pop_palettes(0, false);
  scr->push_level();
  if (scr->add_or_delete(show) != UL_OKAY) return false;
  scr->add_or_delete(new (std::nothrow) CKeyInput(nullptr, 0));
  return true;
}

void CTitleMenu::hide_bar() {
  for (const char* name : BAR_NAMES) get_scr()->send_message(MSG_HIDE, 0, 0, name, 0);
}
