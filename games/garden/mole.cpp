// The mole: it rises out of its hill a phase every 76 ticks, then changes
// at random among its full-height pictures; every hammer stroke scores and
// beats it a phase down, and a stroke on the bare hill clears it.
#include "arcade/cgame.h"
#include "foundation/strings.h"
#include "games/garden/cgardengame.h"
#include "games/garden/pests.h"

namespace {

constexpr int16_t POK_LIFETIME = 5, POK_LIFETIME_LOW = 2;

// A place up to four cells above or left of, or one cell below or right of,
// the mole's top-left cell.
int16_t scatter(int16_t from) { return static_cast<int16_t>(from + random_range(0, 5) - 4); }

}  // namespace

CMole::CMole(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width)
    : CGardenObj(game, row, column, depth, width) {}

void CMole::set_phase(int16_t phase) {
  show_phase_frames(*this, mole_frames(phase), DIVIDER);
  m_molephase = phase;
}

int16_t CMole::init() {
  pest_begin(*this);
  set_phase(0);
  if (CGardenGame* game = garden()) game->mole_born();
  pest_place(*this);
  return 0;
}

int16_t CMole::exit() {
  if (CGardenGame* game = garden()) game->mole_gone();
  return 0;
}

int16_t CMole::tick() {
  if (m_molecount++ < m_moledelay) return 0;
  m_molecount = 0;
  if (m_molehold) {
    m_molehold = 0;
    return 0;
  }
  if (m_molephase < FULL_PHASE)
    set_phase(static_cast<int16_t>(m_molephase + 1));
  else
    set_phase(static_cast<int16_t>(random_range(FULL_PHASE, TOP_PHASE)));
  return 0;
}

void CMole::scatter_hit_pieces() {
  const int16_t lifetime = effect_lifetime(POK_LIFETIME, POK_LIFETIME_LOW);
  const int16_t pok_row = scatter(m_geom.m_row);
  const int16_t pok_column = scatter(m_geom.m_column);
  add_effect(*this, pok_row, pok_column, EFFECT_POK, lifetime, -1, -1);
  const int16_t star_row = scatter(m_geom.m_row);
  const int16_t star_column = scatter(m_geom.m_column);
  const auto star = static_cast<int16_t>(EFFECT_HITSTAR + random_range(0, 2));
  const auto xstep = static_cast<int16_t>(-(2 + random_range(0, 1)));
  const auto ystep = static_cast<int16_t>(-(2 + random_range(0, 1)));
  add_effect(*this, star_row, star_column, star, lifetime, xstep, ystep);
}

bool CMole::hit_hammer(const CArea&) {
  if (is_deleted()) return false;
  scatter_hit_pieces();
  m_molehold = 1;
  m_molecount = 0;
  if (CGardenGame* game = garden()) game->add_score(get_points());
  if (m_molephase > 0)
    set_phase(static_cast<int16_t>(m_molephase - 1));
  else
    set_deleted(true);
  return true;
}
