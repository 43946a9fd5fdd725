#include "screen/ckeyinput.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_harness.h"
#include "support/screen_probe.h"

namespace {

class KeyInputTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ASSERT_EQ(scr().install_keyboard(), 0);
    input_ = new CKeyInput("invoer", 0);
    ASSERT_EQ(scr().add_object(input_), 0);
    auto* probe = new Probe(&log_, "p");
    probe->m_focusable = 0;
    ASSERT_EQ(scr().add_object(probe), 0);
    turns(2);
  }
  // The characters the probe received, from key messages other than notices.
  std::string typed(const std::string& script) {
    log_.clear();
    HeadlessPlatform::input(script);
    for (int i = 0; i < 40; ++i) {
      HeadlessPlatform::advance_ms(10);
      scr().do_turn();
    }
    std::string out;
    for (const std::string& line : log_with(log_, "key")) {
      const int code = std::stoi(line.substr(line.rfind(' ') + 1));
      if (code != 0) out += code > 0 && code < 128 ? std::string(1, char(code)) : "<" + std::to_string(code) + ">";
    }
    return out;
  }
  CKeyInput* input_ = nullptr;
  ProbeLog log_;
};

TEST_F(KeyInputTest, TypesNewPressesInTheCaseAsked) {
  EXPECT_EQ(input_->m_hidden, 1);
  EXPECT_EQ(input_->m_focusable, 0);
  EXPECT_EQ(typed("press a\npress 3\n"), "a2");
  input_->set_uppercase(true);
  EXPECT_EQ(typed("press a\n"), "A");
  input_->set_lowercase(true);
  EXPECT_EQ(input_->m_uppercase, 0);
  EXPECT_EQ(typed("key down shift\npress b\nkey up shift\n"), "b");
  EXPECT_EQ(typed("press up\n"), "<-72>");
  input_->disable();
  EXPECT_EQ(typed("press a\n"), "");
}

// A held letter is not typed again when another key goes down or up; of
// two letters that go down together only the lower scan code is typed.
TEST_F(KeyInputTest, HeldKeysAreTypedOnce) {
  EXPECT_EQ(typed("key down a\nwait 50\nkey down s\nwait 50\nkey up s\nwait 50\nkey up a\n"), "as");
  EXPECT_EQ(typed("key down s\nkey down a\nwait 50\nkey up s\nkey up a\n"), "a");
}

}  // namespace
