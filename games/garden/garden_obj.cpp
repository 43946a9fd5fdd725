#include "games/garden/garden_obj.h"

#include <limits>

#include "arcade/cgame.h"
#include "foundation/fatal.h"
#include "games/garden/cgardengame.h"
#include "games/garden/garden_grid.h"

// Sticks at the nearest bound, as a plain cast could wrap round and turn the order upside down.
int16_t saturate16(int32_t value) {
  if (value < std::numeric_limits<int16_t>::min()) return std::numeric_limits<int16_t>::min();
  if (value > std::numeric_limits<int16_t>::max()) return std::numeric_limits<int16_t>::max();
  return static_cast<int16_t>(value);
}

// The row counts for 100, as many as the grid has columns, so the column decides only within a
// row. Feet at row 22, column 50 give -2250; the last cell, row 43 and column 99, gives -4399.
int16_t garden_sortkey(int16_t feet_row, int16_t feet_column) {
  return saturate16(-(int32_t{100} * feet_row + feet_column));
}

// Starts at -30000, below the key of any feet on the grid, so effects stay apart from the pieces.
// A later serial gives a lower key until it sticks: serial 100 gives -30100, from 2768 on it is
// -32768. The unsigned cast keeps a negative serial from lifting the key above -30000.
int16_t effect_sortkey(int16_t serial) {
  return saturate16(int32_t{-30000} - static_cast<int32_t>(static_cast<uint16_t>(serial)));
}

int16_t CGardenObj::get_sortkey() const {
  return garden_sortkey(static_cast<int16_t>(m_geom.m_row + m_geom.m_feetrow),
                        static_cast<int16_t>(m_geom.m_column + m_geom.m_feetcol));
}

bool CGardenObj::hit_hammer(const CArea&) { return false; }
bool CGardenObj::hit_light(const CArea&) { return false; }
bool CGardenObj::hit_cut(const CArea&) { return false; }
bool CGardenObj::hit_blast(const CArea&) { return false; }

// Null when there is no game or it is not a CGardenGame, so the caller has to check.
CGardenGame* CGardenObj::garden() const { return dynamic_cast<CGardenGame*>(m_game); }

// Can still return null after the report; area_fill and area_clear take that.
CGameGrid* CGardenObj::grid() const {
  CGameGrid* g = m_game ? m_game->get_grid() : nullptr;
  if (!g) assert_fail("m_grid", "game", __LINE__);
  return g;
}

// The bounds are inclusive: row 10 with depth 4 ends at row 13. The piece itself does not move, so
// a place can be tried before going there.
CArea CGardenObj::rect_at(GPOINT at) const {
  return CArea(at.row, at.column, static_cast<int16_t>(at.row + m_geom.m_depth - 1),
               static_cast<int16_t>(at.column + m_geom.m_width - 1));
}

// Marks the cells under the present rectangle. A piece that moves must call unreserve() first, or
// its old cells stay blocked.
void CGardenObj::reserve(uint8_t value) { area_fill(grid(), rect(), value); }

// Writes 0 whatever stood there, so cells shared with another piece become free as well.
void CGardenObj::unreserve() { area_clear(grid(), rect()); }

namespace {

bool hit_one(CGardenObj* piece, const CArea& rect, GardenHit hit) {
  switch (hit) {
    case GardenHit::HAMMER: return piece->hit_hammer(rect);
    case GardenHit::LIGHT: return piece->hit_light(rect);
    case GardenHit::CUT: return piece->hit_cut(rect);
    case GardenHit::BLAST: return piece->hit_blast(rect);
  }
  return false;
}

}  // namespace

// Strikes all pieces in the rectangle, not just the first, and returns whether at least one of
// them reacted. The find calls return 0 for as long as they find something.
bool CGardenObj::strike(const CArea& rect, GardenHit hit) {
  if (!m_game) return false;
  bool any = false;
  OBJHANDLE handle;
  for (int16_t found = m_game->find_first_object(rect, &handle); found == 0;
       found = m_game->find_next_object(rect, &handle)) {
    auto* piece = dynamic_cast<CGardenObj*>(m_game->object(handle));
    // Objects that are no garden piece have no hit_ methods, and the striker must not hit itself.
    if (!piece || piece == this) continue;
    if (hit_one(piece, rect, hit)) any = true;
  }
  return any;
}

// One object with prop1 set is enough, so the search stops there. The piece's own serial is
// skipped, or it would stand in its own way.
bool CGardenObj::obstacle_in(const CArea& rect) const {
  if (!m_game) return false;
  OBJHANDLE handle;
  for (int16_t found = m_game->find_first_object(rect, &handle); found == 0;
       found = m_game->find_next_object(rect, &handle)) {
    if (handle.serial == m_serial) continue;
    const CGameObj* other = m_game->object(handle);
    if (other && other->get_prop1()) return true;
  }
  return false;
}

namespace {

// Each list ends in nullptr, which marks its length; a list without it would be read past its end.
constexpr const char* STARS[] = {"star-y-1.lci", "star-y-2.lci", "star-y-3.lci", "star-y-4.lci",
                                 "star-y-5.lci", "star-y-6.lci", "star-y-7.lci", nullptr};
constexpr const char* POK[] = {"pok.lci", nullptr};
constexpr const char* WOOSH[] = {"woosh.lci", nullptr};
constexpr const char* SNAP[] = {"snap.lci", nullptr};
constexpr const char* STAR_Y[] = {"star-y.lci", nullptr};
constexpr const char* STAR_R[] = {"star-r.lci", nullptr};
constexpr const char* STAR_B[] = {"star-b.lci", nullptr};
constexpr const char* QUESTION[] = {"q1.lci", "q2.lci", nullptr};
constexpr const char* CAPTION1[] = {"level1-a.lci", nullptr};
constexpr const char* HAMMERPOSE[] = {"h1.lci", nullptr};
constexpr const char* LAMPPOSE[] = {"f1.lci", nullptr};
constexpr const char* KBOOM[] = {"kboom1.lci", "kboom2.lci", nullptr};
constexpr const char* CUTPOSE[] = {"c1.lci", nullptr};
constexpr const char* CAPTION2[] = {"level2-a.lci", nullptr};
constexpr const char* CAPTION3[] = {"level3-a.lci", nullptr};
constexpr const char* COMITE[] = {"comite.lci", nullptr};

// The place in this table is the effect's number, so the order must match the EFFECT_ constants.
// run_comite_step passes a bare 15, which is COMITE, the last one here.
constexpr const char* const* EFFECTS[EFFECT_LISTS] = {STARS,    POK,        WOOSH,    SNAP,  STAR_Y,  STAR_R,
                                                      STAR_B,   QUESTION,   CAPTION1, HAMMERPOSE, LAMPPOSE,
                                                      KBOOM,    CUTPOSE,    CAPTION2, CAPTION3, COMITE};

constexpr const char* MOLE0[] = {"mole-0.lci", nullptr};
constexpr const char* MOLE1[] = {"mole-1.lci", nullptr};
constexpr const char* MOLE2[] = {"mole-2.lci", nullptr};
constexpr const char* MOLE3[] = {"mole-3.lci", nullptr};
constexpr const char* MOLE4[] = {"mole-4a.lci", "mole-4b.lci", nullptr};
constexpr const char* MOLE5[] = {"mole-5a.lci", "mole-5b.lci", nullptr};
constexpr const char* MOLE6[] = {"mole-6.lci", nullptr};
constexpr const char* const* MOLES[MOLE_LISTS] = {MOLE0, MOLE1, MOLE2, MOLE3, MOLE4, MOLE5, MOLE6};

constexpr const char* MUSH0[] = {"mushr1.lci", nullptr};
constexpr const char* MUSH1[] = {"mushr2.lci", nullptr};
constexpr const char* MUSH2[] = {"mushr3.lci", nullptr};
constexpr const char* MUSH3[] = {"mushr4a.lci", "mushr4b.lci", "mushr4c.lci", nullptr};
constexpr const char* MUSH4[] = {"mushr5a.lci", "mushr5b.lci", "mushr5c.lci", nullptr};
constexpr const char* MUSH5[] = {"mushr6a.lci", "mushr6b.lci", "mushr6c.lci", nullptr};
constexpr const char* MUSH6[] = {"mushr7a.lci", "mushr7b.lci", "mushr7c.lci", nullptr};
constexpr const char* const* MUSHROOMS[MUSHROOM_LISTS] = {MUSH0, MUSH1, MUSH2, MUSH3, MUSH4, MUSH5, MUSH6};

constexpr const char* WEED1[] = {"weed1.lci", nullptr};
constexpr const char* WEED2[] = {"weed2.lci", nullptr};
constexpr const char* WEED3[] = {"weed3.lci", nullptr};
constexpr const char* WEED4[] = {"weed4.lci", nullptr};
constexpr const char* WEED5[] = {"weed5.lci", nullptr};
constexpr const char* WEED6[] = {"weed6.lci", nullptr};
constexpr const char* WEED7[] = {"weed7.lci", nullptr};
constexpr const char* WEED8[] = {"weed8.lci", nullptr};
constexpr const char* WEED9[] = {"weed9.lci", nullptr};
// Numbers start at 0 while the names start at 1: weed_frames(0) gives WEED1.
constexpr const char* const* WEEDS[WEED_LISTS] = {WEED1, WEED2, WEED3, WEED4, WEED5, WEED6, WEED7, WEED8, WEED9};

// N comes from the table itself, so the bound follows when a list is added. A number below 0 or
// past the end gives nullptr: for the seven MOLES, 6 is the last that gives a list.
template <int16_t N>
const char* const* pick(const char* const* const (&table)[N], int16_t n) {
  return n >= 0 && n < N ? table[n] : nullptr;
}

}  // namespace

// The lists are constants that live as long as the program, so nobody frees them.
const char* const* effect_frames(int16_t n) { return pick(EFFECTS, n); }
const char* const* mole_frames(int16_t n) { return pick(MOLES, n); }
const char* const* mushroom_frames(int16_t n) { return pick(MUSHROOMS, n); }
const char* const* weed_frames(int16_t n) { return pick(WEEDS, n); }
