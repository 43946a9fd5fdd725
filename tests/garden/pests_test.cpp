// The mole, the mushroom and the weed on a small garden: their phases and
// timing in ticks, how they answer the gardener's tools and a mushroom's
// blast, the points they score and how they count themselves in and out.
#include "games/garden/pests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

#include "games/garden/garden_consts.h"
#include "games/garden/tuinman.h"
#include "garden/pest_field.h"

namespace {

// Covers the whole 44 x 100 grid, so a hit with it depends on the state of the pest and not on
// where it stands.
const CArea ANYWHERE(0, 0, 43, 99);

using MoleTest = PestField;
using MushroomTest = PestField;
using WeedTest = PestField;
using PestTest = PestField;

// The spawner's reservation keeps the cells taken until the pest's first tick. From then on the
// pest itself is the obstacle and its reserved bytes are cleared, so an area that tests free may
// still have a pest on it.
TEST_F(PestTest, StartAsObstaclesThatFreeTheirReservedCells) {
  CMole* mole = add<CMole>(10, 20, CMole::DEPTH, CMole::WIDTH, RESERVE_MOLE);
  CMushroom* mushroom = add<CMushroom>(20, 40, CMushroom::DEPTH, CMushroom::WIDTH, RESERVE_MUSHROOM);
  CWeed* weed = add<CWeed>(30, 60, CWeed::DEPTH, CWeed::WIDTH, RESERVE_WEED);
  const std::vector<CGardenObj*> pests = {mole, mushroom, weed};
  // Checked before the first tick; without this the test below would also pass if nothing had been
  // reserved.
  for (const CGardenObj* pest : pests) EXPECT_FALSE(area_free(game_->get_grid(), pest->rect()));
  ticks(1);
  for (const CGardenObj* pest : pests) {
    SCOPED_TRACE(pest->rect().left);
    EXPECT_TRUE(area_free(game_->get_grid(), pest->rect()));
    EXPECT_TRUE(pest->get_prop1());
    EXPECT_TRUE(pest->get_active());
    EXPECT_FALSE(pest->get_animating()) << "phase 0 has one picture";
    EXPECT_FALSE(pest->get_moveable());
    EXPECT_EQ(pest->get_anchor(), ANCHOR_BOTTOMCENTRE);
    EXPECT_EQ(pest->m_hidden, 0);
    EXPECT_EQ(pest->m_sprites.frame_count(), 1);
  }
  EXPECT_EQ(mole->m_molephase, 0);
  EXPECT_EQ(mushroom->m_mushphase, 0);
  EXPECT_EQ(weed->m_weedphase, 0);
  EXPECT_EQ(game_->m_mole_alive, 1);
  EXPECT_EQ(game_->m_mushroom_alive, 1);
  EXPECT_EQ(game_->m_weed_alive, 1);
}

// The counters follow a piece's stay on the playfield and not the way it ended: no tool is used
// here, yet each removed piece moves from alive to cleared.
TEST_F(PestTest, LeavingThePlayfieldCountsAsCleared) {
  add<CMole>(10, 20, CMole::DEPTH, CMole::WIDTH);
  add<CMushroom>(20, 40, CMushroom::DEPTH, CMushroom::WIDTH);
  add<CWeed>(30, 60, CWeed::DEPTH, CWeed::WIDTH);
  add<CWeed>(35, 60, CWeed::DEPTH, CWeed::WIDTH);
  ticks(3);
  EXPECT_EQ(game_->m_weed_alive, 2);
  game_->delete_all_objects();
  EXPECT_EQ(game_->m_mole_alive, 0);
  EXPECT_EQ(game_->m_mole_cleared, 1);
  EXPECT_EQ(game_->m_mushroom_alive, 0);
  EXPECT_EQ(game_->m_mushroom_cleared, 1);
  EXPECT_EQ(game_->m_weed_alive, 0);
  EXPECT_EQ(game_->m_weed_cleared, 2);
}

TEST_F(PestTest, EachAnswersOnlyItsOwnTool) {
  struct Case {
    const char* kind;
    bool hammer, light, cut;
  };
  const Case cases[] = {{"mole", true, false, false}, {"mushroom", false, true, false}, {"weed", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Builds a fresh pest for each case on the same cell, which is free again because the case
    // before ended with delete_all_objects.
    auto make = [&]() -> CGardenObj* {
      const std::string kind = c.kind;
      if (kind == "mole") return add<CMole>(10, 20, CMole::DEPTH, CMole::WIDTH);
      if (kind == "mushroom") return add<CMushroom>(10, 20, CMushroom::DEPTH, CMushroom::WIDTH);
      return add<CWeed>(10, 20, CWeed::DEPTH, CWeed::WIDTH);
    };
    CGardenObj* pest = make();
    ticks(1);
    EXPECT_FALSE(pest->hit_blast(ANYWHERE)) << "only the gardener is thrown by a blast";
    EXPECT_EQ(pest->hit_light(ANYWHERE), c.light);
    EXPECT_EQ(pest->hit_cut(ANYWHERE), c.cut);
    // The hammer comes last because a stroke on a mole at phase 0 deletes it, and a deleted mole
    // answers nothing.
    EXPECT_EQ(pest->hit_hammer(ANYWHERE), c.hammer);
    game_->delete_all_objects();
  }
}

TEST_F(PestTest, HitPiecesLiveShorterWithTheLowSpeedOption) {
  struct Case {
    uint8_t lowspeed;
    int16_t mole, mushroom, weed;
  };
  for (const Case& c : {Case{0, 5, 7, 8}, Case{1, 2, 3, 4}}) {
    SCOPED_TRACE(c.lowspeed);
    // A global option; the fixture's TearDown sets it back to 0, so the shorter lifetimes do not
    // reach other tests.
    gamelib_opt_lowspeed = c.lowspeed;
    CMole* mole = add<CMole>(10, 20, CMole::DEPTH, CMole::WIDTH);
    CMushroom* mushroom = add<CMushroom>(20, 40, CMushroom::DEPTH, CMushroom::WIDTH);
    CWeed* weed = add<CWeed>(30, 60, CWeed::DEPTH, CWeed::WIDTH);
    ticks(1);
    mole->hit_hammer(ANYWHERE);
    mushroom->hit_light(ANYWHERE);
    weed->hit_cut(ANYWHERE);
    ticks(1);
    std::multiset<int16_t> lifetimes;
    for (const auto& e : effects()) lifetimes.insert(e.lifetime);
    // The mole's lifetime is listed twice because a stroke throws up two pieces, while the lamp
    // and the shears make one each. A multiset is used because the order of the pieces is not part
    // of the rule.
    EXPECT_EQ(lifetimes, (std::multiset<int16_t>{c.mole, c.mole, c.mushroom, c.weed}));
    game_->delete_all_objects();
  }
}

// The gardener at (20, 50) strikes left with the hammer (rows 21-24,
// columns 38-43), right with the lamp (rows 18-23, columns 63-66) and below
// with the shears (rows 23-25, columns 53-56).
TEST_F(PestTest, TheGardenersToolsReachThePestsInTheirRectangles) {
  // The hits touch the edge of a tool's rectangle and the misses lie just past it. The mushroom at
  // column 66 meets the lamp's last column and the one at 67 does not; the mole at row 24 meets
  // the hammer's last row and the one at 25 does not. Overlap is enough: that first mole begins at
  // column 33, well left of the hammer's 38.
  struct Case {
    const char* kind;
    int16_t row, column;
    int16_t points;
  };
  const Case cases[] = {
      {"mole", 24, 33, 100},     {"mole", 25, 38, 0},       {"mushroom", 18, 66, 250}, {"mushroom", 20, 67, 0},
      {"weed", 25, 51, 250},     {"weed", 22, 54, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " at " << c.row << "," << c.column);
    const std::string kind = c.kind;
    CTuinman* gardener = add<CTuinman>(20, 50, TUINMAN_DEPTH, TUINMAN_WIDTH);
    if (kind == "mole") add<CMole>(c.row, c.column, CMole::DEPTH, CMole::WIDTH);
    if (kind == "mushroom") add<CMushroom>(c.row, c.column, CMushroom::DEPTH, CMushroom::WIDTH);
    if (kind == "weed") add<CWeed>(c.row, c.column, CWeed::DEPTH, CWeed::WIDTH);
    ticks(1);
    // One game serves all the cases, so the points are measured as a difference.
    const int32_t before = game_->current_score();
    if (kind == "mole") gardener->use_hammer(true);
    if (kind == "mushroom") gardener->use_light(true);
    if (kind == "weed") gardener->use_shears(true);
    // The strike takes effect while the ticks run, so the score is read once the gardener walks
    // again. Greater than 0 also rules out the -1 that ticks_until gives after 50 ticks without
    // success.
    EXPECT_GT(ticks_until([&] { return gardener->state() == TUINMAN_WALK; }, 50), 0);
    EXPECT_EQ(game_->current_score() - before, c.points);
    game_->delete_all_objects();
  }
}

// Runs the playfield tick by tick and checks a piece's phase after each
// count of ticks (counted from now).
struct PhaseStep {
  // Counted from the start of the check and not from the step before, so the steps have to be
  // listed in rising order.
  int tick;
  int16_t phase;
};
// Runs the difference between two steps and then reads the phase: {75, 0}, {76, 1} becomes 75
// ticks, a check, 1 tick, a check. This pins a change to a single tick. It stands outside the
// fixture, so the tests hand in the fixture's ticks() and the phase as lambdas.
template <typename Ticks, typename Phase>
void expect_phases(Ticks ticks, std::initializer_list<PhaseStep> steps, Phase phase) {
  int done = 0;
  for (const PhaseStep& s : steps) {
    ticks(s.tick - done);
    done = s.tick;
    EXPECT_EQ(phase(), s.phase) << "after " << s.tick << " ticks";
  }
}

// ---- The mole

TEST_F(MoleTest, RisesAPhaseEvery76TicksThenChangesAtRandomAtFullHeight) {
  CMole* mole = add<CMole>(10, 20, CMole::DEPTH, CMole::WIDTH);
  // Phases begin at multiples of 76: 76, 152, 228 and 304. The list stops at 303 so that the
  // single tick below is the one that brings phase 4.
  expect_phases([&](int n) { ticks(n); }, {{75, 0}, {76, 1}, {151, 1}, {152, 2}, {228, 3}, {303, 3}}, [&] { return mole->m_molephase; });
  ticks(1);
  EXPECT_EQ(mole->m_molephase, 4);
  EXPECT_TRUE(mole->get_animating()) << "two pictures at phase 4";
  std::set<int16_t> seen;
  for (int step = 0; step < 40; ++step) {
    // The new phase is drawn at random and may equal the old one, so only the 75 quiet ticks can
    // be checked for no change; after the 76th just the range 4 to 6 is certain.
    const int16_t before = mole->m_molephase;
    ticks(75);
    EXPECT_EQ(mole->m_molephase, before) << "only every 76th tick";
    ticks(1);
    EXPECT_GE(mole->m_molephase, 4);
    EXPECT_LE(mole->m_molephase, 6);
    seen.insert(mole->m_molephase);
  }
  // With three equally likely pictures, 40 draws would miss one of them about three times in ten
  // million runs.
  EXPECT_EQ(seen.size(), 3u) << "every full-height picture comes up";
  EXPECT_TRUE(alive(mole)) << "it never leaves by itself";
}

// At phase 0 there is no lower phase to go to, so one stroke removes the mole. It is first only
// marked as deleted and leaves the playfield, and the counters, in the next tick; in between it
// must refuse further hits or it would score again.
TEST_F(MoleTest, AStrokeOnTheHillScoresAndClearsIt) {
  CMole* mole = add<CMole>(10, 20, CMole::DEPTH, CMole::WIDTH);
  ticks(1);
  EXPECT_TRUE(mole->hit_hammer(ANYWHERE));
  EXPECT_EQ(game_->current_score(), 100);
  EXPECT_TRUE(mole->is_deleted());
  EXPECT_FALSE(mole->hit_hammer(ANYWHERE)) << "a deleted mole cannot count twice";
  EXPECT_EQ(game_->current_score(), 100);

  const auto pieces = effects();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].list, EFFECT_POK);
  EXPECT_EQ(pieces[0].xstep, -1);
  EXPECT_EQ(pieces[0].ystep, -1);
  EXPECT_GE(pieces[1].list, 4);
  EXPECT_LE(pieces[1].list, 6);
  for (const auto& e : pieces) {
    EXPECT_EQ(e.lifetime, 5);
    // Both pieces start at a random offset of -4 to +1 cells from the mole's own cell (10, 20),
    // which gives rows 6 to 11 and columns 16 to 21.
    EXPECT_GE(e.row, 6);
    EXPECT_LE(e.row, 11);
    EXPECT_GE(e.column, 16);
    EXPECT_LE(e.column, 21);
  }
  // The second piece flies off two or three times as fast as the first.
  EXPECT_TRUE(pieces[1].xstep == -2 || pieces[1].xstep == -3);
  EXPECT_TRUE(pieces[1].ystep == -2 || pieces[1].ystep == -3);

  ticks(1);
  EXPECT_FALSE(alive(mole));
  EXPECT_EQ(game_->m_mole_alive, 0);
  EXPECT_EQ(game_->m_mole_cleared, 1);
}

// Each stroke takes off one phase and scores 100. From phase 5 that makes five strokes down to 0
// and a sixth that removes it: 6 * 100 = 600. No ticks run in between, so strokes need no pause.
TEST_F(MoleTest, AFullGrownMoleGoesAtTheSixthStroke) {
  CMole* mole = add<CMole>(10, 20, CMole::DEPTH, CMole::WIDTH);
  ticks(1);
  mole->set_phase(5);
  const int16_t after[] = {4, 3, 2, 1, 0};
  for (int16_t phase : after) {
    EXPECT_TRUE(mole->hit_hammer(ANYWHERE));
    EXPECT_EQ(mole->m_molephase, phase);
    EXPECT_FALSE(mole->is_deleted());
  }
  EXPECT_TRUE(mole->hit_hammer(ANYWHERE));
  EXPECT_TRUE(mole->is_deleted());
  EXPECT_EQ(game_->current_score(), 600);
}

TEST_F(MoleTest, AStrokeHoldsItDownForTwoDelays) {
  CMole* mole = add<CMole>(10, 20, CMole::DEPTH, CMole::WIDTH);
  // The 30 extra ticks put the stroke in the middle of a delay. If it did not restart the count,
  // the mole would rise again 46 + 76 = 122 ticks later and the check after 151 ticks would fail.
  ticks(152 + 30);
  ASSERT_EQ(mole->m_molephase, 2);
  mole->hit_hammer(ANYWHERE);
  EXPECT_EQ(mole->m_molephase, 1);
  ticks(76);
  EXPECT_EQ(mole->m_molephase, 1) << "the step after the stroke is skipped";
  // The hold is used up by the one step it skips, so the next step, 152 ticks after the stroke,
  // raises the mole again.
  EXPECT_EQ(mole->m_molehold, 0);
  ticks(75);
  EXPECT_EQ(mole->m_molephase, 1);
  ticks(1);
  EXPECT_EQ(mole->m_molephase, 2);
}

TEST_F(MoleTest, PointsCountOnlyInPlayAndBonus) {
  CMole* mole = add<CMole>(10, 20, CMole::DEPTH, CMole::WIDTH);
  ticks(1);
  // High enough for the mole to outlive the first stroke; a mole at phase 0 would be gone before
  // the bonus phase is tried.
  mole->set_phase(3);
  game_->set_gamephase(PHASE_INTRO);
  EXPECT_TRUE(mole->hit_hammer(ANYWHERE)) << "the intros' moles are hit too";
  EXPECT_EQ(game_->current_score(), 0);
  game_->set_gamephase(PHASE_BONUS);
  mole->hit_hammer(ANYWHERE);
  EXPECT_EQ(game_->current_score(), 100);
}

// ---- The mushroom

TEST_F(MushroomTest, GrowsEvery11TicksAndWaitsGrown) {
  CMushroom* mushroom = add<CMushroom>(20, 40, CMushroom::DEPTH, CMushroom::WIDTH);
  // Two steps of 11 ticks and then no more: at 500 ticks it is still at phase 2, waiting to be
  // lit.
  expect_phases([&](int n) { ticks(n); }, {{10, 0}, {11, 1}, {21, 1}, {22, 2}, {500, 2}}, [&] { return mushroom->m_mushphase; });
  EXPECT_TRUE(mushroom->get_prop1());
}

TEST_F(MushroomTest, LightingScoresOnceAndSkipsTheRestOfItsGrowth) {
  CMushroom* mushroom = add<CMushroom>(20, 40, CMushroom::DEPTH, CMushroom::WIDTH);
  ticks(1);
  // One tick old and still at phase 0, it goes straight to LIT, so a mushroom need not be grown to
  // be lit.
  EXPECT_TRUE(mushroom->hit_light(ANYWHERE));
  EXPECT_EQ(mushroom->m_mushphase, CMushroom::LIT);
  EXPECT_TRUE(mushroom->get_animating());
  EXPECT_EQ(game_->current_score(), 250);
  EXPECT_FALSE(mushroom->hit_light(ANYWHERE)) << "a lit mushroom cannot be lit again";
  EXPECT_EQ(game_->current_score(), 250);
  const auto pieces = effects();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].list, EFFECT_WOOSH);
  EXPECT_EQ(pieces[0].lifetime, 7);
  EXPECT_EQ(pieces[0].xstep, 1);
  EXPECT_EQ(pieces[0].ystep, -1);
  // The cloud appears 5 rows above and 10 columns to the right of the mushroom's cell (20, 40).
  // The explosion uses the same offset, and so does a cut weed.
  EXPECT_EQ(pieces[0].row, 15);
  EXPECT_EQ(pieces[0].column, 50);
}

// Lit on the ground, it glows for six cycles of its three pictures (53
// ticks), rises 2, 3, ... and then 11 pixels a tick past 500, falls 1, 2, ...
// and then 6 pixels a tick, lands where it grew and explodes for four cycles.
TEST_F(MushroomTest, FliesUpFallsBackOntoItsCellAndExplodes) {
  CMushroom* mushroom = add<CMushroom>(20, 40, CMushroom::DEPTH, CMushroom::WIDTH);
  // Past the 22 ticks of its growth, so that the top taken below belongs to the full-grown
  // picture.
  ticks(30);
  const int16_t ground_top = mushroom->m_sprites.m_current.m_rect.top;
  mushroom->hit_light(ANYWHERE);
  EXPECT_EQ(ticks_until([&] { return mushroom->m_mushphase == CMushroom::RISING; }), 53);
  EXPECT_EQ(sample(), "MUSHROOM.VOC");
  EXPECT_EQ(sample_priority(), 3);
  EXPECT_EQ(mushroom->get_anchor(), 9);

  std::vector<int16_t> heights;
  // The limit of 200 keeps a mushroom that never turns from hanging the test.
  while (mushroom->m_mushphase == CMushroom::RISING && heights.size() < 200) {
    ticks(1);
    heights.push_back(mushroom->m_height);
    EXPECT_FALSE(mushroom->get_prop1()) << "no obstacle in flight";
    // In the tick that turns it round the phase is already FALLING, so that tick is left out of
    // this check. A height of one is one pixel on the screen.
    if (mushroom->m_mushphase == CMushroom::RISING) {
      EXPECT_EQ(mushroom->m_sprites.m_current.m_rect.top, ground_top - mushroom->m_height);
    }
  }
  ASSERT_EQ(mushroom->m_mushphase, CMushroom::FALLING);
  const std::vector<int16_t> first(heights.begin(), heights.begin() + 12);
  // The speed grows by one from 2 to 11 and then stays there, so the sums go 2, 5, 9 and so on up
  // to 65, 76, 87.
  EXPECT_EQ(first, (std::vector<int16_t>{2, 5, 9, 14, 20, 27, 35, 44, 54, 65, 76, 87}));
  ASSERT_GE(heights.size(), 3u);
  EXPECT_GT(heights.back(), 500) << "the tick that turns it round leaves it there";
  // At 11 pixels a tick from 65 the height passes 494 and reaches 505, the first value above 500.
  // The next tick only changes the phase, which is why the last two heights are the same and the
  // third from the end is still at most 500.
  EXPECT_EQ(heights[heights.size() - 2], heights.back());
  EXPECT_LE(heights[heights.size() - 3], 500);
  // The speed is reset at the top; otherwise the fall would not begin with a drop of 1.
  EXPECT_EQ(mushroom->m_vspeed, 0);

  std::vector<int16_t> drops;
  int16_t last = mushroom->m_height;
  while (mushroom->m_mushphase == CMushroom::FALLING && drops.size() < 200) {
    ticks(1);
    drops.push_back(static_cast<int16_t>(last - mushroom->m_height));
    last = mushroom->m_height;
    EXPECT_FALSE(mushroom->get_prop1());
  }
  ASSERT_EQ(mushroom->m_mushphase, CMushroom::EXPLODING);
  // Only the first eight drops are compared because the last may be cut short at the ground: from
  // 505 the first six take 21, and the remaining 484 is not a multiple of 6.
  EXPECT_EQ(std::vector<int16_t>(drops.begin(), drops.begin() + 8), (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 6, 6}));
  EXPECT_EQ(mushroom->m_height, 0);
  // The flight changes the height alone. Row and column stay as they were, so it lands on the cell
  // it left.
  EXPECT_EQ(mushroom->m_geom.m_row, 20);
  EXPECT_EQ(mushroom->m_geom.m_column, 40);
  EXPECT_EQ(mushroom->m_sprites.m_current.m_rect.top, ground_top);
  EXPECT_EQ(sample(), "EXPLODE.VOC");
  EXPECT_EQ(sample_priority(), 4);
  const auto pieces = effects();
  ASSERT_EQ(pieces.size(), 1u) << "the lighting's cloud is long gone";
  EXPECT_EQ(pieces[0].list, EFFECT_KBOOM);
  EXPECT_EQ(pieces[0].lifetime, 7);
  EXPECT_EQ(pieces[0].row, 15);
  EXPECT_EQ(pieces[0].column, 50);

  EXPECT_EQ(ticks_until([&] { return mushroom->is_deleted(); }), 34) << "four cycles of three pictures";
  ticks(1);
  EXPECT_FALSE(alive(mushroom));
  EXPECT_EQ(game_->m_mushroom_cleared, 1);
  EXPECT_EQ(game_->m_mushroom_alive, 0);
  EXPECT_EQ(game_->current_score(), 250) << "the explosion scores nothing";
}

// For a mushroom at (20, 40) the blast covers rows 18 to 22 and columns 38 to 44. A piece inside
// it is asked on the way down, and only a yes sets off the explosion in the air; after a no the
// fall goes on to the ground.
TEST_F(MushroomTest, TheBlastNearTheGroundExplodesOnWhatAnswersIt) {
  struct Case {
    int16_t row, column;
    bool answer;
    bool blasted;   // hit_blast reached it
    bool in_air;    // exploded before landing
  };
  const Case cases[] = {
      {21, 41, true, true, true},     // just below
      {18, 38, true, true, true},     // the top-left corner of the blast
      {22, 44, true, true, true},     // its bottom-right corner
      {17, 41, true, false, false},   // a row too high
      {20, 45, true, false, false},   // a column too far right
      {20, 41, false, true, false},   // reached, but not hit: it lands
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.column << " answer " << c.answer);
    CMushroom* mushroom = add<CMushroom>(20, 40, CMushroom::DEPTH, CMushroom::WIDTH);
    // One cell in size, so each case tests exactly one cell against the edge of the blast.
    HitTarget* target = add<HitTarget>(c.row, c.column, 1, 1);
    ticks(1);
    target->answer = c.answer;
    mushroom->hit_light(ANYWHERE);
    ASSERT_GT(ticks_until([&] { return mushroom->m_mushphase == CMushroom::EXPLODING; }), 0);
    EXPECT_EQ(target->blasts > 0, c.blasted);
    if (c.in_air) {
      // The explosion follows the first yes, so the target is asked once and not again in later
      // ticks.
      EXPECT_EQ(target->blasts, 1);
      EXPECT_GT(mushroom->m_height, 0);
      // Pieces are not asked until the mushroom has dropped below BLAST_HEIGHT; above that it
      // passes over them.
      EXPECT_LT(mushroom->m_height, CMushroom::BLAST_HEIGHT);
    } else {
      EXPECT_EQ(mushroom->m_height, 0);
    }
    game_->delete_all_objects();
  }
}

// Glowing and exploding end after a number of picture cycles, and an empty list never completes
// one. Without pictures both phases therefore have to end at the next tick, or the mushroom would
// stay lit or exploding for good.
TEST_F(MushroomTest, PicturesThatDidNotLoadDoNotHoldItForever) {
  CMushroom* mushroom = add<CMushroom>(20, 40, CMushroom::DEPTH, CMushroom::WIDTH);
  ticks(1);
  mushroom->hit_light(ANYWHERE);
  mushroom->clear_frames();
  ticks(1);
  EXPECT_EQ(mushroom->m_mushphase, CMushroom::RISING);
  mushroom->m_mushphase = CMushroom::EXPLODING;
  mushroom->clear_frames();
  ticks(1);
  EXPECT_TRUE(mushroom->is_deleted());
}

TEST_F(MushroomTest, AFallingMushroomThrowsTheGardenerBesideIt) {
  CMushroom* mushroom = add<CMushroom>(20, 40, CMushroom::DEPTH, CMushroom::WIDTH);
  // His first column, 44, is the last one of the blast, and row 19 lies within its rows 18 to 22.
  CTuinman* gardener = add<CTuinman>(19, 44, TUINMAN_DEPTH, TUINMAN_WIDTH);
  ticks(1);
  ASSERT_EQ(gardener->state(), TUINMAN_WALK);
  mushroom->hit_light(ANYWHERE);
  ASSERT_GT(ticks_until([&] { return mushroom->m_mushphase == CMushroom::EXPLODING; }), 0);
  EXPECT_GT(mushroom->m_height, 0) << "it exploded on him";
  EXPECT_EQ(gardener->state(), TUINMAN_THROWN);
  // These are the points for the lighting; throwing the gardener neither adds nor takes away any.
  EXPECT_EQ(game_->current_score(), 250);
}

// ---- The weed

TEST_F(WeedTest, GrowsEvery11TicksToFullSize) {
  CWeed* weed = add<CWeed>(30, 60, CWeed::DEPTH, CWeed::WIDTH);
  // Five steps of 11 ticks bring it to phase 5 at tick 55, where it stays; the check at 400 shows
  // that it neither withers nor leaves by itself.
  expect_phases([&](int n) { ticks(n); }, {{10, 0}, {11, 1}, {22, 2}, {43, 3}, {44, 4}, {55, 5}, {400, 5}}, [&] { return weed->m_weedphase; });
}

TEST_F(WeedTest, ACutWeedWithersATickAPictureAndGoes) {
  CWeed* weed = add<CWeed>(30, 60, CWeed::DEPTH, CWeed::WIDTH);
  // Well past tick 55, so the weed is full-grown when it is cut.
  ticks(100);
  EXPECT_TRUE(weed->hit_cut(ANYWHERE)) << "a weed at full size is cut at once";
  EXPECT_EQ(weed->m_weedphase, CWeed::CUT);
  EXPECT_EQ(game_->current_score(), 250);
  EXPECT_FALSE(weed->hit_cut(ANYWHERE)) << "a cut weed cannot be cut again";
  EXPECT_EQ(game_->current_score(), 250);
  const auto pieces = effects();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].list, EFFECT_SNAP);
  EXPECT_EQ(pieces[0].lifetime, 8);
  EXPECT_EQ(pieces[0].xstep, 1);
  EXPECT_EQ(pieces[0].ystep, -1);
  EXPECT_EQ(pieces[0].row, 25);
  // Again 5 rows up and 10 columns to the right, here from (30, 60).
  EXPECT_EQ(pieces[0].column, 70);

  ticks(1);
  EXPECT_EQ(weed->m_weedphase, 7);
  ticks(1);
  EXPECT_EQ(weed->m_weedphase, 8);
  EXPECT_FALSE(weed->is_deleted());
  ticks(1);
  // Two ticks show the withering pictures, the third marks the weed as deleted and the fourth
  // takes it off the playfield; the counters are read after that.
  EXPECT_TRUE(weed->is_deleted());
  ticks(1);
  EXPECT_FALSE(alive(weed));
  EXPECT_EQ(game_->m_weed_cleared, 1);
  EXPECT_EQ(game_->m_weed_alive, 0);
}

// The cut skips the growth still to come. A weed one tick old is gone after the same four ticks as
// a full-grown one, where growing on first would take dozens more.
TEST_F(WeedTest, AYoungWeedIsCutToo) {
  CWeed* weed = add<CWeed>(30, 60, CWeed::DEPTH, CWeed::WIDTH);
  ticks(1);
  EXPECT_TRUE(weed->hit_cut(ANYWHERE));
  EXPECT_EQ(ticks_until([&] { return !alive(weed); }), 4);
}

}  // namespace
