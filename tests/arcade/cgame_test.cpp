/*
 * Exercises the playfield and its object table, using a piece that logs its own init, tick and
 * exit. The fixture puts a game with a 160 by 320 grid on the screen, and its pieces share one
 * log, so a test can compare the order of calls across several objects. A piece gets its handle, a
 * slot index plus a serial, when it is added; its init waits for the next tick pass or a freeze.
 * Hooks let a test add or delete objects from inside a pass, where the order of effects matters
 * most.
 */
#include "arcade/cgame.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "support/arcade_harness.h"
#include "support/expect_assertion.h"
#include "support/screen_harness.h"

namespace {

// Runs before any screen is made: a report after one waits for a key that never comes.
TEST(GInfoTest, FeetOutsideTheFootprintAreAFatalReport) {
  // With depth 3 the feet rows run from 0 to 2, so row 3 is the first one outside while column 0
  // is still valid. The expected text is a pattern, hence the escaped brackets.
  EXPECT_ASSERTION(
      {
        CGInfo geometry(0, 0, 3, 5);
        geometry.set_feet(3, 0);
      },
      "feet at \\[ 3, 0 \\] depth 3, width 5");
}

using Log = std::vector<std::string>;

// A piece that logs its init, tick and exit and runs a hook in its tick.
class Piece : public CGameObj {
 public:
  // The log is borrowed and must outlive the piece, because exit writes to it as well.
  Piece(CGame* game, Log* log, std::string name, int16_t row = 0, int16_t column = 0, int16_t depth = 1,
        int16_t width = 1)
      : CGameObj(game, row, column, depth, width), log_(log), label_(std::move(name)) {}
  int16_t init() override {
    // Logged before the hook runs, so anything the hook triggers comes later in the log.
    log_->push_back(label_ + " init");
    if (on_init) on_init();
    return 0;
  }
  int16_t tick() override {
    log_->push_back(label_ + " tick");
    if (on_tick) on_tick();
    return 0;
  }
  int16_t exit() override {
    log_->push_back(label_ + " exit");
    return 0;
  }
  // An empty hook is skipped. A filled one runs inside the tick pass, which lets a test change the
  // playfield while it is being walked.
  std::function<void()> on_init, on_tick;

 private:
  Log* log_;
  std::string label_;
};

class GameTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    game_ = new TestGame;
    scr().add_object(game_);
    game_->set_grid(new PixelGrid(160, 320));
  }
  // The piece is not in the table yet: a test has to add it or delete it itself.
  Piece* piece(const std::string& name, int16_t row = 0, int16_t column = 0, int16_t depth = 1, int16_t width = 1) {
    return new Piece(game_, &log_, name, row, column, depth, width);
  }
  OBJHANDLE add(Piece* p) { return game_->add_object(p); }
  // Copies the indices in list order, so comparisons check the order as well as the contents.
  std::vector<int16_t> entries(const CObjList& list) const {
    std::vector<int16_t> out;
    for (int16_t i = 0; i < list.count(); ++i) out.push_back(list.at(i));
    return out;
  }

  TestGame* game_ = nullptr;   // owned by level 0 of the screen
  Log log_;
};

TEST_F(GameTest, HandlesNameASlotAndASerial) {
  const OBJHANDLE first = add(piece("a"));
  EXPECT_EQ(first, (OBJHANDLE{0, 1}));
  EXPECT_TRUE(game_->object_valid(first));
  EXPECT_TRUE(game_->object(first)->is_new());
  EXPECT_EQ(entries(game_->m_newobjs), std::vector<int16_t>{0});

  // Deleting only marks the object; the removal happens in the tick pass. The second call on the
  // same handle must not cause a second exit.
  game_->object_delete(first);
  game_->object_delete(first);
  game_->tick_pass();
  EXPECT_EQ(log_, (Log{"a exit"}));   // removed once, before any init
  EXPECT_FALSE(game_->object_valid(first));

  const OBJHANDLE second = add(piece("b"));
  // Slot 0 is used again but the serial has moved on to 2, so the old handle {0, 1} does not reach
  // the new occupant. {1, 2} fails the other way round: a serial in use, paired with the wrong
  // slot.
  EXPECT_EQ(second, (OBJHANDLE{0, 2}));
  EXPECT_FALSE(game_->object_valid(first));
  EXPECT_FALSE(game_->object_valid(OBJHANDLE{1, 2}));
  EXPECT_FALSE(game_->object_valid(OBJHANDLE_NULL));
  EXPECT_EQ(game_->add_object(nullptr), OBJHANDLE_NULL);

  // More objects than the table's first capacity: it grows.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(add(piece("x")).index, i + 1);
  EXPECT_EQ(game_->objects().capacity(), 14);
}

TEST_F(GameTest, InvalidHandlesDoNothing) {
  // Nothing was added, so slot 3 is empty. The calls answer differently: some report an error, the
  // type is -1, and the setters below return UL_OKAY, so their result does not tell a caller
  // whether the object exists.
  const OBJHANDLE gone{3, 9};
  const char* names[] = {"A.PCC", nullptr};
  EXPECT_EQ(game_->object_set_frames(gone, names), UL_NOTAVAIL);
  EXPECT_EQ(game_->object_send(gone, nullptr), UL_NOTAVAIL);
  EXPECT_EQ(game_->object_claim_images(gone, names), UL_INVALIDARG);
  EXPECT_EQ(game_->object_claim_image(gone, "A.PCC"), UL_INVALIDARG);
  EXPECT_EQ(game_->object_get_type(gone), -1);
  EXPECT_FALSE(game_->object_move_if_changed(gone, {1, 1}));
  EXPECT_FALSE(game_->object_get_prop1(gone));
  EXPECT_FALSE(game_->object_is_deleted(gone));
  for (int16_t result : {game_->object_set_feet(gone, 9, 9), game_->object_hide(gone), game_->object_show(gone),
                         game_->object_move_to(gone, {1, 1}), game_->object_set_type(gone, 4),
                         game_->object_set_anchor(gone, 4), game_->object_set_mustpaint(gone, true)}) {
    EXPECT_EQ(result, UL_OKAY);
  }
  OBJHANDLE handle = gone;
  game_->object_delete_now(&handle);
  // A handle that names nothing is left as it was; after a real deletion it is set to
  // OBJHANDLE_NULL.
  EXPECT_EQ(handle, gone);
}

TEST(ObjTableTest, TheSerialSkipsZeroWhenItWraps) {
  CObjTable table(1, 1);
  std::vector<int16_t> around_wrap;
  // Serials have 16 bits. Round 32768 gives -32768, round 65535 gives -1, and round 65536 would
  // give 0 but gets 1, so round 65537 gets 2.
  for (int i = 1; i <= 65537; ++i) {
    const OBJHANDLE h = table.add(new CGameObj(nullptr, 0, 0, 1, 1), nullptr);
    ASSERT_NE(h.serial, 0) << i;
    if (i == 32767 || i == 32768 || i >= 65535) around_wrap.push_back(h.serial);
    // Emptying slot 0 each round lets the next object reuse it, so only the serial changes.
    ASSERT_EQ(table.delete_object(0), UL_OKAY);
  }
  EXPECT_EQ(around_wrap, (std::vector<int16_t>{32767, -32768, -1, 1, 2}));
  EXPECT_EQ(table.delete_object(0), UL_INVALIDARG);
}

TEST_F(GameTest, ObjectsThatNeverReachedAPlayfieldCanBeDeleted) {
  // Never added, so it has no index. Its active and mustpaint settings must not leave entries in
  // the game's lists, and deleting it must cope with a claimed image.
  auto* loose = new CGameObj(game_, 2, 3, 1, 1);
  loose->set_active(true);
  loose->set_mustpaint(true);
  loose->m_sprites.claim_image("A.PCC");
  delete loose;
  delete new CGameObj(nullptr, 0, 0, 0, 0);
  EXPECT_EQ(game_->m_active.count(), 0);
  EXPECT_EQ(game_->m_mustpaint.count(), 0);
}

TEST_F(GameTest, PropertiesSetBeforeAddingJoinTheirListsWithTheRealIndex) {
  // Takes slot 0, so that p gets index 1 and a list entry of 0 would show up as wrong.
  add(piece("first"));
  Piece* p = piece("p");
  p->set_moveable(false);
  p->set_prop2(true);
  EXPECT_EQ(game_->m_static.count(), 0);
  const OBJHANDLE h = add(p);
  EXPECT_EQ(entries(game_->m_static), std::vector<int16_t>{h.index});
  EXPECT_EQ(entries(game_->m_prop2_on), std::vector<int16_t>{h.index});
  // Changing the property moves the index from one list to the other; it is never in both.
  p->set_moveable(true);
  EXPECT_EQ(entries(game_->m_moveable), std::vector<int16_t>{h.index});
  EXPECT_EQ(game_->m_static.count(), 0);
}

TEST_F(GameTest, FeetDepthKeysAndPaintOrder) {
  Piece* p = piece("p", 10, 4, 3, 5);
  // The default feet are on the last row and in the middle column: depth 3 gives row 2, width 5
  // gives column 2. The sort key is the negated playfield row of the feet, -(10 + 2) = -12.
  EXPECT_EQ(p->m_geom.m_feetrow, 2);
  EXPECT_EQ(p->m_geom.m_feetcol, 2);
  EXPECT_EQ(p->get_sortkey(), -12);
  Piece* lower = piece("q", 20, 0, 1, 1);
  EXPECT_EQ(CObjTable::compare(p, lower), -1);   // the upper one is painted first
  EXPECT_EQ(CObjTable::compare(lower, p), 1);
  EXPECT_EQ(CObjTable::compare(p, p), 0);
  // An empty slot compares as later than any object, so sorting moves it to the end.
  EXPECT_EQ(CObjTable::compare(nullptr, p), 1);
  EXPECT_EQ(CObjTable::compare(p, nullptr), -1);
  delete p;
  delete lower;
}


TEST_F(GameTest, AnchorsOfATenByTwentyPicture) {
  struct Case {
    int16_t type, height, width;
    GPOINT expected;
  };
  // Type / 3 picks the row shift and type % 3 the column shift: none, half the size, or the size
  // less one. For height 10 that makes row 50, 45 or 41; for width 20, column 100, 90 or 81. A
  // zero size or type 9 leaves the point alone.
  const Case cases[] = {
      {0, 10, 20, {50, 100}}, {1, 10, 20, {50, 90}}, {2, 10, 20, {50, 81}}, {3, 10, 20, {45, 100}},
      {4, 10, 20, {45, 90}},  {5, 10, 20, {45, 81}}, {6, 10, 20, {41, 100}}, {7, 10, 20, {41, 90}},
      {8, 10, 20, {41, 81}},  {5, 10, 0, {50, 100}}, {8, 0, 20, {50, 100}},  {9, 10, 20, {50, 100}},
  };
  CGameObj obj(game_, 0, 0, 1, 1);
  for (const Case& c : cases) {
    GPOINT point{50, 100};
    obj.apply_anchor(&point, c.height, c.width, c.type);
    EXPECT_EQ(point.row, c.expected.row) << c.type;
    EXPECT_EQ(point.column, c.expected.column) << c.type;
  }
}

TEST_F(GameTest, TheTickPassRunsInitTickAndExitInOrder) {
  Piece* a = piece("a");
  a->on_init = [this, a] {
    a->set_active(true);
    // Born while the inits are running: its own init must still run in this pass, before the first
    // tick.
    Piece* born = piece("born");
    born->on_init = [born] { born->set_active(true); };
    add(born);
  };
  add(a);
  game_->tick_pass();
  EXPECT_EQ(log_, (Log{"a init", "born init", "a tick", "born tick"}));
  EXPECT_FALSE(a->is_initialised());   // "animating" and "moveable" were never set
  // Setting a property to false counts as setting it; what matters is that all three have been
  // given a value.
  a->set_animating(false);
  a->set_moveable(true);
  EXPECT_TRUE(a->is_initialised());
  EXPECT_FALSE(a->is_new());
  EXPECT_EQ(game_->m_newobjs.count(), 0);
}

TEST_F(GameTest, AnObjectDeletedNowDuringAPassGoesAtItsEnd) {
  OBJHANDLE hb = OBJHANDLE_NULL;
  OBJHANDLE found = OBJHANDLE_NULL;
  Piece* a = piece("a", 5, 5);
  a->on_init = [a] { a->set_active(true); };
  a->on_tick = [&] {
    // Deletes b before its turn in the same pass. The handle is cleared at once, but b still gets
    // its tick, and its exit follows the last tick.
    game_->object_delete_now(&hb);
    game_->find_first_object(CArea(7, 7, 7, 7), &found);
  };
  Piece* b = piece("b", 7, 7);
  b->on_init = [b] { b->set_active(true); };
  Piece* c = piece("c", 9, 9);
  c->on_init = [c] { c->set_active(true); };
  add(a);
  hb = add(b);
  // A copy, because the deletion overwrites hb.
  const OBJHANDLE b_handle = hb;
  add(c);
  game_->tick_pass();
  EXPECT_EQ(hb, OBJHANDLE_NULL);
  EXPECT_EQ(found, b_handle);   // still on the playfield until the pass ends
  EXPECT_EQ(log_, (Log{"a init", "b init", "c init", "a tick", "b tick", "c tick", "b exit"}));
  EXPECT_FALSE(game_->object_valid(b_handle));

  // Outside a pass the removal is at once, and deletes itself too.
  log_.clear();
  OBJHANDLE self = OBJHANDLE_NULL;
  // The exit comes after c's tick, so a is still alive when its own hook returns.
  a->on_tick = [&] { game_->object_delete_now(&self); };
  self = OBJHANDLE{0, a->m_serial};
  game_->tick_pass();
  EXPECT_EQ(log_, (Log{"a tick", "c tick", "a exit"}));
  OBJHANDLE hc{2, c->m_serial};
  game_->object_delete_now(&hc);
  EXPECT_EQ(game_->objects().object_at(2), nullptr);
}

TEST_F(GameTest, HitTestsSkipNewObjectsOnlyInTheTableForm) {
  // Covers rows 10-11 and columns 10-12, so it shares cell 11, 11 with the fresh piece.
  const OBJHANDLE older = add(piece("old", 10, 10, 2, 3));
  game_->tick_pass();
  Piece* fresh = piece("new", 11, 11, 1, 1);
  // Set before adding, so the fresh piece joins the list when it is added, ahead of the older one,
  // whose property is set afterwards. That gives positions 0 and 1 below.
  fresh->set_prop1(true);
  const OBJHANDLE young = add(fresh);
  game_->object(older)->set_prop1(true);

  OBJHANDLE h = OBJHANDLE_NULL;
  EXPECT_EQ(game_->find_first_object(CArea(11, 11, 11, 11), &h), UL_OKAY);
  EXPECT_EQ(h, older);
  EXPECT_EQ(game_->find_next_object(CArea(11, 11, 11, 11), &h), UL_NOTAVAIL);
  // A search without a hit leaves the handle as it was, so the result code has to be checked.
  EXPECT_EQ(h, older);
  EXPECT_EQ(game_->find_first_object(CArea(0, 0, 9, 9), &h), UL_NOTAVAIL);

  int16_t position = 0;
  EXPECT_EQ(game_->find_first_in_list(CArea(11, 11, 11, 11), &h, &game_->m_prop1_on, &position), UL_OKAY);
  EXPECT_EQ(h, young);
  EXPECT_EQ(position, 0);
  EXPECT_EQ(game_->find_next_in_list(CArea(11, 11, 11, 11), &h, &game_->m_prop1_on, &position), UL_OKAY);
  EXPECT_EQ(h, older);
  EXPECT_EQ(position, 1);
  EXPECT_EQ(game_->find_next_in_list(CArea(11, 11, 11, 11), &h, &game_->m_prop1_on, &position), UL_NOTAVAIL);
  EXPECT_EQ(game_->find_first_by_prop(CArea(10, 10, 10, 10), &h, fresh->prop(PROP_PROP1), true, &position),
            UL_OKAY);
  EXPECT_EQ(h, older);
  // Without a list the search falls back to the table, and the new object is skipped again.
  EXPECT_EQ(game_->find_first_in_list(CArea(11, 11, 11, 11), &h, nullptr, &position), UL_OKAY);
  EXPECT_EQ(h, older);
}

TEST_F(GameTest, FreezingKeepsTheStatesToRestore) {
  Piece* a = piece("a");
  a->on_init = [a] {
    a->set_active(true);
    a->set_animating(false);
  };
  add(a);
  game_->freeze_all();   // runs the pending init first
  EXPECT_EQ(log_, (Log{"a init"}));
  EXPECT_FALSE(a->get_active());
  // A second freeze must not save the frozen states over the real ones, or unfreezing would leave
  // the object inactive.
  game_->freeze_all();
  game_->tick_pass();
  EXPECT_EQ(log_.size(), 1u);
  game_->unfreeze_all();
  EXPECT_TRUE(a->get_active());
  EXPECT_FALSE(a->get_animating());
  game_->tick_pass();
  EXPECT_EQ(log_.back(), "a tick");
}

TEST_F(GameTest, OccupyingObjectsCountInTheGridBytes) {
  CByteGrid& bytes = game_->get_grid()->bytes();
  // The byte cells are created separately from the grid, and must exist before an object can be
  // counted in them.
  ASSERT_EQ(bytes.create(160, 320), UL_OKAY);
  Piece* a = piece("a", 4, 4, 2, 2);
  Piece* b = piece("b", 5, 5, 1, 1);
  const OBJHANDLE ha = add(a);
  add(b);
  EXPECT_EQ(a->set_occupying(true), UL_OKAY);
  EXPECT_EQ(a->set_occupying(true), UL_OKAY);   // counted once
  EXPECT_EQ(b->set_occupying(true), UL_OKAY);
  // Each cell holds the number of objects on it: a covers 4-5 by 4-5 and b only 5, 5, where they
  // add up to 2.
  EXPECT_EQ(bytes.get(5, 5), 2);
  EXPECT_EQ(bytes.get(4, 4), 1);
  // Moving takes a out of its old cells and counts it in rows and columns 20-21.
  EXPECT_EQ(a->move_to({20, 20}), UL_OKAY);
  EXPECT_EQ(bytes.get(5, 5), 1);
  EXPECT_EQ(bytes.get(4, 4), 0);
  EXPECT_EQ(bytes.get(21, 21), 1);
  game_->object_delete(ha);
  game_->tick_pass();
  EXPECT_EQ(bytes.get(21, 21), 0);
  CGameObj idle(game_, 0, 0, 1, 1);
  // This object was neither added nor made occupying, so there is nothing to mark.
  EXPECT_EQ(idle.mark_occupancy(), UL_NEEDCGA);
}

}  // namespace
