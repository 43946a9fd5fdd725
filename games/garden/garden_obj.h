// CGardenObj, the base of every piece in the garden (the gardener, the pests,
// the flying effect pieces): the reactions to the gardener's tools and to a
// mushroom's blast, a points value, the depth key of the garden, and helpers
// that reserve the piece's cells in the garden's byte grid. Also the
// picture lists of the garden's pieces.
#pragma once
#include <cstdint>

#include "arcade/cgameobj.h"
#include "foundation/base.h"

class CGardenGame;

// What strikes a rectangle of the garden.
enum class GardenHit : int16_t { HAMMER, LIGHT, CUT, BLAST };

class CGardenObj : public CGameObj {
 public:
  // game is the garden game the piece lives on (null only in isolation).
  CGardenObj(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width)
      : CGameObj(game, row, column, depth, width) {}

  // Lower pieces, and at equal height those further right, are painted last.
  int16_t get_sortkey() const override;

  // Each takes the striking rectangle in grid cells and answers whether the
  // piece was hit; the base is never hit.
  virtual bool hit_hammer(const CArea& rect);
  virtual bool hit_light(const CArea& rect);
  virtual bool hit_cut(const CArea& rect);
  virtual bool hit_blast(const CArea& rect);
  virtual int16_t get_points() const { return 0; }

  // The playfield as a garden game; null when the piece stands on another
  // kind of playfield.
  CGardenGame* garden() const;
  // The playfield's grid; the assertion "m_grid" (module game) when there is
  // none.
  CGameGrid* grid() const;
  // Where the piece stands, as a grid cell.
  GPOINT position() const { return {m_geom.m_row, m_geom.m_column}; }
  // The piece's rectangle in grid cells at its place, or at another place.
  CArea rect() const { return m_geom.rect(); }
  CArea rect_at(GPOINT position) const;
  // Every cell of the piece's rectangle (clamped to the grid) set to value,
  // or cleared.
  void reserve(uint8_t value);
  void unreserve();
  // Every other garden piece overlapping rect gets the hit; true when any of
  // them answered true. Pieces not yet started and the pieces of other kinds
  // (the mouse-steered sprite) are passed over.
  bool strike(const CArea& rect, GardenHit hit);
  // Whether an object (other than this one) with "prop1" set overlaps rect.
  bool obstacle_in(const CArea& rect) const;
};

// Saturates a 32-bit value to the signed 16-bit range.
int16_t saturate16(int32_t value);
// The depth key of a garden piece whose feet stand on (row, column):
// -(100 x row + column), saturated.
int16_t garden_sortkey(int16_t feet_row, int16_t feet_column);
// The depth key of a flying effect piece: -30000 minus its serial taken as
// unsigned, saturated, so later pieces are painted over earlier ones and the
// key never turns positive.
int16_t effect_sortkey(int16_t serial);

// The effect picture lists, by number.
enum : int16_t {
  EFFECT_STARS = 0,        // over the stunned gardener
  EFFECT_POK = 1,          // a mole is hit
  EFFECT_WOOSH = 2,        // a mushroom is lit
  EFFECT_SNAP = 3,         // a weed is cut
  EFFECT_HITSTAR = 4,      // 4, 5, 6: the stars of a mole hit
  EFFECT_QUESTION = 7,
  EFFECT_CAPTION1 = 8,
  EFFECT_HAMMERPOSE = 9,
  EFFECT_LAMPPOSE = 10,
  EFFECT_KBOOM = 11,
  EFFECT_CUTPOSE = 12,
  EFFECT_CAPTION2 = 13,
  EFFECT_CAPTION3 = 14,
  EFFECT_COMITE = 15,
};

constexpr int16_t EFFECT_LISTS = 16;
constexpr int16_t MOLE_LISTS = 7;
constexpr int16_t MUSHROOM_LISTS = 7;
constexpr int16_t WEED_LISTS = 9;

// The n-th null-terminated picture list of a kind; null for a number outside
// the kind's table.
const char* const* effect_frames(int16_t n);
const char* const* mole_frames(int16_t n);
const char* const* mushroom_frames(int16_t n);
const char* const* weed_frames(int16_t n);
