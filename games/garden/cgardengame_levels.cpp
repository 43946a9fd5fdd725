// CGardenGame: the level table, taking a level's record, one tick of play,
// the spawners, the map of blocked cells and the pieces the game places.
#include <cstdio>
#include <new>

#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "foundation/strings.h"
#include "games/garden/cgardengame.h"
#include "games/garden/effects.h"
#include "games/garden/garden_grid.h"
#include "games/garden/pests.h"
#include "games/garden/tuinman.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MAP_FILE = "fezel.map";
constexpr int32_t TICKS_PER_TIME_UNIT = 5;

const SPAWNRULE& rule_of(const LEVELINFO& record, PestKind kind) {
  switch (kind) {
    case PEST_MOLE: return record.mole;
    case PEST_MUSHROOM: return record.mushroom;
    default: return record.weed;
  }
}

CGameObj* new_pest(CGame* game, PestKind kind, const CArea& rect) {
  const int16_t depth = static_cast<int16_t>(rect.bottom - rect.top + 1);
  const int16_t width = static_cast<int16_t>(rect.right - rect.left + 1);
  switch (kind) {
    case PEST_MOLE: return new (std::nothrow) CMole(game, rect.top, rect.left, depth, width);
    case PEST_MUSHROOM: return new (std::nothrow) CMushroom(game, rect.top, rect.left, depth, width);
    default: return new (std::nothrow) CWeed(game, rect.top, rect.left, depth, width);
  }
}

}  // namespace

void CGardenGame::read_levels() {
  nq_freeptr(m_levelinfo);
  m_levelinfo = levels_read(LEVEL_FILE, &m_nrlevels);
}

const LEVELINFO& CGardenGame::level_record() const {
  if (!m_nrlevels || !m_levelinfo) assert_fail("m_nrlevels && m_levelinfo", "level", __LINE__);
  return m_levelinfo[level_record_index(m_level, m_nrlevels)];
}

void CGardenGame::setup_level() {
  const LEVELINFO& record = level_record();
  m_timequota = record.timequota;
  m_timeused = 0;
  m_tickcount = 0;
  m_mole_cleared = m_mushroom_cleared = m_weed_cleared = 0;
  m_levelspeed = level_speed_clamped(record.speed);
  std::snprintf(m_castlename, sizeof m_castlename, "castle%d.lcx", record.castle);
}

void CGardenGame::play_tick() {
  if (get_gamephase() != PHASE_PLAYING) assert_fail("get_gamephase()==PHASE_PLAYING", "play", __LINE__);
  const LEVELINFO& record = level_record();
  if (!time_up()) {
    const int32_t before = m_tickcount++;
    if (before % TICKS_PER_TIME_UNIT == 0) add_time(1);
  }
  const int16_t alive[PEST_KINDS] = {m_mole_alive, m_mushroom_alive, m_weed_alive};
  const int16_t cleared[PEST_KINDS] = {m_mole_cleared, m_mushroom_cleared, m_weed_cleared};
  bool done[PEST_KINDS] = {false, false, false};
  for (int16_t kind = PEST_MOLE; kind < PEST_KINDS; ++kind) {
    const PestKind pest = static_cast<PestKind>(kind);
    if (decide_spawn(alive[kind], cleared[kind], rule_of(record, pest), &done[kind])) spawn(pest);
  }
  if (done[PEST_MOLE] && done[PEST_MUSHROOM] && done[PEST_WEED]) {
    if (time_up()) {
      next_level();
      start_intro();
    } else {
      start_bonus();
    }
  } else if (time_up()) {
    start_comite();
  }
}

void CGardenGame::spawn(PestKind kind) {
  CGameGrid* grid = get_grid();
  if (!grid) {
    assert_fail("m_grid", "game", __LINE__);
    return;
  }
  const SPAWNPLACE place = spawn_place(kind, grid->rows(), grid->columns());
  for (int16_t attempt = 0; attempt < SPAWN_TRIES; ++attempt) {
    const int16_t row = static_cast<int16_t>(random_range(place.row_first, place.row_last));
    const int16_t column = static_cast<int16_t>(random_range(place.column_first, place.column_last));
    const CArea rect = spawn_rect(place, row, column);
    OBJHANDLE other = OBJHANDLE_NULL;
    if (!area_free(grid, spawn_margin(place, row, column)) || find_first_object(rect, &other) == 0) continue;
    place_pest(kind, row, column, false);
    return;
  }
}

OBJHANDLE CGardenGame::place_pest(PestKind kind, int16_t row, int16_t column, bool announced) {
  static const char* const names[PEST_KINDS] = {"mole", "mushroom", "weed"};
  const SPAWNPLACE place = spawn_place(kind, get_grid()->rows(), get_grid()->columns());
  const CArea rect = spawn_rect(place, row, column);
  CGameObj* pest = new_pest(this, kind, rect);
  if (!pest) {
    if (announced) assert_fail(names[kind], "cgame", __LINE__);
    return OBJHANDLE_NULL;
  }
  const OBJHANDLE handle = add_object(pest);
  if (!object_valid(handle)) {
    if (announced) assert_fail("object_valid( objhandle )", "intro", __LINE__);
    return OBJHANDLE_NULL;
  }
  area_fill(get_grid(), rect, place.reserve);
  object_set_feet(handle, static_cast<int16_t>(place.depth - 1), static_cast<int16_t>(place.width / 2));
  return handle;
}

void CGardenGame::load_map() {
  if (!m_scr) {
    assert_fail("m_scr", "cgame", __LINE__);
    return;
  }
  char* path = path_join(m_scr->get_resourcedir(), MAP_FILE);
  if (!path) {
    assert_fail("filename", "cgame", __LINE__);
    return;
  }
  CByteGrid& cells = get_grid()->bytes();
  if (cells.create(GARDEN_ROWS, GARDEN_COLUMNS) == 0) cells.load(path);
  nq_free(path);
}

void CGardenGame::add_gardener(int16_t row, int16_t column) {
  CTuinman* tuinman = new (std::nothrow) CTuinman(this, row, column, TUINMAN_DEPTH, TUINMAN_WIDTH);
  if (!tuinman) {
    assert_fail("tuinman", "cgame", __LINE__);
    return;
  }
  const CArea rect(row, column, static_cast<int16_t>(row + TUINMAN_DEPTH - 1),
                   static_cast<int16_t>(column + TUINMAN_WIDTH - 1));
  area_fill(get_grid(), rect, RESERVE_GARDENER);
  m_tuinman = add_object(tuinman);
  object_set_feet(m_tuinman, TUINMAN_FEETROW, TUINMAN_FEETCOL);
  if (!object_valid(m_tuinman)) assert_fail("object_valid( m_tuinman )", "cgame", __LINE__);
}

void CGardenGame::add_gardener_centre() {
  CGameGrid* grid = get_grid();
  if (!grid) {
    assert_fail("m_grid", "game", __LINE__);
    return;
  }
  add_gardener(static_cast<int16_t>(grid->rows() / 2), static_cast<int16_t>(grid->columns() / 2));
}

void CGardenGame::add_piece(OBJHANDLE* handle, int16_t row, int16_t column, int16_t depth, int16_t width,
                            int16_t effectlist, int16_t lifetime, int16_t xstep, int16_t ystep) {
  CGameObj* piece = new (std::nothrow)
      CFlyingPiece(this, row, column, depth, width, effectlist, lifetime, xstep, ystep);
  *handle = piece ? add_object(piece) : OBJHANDLE_NULL;
}

void CGardenGame::add_comite_sign(OBJHANDLE* handle, int16_t row, int16_t column, int16_t depth,
                                  int16_t width, int16_t effectlist, int16_t lifetime, int16_t xstep,
                                  int16_t ystep) {
  CGameObj* sign = new (std::nothrow)
      CCommitteeSign(this, row, column, depth, width, effectlist, lifetime, xstep, ystep);
  *handle = sign ? add_object(sign) : OBJHANDLE_NULL;
}

void CGardenGame::next_level() {
  if (m_level < LEVEL_NUMBER_MAX) ++m_level;
}
