// The flying effect pieces and the committee's sign.
#include "games/garden/effects.h"

#include "arcade/cgame.h"

namespace {

constexpr int16_t ANCHOR_OWN = 9;
constexpr int16_t BOB_PHASES = 4;

// The sign's lift in pixels at a bob phase: 0, 0, 1, 2.
int16_t bob_lift(int16_t phase) {
  // The whole-number division makes the steps uneven: phase 1 gives 1 / 4 = 0 and phase 3 gives 9
  // / 4 = 2.
  const auto p = static_cast<uint16_t>(phase);
  return static_cast<int16_t>(p * p / 4u);
}

}  // namespace

CFlyingPiece::CFlyingPiece(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width,
                           int16_t effectlist, int16_t lifetime, int16_t xstep, int16_t ystep)
    : CGardenObj(game, row, column, depth, width),
      m_effectlist(effectlist),
      m_lifetime(lifetime),
      m_xstep(xstep),
      m_ystep(ystep) {}

int16_t CFlyingPiece::init() {
  set_active(true);
  set_animating(true);
  set_moveable(false);
  set_prop1(false);
  set_frames(effect_frames(m_effectlist));
  m_sprites.set_divider(DIVIDER);
  m_sprites.set_counter(0);
  m_sprites.set_mode(SPRITE_LOOP);
  set_anchor(grid(), ANCHOR_OWN);
  // Shown last, when frames, sprite mode and anchor are all set.
  show_at(position());
  return 0;
}

// A piece without a single picture would never complete a cycle: it goes
// at once.
int16_t CFlyingPiece::tick() {
  // The test is "greater than": with a lifetime of 3 the piece goes when its cycle count reaches
  // 4.
  if (m_sprites.frame_count() == 0 || m_sprites.m_cycles > m_lifetime) set_deleted(true);
  tick_hook();
  if (m_xstep != 0 || m_ystep != 0) {
    // The drift gathers in the offsets while position() is passed on unchanged, and custom_anchor
    // adds them: a step of 3 is an offset of 12 after four ticks.
    m_xoffset = static_cast<int16_t>(m_xoffset + m_xstep);
    m_yoffset = static_cast<int16_t>(m_yoffset + m_ystep);
    move_to(position());
  }
  return 0;
}

int16_t CFlyingPiece::custom_anchor(GPOINT* point, int16_t height, int16_t width) {
  apply_anchor(point, height, width, ANCHOR_CENTRE);
  point->column = static_cast<int16_t>(point->column + m_xoffset);
  point->row = static_cast<int16_t>(point->row + m_yoffset);
  return 0;
}

int16_t CFlyingPiece::get_sortkey() const { return effect_sortkey(m_serial); }

void CCommitteeSign::tick_hook() {
  // The old lift is taken off before the new one is added, so the bob never piles up in the offset
  // that also carries the slide. Going from phase 2 to 3 changes it by -1 + 2 = 1, and from 3 back
  // to 0 by -2.
  m_yoffset = static_cast<int16_t>(m_yoffset - bob_lift(m_bobphase));
  // The count starts at 0, so the phase moves on the first, third and fifth tick, and a full bob
  // takes eight. The unsigned cast keeps the remainder at 0 or 1 when the count turns negative.
  if (static_cast<uint16_t>(m_bobcount++) % 2u == 0) m_bobphase = static_cast<int16_t>((m_bobphase + 1) % BOB_PHASES);
  m_yoffset = static_cast<int16_t>(m_yoffset + bob_lift(m_bobphase));
}
