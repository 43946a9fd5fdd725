// CGardenGame: the start of play and its handler, the bonus, the garden
// committee with its verdicts and the passing of the turn, and game over.
#include "arcade/game_utils.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/strings.h"
#include "games/garden/cgardengame.h"
#include "games/garden/garden_globals.h"
#include "games/garden/hotkeys_logic.h"
#include "screen/cmessage.h"
#include "screen/cscr.h"

namespace {

constexpr int16_t COMITE_WAIT = 400;
constexpr int16_t BONUS_POINTS_PER_UNIT = 5;

const char* const bonus_texts[] = {
    "Uitstekende prestatie!",
    "GOED GEDAAN!",
    "Op naar de volgende ronde!",
    "Goed getuinierd!",
    "Het tuincomite is zeer tevreden",
    "Prima!\nJe bent er niet ingetuind",
};

// The verdict by the lives the player has left.
const char* verdict_text(int16_t lives) {
  if (lives <= 0)
    return "Helaas!\nHet tuincomite sluit U uit\nvan deelneming aan de wedstrijd!\nU HEBT VERLOREN!";
  if (lives == 1) return "Het tuincomite is ernstig ontstemd!\nU krijgt nog 1 kans...";
  return "Het tuincomite betreurt deze gang van zaken!\nU krijgt nog twee kansen...";
}

const char* const bar_buttons[] = {"Opnieuw", "Pauze", PLAYERS_TOGGLE};

}  // namespace

// Steps shared by the phases.

// The palette pushed here is popped at the next enabled paint. A level can
// end before that paint (one whose time is up at its first tick): the new
// push then takes the place of the one still pending, so the stack stays
// balanced and the screen does not stay dark.
void CGardenGame::clear_playfield(const char* background) {
  static const uint8_t black[3] = {0, 0, 0};
  m_scr->begin_draw();
  fill_area(&m_area, 0);
  if (m_palettepending) m_scr->pop_palette(0, false);
  m_scr->fill_colors(80, 80, black);
  m_scr->push_palette();
  m_palettepending = 1;
  set_background(background);
}

void CGardenGame::add_mouse(const char* module) {
  add_mousesprite(&m_mousehandle, nullptr, m_mouseright);
  if (!object_valid(m_mousehandle)) assert_fail("object_valid( m_mousehandle )", module, __LINE__);
}

void CGardenGame::show_goon_button() {
  send_message(MSG_SHOW, 0, 0, "Einde", 0);
  set_button_text(m_scr, "Einde", "Verder");
  set_button_key(m_scr, "Einde", KEY_GOON);
  set_button_image(m_scr, "Einde", "verder.lci");
  for (const char* name : bar_buttons) send_message(MSG_HIDE, 0, 0, name, 0);
}

void CGardenGame::show_play_buttons() {
  set_button_text(m_scr, "Einde", "Einde");
  set_button_key(m_scr, "Einde", KEY_F7);
  set_button_image(m_scr, "Einde", "einde.lci");
  send_message(MSG_SHOW, 0, 0, "Einde", 0);
  for (const char* name : bar_buttons) send_message(MSG_SHOW, 0, 0, name, 0);
}

void CGardenGame::send_gardener_key(int16_t key) {
  CMessage msg(MSG_KEY, key, 0, nullptr, 0);
  object_send(m_tuinman, &msg);
}

// Play.

void CGardenGame::start_play() {
  show_play_buttons();
  disable_paint();
  queue_music("LEVEL.MID", 1);
  m_scr->stop_sample();
  delete_all_objects();
  set_gamephase(PHASE_PLAYING);
  setup_level();
  clear_playfield(m_castlename);
  add_gardener_centre();
  add_mouse("cgame");
  add_time(0);
  add_score(0);
}

int16_t CGardenGame::play_message(CMessage* msg) {
  if (get_gamephase() != PHASE_PLAYING) assert_fail("get_gamephase()==PHASE_PLAYING", "play", __LINE__);
  switch (msg->m_type) {
    case MSG_KEY:
    case MSG_JOYSTICK:
      handle_hotkey(msg->m_key);
      if (!m_paused) object_send(m_tuinman, msg);
      return 0;
    case MSG_TICK:
      play_tick();
      return default_message(msg);
    default:
      return default_message(msg);
  }
}

// Bonus: every time unit left is worth five points.

void CGardenGame::start_bonus() {
  set_gamephase(PHASE_BONUS);
  const char* text = bonus_texts[random_range(0, 5)];
  print_outlined(20, 160, 6, 2, 2, 3, m_scr->get_defaultfont(), "%.100s", text);
  send_gardener_key(KEY_CHEER);
}

int16_t CGardenGame::bonus_message(CMessage* msg) {
  if (get_gamephase() != PHASE_BONUS) assert_fail("get_gamephase()==PHASE_BONUS", "bonus", __LINE__);
  if (msg->m_type == MSG_KEY || msg->m_type == MSG_JOYSTICK) return 0;
  if (msg->m_type == MSG_TICK) {
    if (time_up()) {
      next_level();
      start_intro();
    } else {
      add_time(1);
      add_score(BONUS_POINTS_PER_UNIT);
    }
  }
  return default_message(msg);
}

// The garden committee: a life lost, the sign, the verdict, and then the
// same level again, the other player's turn or game over.

void CGardenGame::start_comite() {
  int16_t& lives = m_player1turn ? m_lives1 : m_lives2;
  if (lives > 0) --lives;
  set_gamephase(PHASE_BUURTCOMITE);
  m_comitestep = -1;
  m_comitedelay = 0;
  m_comitecount = 1;
  show_goon_button();
  m_joyarmed = 0;
  queue_music("KRAK.MID", 0);
  send_gardener_key(KEY_CHEER);
}

int16_t CGardenGame::comite_message(CMessage* msg) {
  if (get_gamephase() != PHASE_BUURTCOMITE)
    assert_fail("get_gamephase()==PHASE_BUURTCOMITE", "comite", __LINE__);
  if (msg->m_type == MSG_KEY || msg->m_type == MSG_JOYSTICK) {
    if (goon_input(msg->m_type, msg->m_key, msg->m_buttons, int9_keydown, &m_joyarmed)) {
      m_comitecount = static_cast<int16_t>(m_comitedelay + 1);
      m_comitestep = 1;
    }
  } else if (msg->m_type == MSG_TICK) {
    const int16_t before = m_comitecount++;
    if (before > m_comitedelay) {
      ++m_comitestep;
      m_comitecount = 0;
      m_comitedelay = 0;
      if (m_comitestep == 0) {
        run_comite_step();
      } else {
        close_comite();
      }
    }
  }
  return default_message(msg);
}

void CGardenGame::run_comite_step() {
  m_comitedelay = COMITE_WAIT;
  OBJHANDLE sign = OBJHANDLE_NULL;
  add_comite_sign(&sign, 35, 99, 1, 1, 15, 115, -1, 0);
  print_outlined(20, 160, 0, 2, 2, 3, m_scr->get_defaultfont(), "%s", verdict_text(current_lives()));
}

// The turn passes only to a player who has lives left.
void CGardenGame::close_comite() {
  const bool other_can_play = m_twoplayers && other_lives() > 0;
  if (current_lives() > 0) {
    if (other_can_play) pass_turn();
    start_intro();
    return;
  }
  restart_game();
  if (other_can_play) {
    pass_turn();
    start_intro();
  } else {
    set_gamephase(PHASE_GAMEOVER);
  }
}

void CGardenGame::pass_turn() {
  if (m_player1turn) {
    m_savedlevel1 = m_level;
    m_level = m_savedlevel2;
  } else {
    m_savedlevel2 = m_level;
    m_level = m_savedlevel1;
  }
  m_player1turn = m_player1turn ? 0 : 1;
}

// Game over: the title menu starts a new game with the same players.

int16_t CGardenGame::gameover_message(CMessage* msg) {
  if (get_gamephase() != PHASE_GAMEOVER) assert_fail("get_gamephase()==PHASE_GAMEOVER", "gameover", __LINE__);
  if (msg->m_type == MSG_KEY || msg->m_type == MSG_JOYSTICK) return 0;
  if (msg->m_type == MSG_TICK && !m_closing) {
    m_closing = 1;
    restart_game();
    pop_level();
    return 0;
  }
  return default_message(msg);
}
