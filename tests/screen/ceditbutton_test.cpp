#include "screen/ceditbutton.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_harness.h"
#include "support/screen_probe.h"

namespace {


class EditButtonTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    scr().set_videomode(22);
    edit_ = scr().add_editbutton(&area_, 4, "abc", nullptr, "naam", 0);
    ASSERT_NE(edit_, nullptr);
    turns(2);   // focus and first paint
    ASSERT_EQ(edit_->m_focus, 1);
  }
  void key(int16_t code) { scr().send_message(MSG_KEY, code, 0, nullptr, 0); }
  void keys(const std::string& text) {
    for (char c : text) key(c);
  }
  void click(int16_t row, int16_t column) {
    const int16_t pos[2] = {row, column};
    CMessage down(MSG_LBUTTONDOWN, pos, 0, nullptr, 0);
    scr().dispatch(&down);
  }
  std::string text() const { return edit_->text(); }

  const CArea area_{10, 20, 29, 109};
  CEditButton* edit_ = nullptr;
  ProbeLog log_;
};

TEST_F(EditButtonTest, FactoryAndLengthLimit) {
  EXPECT_EQ(edit_->m_classid, CLASS_EDITBUTTON);
  EXPECT_EQ(scr().find_editbutton("NAAM", 0), edit_);
  EXPECT_EQ(text(), "abc");
  EXPECT_FALSE(edit_->is_editing());
  keys("x");   // not editing: ignored
  EXPECT_EQ(text(), "abc");
  key(KEY_ENTER);
  ASSERT_TRUE(edit_->is_editing());
  keys("de");   // at most three characters
  EXPECT_EQ(text(), "abc");
  for (int i = 0; i < 4; ++i) key(KEY_BACKSPACE);
  EXPECT_EQ(text(), "");
  keys("vwxyz");
  EXPECT_EQ(text(), "vwx");
  key(KEY_LEFT);
  EXPECT_EQ(text(), "vw");
  edit_->set_text("abcd");   // too long: refused
  EXPECT_EQ(text(), "vw");
}

TEST_F(EditButtonTest, RightTakesOverTheOldTextAndEscBringsItBack) {
  key(KEY_ENTER);
  for (int i = 0; i < 3; ++i) key(KEY_BACKSPACE);
  key(KEY_RIGHT);
  key(KEY_RIGHT);
  EXPECT_EQ(text(), "ab");
  key(KEY_ESC);
  EXPECT_EQ(text(), "abc");
  EXPECT_FALSE(edit_->is_editing());

  key(KEY_ENTER);
  key(KEY_BACKSPACE);
  key(KEY_BACKSPACE);
  key(KEY_RIGHT);
  key(KEY_ENTER);
  EXPECT_EQ(text(), "ab");
  EXPECT_EQ(edit_->m_previous, nullptr);
  key(KEY_ENTER);
  key(KEY_RIGHT);   // nothing longer to take over
  EXPECT_EQ(text(), "ab");
}

// Byte 127 starts a colour escape in texts: only 32 to 126 are typed.
TEST_F(EditButtonTest, OnlyPrintableCharactersAreTyped) {
  key(KEY_ENTER);
  key(KEY_BACKSPACE);
  key(127);
  key(31);
  key(126);
  EXPECT_EQ(text(), "ab");   // '~' marks a hot key and is not kept
  key(' ');
  EXPECT_EQ(text(), "ab ");
}

TEST_F(EditButtonTest, ClicksStartAndEndEditing) {
  click(200, 200);
  EXPECT_FALSE(edit_->is_editing());
  click(29, 109);   // the corner is inside
  ASSERT_TRUE(edit_->is_editing());
  key(KEY_BACKSPACE);
  click(200, 200);   // anywhere: ends, keeping the text
  EXPECT_FALSE(edit_->is_editing());
  EXPECT_EQ(text(), "ab");
  ASSERT_NE(edit_->m_previous, nullptr);
  EXPECT_STREQ(edit_->m_previous, "abc");

  edit_->disable();
  click(20, 50);
  EXPECT_FALSE(edit_->is_editing());
  key(KEY_ENTER);
  EXPECT_FALSE(edit_->is_editing());
  edit_->enable();
  edit_->hide();
  click(20, 50);
  EXPECT_FALSE(edit_->is_editing());
}

// The end of editing is announced only by MSG_RELEASED, with the switch on.
TEST_F(EditButtonTest, EndOfEditingAnnouncedByTheReleaseNotice) {
  auto* probe = new Probe(&log_, "p");
  probe->m_focusable = 0;
  ASSERT_EQ(scr().add_object(probe), 0);
  key(KEY_ENTER);
  key(KEY_ENTER);
  EXPECT_TRUE(log_with(log_, "released").empty());
  edit_->m_clicksound = 1;
  key(KEY_ENTER);
  key(KEY_ENTER);
  EXPECT_EQ(log_with(log_, "pressed").size(), 1u);
  EXPECT_EQ(log_with(log_, "released"), ProbeLog({"p released"}));
  EXPECT_TRUE(log_with(log_, "key").empty());   // handled by the edit button
}

}  // namespace
