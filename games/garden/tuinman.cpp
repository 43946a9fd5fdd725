#include "games/garden/tuinman.h"

#include <initializer_list>

#include "arcade/cgame.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "games/garden/cgardengame.h"
#include "games/garden/garden_grid.h"
#include "screen/cmessage.h"
#include "screen/cscr.h"
#include "screen/gamelib.h"

namespace {

constexpr const char* HAMMER_FRAMES[] = {"h1.lci", "h2.lci", "h3.lci", nullptr};
constexpr const char* WALK_FRAMES[] = {"r1.lci", "r2.lci", "r3.lci", "r4.lci", "r5.lci", "r6.lci", nullptr};
constexpr const char* LIGHT_FRAMES[] = {"f1.lci", "f2.lci", "f3.lci", "f4.lci", "f5.lci", nullptr};
constexpr const char* CUT_FRAMES[] = {"c3.lci", "c4.lci", "c5.lci", "c6.lci", "c7.lci", nullptr};
constexpr const char* STUNNED_FRAMES[] = {"r1.lci", "r2.lci", "r3.lci", "r4.lci", "r5.lci", "r6.lci", nullptr};

// Effect lists left out of the preload when memory is short: the intros'
// question marks, captions and the committee's sign.
bool preloaded_when_lowmem(int16_t effect_list) {
  // The last test drops EFFECT_CAPTION2 and all lists numbered after it, so a new list added there
  // is skipped too.
  return effect_list != EFFECT_QUESTION && effect_list != EFFECT_CAPTION1 && effect_list < EFFECT_CAPTION2;
}

GardenHit hit_of(GardenTool tool) {
  if (tool == TOOL_HAMMER) return GardenHit::HAMMER;
  return tool == TOOL_LIGHT ? GardenHit::LIGHT : GardenHit::CUT;
}

constexpr int16_t STARS_ROWS_UP = 10;
constexpr int16_t STARS_COLUMNS_IN = 4;
constexpr int16_t STARS_LIFETIME = 200;

}  // namespace

CTuinman::CTuinman(CGame* game, int16_t row, int16_t column, int16_t depth, int16_t width)
    : CGardenObj(game, row, column, depth, width) {}

int16_t CTuinman::init() {
  set_active(true);
  set_animating(true);
  set_moveable(true);
  set_prop1(true);
  walk();
  show_at(position());
  preload();
  unreserve();
  return 0;
}

void CTuinman::preload() {
  for (int16_t n = 0; n < EFFECT_LISTS; ++n) {
    // With enough memory all effect lists are claimed; the filter counts only when
    // gamelib_opt_lowmem is set.
    if (!gamelib_opt_lowmem || preloaded_when_lowmem(n)) m_sprites.claim_images(effect_frames(n));
  }
  for (const char* const* list : {WALK_FRAMES, HAMMER_FRAMES, LIGHT_FRAMES, CUT_FRAMES, STUNNED_FRAMES}) {
    m_sprites.claim_images(list);
  }
  for (int16_t n = 0; n < MOLE_LISTS; ++n) m_sprites.claim_images(mole_frames(n));
  // The exploding mushroom's pictures are loaded when it explodes.
  for (int16_t n = 0; n < MUSHROOM_LISTS - 1; ++n) m_sprites.claim_images(mushroom_frames(n));
  for (int16_t n = 0; n < WEED_LISTS; ++n) m_sprites.claim_images(weed_frames(n));
}

void CTuinman::enter_state(int16_t state, const char* const* frames, uint16_t divider) {
  m_state = state;
  set_frames(frames);
  m_sprites.set_divider(divider);
  m_sprites.set_counter(0);
  m_sprites.set_mode(SPRITE_LOOP);
  set_anchor(grid(), ANCHOR_TUINMAN);
  // The cell stays the same; the move has the new pictures placed with the anchor just set.
  move_to(position());
}

void CTuinman::play(const char* sample, int16_t priority) {
  if (m_game) m_game->get_scr()->play_sound(sample, priority, 0);
}

const char* const* CTuinman::walk_frames() { return WALK_FRAMES; }

// Leaves the direction alone. After a tool he stands still because take_input has already set it
// to 0, 0.
void CTuinman::walk() {
  enter_state(TUINMAN_WALK, WALK_FRAMES, 4);
  m_oneshot = 0;
}

void CTuinman::cheer() {
  // A range test, so the numbering of the states from TUINMAN_HAMMER to TUINMAN_CUT matters. tick
  // does nothing in the cheer and input is ignored, so he stays in it until a blast or a call such
  // as walk() ends it.
  if (m_state < TUINMAN_HAMMER || m_state > TUINMAN_CUT) return;
  set_direction(0, 0);
  enter_state(TUINMAN_CHEER, WALK_FRAMES, 4);
  m_oneshot = 0;
}

void CTuinman::use_light(bool oneshot) {
  // Refused while any tool is at work, so a held key does not start the pictures over before the
  // stroke lands.
  if (!tuinman_can_use_tool(m_state)) return;
  play("LIGHT.VOC", 0);
  enter_state(TUINMAN_LIGHT, LIGHT_FRAMES, 0);
  m_oneshot = oneshot ? 1 : 0;
}

// Plays no sample here: tool_tick chooses the sound once it knows whether the blow hit something.
void CTuinman::use_hammer(bool oneshot) {
  if (!tuinman_can_use_tool(m_state)) return;
  enter_state(TUINMAN_HAMMER, HAMMER_FRAMES, 0);
  m_oneshot = oneshot ? 1 : 0;
}

void CTuinman::use_shears(bool oneshot) {
  if (!tuinman_can_use_tool(m_state)) return;
  play("CUT.VOC", 1);
  enter_state(TUINMAN_CUT, CUT_FRAMES, 1);
  m_oneshot = oneshot ? 1 : 0;
}

// The lift starts again from the ground before the pictures are placed, so
// a second blast in the air shows him on the ground at once.
void CTuinman::throw_up() {
  m_lift = 0;
  m_liftspeed = TUINMAN_THROW_SPEED;
  enter_state(TUINMAN_THROWN, WALK_FRAMES, 0);
  set_direction(0, 0);
  m_oneshot = 0;
}

void CTuinman::stun() {
  play("BOING.VOC", 4);
  enter_state(TUINMAN_STUNNED, STUNNED_FRAMES, 0);
  // Stars from an earlier stun go first, because the new piece takes over the same handle.
  if (m_game) m_game->object_delete(m_stars);
  m_stars = OBJHANDLE_NULL;
  if (CGardenGame* game = garden()) {
    // With the gardener at row 30, column 20, the stars come at row 20, column 24.
    game->add_piece(&m_stars, static_cast<int16_t>(m_geom.m_row - STARS_ROWS_UP),
                    static_cast<int16_t>(m_geom.m_column + STARS_COLUMNS_IN), 1, 1, EFFECT_STARS, STARS_LIFETIME, 0,
                    0);
  }
  m_oneshot = 0;
}

void CTuinman::set_direction(int16_t colstep, int16_t rowstep) {
  m_colstep = colstep;
  m_rowstep = rowstep;
}

void CTuinman::pose(CGardenGame* game, int16_t effect_list) {
  auto* tuinman = game ? dynamic_cast<CTuinman*>(game->get_object(game->m_tuinman)) : nullptr;
  if (!tuinman) {
    assert_fail("obj", "ctuinman", __LINE__);
    return;
  }
  // Much like enter_state, but through the game's handle and with divider 3. He counts as walking,
  // so input and walk_tick treat him as usual during a pose.
  tuinman->m_state = TUINMAN_WALK;
  game->object_set_frames(game->m_tuinman, effect_frames(effect_list));
  tuinman->m_sprites.set_divider(3);
  tuinman->m_sprites.set_counter(0);
  tuinman->m_sprites.set_mode(SPRITE_LOOP);
  tuinman->set_anchor(game->get_grid(), ANCHOR_TUINMAN);
  tuinman->move_to(tuinman->position());
}

int16_t CTuinman::handle_message(CMessage* msg) {
  if (!msg || !tuinman_takes_input(m_state)) return 0;
  const TUINMANINPUT in = tuinman_decode(msg->m_type, msg->m_key, msg->m_buttons, int9_keydown);
  // Messages that do not steer leave the direction and the running tool as they were.
  if (in.steer) take_input(in);
  return 0;
}

void CTuinman::take_input(const TUINMANINPUT& in) {
  if (in.cheer) cheer();
  if (!in.tool) {
    // Letting go of the tool lets a repeating stroke finish its round; tool_tick then sees
    // m_oneshot and returns to walking, using the direction stored here.
    m_oneshot = 1;
    set_direction(in.colstep, in.rowstep);
    return;
  }
  switch (tuinman_tool_for(in.colstep, in.rowstep)) {
    case TOOL_LIGHT: use_light(in.oneshot); break;
    case TOOL_HAMMER: use_hammer(in.oneshot); break;
    case TOOL_SHEARS: use_shears(in.oneshot); break;
    case TOOL_NONE: break;
  }
  // The direction only chose the tool, so it is cleared and he does not walk off after the stroke.
  set_direction(0, 0);
}

int16_t CTuinman::tick() {
  switch (m_state) {
    case TUINMAN_HAMMER: tool_tick(TOOL_HAMMER); break;
    case TUINMAN_LIGHT: tool_tick(TOOL_LIGHT); break;
    case TUINMAN_CUT: tool_tick(TOOL_SHEARS); break;
    case TUINMAN_WALK: walk_tick(); break;
    case TUINMAN_STUNNED: stunned_tick(); break;
    case TUINMAN_THROWN: thrown_tick(); break;
    default: break;
  }
  return 0;
}

bool CTuinman::cycled(int16_t n) const { return m_sprites.frame_count() == 0 || m_sprites.m_cycles >= n; }

// A stroke lands each time the tool's pictures have been shown once.
void CTuinman::tool_tick(GardenTool tool) {
  if (!cycled(1)) return;
  const CArea rect = tuinman_tool_rect(tool, m_geom.m_row, m_geom.m_column);
  // Strikes before the sound is chosen, since the hammer has one sample for a hit and another for
  // a miss.
  const bool any = strike(rect, hit_of(tool));
  if (tool == TOOL_HAMMER) play(any ? "HAMMER2.VOC" : "HAMMER1.VOC", any ? 2 : 1);
  if (m_oneshot) {
    walk();
  } else {
    // Without this reset cycled(1) would stay true and a stroke would land on every tick.
    m_sprites.m_cycles = 0;
  }
}

void CTuinman::walk_tick() {
  if (m_colstep == 0 && m_rowstep == 0) return;
  CGameGrid* g = grid();
  if (!g) return;
  const GPOINT target{static_cast<int16_t>(m_geom.m_row + m_rowstep),
                      static_cast<int16_t>(m_geom.m_column + m_colstep)};
  // Tests the top-left cell alone; area_free below looks at the whole rectangle.
  if (target.row < 0 || target.row >= g->rows() || target.column < 0 || target.column >= g->columns()) return;
  const CArea there = rect_at(target);
  // Both axes are tried as one step, so a diagonal that is blocked gives no movement at all, not a
  // slide along the obstacle.
  if (!area_free(g, there) || obstacle_in(there)) return;
  move_if_changed(target);
}

void CTuinman::stunned_tick() {
  if (!cycled(TUINMAN_STUN_CYCLES)) return;
  if (m_game) m_game->object_delete(m_stars);
  // The handle is cleared so that the next stun does not delete by a stale one.
  m_stars = OBJHANDLE_NULL;
  walk();
}

void CTuinman::thrown_tick() {
  const bool landed = tuinman_lift_step(&m_lift, &m_liftspeed);
  // His cell does not change; the move has custom_anchor apply the new lift. On landing the lift
  // is 0 by now, so he is on the ground before stun begins.
  move_to(position());
  if (landed) stun();
}

// The rectangle is not used, and any state will do: a blast also throws him when he is stunned or
// in the air.
bool CTuinman::hit_blast(const CArea&) {
  if (is_deleted()) return false;
  throw_up();
  return true;
}

int16_t CTuinman::custom_anchor(GPOINT* point, int16_t height, int16_t width) {
  apply_anchor(point, height, width, ANCHOR_BOTTOMCENTRE);
  // Rows count downwards, so subtracting raises him: with lift 12, row 80 becomes 68.
  point->row = static_cast<int16_t>(point->row - m_lift);
  return 0;
}
