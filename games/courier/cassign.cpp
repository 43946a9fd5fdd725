/*
 * Builds the list of places the player has to find and switches the game to the first map.
 * build_assignment turns the mode into area and category bits, marks matching locations in the
 * region tree, gathers them in a temporary pointer array and draws m_iCount of them at random. A
 * drawn location is flagged as assigned and its name goes into m_Assignment, while CProgress shows
 * how far the drawing is. Clearing old flags, marking, collecting and drawing must stay in that
 * order. When nothing can be asked, go_to_atlas ends the attempt.
 */
#include "games/courier/cassign.h"

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/strings.h"
#include "games/courier/atlas_file.h"
#include "games/courier/cregion.h"
#include "games/courier/ctronsel.h"
#include "games/courier/text_width.h"
#include "screen/cscr.h"

namespace {

constexpr const char* MODULE = "cassign";

struct MODERULE {
  int16_t areas, categories;
};
// Indexed by mode, with area bits first and LOC_ bits second. Mode 0 asks cities in "NEDERLAND"
// (128, 16); mode 5 asks capitals and cities, 8 + 16 = 24, in every area but that one (127).
constexpr MODERULE MODE_RULES[] = {{128, 16}, {2, 4}, {2, 8}, {127, 4}, {127, 8}, {127, 24}};

// The progress box and its bar, drawn straight onto the screen.
class CProgress {
 public:
  explicit CProgress(CCourierGame* game) : m_scr(game->get_scr()), m_font(game->m_iSmallFont) {
    // Without a usable font the height is taken as 8, so the box and the bar can still be drawn:
    // rows 176 to 224 and 200 to 216.
    m_h = m_scr->font_valid(m_font) ? m_scr->text_height(m_font, "M", 1) : int16_t{8};
  }
  void draw_box() {
    const CArea box(static_cast<int16_t>(200 - 3 * m_h), 200, static_cast<int16_t>(200 + 3 * m_h), 440);
    m_scr->draw_outline(&box, 0);
    CArea inside = box;
    // One pixel smaller, so that the fill leaves the outline standing.
    inside.shrink(1);
    fill_area(&inside, 8);
    if (m_scr->font_valid(m_font)) {
      const char* text = "Aanmaken van de opdracht...";
      const int16_t at[2] = {static_cast<int16_t>(box.top + 2 * m_h),
                             static_cast<int16_t>(320 - text_pixels(m_scr, m_font, text) / 2)};
      m_scr->move_to(at);
      m_scr->print(m_font, 15, "%s", text);
    }
    const CArea start(200, 220, static_cast<int16_t>(200 + 2 * m_h), 220);
    fill_area(&start, 14);
    outline_bar();
  }
  void advance(int16_t drawn, int16_t total) {
    // Multiplied before dividing, to keep the fraction: 3 of 5 gives 220 + 600 / 5 = 340, and the
    // last one reaches 420. The total must not be 0, which build_assignment rules out before
    // drawing.
    const CArea part(200, 220, static_cast<int16_t>(200 + 2 * m_h), static_cast<int16_t>(220 + 200 * drawn / total));
    fill_area(&part, 14);
    // The fill starts on the bar's own edge and covers part of the outline, so the outline is
    // drawn again.
    outline_bar();
  }

 private:
  void outline_bar() {
    const CArea bar(200, 220, static_cast<int16_t>(200 + 2 * m_h), 420);
    m_scr->draw_outline(&bar, 15);
  }
  CScr* m_scr;
  int16_t m_font;
  int16_t m_h;
};

// The shared way out when there is nothing to ask: the game shows the world map in atlas mode, and
// the caller passes the UL_NOTAVAIL on.
int16_t go_to_atlas(CCourierGame* game) {
  game->m_bAtlas = 1;
  game->m_bNewMap = 1;
  game->m_CurRegion = game->m_World;
  game->mark_dirty();
  game->refresh();
  return UL_NOTAVAIL;
}

// Marks the candidates of every chosen area; the first area found becomes
// the current region.
int16_t mark_candidates(CCourierGame* game) {
  int16_t candidates = 0;
  for (int16_t bit = 0; bit < AREA_COUNT; ++bit) {
    if (!(game->m_iAreas & (1 << bit))) continue;
    CRegion* region = game->m_World->find_region(area_name(bit));
    if (!region) continue;
    candidates = static_cast<int16_t>(candidates + region->mark(game->m_iCategories, game->m_iAreas));
    // Works as "first one found" only because build_assignment clears m_CurRegion beforehand.
    if (!game->m_CurRegion) game->m_CurRegion = region;
  }
  return candidates;
}

void draw_destinations(CCourierGame* game, CLocation** candidates, int16_t total) {
  CProgress progress(game);
  progress.draw_box();
  for (int16_t drawn = 0; drawn < game->m_iCount;) {
    uint16_t pick = 0;
    do {
      pick = random_range(0, static_cast<uint16_t>(total));
    } while (pick >= static_cast<uint16_t>(total));
    CLocation* candidate = candidates[pick];
    // An empty slot was drawn before or never filled; it is passed over without counting. The loop
    // ends because m_iCount is at most the number of locations collected.
    if (!candidate) continue;
    candidate->set_assigned(true);
    strlist_add(game->m_Assignment, candidate->m_szName);
    progress.advance(static_cast<int16_t>(drawn + 1), game->m_iCount);
    // Emptying the slot is what keeps a place from being drawn twice.
    candidates[pick] = nullptr;
    ++drawn;
  }
}

}  // namespace

bool assignment_mode_rule(int16_t mode, int16_t* areas, int16_t* categories) {
  if (mode < 0 || mode >= static_cast<int16_t>(sizeof MODE_RULES / sizeof MODE_RULES[0])) return false;
  *areas = MODE_RULES[mode].areas;
  *categories = MODE_RULES[mode].categories;
  return true;
}

int16_t build_assignment(CCourierGame* game) {
  game->m_bAtlas = 0;
  if (game->m_Assignment) strlist_release(MODULE, __LINE__, game->m_Assignment);
  // Only the own choice gets 5 for an unset count; in the other modes -1 becomes 0 below and leads
  // to the atlas.
  if (game->m_iMode == MODE_OWN_CHOICE && game->m_iCount == -1) game->m_iCount = 5;
  if (game->m_iCount < 0) game->m_iCount = 0;
  game->m_Assignment = atlas_new_list(static_cast<uint16_t>(game->m_iCount));
  game->m_iCurrent = 0;
  // For MODE_OWN_CHOICE the lookup fails and leaves the areas and categories already in the game.
  assignment_mode_rule(game->m_iMode, &game->m_iAreas, &game->m_iCategories);
  if (game->m_iCount == 0 || !game->m_World || !game->m_Assignment) return go_to_atlas(game);
  game->m_CurRegion = nullptr;
  // Flags left by an earlier assignment have to go before the new candidates are marked.
  game->m_World->set_visible_all(false);
  game->m_World->set_selected_all(false);
  game->m_World->set_assigned_all(false);
  const int16_t total = mark_candidates(game);
  if (total <= 0) return go_to_atlas(game);
  auto* candidates = static_cast<CLocation**>(nq_calloc(static_cast<uint32_t>(total), sizeof(CLocation*)));
  if (!candidates) {
    assert_fail("Assignment", MODULE, __LINE__);
    return go_to_atlas(game);
  }
  int16_t collected = 0;
  // The total is also the array's capacity. Fewer may be collected; the slots left over stay null
  // from nq_calloc.
  game->m_World->collect_selected(game->m_iCategories, candidates, &collected, total);
  // With 10 asked and 7 collected, 7 are drawn; without this the drawing loop would never end.
  if (collected < game->m_iCount) game->m_iCount = collected;
  if (game->m_iCount <= 0) {
    assert_fail("iTotalRequired > 0", MODULE, __LINE__);
    nq_free(candidates);
    return go_to_atlas(game);
  }
  draw_destinations(game, candidates, total);
  // Frees the array of pointers only; the locations stay in the region tree.
  nq_free(candidates);
  if (!game->m_CurRegion) game->m_CurRegion = game->m_World;
  for (int16_t bit = 0; bit < AREA_COUNT; ++bit) {
    if (!(game->m_iAreas & (1 << bit))) continue;
    if (CRegion* region = game->m_World->find_region(area_name(bit))) region->set_selected(true);
  }
  game->m_bAtlas = 0;
  game->m_bNewMap = 1;
  game->mark_dirty();
  game->set_region(game->m_CurRegion);
  game->refresh();
  return UL_OKAY;
}
