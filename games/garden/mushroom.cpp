// The mushroom: it grows a stage every 11 ticks to its full size and waits
// to be lit. Lit, it scores, glows for six animation cycles, shoots up far
// above the garden, falls back onto the cell it grew on and explodes there,
// or just above the ground on a gardener standing next to it.
#include "arcade/cgame.h"
#include "games/garden/cgardengame.h"
#include "games/garden/pests.h"

namespace {

constexpr int16_t CLOUD_LIFETIME = 7, CLOUD_LIFETIME_LOW = 3;
constexpr int16_t ANCHOR_OWN = 9;
// The blast reaches two cells around the mushroom.
constexpr int16_t BLAST_MARGIN = 2;

}  // namespace

CMushroom::CMushroom(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width)
    : CGardenObj(game, row, column, depth, width) {}

void CMushroom::set_phase(int16_t phase) {
  show_phase_frames(*this, mushroom_frames(phase), DIVIDER);
  m_mushphase = phase;
}

int16_t CMushroom::init() {
  pest_begin(*this);
  set_phase(0);
  if (CGardenGame* game = garden()) game->mushroom_born();
  pest_place(*this);
  return 0;
}

int16_t CMushroom::exit() {
  if (CGardenGame* game = garden()) game->mushroom_gone();
  return 0;
}

int16_t CMushroom::custom_anchor(GPOINT* point, int16_t height, int16_t width) {
  apply_anchor(point, height, width, ANCHOR_BOTTOMCENTRE);
  point->row = static_cast<int16_t>(point->row - m_height);
  return 0;
}

int16_t CMushroom::tick() {
  switch (m_mushphase) {
    case LIT: wait_lit(); break;
    case RISING: rise(); break;
    case FALLING: fall(); break;
    case EXPLODING: burn_out(); break;
    default: grow(); break;
  }
  return 0;
}

bool CMushroom::cycles_over(int16_t n) const {
  return m_sprites.frame_count() == 0 || m_sprites.m_cycles > n;
}

// The new phase's pictures are placed by its own anchor at its height now.
void CMushroom::reanchor() {
  set_anchor(grid(), ANCHOR_OWN);
  redraw();
}

void CMushroom::grow() {
  if (m_mushcount++ < m_mushdelay) return;
  m_mushcount = 0;
  if (m_mushphase < GROWN) set_phase(static_cast<int16_t>(m_mushphase + 1));
}

void CMushroom::wait_lit() {
  if (!cycles_over(LIT_CYCLES)) return;
  set_phase(RISING);
  play_garden_sound(*this, "MUSHROOM.VOC", 3);
  reanchor();
  m_vspeed = 1;
  m_height = 0;
}

void CMushroom::rise() {
  set_prop1(false);
  if (m_height <= TOP_HEIGHT) {
    ++m_vspeed;
    m_height = static_cast<int16_t>(m_height + m_vspeed);
    if (m_vspeed > RISE_SPEED) m_vspeed = RISE_SPEED;
    redraw();
    return;
  }
  set_phase(FALLING);
  reanchor();
  m_vspeed = 0;
}

void CMushroom::fall() {
  if (m_height < BLAST_HEIGHT - m_vspeed && blast()) {
    explode();
    return;
  }
  if (m_vspeed + 1 >= m_height) {
    m_height = 0;
    explode();
    return;
  }
  ++m_vspeed;
  m_height = static_cast<int16_t>(m_height - m_vspeed);
  if (m_vspeed > FALL_SPEED) m_vspeed = FALL_SPEED;
  redraw();
}

void CMushroom::explode() {
  set_phase(EXPLODING);
  reanchor();
  add_effect(*this, static_cast<int16_t>(m_geom.m_row - 5), static_cast<int16_t>(m_geom.m_column + 10),
             EFFECT_KBOOM, effect_lifetime(CLOUD_LIFETIME, CLOUD_LIFETIME_LOW), 1, -1);
  play_garden_sound(*this, "EXPLODE.VOC", 4);
}

void CMushroom::burn_out() {
  redraw();
  if (cycles_over(EXPLODE_CYCLES - 1)) set_deleted(true);
}

bool CMushroom::blast() {
  const CArea around(static_cast<int16_t>(m_geom.m_row - BLAST_MARGIN),
                     static_cast<int16_t>(m_geom.m_column - BLAST_MARGIN),
                     static_cast<int16_t>(m_geom.m_row + m_geom.m_depth + BLAST_MARGIN - 1),
                     static_cast<int16_t>(m_geom.m_column + m_geom.m_width + BLAST_MARGIN - 1));
  return strike(around, GardenHit::BLAST);
}

bool CMushroom::hit_light(const CArea&) {
  if (is_deleted() || m_mushphase > GROWN) return false;
  add_effect(*this, static_cast<int16_t>(m_geom.m_row - 5), static_cast<int16_t>(m_geom.m_column + 10), EFFECT_WOOSH,
             effect_lifetime(CLOUD_LIFETIME, CLOUD_LIFETIME_LOW), 1, -1);
  set_phase(LIT);
  if (CGardenGame* game = garden()) game->add_score(get_points());
  return true;
}
