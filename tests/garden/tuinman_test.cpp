// The gardener on a small garden: his start, walking and what stops him, the
// three input paths, the tools' strokes and what they hit, being thrown,
// landing stunned and getting up; the garden pieces' depth keys and
// picture lists.
#include "games/garden/tuinman.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "arcade/anim.h"
#include "foundation/keyboard.h"
#include "games/garden/cgardengame.h"
#include "games/garden/effects.h"
#include "games/garden/garden_consts.h"
#include "games/garden/garden_grid.h"
#include "games/garden/pests.h"
#include "screen/cmessage.h"
#include "screen/gamelib.h"
#include "support/expect_assertion.h"
#include "support/screen_harness.h"

namespace {

// These run before any screen is made: a report after one waits for a key
// that never comes.
TEST(TuinmanFailures, APoseWithoutAGardenerIsAnAssertion) {
  EXPECT_ASSERTION(CTuinman::pose(nullptr, EFFECT_HAMMERPOSE), "Fatale fout *: obj\n.*CTUINMAN");
}

// The gardener gets no game and so no grid. A direction is set first so that the tick has a step
// to check against the grid.
TEST(TuinmanFailures, WalkingWithoutAGridIsAnAssertion) {
  EXPECT_ASSERTION(
      {
        CTuinman alone(nullptr, 0, 0, TUINMAN_DEPTH, TUINMAN_WIDTH);
        alone.set_direction(1, 0);
        alone.tick();
      },
      "Fatale fout *: m_grid\n.*GAME");
}

// A garden piece that records what strikes it.
class Probe : public CGardenObj {
 public:
  struct Hit {
    GardenHit kind;
    CArea rect;
  };
  // The piece covers a single cell, so a recorded hit tells exactly whether that cell lay in the
  // strike. The answer is what its hit methods return to the striker.
  Probe(CGame* game, int16_t row, int16_t column, bool obstacle, bool answer = true)
      : CGardenObj(game, row, column, 1, 1), obstacle_(obstacle), answer_(answer) {}
  // The obstacle flag goes into prop1, the property that stops the gardener. It is set here and
  // not in the constructor, so tests that strike a probe run a tick first to have it started.
  int16_t init() override {
    set_active(false);
    set_animating(false);
    set_moveable(false);
    set_prop1(obstacle_);
    return 0;
  }
  bool hit_hammer(const CArea& r) override { return note(GardenHit::HAMMER, r); }
  bool hit_light(const CArea& r) override { return note(GardenHit::LIGHT, r); }
  bool hit_cut(const CArea& r) override { return note(GardenHit::CUT, r); }
  bool hit_blast(const CArea& r) override { return note(GardenHit::BLAST, r); }

  std::vector<Hit> hits;

 private:
  // The hit is recorded before the answer is given, so a probe that answers false still shows that
  // it was reached.
  bool note(GardenHit kind, const CArea& r) {
    hits.push_back({kind, r});
    return answer_;
  }
  bool obstacle_;
  bool answer_;
};

// Makes the game's tick pass public, so that a test can advance the garden one tick at a time
// without the screen's main loop.
class Garden : public CGardenGame {
 public:
  explicit Garden(const CArea* area) : CGardenGame(false, area, "testgame", 0, 10) {}
  using CGame::tick_pass;
};

// The usual start lies far enough from the edges that the short walks in these tests meet just the
// obstacles they place.
constexpr int16_t ROW = 22;
constexpr int16_t COLUMN = 50;

class TuinmanTest : public ProgramScreenTest {
 protected:
  void SetUp() override {
    ProgramScreenTest::SetUp();
    copy_program_files("FEZEL", {"FEZEL.FGI"});
    ASSERT_EQ(scr().set_resourcefilepath("C:\\FEZEL.FGI"), 0);
    anim_set_mode(22);
    clear_keys();
    static const CArea area(20, 0, 179, 319);
    game_ = new Garden(&area);
    scr().add_object(game_);
    auto* grid = new CGardenGrid(GARDEN_ROWS, GARDEN_COLUMNS);
    grid->bytes().create(GARDEN_ROWS, GARDEN_COLUMNS);
    game_->set_grid(grid);
  }
  void TearDown() override {
    clear_keys();
    gamelib_opt_lowmem = 0;
    ProgramScreenTest::TearDown();
  }
  static void clear_keys() {
    for (auto& k : int9_keytable) k = 0;
  }

  // The gardener as the game adds him, started by one tick.
  CTuinman* add_gardener(int16_t row = ROW, int16_t column = COLUMN) {
    game_->add_gardener(row, column);
    tick();
    // He is looked up through the handle the game keeps, so the result is null when that handle
    // leads to no gardener, and tests that look at him need the tick above to have started him.
    return dynamic_cast<CTuinman*>(game_->get_object(game_->m_tuinman));
  }
  // The probe is handed to the game, and the returned pointer is for use until the game's objects
  // are deleted; tests that loop over cases make new probes each round.
  Probe* add_probe(int16_t row, int16_t column, bool obstacle = false, bool answer = true) {
    auto* probe = new Probe(game_, row, column, obstacle, answer);
    game_->add_object(probe);
    return probe;
  }
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) game_->tick_pass();
  }
  // The message goes straight to the gardener and not through the queue, so its effect on his
  // state can be checked before any tick. The buttons are set afterwards because the constructor
  // call does not carry them.
  void send(CTuinman* t, int16_t type, int key, uint8_t buttons = 0) {
    CMessage msg(type, key, 0, nullptr, 0);
    msg.m_buttons = buttons;
    t->handle_message(&msg);
  }
  // Ticks until he is in the state; -1 when he is not after max ticks.
  int turns_until_state(const CTuinman* t, int16_t state, int max) {
    // The count starts at 1, after the first tick, so a state he is already in before the call is
    // not reported as 0 turns.
    for (int i = 1; i <= max; ++i) {
      tick();
      if (t->state() == state) return i;
    }
    return -1;
  }
  uint8_t cell(int16_t row, int16_t column) const { return game_->get_grid()->bytes().get(row, column); }
  static GPOINT at(const CTuinman* t) { return {t->m_geom.m_row, t->m_geom.m_column}; }
  // A successful find is paired with a release, so asking about a picture does not leave it
  // claimed by the test.
  bool loaded(const char* name) {
    int16_t n = -1;
    if (!scr().find_image(name, &n)) return false;
    scr().release_image(&n);
    return true;
  }

  Garden* game_ = nullptr;   // owned by level 0 of the screen
};

bool same(const CArea& a, const CArea& b) {
  return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

// ---- start -------------------------------------------------------------

TEST_F(TuinmanTest, StartsWalkingShownObstacleWithHisReservationCleared) {
  // The helper add_gardener is not used here because it ticks at once, and the reservation can be
  // seen only between adding him and his first tick.
  game_->add_gardener(ROW, COLUMN);
  EXPECT_EQ(cell(ROW, COLUMN), RESERVE_GARDENER);
  // He is 8 columns wide, so COLUMN + 7 is his right edge; this checks that the reservation spans
  // his width and not just his top-left cell.
  EXPECT_EQ(cell(ROW + 2, COLUMN + 7), RESERVE_GARDENER);
  tick();
  auto* t = dynamic_cast<CTuinman*>(game_->get_object(game_->m_tuinman));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->state(), TUINMAN_WALK);
  EXPECT_TRUE(t->get_active() && t->get_animating() && t->get_moveable() && t->get_prop1());
  EXPECT_FALSE(t->m_hidden);
  EXPECT_EQ(t->get_anchor(), ANCHOR_TUINMAN);
  EXPECT_EQ(t->m_sprites.frame_count(), 6);
  for (int16_t r = ROW; r < ROW + TUINMAN_DEPTH; ++r)
    for (int16_t c = COLUMN; c < COLUMN + TUINMAN_WIDTH; ++c) EXPECT_EQ(cell(r, c), 0) << r << "," << c;
}

TEST_F(TuinmanTest, PreloadsThePiecesPicturesButFewerWithLowMemory) {
  add_gardener();
  for (const char* name : {"mole-6.lci", "weed9.lci", "mushr6c.lci", "comite.lci", "star-b.lci", "c7.lci"})
    EXPECT_TRUE(loaded(name)) << name;
  EXPECT_FALSE(loaded("mushr7a.lci"));   // the explosion's own pictures come later
}

TEST_F(TuinmanTest, LowMemoryLeavesTheIntroPicturesOut) {
  // The option has to be set before he is added, since the pictures are chosen and loaded during
  // his first tick.
  gamelib_opt_lowmem = 1;
  add_gardener();
  // The picture comite.lci is also in the list of the test above, where it is loaded, so it is the
  // option that makes the difference.
  for (const char* name : {"q1.lci", "level1-a.lci", "level2-a.lci", "level3-a.lci", "comite.lci"})
    EXPECT_FALSE(loaded(name)) << name;
  for (const char* name : {"kboom2.lci", "c1.lci", "pok.lci", "mole-0.lci"}) EXPECT_TRUE(loaded(name)) << name;
}

// ---- walking -------------------------------------------------------------

TEST_F(TuinmanTest, WalksACellATickAndIsStoppedByTheMapPiecesAndTheEdge) {
  struct Case {
    const char* what;
    GPOINT start;
    int16_t colstep, rowstep;
    int ticks;
    GPOINT want;
  };
  // The edge cases run more ticks than there are cells left: from column 95 he needs 4 ticks to
  // reach 99 and gets 8, so the result shows that he stays there.
  const Case cases[] = {
      {"right", {ROW, COLUMN}, 1, 0, 5, {ROW, COLUMN + 5}},
      {"up-left", {ROW, COLUMN}, -1, -1, 3, {ROW - 3, COLUMN - 3}},
      {"top edge", {1, COLUMN}, 0, -1, 5, {0, COLUMN}},
      {"left edge", {ROW, 2}, -1, 0, 5, {ROW, 0}},
      // The rectangle beyond the right and bottom edges is clamped: his
      // top-left cell may reach the last column and row.
      {"right edge", {ROW, 95}, 1, 0, 8, {ROW, 99}},
      {"bottom edge", {40, COLUMN}, 0, 1, 8, {43, COLUMN}},
  };
  for (const Case& c : cases) {
    // Deleting the pieces gives each case a fresh gardener with no direction or position left over
    // from the case before.
    game_->delete_all_objects();
    CTuinman* t = add_gardener(c.start.row, c.start.column);
    t->set_direction(c.colstep, c.rowstep);
    tick(c.ticks);
    EXPECT_EQ(at(t).row, c.want.row) << c.what;
    EXPECT_EQ(at(t).column, c.want.column) << c.what;
  }
}

TEST_F(TuinmanTest, BlockedCellsAndObstaclesStopHimOtherPiecesDoNot) {
  CTuinman* t = add_gardener();
  // At COLUMN + 3 he covers columns up to COLUMN + 10, so the next step would enter this cell. Six
  // ticks are given where three would do, to show that he stays stopped.
  area_fill(game_->get_grid(), CArea(ROW, COLUMN + 11, ROW, COLUMN + 11), 1);   // a map cell
  t->set_direction(1, 0);
  tick(6);
  EXPECT_EQ(at(t).column, COLUMN + 3);   // his right column stops next to it

  // His direction was never reset, so he walks on by himself as soon as the cell is free.
  area_clear(game_->get_grid(), CArea(ROW, COLUMN + 11, ROW, COLUMN + 11));
  // This probe lies in a row he covers. From COLUMN + 5 his right column is COLUMN + 12, right
  // next to it, and on the way he has passed over the other probe in that same column.
  add_probe(ROW + 2, COLUMN + 13, true);    // a pest
  add_probe(ROW + 1, COLUMN + 12, false);   // an effect piece: no obstacle
  tick(10);
  EXPECT_EQ(at(t).column, COLUMN + 5);   // over the effect piece, up to the pest
}

// ---- input paths ---------------------------------------------------------

TEST_F(TuinmanTest, KeyDownTableSteersWhileHeldAndStopsWhenReleased) {
  CTuinman* t = add_gardener();
  int9_keytable[SCAN_RIGHT] = 1;
  int9_keytable[SCAN_UP] = 1;
  // Key 0 makes him read the key table. The table is read when a message comes, not on each tick,
  // which is why the release below needs a message of its own.
  send(t, MSG_KEY, 0);
  tick(2);
  EXPECT_EQ(at(t).column, COLUMN + 2);
  EXPECT_EQ(at(t).row, ROW - 2);
  clear_keys();
  send(t, MSG_KEY, 0);
  tick(2);
  EXPECT_EQ(at(t).column, COLUMN + 2);
  EXPECT_EQ(at(t).row, ROW - 2);
}

TEST_F(TuinmanTest, BiosKeysKeepHimWalkingUntilAnotherKeyComes) {
  CTuinman* t = add_gardener();
  send(t, MSG_KEY, -75);
  tick(3);
  EXPECT_EQ(at(t).column, COLUMN - 3);
  // A new key replaces both steps and not just its own axis: after down the column stays at COLUMN
  // - 3 instead of going on to the left.
  send(t, MSG_KEY, -80);
  tick(2);
  EXPECT_EQ(at(t).column, COLUMN - 3);
  EXPECT_EQ(at(t).row, ROW + 2);
  send(t, MSG_KEY, 'x');   // any other key stops him: the BIOS reports no releases
  tick(2);
  EXPECT_EQ(at(t).row, ROW + 2);
  EXPECT_EQ(t->m_colstep, 0);
  EXPECT_EQ(t->m_rowstep, 0);
}

TEST_F(TuinmanTest, ToolInputPicksTheToolByDirectionOnEveryPath) {
  struct Case {
    const char* what;
    int16_t type;
    int key;
    uint8_t buttons;
    std::vector<int16_t> held;
    int16_t state;
    uint8_t oneshot;
  };
  // Keyboard tools are one-shots and joystick tools are not. Up with a tool gives no stroke, so he
  // stays in the walking state with the one-shot flag at 0.
  const Case cases[] = {
      {"space", MSG_KEY, 32, 0, {}, TUINMAN_HAMMER, 1},
      {"enter", MSG_KEY, 13, 0, {}, TUINMAN_LIGHT, 1},
      {"ins", MSG_KEY, -82, 0, {}, TUINMAN_CUT, 1},
      {"ctrl left", MSG_KEY, 0, 0, {SCAN_CTRL_LEFT, SCAN_LEFT}, TUINMAN_HAMMER, 1},
      {"ctrl grey right", MSG_KEY, 0, 0, {SCAN_CTRL_RIGHT, SCAN_GREYRIGHT}, TUINMAN_LIGHT, 1},
      {"ctrl down", MSG_KEY, 0, 0, {SCAN_CTRL_LEFT, SCAN_DN}, TUINMAN_CUT, 1},
      {"ctrl up: no tool", MSG_KEY, 0, 0, {SCAN_CTRL_LEFT, SCAN_UP}, TUINMAN_WALK, 0},
      {"joystick down-left", MSG_JOYSTICK, -79, 1, {}, TUINMAN_HAMMER, 0},
      {"joystick down-right", MSG_JOYSTICK, -81, 2, {}, TUINMAN_LIGHT, 0},
      {"joystick down", MSG_JOYSTICK, -80, 1, {}, TUINMAN_CUT, 0},
      {"joystick up: no tool", MSG_JOYSTICK, -72, 3, {}, TUINMAN_WALK, 0},
  };
  for (const Case& c : cases) {
    game_->delete_all_objects();
    CTuinman* t = add_gardener();
    // He starts with both steps at 1, so the zeros checked below can come only from the tool input
    // and not from a gardener who stood still anyway.
    t->set_direction(1, 1);   // walking before the tool input
    // The key table is not part of the game's objects, so deleting those does not release the keys
    // of the case before.
    clear_keys();
    for (int16_t scan : c.held) int9_keytable[scan] = 1;
    send(t, c.type, c.key, c.buttons);
    // The state changes while the message is handled; no tick is needed to begin a stroke.
    EXPECT_EQ(t->state(), c.state) << c.what;
    EXPECT_EQ(t->m_oneshot, c.oneshot) << c.what;
    EXPECT_EQ(t->m_colstep, 0) << c.what;   // a tool input always stops him
    EXPECT_EQ(t->m_rowstep, 0) << c.what;
  }
}

TEST_F(TuinmanTest, NoInputReachesHimStunnedThrownOrCheering) {
  CTuinman* t = add_gardener();
  send(t, MSG_KEY, -32);
  EXPECT_EQ(t->state(), TUINMAN_CHEER);
  // A walking key and a tool key are tried separately, because either could end the cheer by a
  // different way: one through his steps, the other through his state.
  send(t, MSG_KEY, -77);
  send(t, MSG_KEY, 32);
  EXPECT_EQ(t->state(), TUINMAN_CHEER);
  EXPECT_EQ(t->m_colstep, 0);

  game_->delete_all_objects();
  t = add_gardener();
  t->throw_up();
  send(t, MSG_KEY, -32);
  send(t, MSG_JOYSTICK, -77, 1);
  EXPECT_EQ(t->state(), TUINMAN_THROWN);
  // He is stunned directly, without waiting for the flight to end, and the keys are then tried
  // again in the new state.
  t->stun();
  send(t, MSG_KEY, -32);
  send(t, MSG_KEY, -77);
  EXPECT_EQ(t->state(), TUINMAN_STUNNED);
  EXPECT_EQ(t->m_colstep, 0);
  t->cheer();   // the game's cheer does nothing while stunned either
  EXPECT_EQ(t->state(), TUINMAN_STUNNED);
}

// ---- tools ---------------------------------------------------------------

struct ToolCase {
  const char* what;
  int key;
  int16_t state;
  GardenHit kind;
  int first_stroke;   // ticks after the input
  int period;         // ticks between strokes while the tool goes on
  CArea rect;
};

// The rectangles are written as offsets from his top-left cell. The hammer reaches columns to his
// left, the lamp columns to his right beyond his width of 8, and the shears the rows below his top
// row, within his own columns. The first stroke takes one tick more than the period of the later
// ones.
const ToolCase TOOLS[] = {
    {"hammer", 32, TUINMAN_HAMMER, GardenHit::HAMMER, 4, 3, CArea(ROW + 1, COLUMN - 12, ROW + 4, COLUMN - 7)},
    {"lamp", 13, TUINMAN_LIGHT, GardenHit::LIGHT, 6, 5, CArea(ROW - 2, COLUMN + 13, ROW + 3, COLUMN + 16)},
    {"shears", -82, TUINMAN_CUT, GardenHit::CUT, 6, 5, CArea(ROW + 3, COLUMN + 3, ROW + 5, COLUMN + 6)},
};

TEST_F(TuinmanTest, AOneShotStrokeHitsOnlyWhatLiesInItsRectangleThenHeWalks) {
  for (const ToolCase& c : TOOLS) {
    game_->delete_all_objects();
    CTuinman* t = add_gardener();
    // One piece in each tool's rectangle (its bottom-right cell) and one
    // right next to this tool's rectangle.
    std::vector<Probe*> probes;
    // The bottom-right cell is used because the edges of a rectangle are inclusive, so a rectangle
    // one row or column too small would miss this probe.
    for (const ToolCase& other : TOOLS) probes.push_back(add_probe(other.rect.bottom, other.rect.right));
    // One column left of the rectangle's top-left cell: a rectangle that reaches too far to the
    // left would hit it.
    Probe* beside = add_probe(c.rect.top, static_cast<int16_t>(c.rect.left - 1));
    // Starts the probes before the input, so that the ticks counted below belong to the stroke
    // alone.
    tick();
    send(t, MSG_KEY, c.key);
    ASSERT_EQ(t->state(), c.state) << c.what;
    // Stops one tick short of the stroke. For the hammer that is 3 ticks with no hit, and the
    // fourth tick must bring it.
    tick(c.first_stroke - 1);
    for (const Probe* p : probes) EXPECT_TRUE(p->hits.empty()) << c.what << ": too early";
    tick();
    for (size_t i = 0; i < probes.size(); ++i) {
      // Here c refers to an element of TOOLS itself, so comparing addresses tells which probe
      // belongs to the tool in use.
      const bool mine = &TOOLS[i] == &c;
      ASSERT_EQ(probes[i]->hits.size(), mine ? 1u : 0u) << c.what << " probe " << i;
      if (mine) {
        EXPECT_EQ(probes[i]->hits[0].kind, c.kind) << c.what;
        EXPECT_TRUE(same(probes[i]->hits[0].rect, c.rect)) << c.what;
      }
    }
    EXPECT_TRUE(beside->hits.empty()) << c.what;
    // A one-shot ends in the same tick that its stroke lands, so he is already walking again
    // without a further tick.
    EXPECT_EQ(t->state(), TUINMAN_WALK) << c.what;
    // He stands still after the stroke until a key sets his way again.
    tick(3);
    EXPECT_EQ(at(t).column, COLUMN) << c.what;
  }
}

TEST_F(TuinmanTest, AHeldJoystickButtonStrikesAgainUntilReleased) {
  for (const ToolCase& c : TOOLS) {
    game_->delete_all_objects();
    CTuinman* t = add_gardener();
    Probe* p = add_probe(c.rect.top, c.rect.left);
    tick();
    // The joystick has no key for a tool; with the button down the direction chooses it, down-left
    // for the hammer, down-right for the lamp and down for the shears.
    const int key = c.state == TUINMAN_HAMMER ? -79 : c.state == TUINMAN_LIGHT ? -81 : -80;
    send(t, MSG_JOYSTICK, key, 1);
    // For the hammer this is 4 + 2 * 3 = 10 ticks with strokes at 4, 7 and 10; for the other two
    // it is 16 ticks with strokes at 6, 11 and 16.
    tick(c.first_stroke + 2 * c.period);
    EXPECT_EQ(p->hits.size(), 3u) << c.what;
    EXPECT_EQ(t->state(), c.state) << c.what;
    // The same direction is sent without the button. It does not break off the stroke, which still
    // lands one period later as the fourth hit, and only then does he leave the tool's state.
    send(t, MSG_JOYSTICK, key, 0);   // released: the stroke under way is the last
    EXPECT_EQ(t->state(), c.state) << c.what;
    tick(c.period);
    EXPECT_EQ(p->hits.size(), 4u) << c.what;
    EXPECT_EQ(t->state(), TUINMAN_WALK) << c.what;
    EXPECT_EQ(t->m_rowstep, 1) << c.what;   // the release's direction is kept
  }
}

TEST_F(TuinmanTest, ASecondToolDuringAStrokeIsIgnored) {
  CTuinman* t = add_gardener();
  Probe* hammer_side = add_probe(ROW + 1, COLUMN - 12);
  Probe* lamp_side = add_probe(ROW, COLUMN + 13);
  tick();
  send(t, MSG_KEY, 32);
  tick(2);
  // Sent halfway through the hammer's four ticks. The two ticks that follow complete the first
  // stroke on time, so the second key neither replaces nor delays it.
  send(t, MSG_KEY, 13);
  EXPECT_EQ(t->state(), TUINMAN_HAMMER);
  tick(2);
  EXPECT_EQ(hammer_side->hits.size(), 1u);
  EXPECT_TRUE(lamp_side->hits.empty());
}

TEST_F(TuinmanTest, KeyDownTableToolGivesOneStrokePerKeyMessage) {
  CTuinman* t = add_gardener();
  Probe* p = add_probe(ROW + 1, COLUMN - 12);
  tick();
  int9_keytable[SCAN_CTRL_LEFT] = 1;
  int9_keytable[SCAN_LEFT] = 1;
  send(t, MSG_KEY, 0);
  // A hammer that went on would strike at ticks 4, 7 and 10, so a single hit in ten ticks shows
  // that keys held in the table do not repeat the stroke by themselves.
  tick(10);
  EXPECT_EQ(p->hits.size(), 1u);
  EXPECT_EQ(t->state(), TUINMAN_WALK);
  EXPECT_EQ(at(t).column, COLUMN);
  send(t, MSG_KEY, 0);   // the next key message, the keys still held
  tick(10);
  EXPECT_EQ(p->hits.size(), 2u);
}

TEST_F(TuinmanTest, TheCheerKeyWorksWalkingAndDuringAStroke) {
  CTuinman* t = add_gardener();
  Probe* p = add_probe(ROW + 1, COLUMN - 12);
  tick();
  send(t, MSG_KEY, 32);
  tick(2);
  // Unlike a second tool, the cheer replaces the stroke under way. The stroke was due at its
  // fourth tick, and the ten ticks below pass well beyond that.
  send(t, MSG_KEY, KEY_CHEER);
  EXPECT_EQ(t->state(), TUINMAN_CHEER);
  tick(10);
  EXPECT_TRUE(p->hits.empty());   // the stroke under way never lands
  EXPECT_EQ(t->state(), TUINMAN_CHEER);
  EXPECT_EQ(t->m_sprites.frame_count(), 6);
}

// ---- the real pests --------------------------------------------------------

TEST_F(TuinmanTest, EachToolClearsItsPestAndScores) {
  game_->set_gamephase(PHASE_PLAYING);
  CTuinman* t = add_gardener();
  // The pests overlap a tool's rectangle without having to fit in it: the mole begins at COLUMN -
  // 15, outside the hammer's columns from -12 to -7, and is hit on the part that lies inside.
  auto* mole = new CMole(game_, ROW + 2, COLUMN - 15, CMole::DEPTH, CMole::WIDTH);
  auto* mushroom = new CMushroom(game_, ROW, COLUMN + 14, CMushroom::DEPTH, CMushroom::WIDTH);
  auto* weed = new CWeed(game_, ROW + 4, COLUMN + 2, CWeed::DEPTH, CWeed::WIDTH);
  // The handle is kept because the mole is gone after its hit, and a handle can still be asked
  // whether its object exists, which the pointer cannot.
  const OBJHANDLE mole_handle = game_->add_object(mole);
  game_->add_object(mushroom);
  game_->add_object(weed);
  tick();

  send(t, MSG_KEY, 32);
  tick(4);
  // The score comes in the tick of the stroke and the mole disappears in the next, so the two are
  // checked a tick apart.
  EXPECT_EQ(game_->m_score1, 100);
  tick(1);
  EXPECT_FALSE(game_->object_valid(mole_handle));   // hit on its bare hill
  EXPECT_EQ(game_->m_mole_cleared, 1);

  send(t, MSG_KEY, 13);
  tick(6);
  EXPECT_EQ(mushroom->m_mushphase, CMushroom::LIT);
  // The mushroom adds 250 to the mole's 100, and the weed below adds another 250, which makes 600.
  EXPECT_EQ(game_->m_score1, 350);

  send(t, MSG_KEY, -82);
  tick(6);
  // Compared with at least CUT, since the weed may already have moved on to a later phase within
  // the same ticks.
  EXPECT_GE(weed->m_weedphase, CWeed::CUT);
  EXPECT_EQ(game_->m_score1, 600);
  send(t, MSG_KEY, -82);   // a cut weed cannot be cut again
  tick(6);
  EXPECT_EQ(game_->m_score1, 600);
}

TEST_F(TuinmanTest, AMushroomFallingBesideHimThrowsHim) {
  CTuinman* t = add_gardener();
  // His right column is COLUMN + 7, so the mushroom stands with one free column between them and
  // does not overlap him.
  auto* mushroom = new CMushroom(game_, ROW + 2, COLUMN + 9, CMushroom::DEPTH, CMushroom::WIDTH);
  game_->add_object(mushroom);
  tick();
  // The mushroom is lit directly, so he never strikes and the throw can come only from its
  // explosion later on.
  ASSERT_TRUE(mushroom->hit_light(mushroom->rect()));
  const int thrown_after = turns_until_state(t, TUINMAN_THROWN, 600);
  ASSERT_GT(thrown_after, 0);
  EXPECT_EQ(mushroom->m_mushphase, CMushroom::EXPLODING);
  // The flight takes twenty ticks, as the lift curve has nineteen steps and the landing comes one
  // tick after them.
  tick(20);
  EXPECT_EQ(t->state(), TUINMAN_STUNNED);
}

// ---- thrown and stunned --------------------------------------------------

TEST_F(TuinmanTest, ABlastThrowsHimAlongTheLiftCurveAndHeLandsStunnedUnderStars) {
  CTuinman* t = add_gardener();
  // He is set walking first, so that the zero step below and the unchanged column after landing
  // show that the throw took his direction away.
  t->set_direction(1, 0);
  // The picture's bottom edge on the ground is the reference for the flight. Screen rows count
  // downwards, so a lift of 9 puts the bottom at ground - 9.
  const int16_t ground = t->m_sprites.m_current.m_rect.bottom;
  EXPECT_TRUE(t->hit_blast(t->rect()));
  EXPECT_EQ(t->state(), TUINMAN_THROWN);
  EXPECT_EQ(t->m_colstep, 0);

  const int16_t curve[] = {9, 17, 24, 30, 35, 39, 42, 44, 45, 45, 44, 42, 39, 35, 30, 24, 17, 9, 0};
  for (int16_t lift : curve) {
    tick();
    ASSERT_EQ(t->state(), TUINMAN_THROWN);
    EXPECT_EQ(t->m_lift, lift);
    EXPECT_EQ(t->m_sprites.m_current.m_rect.bottom, ground - lift);
  }
  tick();   // the twentieth tick
  EXPECT_EQ(t->state(), TUINMAN_STUNNED);
  EXPECT_EQ(t->m_lift, 0);
  EXPECT_EQ(t->m_sprites.m_current.m_rect.bottom, ground);
  EXPECT_EQ(at(t).column, COLUMN);

  auto* stars = dynamic_cast<CFlyingPiece*>(game_->get_object(t->m_stars));
  ASSERT_NE(stars, nullptr);
  // The stars are placed from his own top-left cell, ten rows above it and half his width of 8 to
  // the right.
  EXPECT_EQ(stars->m_geom.m_row, ROW - 10);
  EXPECT_EQ(stars->m_geom.m_column, COLUMN + 4);
  EXPECT_EQ(stars->m_effectlist, EFFECT_STARS);
  EXPECT_EQ(stars->m_lifetime, 200);

  // Ten rounds of his six pictures: 60 ticks, then he gets up.
  const OBJHANDLE star_handle = t->m_stars;
  tick(59);
  EXPECT_EQ(t->state(), TUINMAN_STUNNED);
  // The first 59 ticks must leave him stunned, and the two ticks here take the count past 60, so
  // the test does not fix which of the two gets him up.
  tick(2);
  EXPECT_EQ(t->state(), TUINMAN_WALK);
  // He drops his handle when he gets up, and the stars themselves are gone a tick later, which is
  // why their handle was copied beforehand.
  EXPECT_EQ(t->m_stars, OBJHANDLE_NULL);
  tick();
  EXPECT_FALSE(game_->object_valid(star_handle));
}

TEST_F(TuinmanTest, ABlastInTheAirOrDuringAStrokeThrowsHimFromTheGroundUp) {
  CTuinman* t = add_gardener();
  t->throw_up();
  // The eighth value of the lift curve is 44. Without a restart the next tick would bring 45, so
  // the 9 after the second blast shows that the flight begins anew from the ground.
  tick(8);
  EXPECT_EQ(t->m_lift, 44);
  EXPECT_TRUE(t->hit_blast(t->rect()));
  tick();
  EXPECT_EQ(t->m_lift, 9);

  game_->delete_all_objects();
  t = add_gardener();
  send(t, MSG_KEY, 32);
  tick();
  EXPECT_TRUE(t->hit_blast(t->rect()));
  EXPECT_EQ(t->state(), TUINMAN_THROWN);

  // Stunning him after he is marked deleted gives him a state other than thrown, so the last check
  // would notice a blast that threw him in spite of returning false.
  t->set_deleted(true);
  t->stun();
  EXPECT_FALSE(t->hit_blast(t->rect()));   // a deleted gardener is not thrown
  EXPECT_EQ(t->state(), TUINMAN_STUNNED);
}

TEST_F(TuinmanTest, StrikeAndBlastReachOnlyOtherGardenPieces) {
  CTuinman* t = add_gardener();
  Probe* near = add_probe(ROW - 2, COLUMN - 2, false, false);
  tick();
  // The rectangle covers both the probe that strikes and the gardener. The probe would answer
  // false, so the true result comes from the gardener.
  EXPECT_TRUE(near->strike(CArea(ROW - 2, COLUMN - 2, ROW + 2, COLUMN + 4), GardenHit::BLAST));
  EXPECT_EQ(t->state(), TUINMAN_THROWN);
  EXPECT_TRUE(near->hits.empty());   // the striker itself is passed over
  // Here the gardener strikes just the probe's cell. The probe is hit but answers false, and
  // strike passes that on: its result tells whether a piece accepted the hit, not whether one was
  // reached.
  EXPECT_FALSE(t->strike(CArea(ROW - 2, COLUMN - 2, ROW - 2, COLUMN - 2), GardenHit::HAMMER));
  EXPECT_EQ(near->hits.size(), 1u);
}

// ---- intros' poses ---------------------------------------------------------

TEST_F(TuinmanTest, APoseGivesHimAnEffectListAndWalkingState) {
  CTuinman* t = add_gardener();
  // A stroke is begun first, so that the walking state after the pose shows that the pose ended
  // it.
  send(t, MSG_KEY, 32);
  CTuinman::pose(game_, EFFECT_LAMPPOSE);
  EXPECT_EQ(t->state(), TUINMAN_WALK);
  EXPECT_EQ(t->m_sprites.frame_count(), 1);
  EXPECT_EQ(t->get_anchor(), ANCHOR_TUINMAN);
}

// ---- depth keys and picture lists -------------------------------------------

TEST(GardenSortKey, GardenPiecesByFeetSaturatedIn32Bits) {
  struct Case {
    int16_t row, column, want;
  };
  // The key is -(row * 100 + column), so 24 and 54 give -2454, and a piece further down gets a
  // lower key. Row 400 would give -40000, which is held at -32768 instead of wrapping to a
  // positive number; 327 and 67 give -32767, which still fits.
  const Case cases[] = {{0, 0, 0},          {24, 54, -2454},       {43, 99, -4399},
                        {400, 0, -32768},   {-400, 0, 32767},      {327, 67, -32767}};
  for (const Case& c : cases) EXPECT_EQ(garden_sortkey(c.row, c.column), c.want) << c.row << "," << c.column;
}

TEST(GardenSortKey, EffectPiecesTakeTheSerialUnsignedAndNeverTurnPositive) {
  struct Case {
    int16_t serial, want;
  };
  // The key is -30000 minus the serial, held at -32768: 2767 gives -32767 and 2768 is the first at
  // the limit. Read as signed, a serial of -32768 would give 2768, a positive key; read as 32768
  // it stays at the limit. The keys also lie below those of pieces inside the garden, which go
  // down to -4399.
  const Case cases[] = {{1, -30001},      {1999, -31999},   {2767, -32767}, {2768, -32768},
                        {32767, -32768},  {-32768, -32768}, {-1, -32768}};
  for (const Case& c : cases) EXPECT_EQ(effect_sortkey(c.serial), c.want) << c.serial;
}

TEST(GardenFrames, ListsHaveTheirPictureCountsAndEndInNull) {
  // Counts up to the null pointer that ends a list, so a list without that end would be read past
  // its last picture.
  auto count = [](const char* const* list) {
    int n = 0;
    while (list[n]) ++n;
    return n;
  };
  const int effects[EFFECT_LISTS] = {7, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 1, 1, 1, 1};
  const int moles[MOLE_LISTS] = {1, 1, 1, 1, 2, 2, 1};
  const int mushrooms[MUSHROOM_LISTS] = {1, 1, 1, 3, 3, 3, 3};
  for (int16_t n = 0; n < EFFECT_LISTS; ++n) EXPECT_EQ(count(effect_frames(n)), effects[n]) << n;
  for (int16_t n = 0; n < MOLE_LISTS; ++n) EXPECT_EQ(count(mole_frames(n)), moles[n]) << n;
  for (int16_t n = 0; n < MUSHROOM_LISTS; ++n) EXPECT_EQ(count(mushroom_frames(n)), mushrooms[n]) << n;
  for (int16_t n = 0; n < WEED_LISTS; ++n) EXPECT_EQ(count(weed_frames(n)), 1) << n;
  EXPECT_STREQ(effect_frames(EFFECT_COMITE)[0], "comite.lci");
  EXPECT_STREQ(mushroom_frames(6)[2], "mushr7c.lci");
  // There are 16 effect lists, so 16 is the first number past the end; a number outside the range,
  // negative ones included, gives null instead of a list.
  for (int16_t n : {-1, 16, 300}) EXPECT_EQ(effect_frames(n), nullptr);
  EXPECT_EQ(mole_frames(7), nullptr);
  EXPECT_EQ(mushroom_frames(-32768), nullptr);
  EXPECT_EQ(weed_frames(9), nullptr);
}

TEST_F(TuinmanTest, EveryListedPictureIsInTheSampleLibrary) {
  using Lists = const char* const* (*)(int16_t);
  const std::pair<Lists, int16_t> kinds[] = {
      {effect_frames, EFFECT_LISTS},
      {mole_frames, MOLE_LISTS},
      {mushroom_frames, MUSHROOM_LISTS},
      {weed_frames, WEED_LISTS},
  };
  for (const auto& [lists, n] : kinds) {
    for (int16_t i = 0; i < n; ++i) {
      // Claiming makes the library really load the picture, so a misspelt name in a list fails
      // here under that name. The slot is released at once so that the pictures are not all held
      // together.
      for (const char* const* name = lists(i); *name; ++name) {
        int16_t slot = -1;
        EXPECT_EQ(scr().claim_image(*name, &slot), 0) << *name;
        scr().release_image(&slot);
      }
    }
  }
}

}  // namespace
