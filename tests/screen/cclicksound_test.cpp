#include "screen/cclicksound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/snd.h"
#include "support/played_samples.h"
#include "support/snd_test_files.h"
#include "screen/cbutton.h"
#include "screen/csound.h"
#include "support/screen_harness.h"
#include "support/sound_library.h"

namespace {

using namespace sndtest;

class ClickSoundTest : public ScreenTest {
 protected:
  void SetUp() override {
    unsetenv("VOC");
    unsetenv("CMF");
    ScreenTest::SetUp();
    scr().set_videomode(22);
    down_ = bytes_of(voc_file({voc_sound(131, 800)}));
    up_ = bytes_of(voc_file({voc_sound(131, 400)}));
    platform_.drives().write("C/CLICK.FGI", library_entry({"BUTDN.VOC", down_}) + library_entry({"BUTUP.VOC", up_}));
    ASSERT_EQ(scr().set_resourcefilepath("C:\\CLICK.FGI"), 0);
    const CArea area(40, 20, 59, 109);
    button_ = scr().add_button(&area, "Luid", 2, nullptr, false);
    ASSERT_NE(button_, nullptr);
    button_->m_clicksound = 1;
    click_ = new CClickSound("BUTDN.VOC", "BUTUP.VOC");
    ASSERT_EQ(scr().add_object(click_), 0);
    turns(2);
  }

  std::string down_, up_;
  CButton* button_ = nullptr;
  CClickSound* click_ = nullptr;
};

// Sample A after a release, sample B after a press.
TEST_F(ClickSoundTest, ChoosesTheSampleByTheLastChange) {
  EXPECT_EQ(click_->m_hidden, 1);
  EXPECT_EQ(click_->m_focusable, 0);
  EXPECT_EQ(click_->m_dirty, 0);
  button_->set_pressed(true);
  EXPECT_EQ(click_->m_dirty, 1);
  EXPECT_STREQ(click_->next_sample(), "BUTUP.VOC");
  turns(1);   // no sound device: the paint plays nothing
  EXPECT_EQ(click_->m_dirty, 0);
  button_->set_pressed(false);
  EXPECT_STREQ(click_->next_sample(), "BUTDN.VOC");
  button_->set_pressed(false);   // no change, no notice
  turns(1);
  EXPECT_EQ(click_->m_dirty, 0);
}

TEST_F(ClickSoundTest, PlaysOnPressAndReleaseInOrder) {
  ASSERT_EQ(scr().install_sounddevice(2, 0), 0);
  ASSERT_NE(scr().m_sounddevice, nullptr);
  const char* const samples[] = {"BUTDN.VOC", "BUTUP.VOC", nullptr};
  ASSERT_EQ(scr().load_samples(samples, 24000), 0);
  snd_clear_log();
  HeadlessPlatform::input("mouse 50 50 1\nwait 100\nmouse 50 50 0\n");
  for (int i = 0; i < 30; ++i) {
    HeadlessPlatform::advance_ms(10);
    scr().do_turn();
  }
  // The press sounds BUTUP.VOC, the release BUTDN.VOC (the samples' sizes
  // tell them apart).
  const std::vector<uint32_t> expected{static_cast<uint32_t>(up_.size()), static_cast<uint32_t>(down_.size())};
  EXPECT_EQ(played_sample_sizes(), expected) << snd_call_log();
}

TEST_F(ClickSoundTest, WaitForEndHoldsTheLoopUntilTheClickEnds) {
  ASSERT_EQ(scr().install_sounddevice(2, 0), 0);
  const char* const samples[] = {"BUTDN.VOC", "BUTUP.VOC", nullptr};
  ASSERT_EQ(scr().load_samples(samples, 24000), 0);
  click_->set_wait_for_end(true);
  button_->set_pressed(true);
  // The press left the object dirty, so this single turn paints it; with the wait set, the turn
  // may not return while the sample still sounds.
  turns(1);
  EXPECT_FALSE(scr().m_sounddevice->sample_playing());
}

}  // namespace
