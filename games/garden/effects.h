// The short-lived pieces that fly across the garden (stars, clouds, the
// intros' captions and poses) and the garden committee's sign, which bobs as
// it slides in. They live a number of animation cycles, drift by a fixed step
// every tick and are painted over every other garden piece.
#pragma once
#include <cstdint>

#include "games/garden/garden_obj.h"

class CFlyingPiece : public CGardenObj {
 public:
  static constexpr uint16_t DIVIDER = 3;

  CFlyingPiece(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width, int16_t effectlist,
               int16_t lifetime, int16_t xstep, int16_t ystep);

  int16_t tick() override;
  int16_t init() override;
  // Centred on its anchor point, shifted by its offsets.
  int16_t custom_anchor(GPOINT* point, int16_t height, int16_t width) override;
  // Over the garden pieces, later pieces over earlier ones.
  int16_t get_sortkey() const override;
  // Run at every tick before the piece moves; nothing here.
  virtual void tick_hook() {}

  int16_t m_effectlist;
  int16_t m_lifetime;     // animation cycles it lives
  int16_t m_xstep, m_ystep;
  int16_t m_xoffset = 0, m_yoffset = 0;
};

class CCommitteeSign : public CFlyingPiece {
 public:
  CCommitteeSign(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width, int16_t effectlist,
                 int16_t lifetime, int16_t xstep, int16_t ystep)
      : CFlyingPiece(game, row, column, depth, width, effectlist, lifetime, xstep, ystep) {}

  // Bobs by 0, 0, 1 and 2 pixels, a step every second tick.
  void tick_hook() override;

  int16_t m_bobphase = 0;
  int16_t m_bobcount = 0;
};
