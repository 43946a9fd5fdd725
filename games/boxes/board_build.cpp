// A level turned into playfield pieces: floor strips of up to five cells,
// one strip a wall cell, targets, boxes and the mover.
#include <cstdlib>
#include <new>

#include "games/boxes/box_board.h"
#include "games/boxes/box_tiles.h"
#include "games/boxes/cboxgame.h"
#include "games/boxes/cmover.h"
#include "foundation/fatal.h"

namespace {

constexpr const char* MODULE = "board";
constexpr int16_t MAX_STRIP = 5;
// The kinds of strip; a wall strip's kind is not the wall cells' value, so
// every wall cell ends the strip before it.
constexpr uint8_t STRIP_FLOOR = 1, STRIP_WALL = 3;

const char* const FLOOR_PICTURES[MAX_STRIP][2] = {{"VLOER1.LCI", nullptr}, {"VLOER2.LCI", nullptr},
                                                  {"VLOER3.LCI", nullptr}, {"VLOER4.LCI", nullptr},
                                                  {"VLOER5.LCI", nullptr}};
const char* const WALL_PICTURES[MAX_STRIP][2] = {{"MUUR1.LCI", nullptr}, {"MUUR2.LCI", nullptr},
                                                 {"MUUR3.LCI", nullptr}, {"MUUR4.LCI", nullptr},
                                                 {"MUUR5.LCI", nullptr}};
const char* const TARGET_PICTURE[] = {"DOEL.LCI", nullptr};
const char* const BOX_PICTURE[] = {"WOBR.LCI", nullptr};
const char* const BOX_PLACED_PICTURE[] = {"WOBROK1.LCI", nullptr};
const char* const MOVER_START_PICTURE[] = {"RESTD1.LCI", nullptr};

int16_t units_row(int16_t row) { return static_cast<int16_t>(row * cell_h); }
int16_t units_column(int16_t column) { return static_cast<int16_t>(column * cell_w); }

}  // namespace

// Goes over the grid twice: the first pass joins cells into strips and adds the targets, the
// second adds the boxes and the mover. Those last two overwrite their own cell with what lies
// underneath, so after the build the grid describes only the ground and the pieces live as
// objects. A read error returns before the counts are reset or the old pieces deleted.
int16_t CBoxGame::build_board(int16_t level) {
  const int16_t error = read_level(m_levelfile ? m_levelfile : LEVEL_FILE, level, level_grid);
  if (error != 0) return error;
  target_count = 0;
  boxes_on_target = 0;
  mover_busy = box_busy = 0;
  delete_all_objects();
  // The old handle named an object that has just been deleted; a level without a mover cell leaves
  // it null.
  m_verhuizerhandle = OBJHANDLE_NULL;
  m_stripkind = STRIP_FLOOR;
  for (int16_t r = 0; r < BOARD_ROWS; ++r) {
    int16_t length = 0;
    m_stripstart = -1;
    // Start -1 and length 0 together mean that no strip is open, and the next extend then records
    // its own column as the start.
    auto end_strip = [&] {
      add_strip(r, m_stripstart, length, m_stripkind);
      length = 0;
      m_stripstart = -1;
    };
    auto extend = [&](int16_t c) {
      if (m_stripstart < 0) m_stripstart = c;
      ++length;
    };
    for (int16_t c = 0; c < BOARD_COLUMNS; ++c) {
      const uint8_t v = board_cell(r, c);
      // Compares the raw cell value with the strip's kind, so a box or mover cell also closes the
      // floor strip before it and then opens a new one. Floor, floor, box, floor gives two strips
      // of two cells. The second half of the test caps the length: twelve plain floor cells in a
      // row become strips of 5, 5 and 2.
      if ((v != m_stripkind && length > 0) || (v == m_stripkind && length == MAX_STRIP)) end_strip();
      switch (v) {
        case CELL_FLOOR:
        case CELL_BOX:
        case CELL_MOVER:
          if (m_stripkind != STRIP_FLOOR && length > 0) end_strip();
          m_stripkind = STRIP_FLOOR;
          extend(c);
          break;
        case CELL_WALL:
          if (length == MAX_STRIP) end_strip();
          m_stripkind = STRIP_WALL;
          extend(c);
          break;
        case CELL_TARGET:
        case CELL_BOX_ON_TARGET:
          // A target cell joins no strip, so floor, target, floor leaves two floor strips of one
          // cell with the target between them.
          add_target(r, c);
          break;
        default:
          break;
      }
    }
    // Closes the strip still open at the right edge; without this the last cells of a row would
    // get no piece, as length starts again at 0 on the next row.
    if (length > 0) end_strip();
  }
  for (int16_t r = 0; r < BOARD_ROWS; ++r) {
    for (int16_t c = 0; c < BOARD_COLUMNS; ++c) {
      switch (board_cell(r, c)) {
        case CELL_BOX_ON_TARGET:
          // Counted from the cell value here, because add_box turns this cell into a plain target.
          ++boxes_on_target;
          add_box(r, c, true);
          break;
        case CELL_BOX:
          add_box(r, c, false);
          break;
        case CELL_MOVER:
          add_mover(r, c);
          break;
        default:
          break;
      }
    }
  }
  return 0;
}

// The length test also protects the picture tables, which are indexed by length less one; a column
// of -1 means no strip was open.
void CBoxGame::add_strip(int16_t row, int16_t column, int16_t length, uint8_t kind) {
  if (length < 1 || length > MAX_STRIP || column < 0) return;
  const bool wall = kind == STRIP_WALL;
  const int16_t width = static_cast<int16_t>(length * cell_w);
  // The two branches create different classes, so one is cast to the base class to give the
  // conditional a common pointer type.
  CGameObj* strip = wall ? static_cast<CGameObj*>(new (std::nothrow)
                                                      CWallStrip(this, units_row(row), units_column(column), cell_h, width))
                         : new (std::nothrow) CFloorStrip(this, units_row(row), units_column(column), cell_h, width);
  if (!strip) {
    assert_fail(wall ? "muur" : "vloer", MODULE, __LINE__);
    return;
  }
  const OBJHANDLE h = add_object(strip);
  if (!object_valid(h)) return;
  object_set_type(h, wall ? TYPE_WALL : TYPE_FLOOR);
  // The feet go to the middle of the whole strip, not of one cell: three cells are 12 units wide
  // and have their feet at column 6.
  object_set_feet(h, feet_row, static_cast<int16_t>(width / 2));
  object_set_anchor(h, ANCHOR_CENTRE);
  object_set_frames(h, wall ? WALL_PICTURES[length - 1] : FLOOR_PICTURES[length - 1]);
}

void CBoxGame::add_target(int16_t row, int16_t column) {
  CTarget* target = new (std::nothrow) CTarget(this, units_row(row), units_column(column), cell_h, cell_w);
  if (!target) {
    assert_fail("doel", MODULE, __LINE__);
    return;
  }
  const OBJHANDLE h = add_object(target);
  if (!object_valid(h)) return;
  object_set_anchor(h, ANCHOR_CENTRE);
  object_set_frames(h, TARGET_PICTURE);
  object_set_feet(h, feet_row, feet_col);
  object_set_type(h, TYPE_TARGET);
  if (object_get_type(h) != TYPE_TARGET) assert_fail("object_get_type ( handle )==2", MODULE, __LINE__);
  // Reached only when the object was accepted, so a target that could not be added is not counted.
  ++target_count;
}

void CBoxGame::add_box(int16_t row, int16_t column, bool placed) {
  CCrate* box = new (std::nothrow) CCrate(this, units_row(row), units_column(column), cell_h, cell_w);
  if (!box) {
    assert_fail("wobr", MODULE, __LINE__);
    return;
  }
  const OBJHANDLE h = add_object(box);
  if (!object_valid(h)) return;
  object_set_anchor(h, ANCHOR_CENTRE);
  object_set_feet(h, feet_row, feet_col);
  object_set_frames(h, placed ? BOX_PLACED_PICTURE : BOX_PICTURE);
  // From here on the grid holds the ground under the box, a target if it was placed and floor
  // otherwise; the box itself must be found as an object.
  set_board_cell(row, column, placed ? CELL_TARGET : CELL_FLOOR);
  object_set_type(h, TYPE_CRATE);
  object_set_moveable(h, true);
}

void CBoxGame::add_mover(int16_t row, int16_t column) {
  // Only the presence of the variable counts: SLOWPC set to any value, even an empty one, turns
  // the animation off.
  const bool animate = std::getenv("SLOWPC") == nullptr;
  CMover* mover = new (std::nothrow) CMover(this, units_row(row), units_column(column), cell_h, cell_w, animate);
  if (!mover) {
    assert_fail("verhuizer", MODULE, __LINE__);
    return;
  }
  m_verhuizerhandle = add_object(mover);
  if (!object_valid(m_verhuizerhandle)) return;
  object_set_anchor(m_verhuizerhandle, ANCHOR_CENTRE);
  object_set_feet(m_verhuizerhandle, feet_row, feet_col);
  object_set_frames(m_verhuizerhandle, MOVER_START_PICTURE);
  object_set_animmode(m_verhuizerhandle, SPRITE_LOOP);
  object_set_type(m_verhuizerhandle, TYPE_MOVER);
  if (object_get_type(m_verhuizerhandle) != TYPE_MOVER)
    assert_fail("object_get_type ( m_verhuizerhandle )==5", MODULE, __LINE__);
  object_set_moveable(m_verhuizerhandle, true);
  object_claim_images(m_verhuizerhandle, MOVER_PICTURES);
  // The mover stands on floor, so its cell becomes floor once the object exists.
  set_board_cell(row, column, CELL_FLOOR);
}
