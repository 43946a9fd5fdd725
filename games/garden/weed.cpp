// The weed: it grows a stage every 11 ticks up to its full size; cut with
// the shears it scores, withers through three pictures, a tick each, and
// is gone.
#include "arcade/cgame.h"
#include "games/garden/cgardengame.h"
#include "games/garden/pests.h"

namespace {

constexpr int16_t SNAP_LIFETIME = 8, SNAP_LIFETIME_LOW = 4;

}  // namespace

CWeed::CWeed(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width)
    : CGardenObj(game, row, column, depth, width) {}

void CWeed::set_phase(int16_t phase) {
  show_phase_frames(*this, weed_frames(phase), DIVIDER);
  m_weedphase = phase;
}

int16_t CWeed::init() {
  pest_begin(*this);
  set_phase(0);
  if (CGardenGame* game = garden()) game->weed_born();
  pest_place(*this);
  return 0;
}

int16_t CWeed::exit() {
  if (CGardenGame* game = garden()) game->weed_gone();
  return 0;
}

int16_t CWeed::tick() {
  if (is_deleted()) return 0;
  if (m_weedphase >= GONE) {
    set_deleted(true);
  } else if (m_weedphase >= CUT) {
    set_phase(static_cast<int16_t>(m_weedphase + 1));
  } else if (m_weedcount++ >= m_weeddelay) {
    m_weedcount = 0;
    if (m_weedphase < GROWN) set_phase(static_cast<int16_t>(m_weedphase + 1));
  }
  return 0;
}

bool CWeed::hit_cut(const CArea&) {
  if (is_deleted() || m_weedphase > GROWN) return false;
  add_effect(*this, static_cast<int16_t>(m_geom.m_row - 5), static_cast<int16_t>(m_geom.m_column + 10), EFFECT_SNAP,
             effect_lifetime(SNAP_LIFETIME, SNAP_LIFETIME_LOW), 1, -1);
  set_phase(CUT);
  if (CGardenGame* game = garden()) game->add_score(get_points());
  return true;
}
