/*
 * Drives toggle buttons on the headless screen with key messages, scripted mouse and keyboard
 * input, and direct calls. Set-up writes four arrow pictures to disk; toggle() then adds a button
 * that keeps its choice in value_ and a recorder that collects the key messages reaching it. A
 * step therefore shows twice, as a new value_ and as a posted message. Input takes effect when the
 * loop turns, so key() and play() both run turns before a test looks at the results. keys()
 * empties the record, so each check covers what came in since the one before.
 */
#include "screen/ctogglebutton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx.h"
#include "support/screen_harness.h"
#include "support/screen_probe.h"

namespace {

// The index fixes the picture's role: the layout test sees colour 1 for the up arrow at rest, 2
// while it is pressed and 3 for the down arrow at rest.
const char* const kArrows[4] = {"C:\\UP.PCC", "C:\\UPDN.PCC", "C:\\DOWN.PCC", "C:\\DOWNDN.PCC"};
const char* const kThree[] = {"een", "twee", "drie", nullptr};

// Records the key messages (code and buttons byte) that reach it.
class KeyRecorder : public CScrObj {
 public:
  // Not focusable, so the focus stays with the toggle, which the key tests depend on.
  KeyRecorder() : CScrObj(&kNone, "recorder", 0) { m_focusable = 0; }
  int16_t handle_message(CMessage* msg) override {
    // The keyboard device posts a notice with key 0 on a change; those are left out so that the
    // record holds real codes and posted commands.
    if (msg->m_type == MSG_KEY && msg->m_key != 0) keys.push_back(std::to_string(msg->m_key) + "/" + std::to_string(msg->m_buttons));
    return default_message(msg);
  }
  std::vector<std::string> keys;
  static inline const CArea kNone{0, 0, 0, 0};
};

class ToggleTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    scr().set_videomode(22);
    // Arrow pictures of 10 by 8 pixels, each in its own colour 1 to 4.
    for (int i = 0; i < 4; ++i) {
      gfx_set_colour(i + 1);
      gfx_fill_rect(0, 9, 0, 7);
      ASSERT_EQ(gfx_write_pcx(0, 9, 0, 7, kArrows[i]), 0);
    }
    // The pictures were drawn on the visible screen, so it is cleared before any pixel is checked.
    gfx_set_colour(0);
    gfx_fill_rect(0, 319, 0, 239);
  }
  CScrToggleButton* toggle(const char* const* texts, const char* const* pictures = nullptr) {
    CScrToggleButton* t = scr().add_togglebutton(&area_, &value_, "keuze", texts, pictures, kArrows, nullptr, true);
    EXPECT_NE(t, nullptr);
    // The command becomes the key code of the messages the toggle posts: "300/1" for a step up,
    // "300/0" for a step down.
    if (t) t->m_command = 300;
    recorder_ = new KeyRecorder;
    EXPECT_EQ(scr().add_object(recorder_), 0);
    turns(2);
    return t;
  }
  void key(int16_t code) {
    scr().send_message(MSG_KEY, code, 0, nullptr, 0);
    turns(2);
  }
  void play(const std::string& script) {
    HeadlessPlatform::input(script);
    // Thirty turns of 10 ms give a script 300 ms, enough for the two waits of 50 ms used below.
    for (int i = 0; i < 30; ++i) {
      HeadlessPlatform::advance_ms(10);
      scr().do_turn();
    }
  }
  std::vector<std::string> keys() {
    std::vector<std::string> out;
    out.swap(recorder_->keys);
    return out;
  }

  // Rows 10-49 and columns 20-119. The mouse scripts and gfx_get_pixel take the column first.
  const CArea area_{10, 20, 49, 119};
  int16_t value_ = 0;
  KeyRecorder* recorder_ = nullptr;
};

TEST_F(ToggleTest, StepsWrapBothWaysAndPostTheDirection) {
  CScrToggleButton* t = toggle(kThree);
  ASSERT_EQ(t->m_focus, 1);
  EXPECT_EQ(t->m_nrchoices, 3);
  for (int16_t expected : {1, 2, 0}) {
    key(KEY_UP);
    EXPECT_EQ(value_, expected);
  }
  key(KEY_DOWN);
  EXPECT_EQ(value_, 2);
  EXPECT_STREQ(t->choice_text(t->m_textindex), "drie");
  // From 2, '-' steps down to 1, '+' up to 2, and Enter steps up and wraps to 0.
  key('-');
  key('+');
  key(KEY_ENTER);
  EXPECT_EQ(value_, 0);
  EXPECT_EQ(keys(), (std::vector<std::string>{"300/1", "300/1", "300/1", "300/0", "300/0", "300/1", "300/1"}));
  t->m_upkey = 'u';
  t->m_downkey = 'd';
  // With the new keys the value goes 0, 1, 0 and then wraps down to 2.
  key('u');
  key('d');
  key('d');
  EXPECT_EQ(value_, 2);
  // A key the toggle has no use for travels on to the recorder, as 120/0.
  key('x');
  EXPECT_EQ(keys(), (std::vector<std::string>{"300/1", "300/0", "300/0", "120/0"}));
  // Without the focus keys do nothing.
  t->set_focus(false);
  key(KEY_UP);
  EXPECT_EQ(value_, 2);
}

TEST_F(ToggleTest, ChoicesFromTextsAndPictures) {
  const char* const one[] = {"Spelers", nullptr};
  const char* const four[] = {"a.pcc", "b.pcc", "c.pcc", "d.pcc", nullptr};
  const char* const four_texts[] = {"1", "2", "3", "4", nullptr};
  struct Case {
    const char* const* texts;
    const char* const* pictures;
    int16_t choices;
  };
  // The longer list sets the count, so a single text with four pictures still makes four choices.
  const Case cases[] = {{kThree, nullptr, 3}, {one, four, 4}, {four_texts, four, 4}, {nullptr, four, 4}, {one, nullptr, 1}};
  for (const Case& c : cases) {
    CScrToggleButton t(&area_, &value_, c.texts, c.pictures, "t", false);
    t.count_choices();
    EXPECT_EQ(t.m_nrchoices, c.choices);
  }
  CScrToggleButton t(&area_, &value_, one, four, "t", false);
  EXPECT_STREQ(t.choice_text(3), "Spelers");
  // Index 6 in a list of four pictures wraps to 2; likewise index 3 in a list of one text gives
  // that text.
  EXPECT_STREQ(t.choice_picture(6), "c.pcc");
  EXPECT_EQ(t.choice_text(-1), nullptr);
}

// Mode 22 with the bevel: the inside is rows 13-46, columns 23-116; the
// arrow column is 10 wide, the up arrow its upper 17 rows.
TEST_F(ToggleTest, LayoutAndArrowPictures) {
  CScrToggleButton* t = toggle(kThree);
  EXPECT_EQ(t->m_uparea, CArea(13, 23, 29, 32));
  EXPECT_EQ(t->m_downarea, CArea(30, 23, 46, 32));
  EXPECT_EQ(t->m_textarea, CArea(13, 33, 46, 116));
  // Each arrow picture centred in its half.
  EXPECT_EQ(gfx_get_pixel(28, 21), 1);
  EXPECT_EQ(gfx_get_pixel(28, 38), 3);
  play("mouse 28 20 1\n");
  EXPECT_EQ(t->m_uppressed, 1);
  EXPECT_EQ(gfx_get_pixel(28, 21), 2);
  // The step comes with the release over the arrow, not with the press.
  play("mouse 28 20 0\n");
  EXPECT_EQ(t->m_uppressed, 0);
  EXPECT_EQ(value_, 1);
  play("click 28 40\n");
  EXPECT_EQ(value_, 0);
  EXPECT_EQ(keys(), (std::vector<std::string>{"300/1", "300/0"}));
}

TEST_F(ToggleTest, PressOnOneArrowReleaseOnTheOther) {
  CScrToggleButton* t = toggle(kThree);
  play("mouse 28 20 1\n");
  play("mouse 28 40 0\n");
  EXPECT_EQ(value_, 0);
  EXPECT_EQ(t->m_uppressed, 0);
  EXPECT_EQ(t->m_downpressed, 0);
  EXPECT_TRUE(keys().empty());
  t->disable();   // the mouse still works
  play("click 28 40\n");
  EXPECT_EQ(value_, 2);
}

// With the keyboard interrupt: a held Up steps once, not again when another
// key goes down or up.
TEST_F(ToggleTest, KeyNoticesStepOnNewPresses) {
  ASSERT_EQ(scr().install_keyboard(), 0);
  toggle(kThree);
  play("key down up\nwait 50\npress a\nwait 50\nkey up up\n");
  EXPECT_EQ(value_, 1);
  play("press down\n");
  EXPECT_EQ(value_, 0);
  play("press enter\n");
  EXPECT_EQ(value_, 1);
}

// A toggle whose set-up fails is taken off its level before it is deleted.
TEST_F(ToggleTest, FailedSetupLeavesTheLevelIntact) {
  ProbeLog log;
  auto* before = new Probe(&log, "voor");
  ASSERT_EQ(scr().add_object(before), 0);
  const char* const missing[4] = {kArrows[0], nullptr, kArrows[2], kArrows[3]};
  EXPECT_EQ(scr().add_togglebutton(&area_, &value_, "keuze", kThree, nullptr, missing, nullptr, true), nullptr);
  const char* const absent[4] = {kArrows[0], "C:\\NIETS.PCC", kArrows[2], kArrows[3]};
  EXPECT_EQ(scr().add_togglebutton(&area_, &value_, "keuze", kThree, nullptr, absent, nullptr, true), nullptr);
  auto* after = new Probe(&log, "na");
  ASSERT_EQ(scr().add_object(after), 0);
  const CLList& level = scr().level_list(0);
  EXPECT_EQ(level.get_at(0), before);
  EXPECT_EQ(level.get_at(1), after);
  // The two failed toggles left no entry between or after the probes.
  EXPECT_EQ(level.get_at(2), nullptr);
  turns(3);   // the loop walks the level without touching a deleted object
  // The probes were given the address of log, which ends with this test body, so they are deleted
  // while it still exists.
  scr().delete_level_objects(0);
}

}  // namespace
