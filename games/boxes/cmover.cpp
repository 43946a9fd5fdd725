// The mover's messages, idle poses and pictures, and the undo record.
#include "games/boxes/cmover.h"

#include <cstdlib>

#include "arcade/cgame.h"
#include "games/boxes/box_board.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/strings.h"
#include "screen/cmessage.h"

namespace {

const char* const WALK_LEFT[] = {"LEFTW1.LCI", "LEFTW2.LCI", "LEFTW3.LCI", nullptr};
const char* const WALK_RIGHT[] = {"RIGHTW1.LCI", "RIGHTW2.LCI", "RIGHTW3.LCI", nullptr};
const char* const WALK_UP[] = {"UPW1.LCI", "UPW2.LCI", "UPW3.LCI", nullptr};
const char* const WALK_DOWN[] = {"DOWNW1.LCI", "DOWNW2.LCI", "DOWNW3.LCI", nullptr};
const char* const PUSH_LEFT[] = {"LEFT1.LCI", "LEFT2.LCI", "LEFT3.LCI", nullptr};
const char* const PUSH_RIGHT[] = {"RIGHT1.LCI", "RIGHT2.LCI", "RIGHT3.LCI", nullptr};
const char* const PUSH_UP[] = {"UP1.LCI", "UP2.LCI", "UP3.LCI", nullptr};
const char* const PUSH_DOWN[] = {"DOWN1.LCI", "DOWN2.LCI", "DOWN3.LCI", nullptr};
const char* const WAIT_LEFT[] = {"WAITL.LCI", nullptr};
const char* const WAIT_RIGHT[] = {"WAITR.LCI", nullptr};
const char* const WAIT_UP[] = {"WAITU.LCI", nullptr};
const char* const WAIT_DOWN[] = {"WAITD.LCI", nullptr};
const char* const REST_LEFT[] = {"RESTL1.LCI", nullptr};
const char* const REST_RIGHT[] = {"RESTR1.LCI", nullptr};
const char* const REST_UP[] = {"RESTU1.LCI", nullptr};
const char* const REST_DOWN[] = {"RESTD1.LCI", nullptr};

const char* const ALL_PICTURES[] = {
    "LEFTW1.LCI", "LEFTW2.LCI", "LEFTW3.LCI", "RIGHTW1.LCI", "RIGHTW2.LCI", "RIGHTW3.LCI", "UPW1.LCI",
    "UPW2.LCI",   "UPW3.LCI",   "DOWNW1.LCI", "DOWNW2.LCI", "DOWNW3.LCI",  "LEFT1.LCI",   "LEFT2.LCI",
    "LEFT3.LCI",  "RIGHT1.LCI", "RIGHT2.LCI", "RIGHT3.LCI", "UP1.LCI",     "UP2.LCI",     "UP3.LCI",
    "DOWN1.LCI",  "DOWN2.LCI",  "DOWN3.LCI",  "RESTL1.LCI", "RESTR1.LCI",  "RESTU1.LCI",  "RESTD1.LCI",
    "WAITL.LCI",  "WAITR.LCI",  "WAITU.LCI",  "WAITD.LCI",  nullptr};

// Lists by direction: left, right, up, down.
const char* const* const WALKING[] = {WALK_LEFT, WALK_RIGHT, WALK_UP, WALK_DOWN};
// These tables are indexed by direction_of(), so their order must stay the same as its results 0
// to 3.
const char* const* const PUSHING[] = {PUSH_LEFT, PUSH_RIGHT, PUSH_UP, PUSH_DOWN};
const char* const* const WAITING[] = {WAIT_LEFT, WAIT_RIGHT, WAIT_UP, WAIT_DOWN};
const char* const* const RESTING[] = {REST_LEFT, REST_RIGHT, REST_UP, REST_DOWN};

// The draw must be greater than this, so 96 is the lowest that starts a waiting pose.
constexpr int16_t IDLE_DRAW_ABOVE = 95;
constexpr int16_t WAIT_TICKS = 3;

// The direction index of a displacement: x decides when it is not 0; -1
// for none.
int direction_of(int16_t dx, int16_t dy) {
  if (dx) return dx < 0 ? 0 : 1;
  if (dy) return dy < 0 ? 2 : 3;
  return -1;
}

// The screen point (y, x) lies in the area.
bool inside(const CArea& area, const int16_t* pos) {
  return pos[0] >= area.top && pos[0] <= area.bottom && pos[1] >= area.left && pos[1] <= area.right;
}

int16_t sign(int v) { return static_cast<int16_t>(v < 0 ? -1 : v > 0 ? 1 : 0); }

}  // namespace

const char* const* const MOVER_PICTURES = ALL_PICTURES;

OBJHANDLE undo_box = OBJHANDLE_NULL;
int16_t undo_dx = 0, undo_dy = 0;

// Only the displacement counts; whether undo_box still refers to a box is checked in
// CMover::undo().
bool undo_available() { return undo_dx != 0 || undo_dy != 0; }

void clear_undo() {
  undo_box = OBJHANDLE_NULL;
  undo_dx = undo_dy = 0;
}

CMover::CMover(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width, bool animate)
    : CGameObj(game, row, column, depth, width), m_animate(animate ? 1 : 0) {}

// A pose of one picture needs no animation: the figure animates (unless
// SLOWPC is set) only while it steps, so a resting figure costs no frames.
int16_t CMover::init() {
  set_prop1(true);
  set_active(true);
  set_animating(false);
  set_moveable(true);
  show_at({m_geom.m_row, m_geom.m_column});
  return 0;
}

int16_t CMover::get_sortkey() const { return board_sortkey(TYPE_MOVER, m_geom.m_row, m_geom.m_column); }

int16_t CMover::handle_message(CMessage* msg) {
  switch (msg->m_type) {
    case MSG_KEY:
      key(msg);
      break;
    case MSG_MOUSEMOVE:
      steer_to(msg->m_pos);
      break;
    case MSG_TICK:
      idle_tick();
      break;
    case MSG_UNDO:
      undo();
      break;
    default:
      break;
  }
  return 0;
}

// Arrow key codes, or for a key notice of the keyboard interrupt the first
// arrow held in the key-down table.
void CMover::key(const CMessage* msg) {
  switch (msg->m_key) {
    case KEY_LEFT: set_direction(-1, 0); return;
    case KEY_RIGHT: set_direction(1, 0); return;
    case KEY_UP: set_direction(0, -1); return;
    case KEY_DOWN: set_direction(0, 1); return;
    case 0: break;
    default: return;
  }
  // The first match wins, so left and up held together give a step to the left; a request covers
  // one axis only.
  if (int9_keydown(SCAN_LEFT) || int9_keydown(SCAN_GREYLEFT)) set_direction(-1, 0);
  else if (int9_keydown(SCAN_RIGHT) || int9_keydown(SCAN_GREYRIGHT)) set_direction(1, 0);
  else if (int9_keydown(SCAN_UP) || int9_keydown(SCAN_GREYUP)) set_direction(0, -1);
  else if (int9_keydown(SCAN_DN) || int9_keydown(SCAN_GREYDN)) set_direction(0, 1);
}

// A lucky draw shows the waiting picture with the count at 3. The next two ticks leave it standing
// at 2 and 1, and the third reaches 0, shows the resting picture and ends the pose. While a step
// is under way nothing happens, so the walking pictures stay.
void CMover::idle_tick() {
  if (m_moving) return;
  if (m_idle) {
    --m_idlecount;
    idle_frames();
    if (m_idlecount <= 0) m_idle = 0;
  } else if (random_range(0, 100) > IDLE_DRAW_ABOVE) {
    m_idle = 1;
    m_idlecount = WAIT_TICKS;
    idle_frames();
  }
}

// A step or push under way is finished first: an undo then would leave the
// mover and the box between two cells.
void CMover::undo() {
  if (m_moving || box_busy || !undo_available()) return;
  // The record is in board units and the step counts are in ticks: a displacement of -4 with a
  // step_x of 2 becomes -2 ticks. Mover and box get the same counts and so slide back together.
  // walk_frames() is not called, so the figure keeps facing the box.
  m_leftx = static_cast<int16_t>(undo_dx / step_x);
  m_lefty = static_cast<int16_t>(undo_dy / step_y);
  m_moving = 1;
  mover_busy = 1;
  // The cast below relies on this type test. If the box is gone, the mover steps back alone.
  if (m_game && m_game->object_valid(undo_box) && m_game->object_get_type(undo_box) == TYPE_CRATE) {
    start_push(static_cast<CCrate*>(m_game->object(undo_box)), m_leftx, m_lefty);
    m_pushing = 1;
  }
  // The step back is not recorded itself, so a second undo does nothing.
  clear_undo();
}

// Only records a request; tick() tries it later through try_step(). A request during a step is
// dropped, because it would overwrite the counts step_piece() is still working off. A blocked
// request stays and is tried again on each tick until another replaces it or it is cancelled.
void CMover::set_direction(int16_t dx, int16_t dy) {
  if (m_moving) return;
  if (dx == 0 && dy == 0) {
    m_movex = m_movey = 0;
    return;
  }
  // The division comes first, so the distance is a whole number of steps: a cell_w of 4 with a
  // step_x of 2 and dx of -1 gives -2 ticks and a move of -4 units.
  const int16_t ticks_x = static_cast<int16_t>(cell_w / step_x * dx);
  const int16_t ticks_y = static_cast<int16_t>(cell_h / step_y * dy);
  const int16_t movex = static_cast<int16_t>(ticks_x * step_x), movey = static_cast<int16_t>(ticks_y * step_y);
  if (movex == m_movex && movey == m_movey) return;
  m_leftx = ticks_x;
  m_lefty = ticks_y;
  m_movex = movex;
  m_movey = movey;
  // Kept when the request is cancelled, so that idle_frames() still knows which way the figure
  // faces.
  m_lastx = movex;
  m_lasty = movey;
}

void CMover::steer_to(const int16_t* pos) {
  if (!m_game || !inside(m_game->m_area, pos)) return;
  const int py = pos[0] - 20;
  const int cy = (m_geom.m_row + m_geom.m_depth / 2) * 4 + 19;
  const int cx = (m_geom.m_column + m_geom.m_width / 2) * 3 + 42;
  const int dx = pos[1] - cx, dy = py - cy;
  // Equal distances go to the vertical axis. A pointer less than a cell away along the chosen axis
  // gives no request, so the figure does not step to and fro around it.
  if (std::abs(dy) < std::abs(dx)) {
    if (std::abs(dx) >= unit_w * cell_w) set_direction(sign(dx), 0);
  } else if (dy != 0 && std::abs(dy) >= unit_h * cell_h) {
    set_direction(0, sign(dy));
  }
}

int16_t CMover::tick() {
  if (m_moving) {
    if (step_piece(this, &m_leftx, &m_lefty)) return 0;
    m_moving = 0;
    // A count of 1 makes the next idle_tick() reach 0 and show the resting picture. If a new step
    // starts before that, idle_tick() returns early and the walking pictures stay.
    m_idle = 1;
    m_idlecount = 1;
    mover_busy = 0;
    m_pushing = 0;
    set_animating(false);
    // Has to follow the clearing of m_moving, since set_direction() ignores calls while a step is
    // under way. It drops the request, so one request moves the figure one cell.
    set_direction(0, 0);
    return 0;
  }
  if (m_movex || m_movey) try_step();
  return 0;
}

// Settles a request in order: the edge of the board, a free cell, then a box with a free cell
// behind it. In the other cases nothing changes and the figure stays put.
void CMover::try_step() {
  CGInfo target = m_geom;
  target.m_row = static_cast<int16_t>(target.m_row + m_movey);
  target.m_column = static_cast<int16_t>(target.m_column + m_movex);
  if (target.m_row < 0 || target.m_row >= BOARD_UNIT_ROWS || target.m_column < 0 ||
      target.m_column >= BOARD_UNIT_COLUMNS)
    return;
  OBJHANDLE blocker = OBJHANDLE_NULL;
  if (cell_free(m_game, target, &blocker)) {
    // A plain step leaves the place the recorded push ended at; undoing it from here would move
    // the figure by the wrong path.
    clear_undo();
    start_step();
    return;
  }
  if (m_game->object_get_type(blocker) != TYPE_CRATE) return;
  // Two moves on from the mover, one past the box: from row 10 with m_movey -4 the box is at row 6
  // and this cell at row 2. A wall, another box or the edge there stops the push.
  CGInfo beyond(static_cast<int16_t>(m_geom.m_row + 2 * m_movey), static_cast<int16_t>(m_geom.m_column + 2 * m_movex),
                1, 1);
  OBJHANDLE behind = OBJHANDLE_NULL;
  if (!cell_free(m_game, beyond, &behind)) return;
  CCrate* box = static_cast<CCrate*>(m_game->object(blocker));
  if (!box) {
    assert_fail("wobrobj", "verhuis", __LINE__);
    return;
  }
  undo_box = blocker;
  // The opposite of the move, so that undo() can use it as it stands. It replaces the push before
  // it, which is why only the last one can be taken back.
  undo_dx = static_cast<int16_t>(-m_movex);
  undo_dy = static_cast<int16_t>(-m_movey);
  start_push(box, m_leftx, m_lefty);
  // Must be set before start_step(), where walk_frames() picks the pushing or walking pictures by
  // it.
  m_pushing = 1;
  start_step();
}

void CMover::start_step() {
  m_moving = 1;
  mover_busy = 1;
  set_animating(m_animate != 0);
  walk_frames();
}

void CMover::walk_frames() {
  const int d = direction_of(m_movex, m_movey);
  if (d >= 0) set_frames(m_pushing ? PUSHING[d] : WALKING[d]);
}

void CMover::idle_frames() {
  const int d = direction_of(m_lastx, m_lasty);
  if (d < 0) return;
  // With the count between 0 and WAIT_TICKS neither branch applies and the picture on show stays.
  if (m_idle && m_idlecount == WAIT_TICKS) set_frames(WAITING[d]);
  else if (!m_idle || m_idlecount <= 0) set_frames(RESTING[d]);
}
