// CGardenGame: the announcement of a level and the demonstration scripts of
// the first three levels, each showing its pest and the tool against it.
#include <cstddef>

#include "foundation/keyboard.h"
#include "games/garden/cgardengame.h"
#include "games/garden/hotkeys_logic.h"
#include "games/garden/tuinman.h"
#include "screen/cmessage.h"
#include "screen/cscr.h"

namespace {

// What one step of a script does, besides setting the wait before the next.
enum IntroAction : int16_t {
  INTRO_WAIT,       // nothing
  INTRO_GARDENER,   // the gardener at (a, b)
  INTRO_PEST,       // a pest of kind c at (a, b)
  INTRO_HINT,       // a question mark at row 17, column a, x step b; the gardener poses with list c
  INTRO_WALK_KEY,   // the gardener walks again and gets key a
  INTRO_KEY,        // the gardener gets key a
  INTRO_CAPTION,    // the caption of effect list a rises from the bottom
};

struct INTROSTEP {
  int16_t delay;
  IntroAction action;
  int16_t a, b, c;
};

constexpr INTROSTEP mole_script[] = {
    {100, INTRO_GARDENER, 22, 50, 0},
    {125, INTRO_PEST, 24, 20, PEST_MOLE},
    {75, INTRO_HINT, 56, 1, EFFECT_HAMMERPOSE},
    {50, INTRO_WALK_KEY, KEY_LEFT, 0, 0},
    {5, INTRO_KEY, KEY_RIGHT, 0, 0},
    {5, INTRO_KEY, KEY_SPACE, 0, 0},
    {5, INTRO_KEY, KEY_SPACE, 0, 0},
    {5, INTRO_KEY, KEY_SPACE, 0, 0},
    {5, INTRO_KEY, KEY_SPACE, 0, 0},
    {10, INTRO_CAPTION, EFFECT_CAPTION1, 0, 0},
    {150, INTRO_WAIT, 0, 0, 0},
};

constexpr INTROSTEP mushroom_script[] = {
    {100, INTRO_GARDENER, 22, 25, 0},
    {60, INTRO_PEST, 24, 80, PEST_MUSHROOM},
    {30, INTRO_HINT, 21, -1, EFFECT_LAMPPOSE},
    {50, INTRO_WALK_KEY, KEY_RIGHT, 0, 0},
    {5, INTRO_KEY, KEY_LEFT, 0, 0},
    {20, INTRO_KEY, KEY_ENTER, 0, 0},
    {10, INTRO_CAPTION, EFFECT_CAPTION2, 0, 0},
    {300, INTRO_WAIT, 0, 0, 0},
};

constexpr INTROSTEP weed_script[] = {
    {100, INTRO_GARDENER, 22, 50, 0},
    {125, INTRO_PEST, 33, 20, PEST_WEED},
    {60, INTRO_HINT, 54, 1, EFFECT_HAMMERPOSE},
    {30, INTRO_WALK_KEY, KEY_LEFT, 0, 0},
    {15, INTRO_WALK_KEY, KEY_DOWN, 0, 0},
    {15, INTRO_KEY, KEY_INS, 0, 0},
    {15, INTRO_CAPTION, EFFECT_CAPTION3, 0, 0},
    {200, INTRO_WAIT, 0, 0, 0},
};

constexpr INTROSTEP plain_script[] = {
    {100, INTRO_GARDENER, 22, 50, 0},
    {300, INTRO_WAIT, 0, 0, 0},
    {300, INTRO_WAIT, 0, 0, 0},
};

struct INTROSCRIPT {
  const INTROSTEP* steps;
  int16_t count;
};

template <std::size_t N>
constexpr INTROSCRIPT script_of(const INTROSTEP (&steps)[N]) {
  return {steps, static_cast<int16_t>(N)};
}

INTROSCRIPT script_for(int16_t level) {
  switch (level) {
    case 0: return script_of(mole_script);
    case 1: return script_of(mushroom_script);
    case 2: return script_of(weed_script);
    default: return script_of(plain_script);
  }
}

}  // namespace

void CGardenGame::start_intro() {
  show_goon_button();
  disable_paint();
  queue_music("INTRO.MID", 0);
  m_scr->stop_sample();
  delete_all_objects();
  set_gamephase(PHASE_INTRO);
  clear_playfield("intro.lcx");
  m_introstep = -1;
  m_introdelay = 0;
  m_introcount = 1;
  add_mouse("intro");
  m_timequota = DEFAULT_TIME_QUOTA;
  m_timeused = 0;
  add_time(0);
  add_score(0);
  print_outlined(20, 160, 0, 2, 2, 3, m_scr->get_defaultfont(), "**ATTENTIE!**\nSpeler %d\nNivo %d",
                 m_player1turn ? 1 : 2, m_level + 1);
  m_joyarmed = 0;
}

int16_t CGardenGame::intro_message(CMessage* msg) {
  if (m_phase != PHASE_INTRO) return 0;
  if (msg->m_type == MSG_TICK) {
    const int16_t before = m_introcount++;
    if (before > m_introdelay) {
      ++m_introstep;
      m_introcount = 0;
      run_intro_step();
    }
  } else if (msg->m_type == MSG_KEY || msg->m_type == MSG_JOYSTICK) {
    if (goon_input(msg->m_type, msg->m_key, msg->m_buttons, int9_keydown, &m_joyarmed)) {
      // While paused the go-on keys end the pause and nothing more.
      if (m_paused) {
        toggle_pause();
      } else if (m_introstep > 0) {
        start_play();
      }
    } else if (msg->m_type == MSG_KEY && msg->m_key != 0) {
      handle_hotkey(msg->m_key);
    }
  }
  return default_message(msg);
}

void CGardenGame::run_intro_step() {
  const INTROSCRIPT script = script_for(m_level);
  if (m_introstep >= script.count) {
    start_play();
    return;
  }
  const INTROSTEP& step = script.steps[m_introstep];
  m_introdelay = step.delay;
  OBJHANDLE piece = OBJHANDLE_NULL;
  switch (step.action) {
    case INTRO_WAIT:
      break;
    case INTRO_GARDENER:
      add_gardener(step.a, step.b);
      break;
    case INTRO_PEST:
      place_pest(static_cast<PestKind>(step.c), step.a, step.b, true);
      break;
    case INTRO_HINT:
      add_piece(&piece, 17, step.a, 1, 1, EFFECT_QUESTION, 35, step.b, -1);
      CTuinman::pose(this, step.c);
      break;
    case INTRO_WALK_KEY:
      object_set_frames(m_tuinman, CTuinman::walk_frames());
      send_gardener_key(step.a);
      break;
    case INTRO_KEY:
      send_gardener_key(step.a);
      break;
    case INTRO_CAPTION:
      add_piece(&piece, 74, 50, 1, 1, step.a, 120, 0, -2);
      break;
  }
}
