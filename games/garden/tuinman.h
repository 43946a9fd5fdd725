// CTuinman, the gardener the player steers: he walks over the garden one
// cell a tick, strikes with the hammer (left), the lamp (right) and the
// shears (below), is thrown up by a mushroom's blast, lands stunned and
// cheers when the game tells him to.
#pragma once
#include <cstdint>

#include "arcade/cobjtable.h"
#include "games/garden/garden_obj.h"
#include "games/garden/tuinman_logic.h"

class CGardenGame;
class CMessage;

// The gardener's own anchor: bottom centre, lifted while he flies.
constexpr int16_t ANCHOR_TUINMAN = 9;

class CTuinman : public CGardenObj {
 public:
  CTuinman(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width);

  int16_t tick() override;
  int16_t init() override;
  int16_t custom_anchor(GPOINT* point, int16_t height, int16_t width) override;
  int16_t handle_message(CMessage* msg) override;
  bool hit_blast(const CArea& rect) override;

  // State entries.
  void walk();
  void cheer();
  void use_light(bool oneshot);
  void use_hammer(bool oneshot);
  void use_shears(bool oneshot);
  void throw_up();
  void stun();
  void set_direction(int16_t colstep, int16_t rowstep);

  // The game's gardener walks with the effect picture list of that number
  // (the intros' poses); the assertion "obj" when the game has none.
  static void pose(CGardenGame* game, int16_t effect_list);

  int16_t state() const { return m_state; }
  // His walking pictures (the intros give them back to him after a pose).
  static const char* const* walk_frames();

  int16_t m_colstep = 0;
  int16_t m_rowstep = 0;
  int16_t m_lift = 0;
  int16_t m_liftspeed = 0;
  uint8_t m_oneshot = 0;
  OBJHANDLE m_stars = OBJHANDLE_NULL;
  int16_t m_state = TUINMAN_WALK;

 private:
  void enter_state(int16_t state, const char* const* frames, uint16_t divider);
  void take_input(const TUINMANINPUT& in);
  void tool_tick(GardenTool tool);
  void walk_tick();
  void stunned_tick();
  void thrown_tick();
  void preload();
  // Whether his pictures have been shown n times round (at once when none
  // of them could be loaded, so a stroke or a stun cannot last for ever).
  bool cycled(int16_t n) const;
  void play(const char* sample, int16_t priority);
};
