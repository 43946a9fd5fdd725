/*
 * Checks how the screen passes messages to objects on its stacked levels, how levels open and
 * close, and how keyboard and mouse move the focus. Each probe object writes what it receives to
 * one shared log, so a test compares the log with the expected order of delivery. Pushing or
 * popping a level is only a request that a later turn carries out, so tests run turns, or change
 * the level directly, before they look at the result.
 */
#include <gtest/gtest.h>

#include "screen/cscr.h"
#include "support/screen_harness.h"
#include "support/screen_probe.h"

namespace {

class LevelTest : public ScreenTest {
 protected:
  // The screen takes the new probe over and deletes it later, so a returned pointer is good only
  // while its level exists.
  Probe* add(const char* name, CArea area = CArea(0, 0, 9, 9), int32_t id = 0) {
    Probe* p = new Probe(&log, name, area, id);
    EXPECT_EQ(scr().add_object(p), 0);
    return p;
  }
  // Level 0 holds z and y, level 1 holds p and q (all unfocusable).
  void two_levels() {
    // Unfocusable probes keep the focused object's special treatment out of the log and leave the
    // plain delivery order.
    for (const char* n : {"z", "y"}) add(n)->m_focusable = 0;
    scr().push_level();
    for (const char* n : {"p", "q"}) add(n)->m_focusable = 0;
    scr().change_level();
    // Changing level queues messages of its own; they are handled here so that a test starts with
    // an empty queue and log.
    while (scr().process_message()) {
    }
    log.clear();
  }
  // Handles a single message, so the queue must be empty beforehand or an older message would be
  // handled instead of this key.
  void key(int16_t k) {
    scr().post_key(k);
    scr().process_message();
  }
  // Falls back to level 0, because the focus stays there when the current level has no focused
  // object.
  CScrObj* focused() const {
    CScrObj* f = scr().focused_object(scr().get_level());
    return f ? f : scr().focused_object(0);
  }
  ProbeLog log;
};

TEST_F(LevelTest, CurrentLevelFirstThenLevelZeroUnlessHandled) {
  two_levels();
  key(5);
  EXPECT_EQ(log, (ProbeLog{"p key 5", "q key 5", "z key 5", "y key 5"}));
  log.clear();
  // q is the last object of level 1, so p still sees the key first, and only level 0 is cut off.
  static_cast<Probe*>(scr().find_object(CLASS_SCROBJ, "q", 0))->consume = {MSG_KEY};
  key(6);
  EXPECT_EQ(log, (ProbeLog{"p key 6", "q key 6"}));
}

TEST_F(LevelTest, PaintReachesDirtyObjectsLevelZeroFirst) {
  two_levels();
  scr().send_paint(false);
  EXPECT_EQ(log, (ProbeLog{"z paint", "y paint", "p paint", "q paint"}));
  log.clear();
  scr().send_paint(false);
  EXPECT_TRUE(log.empty());
  // A redraw marks objects as dirty again, which the empty log above shows a paint had cleared.
  scr().send_message(MSG_REDRAW, 0, 0, nullptr, 0);
  for (const char* n : {"z", "y", "p", "q"}) EXPECT_EQ(scr().find_object(CLASS_SCROBJ, n, 0)->m_dirty, 1) << n;
}

TEST_F(LevelTest, TargetsByIdAndByNameIgnoringCase) {
  add("knop", CArea(0, 0, 9, 9), 11)->m_focusable = 0;
  add("ander", CArea(0, 0, 9, 9), 12)->m_focusable = 0;
  // An object without a name takes part too, so the search by name has to cope with a null name.
  add(nullptr)->m_focusable = 0;
  scr().send_message(MSG_KEY, 1, 12, nullptr, 0);
  scr().send_message(MSG_KEY, 2, 0, "KNOP", 0);
  EXPECT_EQ(log, (ProbeLog{"ander key 1", "knop key 2"}));
}

TEST_F(LevelTest, HiddenAndDisabledObjectsStillReceive) {
  Probe* h = add("h");
  h->hide();
  add("d")->disable();
  key(7);
  EXPECT_EQ(log, (ProbeLog{"h key 7", "d key 7"}));
}

TEST_F(LevelTest, OpeningAndClosingALevel) {
  add("z")->m_focusable = 0;
  scr().push_level();
  EXPECT_EQ(scr().get_level(), 0);   // only requested
  add("p")->m_focusable = 0;
  add("q")->m_focusable = 0;
  turns(3);
  EXPECT_EQ(scr().get_level(), 1);
  // A full redraw counts as a paint: level 0 first.
  const ProbeLog opened = {"p start", "q start", "z start", "z redraw", "p redraw", "q redraw"};
  ProbeLog seen;
  // Only start and redraw lines are compared, as the turns log other messages too. Start goes to
  // the new level first, redraw to level 0 first.
  for (const std::string& line : log)
    if (line.find("start") != std::string::npos || line.find("redraw") != std::string::npos) seen.push_back(line);
  EXPECT_EQ(seen, opened);

  log.clear();
  scr().pop_level();
  turns(3);
  EXPECT_EQ(scr().get_level(), 0);
  // Needs at least five log lines. Close reaches level 1 and then level 0 before p and q are
  // deleted, so objects are still there while others handle it.
  ProbeLog closing(log.begin(), log.begin() + 5);
  EXPECT_EQ(closing, (ProbeLog{"p close", "q close", "z close", "p deleted", "q deleted"}));
  EXPECT_EQ(log_with(log, "resume"), ProbeLog{"z resume"});
  EXPECT_EQ(log_with(log, "redraw"), ProbeLog{"z redraw"});
}

TEST_F(LevelTest, ModalBlockKeepsUserInputOffLevelZero) {
  two_levels();
  scr().disable_usermsg_level0();
  key(8);
  scr().send_paint(false);
  scr().send_tick(false);
  scr().enable_usermsg_level0();
  // Only user input is held back; paint and tick still reach all four objects.
  EXPECT_EQ(log_with(log, "key"), (ProbeLog{"p key 8", "q key 8"}));
  EXPECT_EQ(log_with(log, "paint").size(), 4u);
  EXPECT_EQ(log_with(log, "tick").size(), 4u);
}

TEST_F(LevelTest, TabAndShiftTabWalkAndWrap) {
  Probe* a = add("a");
  Probe* b = add("b");
  Probe* c = add("c");
  Probe* d = add("d");
  c->disable();
  turns(1);   // picks the first focusable object
  EXPECT_EQ(focused(), a);
  const struct {
    int16_t key;
    CScrObj* then;
  } steps[] = {{9, b}, {9, d}, {9, a}, {-15, d}, {-15, b}, {-15, a}};
  // Tab is 9 and Shift-Tab is -15. The steps skip the disabled c and wrap at both ends: a, b, d,
  // a, then d, b, a.
  for (const auto& s : steps) {
    log.clear();
    key(s.key);
    EXPECT_EQ(focused(), s.then) << s.key;
    EXPECT_TRUE(log.empty()) << "a focus move is consumed";
  }
  EXPECT_EQ(scr().get_nrfocus(), 1);
}

TEST_F(LevelTest, TabThroughTheLoopWrapsOnLevelZeroUnderAnEmptyLevel) {
  Probe* a = add("a");
  add("b");
  Probe* c = add("c");
  scr().push_level();
  add("p")->m_focusable = 0;
  turns(4);
  ASSERT_EQ(scr().get_level(), 1);
  EXPECT_EQ(focused(), a);
  feed("press tab\npress tab\npress tab\nkey down shift\npress tab\nkey up shift");
  // One key is taken from the keyboard each turn, so two turns move the focus from a over b to c,
  // and the third Tab wraps.
  turns(2);
  EXPECT_EQ(focused(), c);
  turns(1);
  EXPECT_EQ(focused(), a);   // wrapped
  turns(1);
  EXPECT_EQ(focused(), c);   // Shift-Tab backwards, wrapping too
}

TEST_F(LevelTest, AClickMovesTheFocusAndIsStillDelivered) {
  Probe* a = add("a", CArea(0, 0, 9, 9));
  Probe* first = add("first", CArea(20, 20, 40, 40));
  add("second", CArea(30, 30, 50, 50));
  Probe* off = add("off", CArea(60, 60, 70, 70));
  off->disable();
  turns(1);
  EXPECT_EQ(focused(), a);
  // The point lies in both first (20 to 40) and second (30 to 50); the object added first gets the
  // focus. All four probes are still sent the click, whatever their area.
  const int16_t both[2] = {35, 35};
  CMessage click(MSG_LBUTTONDOWN, both, 0, nullptr, 0);
  scr().dispatch(&click);
  EXPECT_EQ(focused(), first);
  EXPECT_EQ(log_with(log, "ldown").size(), 4u);
  const int16_t disabled[2] = {65, 65};
  CMessage miss(MSG_LBUTTONDOWN, disabled, 0, nullptr, 0);
  scr().dispatch(&miss);
  EXPECT_EQ(focused(), first);
}

TEST_F(LevelTest, EscapeGoesToTheFocusedObjectFirst) {
  Probe* f = add("f");
  scr().push_level();
  add("p")->m_focusable = 0;
  turns(4);
  ASSERT_EQ(focused(), f);
  log.clear();
  key(27);
  // The focused object is offered Escape ahead of the normal round and, not having consumed it,
  // sees it again when the round reaches level 0.
  EXPECT_EQ(log, (ProbeLog{"f key 27", "p key 27", "f key 27"}));
  log.clear();
  f->consume = {MSG_KEY};
  key(27);
  EXPECT_EQ(log, (ProbeLog{"f key 27"}));
}

TEST_F(LevelTest, FindObjectSearchesUpToTheCurrentLevel) {
  Probe* knop = add("Knop");
  knop->m_classid = CLASS_BUTTON;
  for (int level = 1; level <= 3; ++level) {
    scr().push_level();
    add("laag")->m_focusable = 0;
    turns(3);
  }
  scr().push_level();
  add("hoger")->m_focusable = 0;   // requested, not yet open
  EXPECT_EQ(scr().get_level(), 3);
  EXPECT_EQ(scr().find_object(CLASS_BUTTON, "KNOP", 0), knop);
  EXPECT_EQ(scr().find_object(CLASS_BUTTON, nullptr, knop->m_id), knop);
  // When both name and id are given, both must match.
  EXPECT_EQ(scr().find_object(CLASS_BUTTON, "knop", knop->m_id + 1), nullptr);
  EXPECT_EQ(scr().find_object(CLASS_SCROBJ, "hoger", 0), nullptr);
  EXPECT_NE(scr().find_object(CLASS_SCROBJ, "laag", 0), nullptr);
}

TEST_F(LevelTest, TheScreenDeletesEveryLevelHighestFirst) {
  add("z1");
  add("z2");
  scr().push_level();
  add("a1");
  turns(3);
  scr().push_level();
  add("b1");
  add("b2");
  turns(3);
  ASSERT_EQ(scr().get_level(), 2);
  // A push and a pop in one turn leave objects on a level never opened.
  scr().push_level();
  add("c1");
  // The push was never carried out, so this pop closes level 2 with b1 and b2. c1 stays behind on
  // level 3 until the screen itself is deleted.
  scr().pop_level();
  turns(3);
  ASSERT_EQ(scr().get_level(), 1);
  log.clear();
  drop_screen();
  EXPECT_EQ(log, (ProbeLog{"c1 deleted", "a1 deleted", "z1 deleted", "z2 deleted"}));
}

}  // namespace
