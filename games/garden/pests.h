// The three pests the gardener clears from the garden: the mole, beaten back
// into the ground with the hammer; the mushroom, which flies off when lit and
// explodes where it lands; the weed, cut with the shears. Each grows through
// its phases on its own, counts itself on the game's alive and cleared
// counters, blocks the gardener's way ("prop1") and scores when it is hit.
#pragma once
#include <cstdint>

#include "arcade/cobjtable.h"
#include "games/garden/garden_obj.h"

class CMole : public CGardenObj {
 public:
  static constexpr int16_t DEPTH = 1;
  static constexpr int16_t WIDTH = 6;
  static constexpr int16_t POINTS = 100;
  static constexpr int16_t DELAY = 75;        // a phase step every 76 ticks
  static constexpr int16_t TOP_PHASE = 6;
  static constexpr int16_t FULL_PHASE = 4;    // from here it changes at random
  static constexpr uint16_t DIVIDER = 10;

  CMole(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width);

  int16_t tick() override;
  int16_t init() override;
  int16_t exit() override;
  // Each stroke scores and beats it a phase down; at phase 0 it goes.
  bool hit_hammer(const CArea& rect) override;
  int16_t get_points() const override { return POINTS; }
  void set_phase(int16_t phase);

  int16_t m_molephase = 0;
  int16_t m_moledelay = DELAY;
  int16_t m_molecount = 0;
  uint8_t m_molehold = 0;   // skip the next phase step

 private:
  void scatter_hit_pieces();
};

class CMushroom : public CGardenObj {
 public:
  static constexpr int16_t DEPTH = 1;
  static constexpr int16_t WIDTH = 3;
  static constexpr int16_t POINTS = 250;
  static constexpr int16_t DELAY = 10;        // a growth step every 11 ticks
  static constexpr uint16_t DIVIDER = 3;

  enum : int16_t { GROWN = 2, LIT = 3, RISING = 4, FALLING = 5, EXPLODING = 6 };
  static constexpr int16_t LIT_CYCLES = 5;        // more than this: it takes off
  static constexpr int16_t EXPLODE_CYCLES = 4;    // then it is gone
  static constexpr int16_t TOP_HEIGHT = 500;      // beyond it, it falls back
  static constexpr int16_t RISE_SPEED = 10;
  static constexpr int16_t FALL_SPEED = 5;
  static constexpr int16_t BLAST_HEIGHT = 30;

  CMushroom(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width);

  int16_t tick() override;
  int16_t init() override;
  int16_t exit() override;
  // Bottom centre, drawn m_height pixels higher.
  int16_t custom_anchor(GPOINT* point, int16_t height, int16_t width) override;
  // Lit while growing or grown: it scores and starts its flight.
  bool hit_light(const CArea& rect) override;
  int16_t get_points() const override { return POINTS; }
  void set_phase(int16_t phase);
  // Every garden piece within two cells of it gets the blast; true when
  // any of them was hit.
  bool blast();

  int16_t m_mushphase = 0;
  int16_t m_mushdelay = DELAY;
  int16_t m_mushcount = 0;
  int16_t m_height = 0;    // pixels above its ground position
  int16_t m_vspeed = 0;    // change of m_height per tick

 private:
  void grow();
  void wait_lit();
  void rise();
  void fall();
  void explode();
  void burn_out();
  // Whether the animation has run more than n cycles (at once when no
  // picture of the phase could be loaded, so it cannot hang there).
  bool cycles_over(int16_t n) const;
  void reanchor();
  void redraw() { move_to(position()); }
};

class CWeed : public CGardenObj {
 public:
  static constexpr int16_t DEPTH = 1;
  static constexpr int16_t WIDTH = 3;
  static constexpr int16_t POINTS = 250;
  static constexpr int16_t DELAY = 10;   // a growth step every 11 ticks
  static constexpr uint16_t DIVIDER = 3;
  enum : int16_t { GROWN = 5, CUT = 6, GONE = 8 };

  CWeed(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width);

  int16_t tick() override;
  int16_t init() override;
  int16_t exit() override;
  // Cut while growing or grown: it scores and withers in three ticks.
  bool hit_cut(const CArea& rect) override;
  int16_t get_points() const override { return POINTS; }
  void set_phase(int16_t phase);

  int16_t m_weedphase = 0;
  int16_t m_weeddelay = DELAY;
  int16_t m_weedcount = 0;
};

// Shared by the pests.

// A picture list becomes the piece's frames, looping with the divider; it
// animates only when the list has more than one picture.
void show_phase_frames(CGameObj& piece, const char* const* names, uint16_t divider);
// What every pest does at its start: an obstacle that stands still...
void pest_begin(CGardenObj& pest);
// ...then shown at its place, anchored at the bottom centre, its reserved
// cells freed.
void pest_place(CGardenObj& pest);
// The lifetime of an effect piece: shorter with the low-speed option.
int16_t effect_lifetime(int16_t normal, int16_t lowspeed);
// A sample of the garden's sound pool; nothing without a sound device.
void play_garden_sound(const CGameObj& piece, const char* name, int16_t priority);
// A short-lived effect piece of one cell on the piece's game; its handle
// (the null handle when it could not be made).
OBJHANDLE add_effect(CGardenObj& piece, int16_t row, int16_t column, int16_t effectlist, int16_t lifetime,
                     int16_t xstep, int16_t ystep);
