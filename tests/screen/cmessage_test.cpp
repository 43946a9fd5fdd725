/*
 * Checks message records on their own, and then the screen's queue that carries them. The record
 * tests compare the answers of the yes/no tests for each kind of message, and the fields that are
 * kept or cleared when a record is filled again. The queue tests add a probe that logs what it
 * receives, post keys and call process_message() by hand, so that the log shows the order of
 * delivery. Records that have been handled are used again for later posts.
 */
#include "screen/cmessage.h"

#include <gtest/gtest.h>

#include "support/screen_harness.h"
#include "support/screen_probe.h"

namespace {

TEST(CMessageTest, TestsOnARecord) {
  struct Case {
    int16_t type, key;
    bool paint, focusmove, escape, altx, userinput;
  };
  // A button press can move the focus, but a mouse move is merely user input. Paints, ticks and
  // the pressed and released notices do not count as user input.
  const Case cases[] = {
      {MSG_KEY, 9, false, true, false, false, true},
      {MSG_KEY, -15, false, true, false, false, true},
      {MSG_KEY, 27, false, false, true, false, true},
      {MSG_KEY, -45, false, false, false, true, true},
      {MSG_LBUTTONDOWN, 0, false, true, false, false, true},
      {MSG_MOUSEMOVE, 0, false, false, false, false, true},
      {MSG_JOYSTICK, 0, false, false, false, false, true},
      {MSG_PAINT, 0, true, false, false, false, false},
      {MSG_REDRAW, 0, true, false, false, false, false},
      {MSG_TICK, 0, false, false, false, false, false},
      {MSG_PRESSED, 0, false, false, false, false, false},
      {MSG_RELEASED, 0, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    CMessage m(c.type, c.key, 0, nullptr, 0);
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.key));
    EXPECT_EQ(m.is_paint(), c.paint);
    EXPECT_EQ(m.is_focusmove(), c.focusmove);
    EXPECT_EQ(m.is_escape(), c.escape);
    EXPECT_EQ(m.is_altx(), c.altx);
    EXPECT_EQ(m.is_userinput(), c.userinput);
  }
}

TEST(CMessageTest, ConstructionSetAndReset) {
  const int16_t pos[2] = {12, 34};
  CMessage a(MSG_LBUTTONDOWN, pos, 7, "Knop", 99);
  CMessage b(MSG_KEY, 65, 0, nullptr, 0);
  // The stamp rises with each record made, even for two made directly after each other, so it can
  // tell which is older.
  EXPECT_GT(b.m_time, a.m_time);
  EXPECT_EQ(a.m_pos[0], 12);
  EXPECT_EQ(a.m_pos[1], 34);
  EXPECT_STREQ(a.m_target_name, "Knop");
  EXPECT_EQ(a.m_target_id, 7);
  EXPECT_EQ(a.m_sender, 99);

  a.m_handled = 1;
  a.m_source = 3;
  EXPECT_EQ(a.set(MSG_PAINT, 0, nullptr, 0), 0);
  EXPECT_EQ(a.m_target_name, nullptr);
  EXPECT_EQ(a.m_handled, 0);
  EXPECT_EQ(a.m_source, 0);
  EXPECT_EQ(a.m_pos[0], 12);   // position and stamp stay

  const uint32_t stamp = a.m_time;
  // The null position clears m_pos, which set() had left at 12, 34. The stamp stays, so filling a
  // record again this way does not make it look newer.
  a.reset(MSG_JOYSTICK, -72, 5, 2, nullptr, "x", 4);
  EXPECT_EQ(a.m_time, stamp);
  EXPECT_EQ(a.m_target_id, 0);
  EXPECT_EQ(a.m_key, -72);
  EXPECT_EQ(a.m_buttons, 5);
  EXPECT_EQ(a.m_source, 2);
  EXPECT_EQ(a.m_pos[1], 0);
  EXPECT_STREQ(a.m_target_name, "x");
}

class QueueTest : public ScreenTest {
 protected:
  ProbeLog log;
  // Walks the queue without taking anything out. The pointers are those of the queued records
  // themselves, so tests can compare them for identity.
  std::vector<CMessage*> queued() const {
    std::vector<CMessage*> out;
    for (CNode* n = scr().m_msgqueue.head(); n; n = n->next()) out.push_back(static_cast<CMessage*>(n->data()));
    return out;
  }
};

TEST_F(QueueTest, PostedRecordsGoInOrderAndAreReused) {
  scr().add_object(new Probe(&log, "a"));
  for (int16_t key : {1, 2, 3}) EXPECT_EQ(scr().post_key(key), 0);
  const std::vector<CMessage*> first = queued();
  ASSERT_EQ(first.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(scr().process_message());
  EXPECT_FALSE(scr().process_message());
  EXPECT_EQ(log, (ProbeLog{"a key 1", "a key 2", "a key 3"}));

  // The stamp is copied now because the next posts reuse these records and stamp them again.
  uint32_t latest = first.back()->m_time;
  for (int16_t key : {4, 5, 6}) scr().post_key(key);
  const std::vector<CMessage*> second = queued();
  // The same three records return, in an order the test leaves open, and the empty free list shows
  // that none was left over.
  EXPECT_TRUE(std::is_permutation(second.begin(), second.end(), first.begin()));
  EXPECT_TRUE(scr().m_freemsgs.empty());
  for (CMessage* m : second) {
    EXPECT_GT(m->m_time, latest);
    latest = m->m_time;
  }
}

TEST_F(QueueTest, KeyZeroQueuesNothingAndFlagsCarryOver) {
  EXPECT_EQ(scr().post_key(0), 0);
  EXPECT_EQ(scr().post_key_flag(0, 1), 0);
  EXPECT_TRUE(scr().queue_empty());
  scr().post_key_flag(77, 1);
  ASSERT_EQ(queued().size(), 1u);
  EXPECT_EQ(queued()[0]->m_buttons, 1);
  EXPECT_EQ(queued()[0]->m_key, 77);
}

TEST_F(QueueTest, IdlePaintAndTickWaitForAnEmptyQueue) {
  scr().add_object(new Probe(&log, "a"));
  scr().post_key(1);
  // With true, paint and tick are held back while key 1 is queued. With false they are delivered
  // at once, although that key is still waiting.
  scr().send_paint(true);
  scr().send_tick(true);
  EXPECT_TRUE(log.empty());
  scr().send_paint(false);
  scr().send_tick(false);
  EXPECT_EQ(log, (ProbeLog{"a paint", "a tick"}));
}

TEST_F(QueueTest, PostedMessagesWaitBehindQueuedOnesWhileSentOnesOvertake) {
  Probe* a = new Probe(&log, "a");
  scr().add_object(a);
  scr().post_key(1);
  scr().post_key(2);
  scr().send_message(MSG_SHOW, 0, 0, nullptr, 0);
  // One step only: key 2 must still be queued when key 3 is posted, or their order would prove
  // nothing.
  scr().process_message();
  scr().post_key(3);   // behind key 2
  while (scr().process_message()) {
  }
  EXPECT_EQ(log, (ProbeLog{"a show", "a key 1", "a key 2", "a key 3"}));
}

}  // namespace
