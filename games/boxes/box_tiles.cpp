/*
 * Gives floor strips, targets and wall cells one shared behaviour, steered by a type number that
 * each derived constructor hands to the base. That number decides in init() whether the piece
 * blocks, and later its place in the sort order. The destructor compares it with the type the
 * object carries by then, so a piece whose m_type was never set to match, or was changed, is
 * reported.
 */
#include "games/boxes/box_tiles.h"

#include "games/boxes/box_board.h"
#include "foundation/fatal.h"

namespace {

constexpr const char* MODULE = "board";

const char* type_assertion(int16_t kind) {
  switch (kind) {
    case TYPE_FLOOR: return "get_type()==1";
    case TYPE_TARGET: return "get_type()==2";
    default: return "get_type()==3";
  }
}

}  // namespace

CBoardPiece::CBoardPiece(CGame* game, int16_t type, int16_t row, int16_t column, int16_t depth, int16_t width)
    : CGameObj(game, row, column, depth, width), m_kind(type) {}

CBoardPiece::~CBoardPiece() {
  if (m_type != m_kind) assert_fail(type_assertion(m_kind), MODULE, __LINE__);
}

int16_t CBoardPiece::init() {
  // Must agree with cell_free(), which treats a piece as an obstacle only when prop1 is on.
  set_prop1(m_kind == TYPE_WALL);
  set_active(false);
  set_animating(false);
  set_moveable(false);
  show_at({m_geom.m_row, m_geom.m_column});
  return 0;
}

int16_t CBoardPiece::get_sortkey() const { return board_sortkey(m_kind, m_geom.m_row, m_geom.m_column); }

CFloorStrip::CFloorStrip(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width)
    : CBoardPiece(game, TYPE_FLOOR, row, column, depth, width) {}

CTarget::CTarget(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width)
    : CBoardPiece(game, TYPE_TARGET, row, column, depth, width) {}

CWallStrip::CWallStrip(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width)
    : CBoardPiece(game, TYPE_WALL, row, column, depth, width) {}
