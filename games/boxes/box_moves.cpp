// The step test, the boxes and the one-axis steps that mover and box share.
#include "arcade/cgame.h"
#include "games/boxes/box_board.h"
#include "games/boxes/cmover.h"

namespace {

// A null pointer ends each picture list, so one picture still needs two entries.
const char* const BOX[] = {"WOBR.LCI", nullptr};
const char* const BOX_PLACED[] = {"WOBROK1.LCI", nullptr};

int16_t sign(int16_t v) { return static_cast<int16_t>(v < 0 ? -1 : v > 0 ? 1 : 0); }

}  // namespace

// Only the piece's top left unit is tested against the board's bounds. Outside them the answer is
// false with the null handle, so a caller can tell the edge from a blocking piece.
bool cell_free(CGame* game, const CGInfo& geometry, OBJHANDLE* blocker) {
  *blocker = OBJHANDLE_NULL;
  if (geometry.m_row < 0 || geometry.m_row >= BOARD_UNIT_ROWS || geometry.m_column < 0 ||
      geometry.m_column >= BOARD_UNIT_COLUMNS)
    return false;
  OBJHANDLE found = OBJHANDLE_NULL;
  int16_t position = -1;
  // A result other than 0 is taken as nothing found there, so the cell is free.
  if (game->find_first_in_list(geometry.rect(), &found, &game->m_prop1_on, &position) != 0) return true;
  if (!game->object_get_prop1(found)) return true;
  *blocker = found;
  return false;
}

// The target count changes when the push starts, not when the box arrives, so solved() must also
// wait for box_busy to clear.
void start_push(CCrate* box, int16_t ticks_x, int16_t ticks_y) {
  box->m_leftx = ticks_x;
  box->m_lefty = ticks_y;
  if (ticks_x == 0 && ticks_y == 0) return;
  box->m_moving = 1;
  box_busy = 1;
  // The box has not moved yet, so its geometry still gives the cell it leaves. Only the sign of
  // the counts is used: -3 ticks in x looks one cell_w to the left.
  const int16_t row = box->m_geom.m_row, column = box->m_geom.m_column;
  const uint8_t from = board_cell_at_units(row, column);
  const uint8_t to = board_cell_at_units(static_cast<int16_t>(row + sign(ticks_y) * cell_h),
                                         static_cast<int16_t>(column + sign(ticks_x) * cell_w));
  // Floor to floor and target to target change neither the count nor the picture.
  if (from == CELL_FLOOR && to == CELL_TARGET) {
    ++boxes_on_target;
    box->set_frames(BOX_PLACED);
  } else if (from == CELL_TARGET && to == CELL_FLOOR) {
    --boxes_on_target;
    box->set_frames(BOX);
    box->m_sprites.set_mode(SPRITE_STILL);
  }
}

// With *leftx at -3 the piece moves left by step_x and the count becomes -2; the third call brings
// it to 0 and returns false.
bool step_piece(CGameObj* piece, int16_t* leftx, int16_t* lefty) {
  GPOINT to{piece->m_geom.m_row, piece->m_geom.m_column};
  if (*leftx != 0) {
    const int16_t d = sign(*leftx);
    to.column = static_cast<int16_t>(to.column + d * step_x);
    *leftx = static_cast<int16_t>(*leftx - d);
  } else if (*lefty != 0) {
    const int16_t d = sign(*lefty);
    to.row = static_cast<int16_t>(to.row + d * step_y);
    *lefty = static_cast<int16_t>(*lefty - d);
  }
  piece->move_if_changed(to);
  return *leftx != 0 || *lefty != 0;
}

CCrate::CCrate(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width)
    : CGameObj(game, row, column, depth, width) {}

int16_t CCrate::init() {
  set_prop1(true);
  set_active(true);
  set_animating(false);
  set_moveable(true);
  show_at({m_geom.m_row, m_geom.m_column});
  return 0;
}

int16_t CCrate::get_sortkey() const { return board_sortkey(TYPE_CRATE, m_geom.m_row, m_geom.m_column); }

int16_t CCrate::tick() {
  // box_busy is one flag for all boxes, so it relies on only one box moving at a time.
  if (!m_moving || step_piece(this, &m_leftx, &m_lefty)) return 0;
  m_moving = 0;
  box_busy = 0;
  return 0;
}
