/*
 * Checks a panel's first-time flag and inner area, and then runs picture shows from script lines.
 * The fixture draws two small pictures of one colour each and saves them as files; a test adds its
 * lines, puts the show on a new level and lets time pass in turns. Progress is read from the line
 * index, the pixels and the palette. A show ends its loop after the last line or on Esc.
 */
#include "screen/cpanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/host.h"
#include "screen/cpalette.h"
#include "screen/cpictureshow.h"
#include "support/screen_harness.h"

namespace {

// Hands each message to default_message(), so the test sees what a panel does with a paint by
// default.
class TestPanel : public CPanel {
 public:
  explicit TestPanel(const CArea* area) : CPanel(area, "paneel", 0) {}
  int16_t handle_message(CMessage* msg) override { return default_message(msg); }
};

TEST(PanelTest, FirstStartFlagAndInnerArea) {
  const CArea area(0, 0, 239, 319);
  TestPanel panel(&area);
  EXPECT_EQ(panel.m_classid, CLASS_PANEL);
  EXPECT_EQ(panel.m_focusable, 0);
  // The inner area leaves out the top 40 rows; the other three sides stay as they were.
  EXPECT_EQ(panel.inner_area(), CArea(40, 0, 239, 319));
  // The first call answers true and clears the flag, so later calls answer false.
  EXPECT_TRUE(panel.check_firsttime());
  EXPECT_FALSE(panel.check_firsttime());
  EXPECT_FALSE(panel.check_firsttime());
  CMessage paint(MSG_PAINT, 0, 0, nullptr, 0);
  EXPECT_EQ(panel.handle_message(&paint), 0);
}

class PictureShowTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    scr().set_videomode(22);
    // Picture A: 20 by 10 pixels of colour 100; picture B: 10 by 5 of 120.
    picture("C:\\A.PCC", 19, 9, 100);
    picture("C:\\B.PCC", 9, 4, 120);
    // Wipes what drawing the pictures left on the screen, so that pixels of 100 and 120 can come
    // only from the show.
    gfx_set_colour(0);
    gfx_fill_rect(0, 319, 0, 239);
    show_ = new CPictureShow(&area_, "show", 0);
  }
  void picture(const char* name, int right, int bottom, int colour) {
    gfx_set_colour(colour);
    gfx_fill_rect(0, right, 0, bottom);
    ASSERT_EQ(gfx_write_pcx(0, right, 0, bottom, name), 0);
  }
  // Puts the show on a level of its own.
  void start(const std::vector<const char*>& lines) {
    for (const char* line : lines) ASSERT_EQ(show_->add_line(line), 0);
    scr().push_level();
    ASSERT_EQ(scr().add_object(show_), 0);
  }
  // Runs turns 10 ms apart until the line index changes or the loop ends, at
  // most 40 seconds; the whole seconds it took. A step starts on the whole
  // second after it became due.
  int next_step() {
    const int16_t line = show_->line_index();
    const uint32_t from = pictureshow_seconds();
    // The check on quitting() ends the wait when no further line comes, as after the last line or
    // Esc, where the index stays put.
    for (int i = 0; i < 4000 && show_->line_index() == line && !scr().quitting(); ++i) {
      HeadlessPlatform::advance_ms(10);
      scr().do_turn();
    }
    return static_cast<int>(pictureshow_seconds() - from);
  }

  const CArea area_{0, 0, 239, 319};
  CPictureShow* show_ = nullptr;
};

TEST_F(PictureShowTest, LoadWaitAddAndEnd) {
  start({"load A.PCC", "WAIT 2", "Add B.PCC"});
  next_step();
  EXPECT_EQ(show_->line_index(), 0);
  EXPECT_EQ(gfx_get_pixel(15, 8), 100);
  EXPECT_EQ(next_step(), 5);   // due after the first wait of 4 seconds
  EXPECT_EQ(show_->wait_seconds(), 2);
  // WAIT 2 has replaced the first wait. The step is due after 2 seconds and starts a second later,
  // 2 + 1 = 3, just as 4 + 1 = 5 above.
  EXPECT_EQ(next_step(), 3);
  EXPECT_EQ(show_->line_index(), 2);
  EXPECT_EQ(gfx_get_pixel(5, 2), 120);
  EXPECT_EQ(gfx_get_pixel(15, 8), 100);   // B is drawn over A
  EXPECT_FALSE(scr().quitting());
  next_step();
  EXPECT_TRUE(scr().quitting());
  scr().pop_level();
  scr().change_level();
}

TEST_F(PictureShowTest, KeysAndClicksSkipTheWaitEscEnds) {
  // Waits this long make a skip plain: without the key or click a step would take about 30
  // seconds, not at most 1.
  start({"wait 30", "wait 30", "wait 30", "wait 30"});
  next_step();
  ASSERT_EQ(show_->line_index(), 0);
  scr().post_key('a');
  EXPECT_LE(next_step(), 1);
  EXPECT_EQ(show_->line_index(), 1);
  HeadlessPlatform::input("click 10 10\n");
  EXPECT_LE(next_step(), 1);
  EXPECT_EQ(show_->line_index(), 2);
  scr().post_key(27);
  next_step();
  EXPECT_TRUE(scr().quitting());
  EXPECT_EQ(show_->line_index(), 2);
}

TEST_F(PictureShowTest, EmptyScriptEndsAtTheFirstPaint) {
  start({});
  next_step();
  EXPECT_TRUE(scr().quitting());
}

TEST_F(PictureShowTest, FadeLines) {
  // Spaces and commas in a row count as one separator, so the first line reads as 80, 2, 63, 0, 5.
  // The next three are refused: one has a component too few, 250 + 10 runs past 256, and 64 is
  // above the highest component, 63.
  start({"fade 80, 2 ,63 0,,5", "FADE 82 1 1 2", "fade 250 10 1 1 1", "fade 81 1 64 0 0", "wait 0"});
  next_step();
  const uint8_t* entry = scr().current_palette()->entry(80);
  EXPECT_EQ(std::vector<int>(entry, entry + 6), (std::vector<int>{63, 0, 5, 63, 0, 5}));
  const uint8_t before[3] = {scr().current_palette()->entry(82)[0], scr().current_palette()->entry(82)[1],
                             scr().current_palette()->entry(82)[2]};
  // A refused line still uses up its step, so three steps bring the index from 0 to 3.
  for (int i = 0; i < 3; ++i) next_step();   // malformed lines: nothing changes
  EXPECT_EQ(show_->line_index(), 3);
  EXPECT_EQ(scr().current_palette()->entry(82)[2], before[2]);
  EXPECT_EQ(scr().current_palette()->entry(81)[0], 63);
  EXPECT_EQ(scr().current_palette()->entry(81)[2], 5);
}

// Keys and clicks made before the show do not advance it.
TEST_F(PictureShowTest, OldMessagesAreIgnored) {
  // Made before the new show, so its time stamp is older than the show.
  CMessage old_key(MSG_KEY, 'a', 0, nullptr, 0);
  // The show from SetUp has not been added to a level yet, so the test itself must delete it.
  delete show_;
  show_ = new CPictureShow(&area_, "show", 0);
  show_->add_line("wait 3");
  show_->add_line("wait 3");
  CMessage before_start(MSG_KEY, 'b', 0, nullptr, 0);
  show_->handle_message(&before_start);   // not started yet
  EXPECT_EQ(show_->m_dirty, 1);
  scr().push_level();
  ASSERT_EQ(scr().add_object(show_), 0);
  next_step();
  ASSERT_EQ(show_->line_index(), 0);
  show_->handle_message(&old_key);
  // 3 + 1 = 4 seconds: the wait ran its full length, so the old key did not shorten it.
  EXPECT_EQ(next_step(), 4);
  EXPECT_EQ(show_->line_index(), 1);
}

}  // namespace
