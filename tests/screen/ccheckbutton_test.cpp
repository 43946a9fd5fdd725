/*
 * Drives a check button through a real screen with scripted keys and mouse, and reads the outcome
 * from its state, the pixels drawn and the commands a probe logs. Four one-colour pictures stand
 * for the button's states, so a single pixel tells which was drawn. Input takes effect only as the
 * screen gets its turns, so the helpers run some after sending it.
 */
#include "screen/ccheckbutton.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/gfx.h"
#include "support/screen_harness.h"
#include "support/screen_probe.h"

namespace {

// Colour of each state picture: unchecked, unchecked pressed, checked,
// checked pressed.
const char* const kFiles[4] = {"C:\\UNCHKUP.PCC", "C:\\UNCHKDN.PCC", "C:\\CHECKUP.PCC", "C:\\CHECKDN.PCC"};

class CheckButtonTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    scr().set_videomode(22);
    // Picture i is filled with colour i + 1, so colour 3 on screen means the checked picture. The
    // files must exist before the turns below draw the button.
    for (int i = 0; i < 4; ++i) {
      gfx_set_colour(i + 1);
      gfx_fill_rect(0, 7, 0, 7);
      ASSERT_EQ(gfx_write_pcx(0, 7, 0, 7, kFiles[i]), 0);
    }
    check_ = scr().add_checkbutton(&area_, "~Geluid", false, true);
    ASSERT_NE(check_, nullptr);
    check_->m_command = 55;
    probe_ = new Probe(&log_, "p");
    // The probe must not take the focus, since the key test starts with it on the check button.
    probe_->m_focusable = 0;
    ASSERT_EQ(scr().add_object(probe_), 0);
    turns(2);
  }
  // Posts the key as a message, bypassing the scripted keyboard; the turns let it and the command
  // it causes arrive.
  void key(int16_t code) {
    scr().send_message(MSG_KEY, code, 0, nullptr, 0);
    turns(3);
  }
  // Runs 20 turns of 10 ms, 200 ms in all, so a wait in the script must fit within that.
  void play(const std::string& script) {
    HeadlessPlatform::input(script);
    for (int i = 0; i < 20; ++i) {
      HeadlessPlatform::advance_ms(10);
      scr().do_turn();
    }
  }
  // The state picture drawn in the middle of the box.
  int box_colour() const { return gfx_get_pixel(27, 20); }

  const CArea area_{10, 20, 29, 109};
  CCheckButton* check_ = nullptr;
  Probe* probe_ = nullptr;
  ProbeLog log_;
};

TEST_F(CheckButtonTest, LayoutAndFactory) {
  EXPECT_EQ(check_->m_classid, CLASS_CHECKBUTTON);
  // Areas are top, left, bottom, right, with inclusive edges. The caption area starts at column
  // 32, so it shares three columns with the box, which ends at 34.
  EXPECT_EQ(check_->m_boxarea, CArea(10, 20, 29, 34));
  EXPECT_EQ(check_->m_captionarea, CArea(10, 32, 29, 109));
  EXPECT_STREQ(check_->m_caption.text, "Geluid");
  EXPECT_EQ(scr().find_checkbutton("~GELUID", 0), check_);
  const CArea area(0, 0, 9, 59);
  CCheckButton plain(&area, "x", nullptr, 0, false);
  EXPECT_EQ(plain.m_boxarea, area);
  EXPECT_EQ(plain.m_captionarea, CArea(0, 0, 0, 0));
  EXPECT_EQ(plain.m_caption.text, nullptr);
}

TEST_F(CheckButtonTest, KeysWorkOnlyWithTheFocus) {
  ASSERT_EQ(check_->m_focus, 1);
  EXPECT_EQ(box_colour(), 1);
  key(' ');
  EXPECT_TRUE(check_->is_checked());
  EXPECT_EQ(box_colour(), 3);
  key('g');
  key(KEY_ENTER);
  key(-34);   // Alt-G
  EXPECT_FALSE(check_->is_checked());
  EXPECT_EQ(box_colour(), 1);
  key('x');
  EXPECT_FALSE(check_->is_checked());
  // Four toggles, by space, g, Enter and Alt-G, post one command each; x posts none.
  EXPECT_EQ(log_with(log_, "key 55").size(), 4u);
  check_->set_focus(false);
  probe_->m_focusable = 1;
  probe_->set_focus(true);
  key(-34);
  key(' ');
  EXPECT_FALSE(check_->is_checked());
}

TEST_F(CheckButtonTest, MousePressAndReleaseInTheBox) {
  play("mouse 25 20 1\n");
  EXPECT_EQ(check_->m_pressed, 1);
  EXPECT_EQ(box_colour(), 2);
  play("mouse 25 20 0\n");
  EXPECT_TRUE(check_->is_checked());
  EXPECT_EQ(box_colour(), 3);
  // A release outside the box cancels the press, so the mark stays as it was.
  play("mouse 25 20 1\nwait 50\nmouse 200 200 0\n");   // released outside
  EXPECT_TRUE(check_->is_checked());
  play("click 80 20\n");   // on the caption, not the box
  EXPECT_TRUE(check_->is_checked());
  check_->disable();
  play("click 25 20\n");
  EXPECT_TRUE(check_->is_checked());
}

}  // namespace
