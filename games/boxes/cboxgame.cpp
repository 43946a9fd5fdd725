// CBoxGame: its life, the first set-up and the dispatch of messages: level
// changes, mouse, joystick and the tick that notices a solved level.
#include "games/boxes/cboxgame.h"

#include <initializer_list>
#include <new>

#include "games/boxes/box_board.h"
#include "games/boxes/cmover.h"
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/strings.h"
#include "screen/cmessage.h"
#include "screen/cscr.h"
#include "screen/gamelib.h"

namespace {

constexpr const char* MODULE = "boxgame";
constexpr const char* BACKGROUND = "VERHBACK.LCX";
constexpr int16_t SCORE_TEXT_COLOUR = 12, SCORE_SHADOW_COLOUR = 8;

}  // namespace

int16_t current_level = 0;
int16_t selected_level = 0;
uint8_t quitting = 0;
uint8_t mouse_held = 0;
int16_t mouse_pos[2] = {0, 0};
int16_t joystick_key = 0;

// Resets the board, mover and undo state as well as this file's own variables; the score and time
// limit are members of CBoxGame and are not touched.
void reset_box_globals() {
  current_level = selected_level = 0;
  quitting = mouse_held = 0;
  mouse_pos[0] = mouse_pos[1] = 0;
  joystick_key = 0;
  target_count = boxes_on_target = 0;
  mover_busy = box_busy = 0;
  clear_undo();
  set_step_size(false);
}

CBoxGame::CBoxGame(const CArea* area, const char* name, int32_t id, int16_t table_capacity)
    : CGame(area, name, id, table_capacity), m_levelfile(nq_strdup(LEVEL_FILE)) {
  // Without a copy of the file name the level count stays 0.
  if (m_levelfile) m_levelcount = level_file_count(m_levelfile);
}

CBoxGame::~CBoxGame() {
  clear();
  nq_freeptr(m_levelfile);
}

// Start, resume and key messages end here with 0; the others also go on to default_message() after
// the game has acted on them.
int16_t CBoxGame::handle_message(CMessage* msg) {
  switch (msg->m_type) {
    case MSG_REDRAW:
      if (check_firsttime()) set_up();
      break;
    case MSG_START:
    case MSG_RESUME:
      level_entered();
      return 0;
    case MSG_LBUTTONDOWN:
      mouse_held = 1;
      mouse_pos[0] = msg->m_pos[0];
      mouse_pos[1] = msg->m_pos[1];
      update_start_button();
      send_mover_mouse();
      break;
    case MSG_LBUTTONUP:
      mouse_held = 0;
      update_start_button();
      object_send(m_verhuizerhandle, msg);
      break;
    case MSG_MOUSEMOVE:
      if (object_valid(m_mousesprite)) object_send(m_mousesprite, msg);
      mouse_pos[0] = msg->m_pos[0];
      mouse_pos[1] = msg->m_pos[1];
      // During a drag the button is brought up to date only if the mover answered 0.
      if (send_mover_mouse() == 0 && mouse_held) update_start_button();
      break;
    case MSG_JOYSTICK:
      joystick_key = msg->m_key;
      break;
    case MSG_TICK:
      if (m_ready) tick(msg);
      break;
    case MSG_KEY:
      if (m_ready) key(msg);
      return 0;
    default:
      break;
  }
  return default_message(msg);
}

// If the grid cannot be allocated, m_ready stays 0 and handle_message() goes on ignoring ticks and
// keys. The score object is added before start_level().
void CBoxGame::set_up() {
  set_step_size(gamelib_opt_lowspeed != 0);
  CBoxGrid* grid = new (std::nothrow) CBoxGrid();
  if (!grid) {
    assert_fail(ul_fataltext(), MODULE, __LINE__, "grid: %s", ul_errtext(UL_NOMEM));
    return;
  }
  set_grid(grid);
  set_background(BACKGROUND);
  add_scoreobj(&m_scoredata, true, &m_mouseright, SCORE_TEXT_COLOUR, SCORE_SHADOW_COLOUR, FONT, "SCORE.LCI",
               "HAND.LCI");
  m_ready = 1;
  start_level();
  enable_paint();
}

void CBoxGame::level_entered() {
  // After the closing pictures the game is entered again with quitting set; exit_step() then finds
  // m_exitshown set and reports the end.
  if (quitting) {
    if (exit_step() != 0) quit();
    return;
  }
  for (const char* name : {END_BUTTON, AGAIN_BUTTON, LEVEL_TOGGLE}) send_message(MSG_SHOW, 0, 0, name, 0);
  if (selected_level != current_level) send_message(MSG_SHOW, 0, 0, START_BUTTON, 0);
}

int16_t CBoxGame::send_mover_mouse() {
  CMessage move(MSG_MOUSEMOVE, mouse_pos, 0, nullptr, 0);
  return object_send(m_verhuizerhandle, &move);
}

// A board without targets never counts as solved. The busy flags hold the answer back until the
// last push has come to rest, since boxes_on_target already changes at its start.
bool CBoxGame::solved() const {
  return target_count > 0 && boxes_on_target == target_count && !mover_busy && !box_busy;
}

// One source steers the mover per tick: a held mouse button goes before the joystick, and the
// plain tick for the idle poses is passed on only when neither is in use.
void CBoxGame::tick(CMessage* msg) {
  if (solved()) {
    solve_level();
    // After level 4, '+' selects 5, and 'S' then finds the choice different from the current level
    // and starts it. If the player had already chosen another level, '+' is left out and 'S'
    // starts that one. Without a differing choice 'S' would mean undo.
    if (selected_level == current_level) send_message(MSG_KEY, '+', 0, GAME_NAME, 0);
    send_message(MSG_KEY, 'S', 0, GAME_NAME, 0);
  } else if (mouse_held) {
    send_mover_mouse();
  } else if (joystick_key != 0) {
    CMessage joystick(MSG_KEY, joystick_key, 0, nullptr, 0);
    object_send(m_verhuizerhandle, &joystick);
  } else {
    object_send(m_verhuizerhandle, msg);
    update_start_button();
    show_score();
  }
}
