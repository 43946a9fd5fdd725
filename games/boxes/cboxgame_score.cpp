// CBoxGame's levels and score: the level start with its bonus, time limit
// and colour ramp, the reward of a solved level, the time bar and score
// line, and the steps that end the game.
#include <new>

#include "foundation/errors.h"
#include "foundation/strings.h"
#include "games/boxes/background_ramp.h"
#include "games/boxes/box_board.h"
#include "games/boxes/box_clock.h"
#include "games/boxes/cboxgame.h"
#include "games/boxes/cmover.h"
#include "screen/ckeyinput.h"
#include "screen/cmessage.h"
#include "screen/cpictureshow.h"
#include "screen/cscr.h"
#include "screen/gamelib.h"

namespace {

constexpr const char* MOUSE_PICTURES[] = {"MOUSE.LCI", nullptr};
constexpr uint8_t FULL = 63;
constexpr int16_t END_REPORT = 29, END_NOW = 30;

}  // namespace

void CBoxGame::start_level() {
  build_board(current_level);
  // A displacement of (0, 0) is what marks undo as unavailable, so a push on the previous board
  // cannot be taken back on this one.
  undo_dx = undo_dy = 0;
  if (get_dirtygrid()) get_dirtygrid()->set_all_dirty();
  // The mouse sprite is added again only when its handle no longer refers to an object.
  if (!object_valid(m_mousesprite)) add_mousesprite(&m_mousesprite, MOUSE_PICTURES, m_mouseright);
  const int16_t level = current_level;
  // The integer division makes the bonus a multiple of 250: level 0 gives 101 / 250 = 0, so 250;
  // level 9 gives 1100 / 250 = 4, so 1250. Level 85 gives 16000, which still fits 16 bits.
  m_bonus = static_cast<int16_t>((((level + 1) * (level + 101)) / 250 + 1) * 250);
  m_starttime = box_calendar_seconds();
  // Level 0 allows 600 seconds, and each further level 15 more.
  m_timelimit = (int32_t{level} + 40) * 15;
  set_background_ramp();
}

void CBoxGame::set_background_ramp() {
  uint8_t base[3];
  for (uint8_t& component : base) component = static_cast<uint8_t>(random_range(0, 1) * FULL);
  if (base[0] == 0 && base[1] == 0 && base[2] == 0) base[2] = FULL;
  uint8_t ramp[RAMP_SIZE * 3];
  for (int i = 0; i < RAMP_SIZE; ++i)
    for (int c = 0; c < 3; ++c) ramp[i * 3 + c] = ramp_component(base[c], i);
  if (m_scr) m_scr->set_colors(RAMP_FIRST, RAMP_SIZE, ramp);
}

// Level 0 solved after 200 seconds earns 250 + 400 = 650 points. The bonus is cleared once paid,
// so it counts only once per start of a level; after the time limit only the bonus is earned.
void CBoxGame::solve_level() {
  if (m_bonus != 0) {
    add_score(m_bonus);
    m_bonus = 0;
  }
  const int32_t left = m_timelimit - (box_calendar_seconds() - m_starttime);
  if (left > 0) add_score(static_cast<int16_t>(left));
}

void CBoxGame::add_score(int16_t points) {
  m_score += points;
  show_score();
}

int16_t CBoxGame::elapsed_seconds() const { return static_cast<int16_t>(box_calendar_seconds() - m_starttime); }

void CBoxGame::show_score() {
  // The limit is 0 until the first start_level(), and the division below needs it to be other than
  // 0.
  if (m_timelimit == 0) return;
  int32_t percent = int32_t{elapsed_seconds()} * 100 / m_timelimit;
  if (percent < 0) percent = 0;
  if (percent > 100) percent = 100;
  // The display is touched only when a value changes, as this runs on most ticks. With a limit of
  // 600, 150 seconds show as 25 percent.
  if (percent != m_shownpercent) {
    m_shownpercent = static_cast<int16_t>(percent);
    m_scoredata.set_percent(m_shownpercent);
  }
  if (m_score != m_shownscore) {
    m_shownscore = m_score;
    m_scoredata.set_text(0, "%6ld", static_cast<long>(m_score));
  }
}

int16_t CBoxGame::exit_step() {
  if (gamelib_opt_report) return END_REPORT;
  // The high-score step opens nothing in this edition: go on at once.
  if (!m_highscoredone) m_highscoredone = 1;
  if (m_exitshown) return END_NOW;
  if (gamelib_returnprog.on) return END_REPORT;
  CPictureShow* show = closing_show_new(&m_area, "closing");
  if (!show) return END_NOW;
  send_message(MSG_HIDE, 0, 0, END_BUTTON, 0);
  push_level();
  if (CScrObj::add_or_delete(show) != UL_OKAY) return END_NOW;
  if (CKeyInput* keys = new (std::nothrow) CKeyInput(nullptr, 0)) {
    keys->set_uppercase(true);
    CScrObj::add_or_delete(keys);
  }
  m_exitshown = 1;
  return 0;
}
