/*
 * Implements the shared behaviour of playfield pieces: placing the image, switching properties and
 * counting occupied cells. The position in m_geom is the source for the rest: moves and anchor
 * changes derive the sprite's pixel position from the feet cell through the grid and the anchor.
 * Changes of position, visibility, frames or anchor set "mustpaint" to ask for a repaint.
 * Occupancy counts are taken from the current footprint, so they have to be released before the
 * footprint changes and marked again afterwards.
 */
#include "arcade/cgameobj.h"

#include <algorithm>

#include "arcade/cgame.h"
#include "foundation/errors.h"
#include "foundation/fatal.h"

CGInfo::CGInfo(int16_t row, int16_t column, int16_t depth, int16_t width)
    : m_row(row), m_column(column), m_depth(depth), m_width(width) {
  // Depth 2 and width 3 put the feet at (1, 1); with an even width of 4 they stand at column 2,
  // right of the middle. A depth of 0 has no bottom row, so the feet stay at (0, 0) and the
  // assertion in set_feet is avoided.
  if (depth > 0) set_feet(static_cast<int16_t>(depth - 1), static_cast<int16_t>(width / 2));
}

void CGInfo::set_feet(int16_t feetrow, int16_t feetcol) {
  if (!(feetrow >= 0 && feetrow < m_depth && feetcol >= 0 && feetcol < m_width)) {
    assert_fail("feetrow >= 0 && feetrow < m_depth && feetcol >= 0 && feetcol < m_width", "cginfo01", __LINE__,
                "feet at [ %d, %d ] depth %d, width %d", feetrow, feetcol, m_depth, m_width);
  }
  m_feetrow = feetrow;
  m_feetcol = feetcol;
}

CArea CGInfo::rect() const {
  // Both corners are inclusive: row 3 with depth 2 covers rows 3 to 4.
  return {m_row, m_column, static_cast<int16_t>(m_row + m_depth - 1), static_cast<int16_t>(m_column + m_width - 1)};
}

bool CGInfo::overlap(const CGInfo& other) const { return rect().overlap(other.rect()); }

namespace {

// An object without a game gets null lists for all its properties.
CObjList* list_of(CGame* game, int16_t prop, bool on) { return game ? game->prop_list(prop, on) : nullptr; }

}  // namespace

// The records must stay in the order of the PROP_ values, since set_prop and get_prop index
// m_props with them. The lists are looked up through the game parameter because m_game is declared
// after m_props and is not yet initialised at that point.
CGameObj::CGameObj(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width)
    : m_geom(row, column, depth, width),
      m_props{{list_of(game, PROP_ACTIVE, true), list_of(game, PROP_ACTIVE, false), "active"},
              {list_of(game, PROP_ANIMATING, true), list_of(game, PROP_ANIMATING, false), "animating"},
              {list_of(game, PROP_MOVEABLE, true), list_of(game, PROP_MOVEABLE, false), "moveable"},
              {list_of(game, PROP_MUSTPAINT, true), list_of(game, PROP_MUSTPAINT, false), "mustpaint"},
              {list_of(game, PROP_DELETED, true), list_of(game, PROP_DELETED, false), "deleted"},
              {list_of(game, PROP_NEW, true), list_of(game, PROP_NEW, false), "new"},
              {list_of(game, PROP_PROP1, true), list_of(game, PROP_PROP1, false), "prop1"},
              {list_of(game, PROP_PROP2, true), list_of(game, PROP_PROP2, false), "prop2"},
              {list_of(game, PROP_PROP3, true), list_of(game, PROP_PROP3, false), "prop3"}},
      m_game(game) {}

int16_t CGameObj::paint() {
  if (m_hidden) return UL_INVALIDORIGIN;
  return m_sprites.m_current.draw();
}

// An object with its feet on row 6 has key -6 and one on row 4 has -4, so the one lower on the
// playfield is painted later and appears in front.
int16_t CGameObj::get_sortkey() const { return static_cast<int16_t>(-(m_geom.m_row + m_geom.m_feetrow)); }

int16_t CGameObj::custom_anchor(GPOINT*, int16_t, int16_t) { return 0; }

int16_t CGameObj::handle_message(CMessage*) { return 0; }

int16_t CGameObj::freeze() {
  // A second freeze must not run the saving steps again: both properties are off by then, and the
  // states to restore would be lost.
  if (m_frozen) return 0;
  m_saved_animating = get_animating() ? 1 : 0;
  m_saved_active = get_active() ? 1 : 0;
  set_animating(false);
  set_active(false);
  m_frozen = 1;
  return 0;
}

int16_t CGameObj::unfreeze() {
  if (!m_frozen) return 0;
  // Restores the values saved by freeze, so changes made to these two properties while frozen are
  // overwritten.
  set_animating(m_saved_animating != 0);
  set_active(m_saved_active != 0);
  m_frozen = 0;
  return 0;
}

bool CGameObj::is_initialised() const {
  // Only these five are required; "new" and the three free properties may stay unset.
  for (int16_t p : {PROP_MUSTPAINT, PROP_ACTIVE, PROP_ANIMATING, PROP_MOVEABLE, PROP_DELETED}) {
    if (!m_props[p].is_set()) return false;
  }
  return true;
}

void CGameObj::enter_table(int16_t index, int16_t serial, CScr* scr) {
  m_index = index;
  m_serial = serial;
  m_sprites.set_scr(scr);
  // The records are bound after m_index is stored, so later calls of set_prop pass the same index
  // that the lists received here.
  for (CObjProp& record : m_props) record.bind(index);
}

// Hiding leaves the position and the occupancy counts alone, so a hidden object can still occupy
// its cells.
int16_t CGameObj::hide() {
  if (m_hidden) return UL_INVALIDORIGIN;
  m_hidden = 1;
  set_mustpaint(true);
  return UL_OKAY;
}

int16_t CGameObj::show_at(GPOINT position) {
  if (!m_hidden) return UL_INVALIDORIGIN;
  // The object counts as shown before the move is tried, so it stays shown even when move_to
  // returns an error.
  m_hidden = 0;
  set_mustpaint(true);
  return move_to(position);
}

// Needs a grid that is not null. The anchor shift uses the size of the current sprite; its
// rectangle is inclusive, hence the + 1: rows 0 to 15 give a height of 16.
void CGameObj::place_sprite(CGameGrid* grid, GPOINT feet) {
  CSprite& sprite = m_sprites.m_current;
  GPOINT point{grid->row_to_screen(&feet), grid->col_to_screen(&feet)};
  anchor_point(&point, static_cast<int16_t>(sprite.m_rect.bottom - sprite.m_rect.top + 1),
               static_cast<int16_t>(sprite.m_rect.right - sprite.m_rect.left + 1));
  sprite.set_pos(point.row, point.column);
}

// A move of an object that does not occupy its cells answers 0, not the
// "not occupying" code of mark_occupancy.
int16_t CGameObj::move_to(GPOINT position) {
  // The counts must be released while m_geom still holds the old position, because
  // add_to_footprint works out the cells from it. Released later, the wrong cells would be
  // lowered.
  release_occupancy();
  const GPOINT feet{static_cast<int16_t>(position.row + m_geom.m_feetrow),
                    static_cast<int16_t>(position.column + m_geom.m_feetcol)};
  CGameGrid* grid = m_game ? m_game->get_grid() : nullptr;
  if (!grid) {
    assert_fail("m_grid", "game", __LINE__);
    // Without a grid the stored position stays as it was.
    return UL_NOTAVAIL;
  }
  place_sprite(grid, feet);
  m_geom.m_row = position.row;
  m_geom.m_column = position.column;
  set_mustpaint(true);
  // m_occupying outlives the release above, which is how the object knows to mark its cells again
  // at the new position.
  return m_occupying ? mark_occupancy() : int16_t{UL_OKAY};
}

// The result tells whether the position differed, not whether move_to succeeded.
bool CGameObj::move_if_changed(GPOINT position) {
  if (position.row == m_geom.m_row && position.column == m_geom.m_column) return false;
  move_to(position);
  return true;
}

void CGameObj::set_anchor(CGameGrid* grid, int16_t type) {
  if (type == m_anchor) return;
  m_anchor = type;
  // The feet stay on their cell and only the image shifts around them. Without a grid the new
  // anchor is just stored and takes effect at the next placement.
  if (grid) {
    place_sprite(grid, {static_cast<int16_t>(m_geom.m_row + m_geom.m_feetrow),
                        static_cast<int16_t>(m_geom.m_column + m_geom.m_feetcol)});
  }
  set_mustpaint(true);
}

// Turns the point where the anchor should lie into the top-left pixel of the image. For an image
// 16 high at row 100, a bottom anchor gives 100 + (1 - 16) = 85, so the image covers rows 85 to
// 100 and its last row is on the point; a centre anchor gives 92.
void CGameObj::apply_anchor(GPOINT* point, int16_t height, int16_t width, int16_t type) {
  const auto half_h = static_cast<int16_t>(height / 2);
  const auto half_w = static_cast<int16_t>(width / 2);
  const auto up = static_cast<int16_t>(1 - height);
  const auto left = static_cast<int16_t>(1 - width);
  int16_t& row = point->row;
  int16_t& column = point->column;
  switch (type) {
    case ANCHOR_TOPLEFT: break;
    case ANCHOR_TOPCENTRE: column = static_cast<int16_t>(column - half_w); break;
    case ANCHOR_TOPRIGHT:
      // For a size of 0 the shift 1 - width would be +1 and push the point the wrong way, so empty
      // images are left where they are. The other right and bottom cases have the same guard.
      if (width > 0) column = static_cast<int16_t>(column + left);
      break;
    case ANCHOR_MIDLEFT:
      if (height > 0) row = static_cast<int16_t>(row - half_h);
      break;
    case ANCHOR_CENTRE:
      row = static_cast<int16_t>(row - half_h);
      column = static_cast<int16_t>(column - half_w);
      break;
    case ANCHOR_MIDRIGHT:
      if (width > 0) {
        row = static_cast<int16_t>(row - half_h);
        column = static_cast<int16_t>(column + left);
      }
      break;
    case ANCHOR_BOTTOMLEFT:
      if (height > 0) row = static_cast<int16_t>(row + up);
      break;
    case ANCHOR_BOTTOMCENTRE:
      if (height > 0) {
        row = static_cast<int16_t>(row + up);
        column = static_cast<int16_t>(column - half_w);
      }
      break;
    case ANCHOR_BOTTOMRIGHT:
      if (height > 0 && width > 0) {
        row = static_cast<int16_t>(row + up);
        column = static_cast<int16_t>(column + left);
      }
      break;
    default: custom_anchor(point, height, width); break;
  }
}

int16_t CGameObj::set_frames(const char* const* names) {
  const int16_t result = m_sprites.set_frames(names);
  set_mustpaint(true);
  return result;
}

int16_t CGameObj::animate() {
  bool changed = false;
  const int16_t result = m_sprites.advance(&changed);
  // Skips the property update when a repaint is already pending.
  if (changed && !get_mustpaint()) set_mustpaint(true);
  return result;
}

CByteGrid* CGameObj::byte_grid() const {
  CGameGrid* grid = m_game ? m_game->get_grid() : nullptr;
  return grid ? &grid->bytes() : nullptr;
}

void CGameObj::add_to_footprint(int delta) {
  CByteGrid* bytes = byte_grid();
  if (!bytes || !bytes->valid()) return;
  // The footprint is clipped to the grid, so an object may stand partly or wholly outside: column
  // -1 with width 3 touches columns 0 and 1 only. Wholly outside, a range is empty and nothing
  // changes. The position, depth and width must be the same for a mark and its release, or the
  // counts no longer balance.
  const int first_row = std::max<int>(m_geom.m_row, 0);
  const int last_row = std::min<int>(m_geom.m_row + m_geom.m_depth - 1, bytes->rows() - 1);
  const int first_col = std::max<int>(m_geom.m_column, 0);
  const int last_col = std::min<int>(m_geom.m_column + m_geom.m_width - 1, bytes->columns() - 1);
  for (int row = first_row; row <= last_row; ++row) {
    for (int col = first_col; col <= last_col; ++col) {
      uint8_t& cell = bytes->data()[row * bytes->columns() + col];
      cell = static_cast<uint8_t>(cell + delta);
    }
  }
}

int16_t CGameObj::set_occupying(bool on) {
  if (on) m_occupying = 1;
  return mark_occupancy();
}

// The counts are applied once, so a release always balances them.
int16_t CGameObj::mark_occupancy() {
  if (!m_occupying) return UL_NEEDCGA;
  if (!m_occupancy_marked) add_to_footprint(1);
  m_occupancy_marked = 1;
  return UL_OKAY;
}

void CGameObj::release_occupancy() {
  // The flag makes repeated releases harmless; a second one would otherwise lower counts that
  // belong to other objects.
  if (!m_occupancy_marked) return;
  add_to_footprint(-1);
  m_occupancy_marked = 0;
}

void CGameObj::leave_grid(bool stop_occupying) {
  release_occupancy();
  // With m_occupying cleared, a later move_to no longer marks cells. When it is kept, the next
  // move puts the object back in the counts.
  if (stop_occupying) m_occupying = 0;
}
