#include "screen/cquery.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/gfx.h"
#include "platform/host.h"
#include "screen/cbutton.h"
#include "support/screen_harness.h"
#include "support/screen_probe.h"

namespace {

const char* const kNeeJa[] = {"Nee", "Ja", nullptr};

// A plain style: the box is the lower half of the screen, its frame colour
// 9, and the standard button row.
class TestStyle : public CQueryStyle {
 public:
  TestStyle() : CQueryStyle(9, 10, 11, "none.fgf", nullptr) {}
  void draw_contents(CQuery* query) override {
    ++paints;
    CScr* scr = query->get_scr();
    const CScrObj* focused = scr->focused_object(scr->get_level());
    focus = focused && focused->m_name.text ? focused->m_name.text : "";
    question = query->question();
  }
  void draw_frame(CQuery*) override {
    const CArea box = kBox;
    fill_area(&box, m_values[0]);
  }
  CArea* get_box(CArea* out) override {
    *out = kBox;
    return out;
  }
  void layout_buttons(CQuery* query, int16_t index, int16_t count, CArea* out, CAStr* picture) override {
    query_layout_buttons(this, query, index, count, out, picture);
  }
  void add_extras(CQuery*) override { ++extras; }

  static inline const CArea kBox{60, 0, 179, 319};
  int paints = 0, extras = 0;
  std::string focus, question;
};

// On level 0: moves the virtual clock on at every tick, so scripted input
// arrives while a question runs its own turns, and counts what reaches it.
class Pump : public CScrObj {
 public:
  Pump() : CScrObj(&kArea, "pomp", 0) { m_focusable = 0; }
  int16_t handle_message(CMessage* msg) override {
    if (msg->m_type == MSG_TICK) {
      ++ticks;
      host_advance(10'000);
    }
    if (msg->m_type == MSG_PAINT) ++paints;
    if (msg->m_type == MSG_KEY) ++keys;
    mark_dirty();   // so every paint pass reaches it
    return default_message(msg);
  }
  static inline const CArea kArea{0, 0, 0, 0};
  int ticks = 0, paints = 0, keys = 0;
};

class QueryTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    scr().set_videomode(22);
    pump_ = new Pump;
    ASSERT_EQ(scr().add_object(pump_), 0);
    turns(2);
  }
  // Asks with the script as the player's input.
  int16_t ask(const std::string& script, const char* const* answers = kNeeJa, int16_t default_answer = 1) {
    HeadlessPlatform::input("wait 50\n" + script);
    int16_t result = 99;
    const int16_t answer = CQuery::ask(&scr(), &style_, &result, default_answer, answers, "Wil je %s?", "stoppen");
    EXPECT_EQ(answer, result);
    settle();
    return answer;
  }

  // Lets the rest of the script (key releases) arrive before the next one.
  void settle() {
    for (int i = 0; i < 20; ++i) {
      HeadlessPlatform::advance_ms(10);
      scr().do_turn();
    }
  }

  TestStyle style_;
  Pump* pump_ = nullptr;
};

TEST_F(QueryTest, AnswersByLetter) {
  EXPECT_EQ(ask("press j\n"), 1);
  EXPECT_EQ(ask("key down shift\npress j\nkey up shift\n"), 1);
  EXPECT_EQ(ask("press n\n"), 0);
  EXPECT_EQ(style_.question, "Wil je stoppen?");
  EXPECT_EQ(style_.extras, 3);
  EXPECT_GT(style_.paints, 0);
  EXPECT_EQ(scr().get_level(), 0);
  EXPECT_EQ(scr().m_disable_usermsg_level0, 0);
  // Two answers with the same letter: only the buttons or Enter choose.
  const char* const twice[] = {"Ja", "Jawel", nullptr};
  EXPECT_EQ(ask("press j\nwait 200\npress enter\n", twice, 0), 0);
  EXPECT_EQ(ask("press j\nwait 200\npress enter\n", twice, 1), 1);
}

TEST_F(QueryTest, EscAndAltXCancel) {
  EXPECT_EQ(ask("press esc\n"), QUERY_CANCELLED);
  EXPECT_FALSE(scr().quitting());
  EXPECT_EQ(ask("key down alt\npress x\nkey up alt\n"), QUERY_CANCELLED);
  EXPECT_TRUE(scr().quitting());   // the program's loop ends after the question
  EXPECT_EQ(scr().get_level(), 0);
}

// The third button is at rows 147-166, columns 225-284 of the box; it posts
// -4998, which answers 2. Enter chooses the default answer's button.
TEST_F(QueryTest, AnswerButtons) {
  const char* const three[] = {"Een", "Twee", "Drie", nullptr};
  EXPECT_EQ(ask("click 250 150\n", three), 2);
  EXPECT_EQ(style_.focus, "Twee");
  EXPECT_EQ(ask("press enter\n", three, 0), 0);
  EXPECT_EQ(style_.focus, "Een");
  EXPECT_EQ(ask("press enter\n", three, 7), 0);   // no preferred button: the first one
  EXPECT_EQ(style_.focus, "Een");
  EXPECT_EQ(ask("click 150 150\n", three), 1);
  EXPECT_EQ(ask("click 100 120\npress t\n", three), 1);   // a click beside the buttons does nothing
}

TEST_F(QueryTest, LevelZeroIsBlockedWhilePaintAndTickReachIt) {
  const int keys = pump_->keys, paints = pump_->paints, ticks = pump_->ticks;
  EXPECT_EQ(ask("press a\npress b\npress esc\n"), QUERY_CANCELLED);
  EXPECT_EQ(pump_->keys, keys);
  EXPECT_GT(pump_->paints, paints);
  EXPECT_GT(pump_->ticks, ticks);
  scr().post_key('a');
  turns(5);
  EXPECT_EQ(pump_->keys, keys + 1);
}

TEST_F(QueryTest, WithoutAnswersTheQuestionEndsIncomplete) {
  const char* const none[] = {nullptr};
  EXPECT_EQ(ask("", none), QUERY_INCOMPLETE);
  EXPECT_EQ(scr().get_level(), 0);
}

TEST_F(QueryTest, TellWaitsForOk) {
  HeadlessPlatform::input("wait 50\npress o\n");
  CQuery::tell(&scr(), &style_, "Klaar");
  EXPECT_EQ(style_.question, "Klaar");
  EXPECT_EQ(scr().get_level(), 0);
}

// With the keyboard interrupt the answers' letters and Esc are read from the
// key-down table; a key held down before the question opened does not answer
// it.
TEST_F(QueryTest, KeyNotices) {
  ASSERT_EQ(scr().install_keyboard(), 0);
  EXPECT_EQ(ask("press j\n"), 1);
  EXPECT_EQ(ask("press esc\n"), QUERY_CANCELLED);
  EXPECT_FALSE(scr().quitting());
  for (const char* held : {"n", "esc"}) {
    HeadlessPlatform::input(std::string("key down ") + held + "\n");
    settle();
    EXPECT_EQ(ask(std::string("press a\nwait 100\nkey up ") + held + "\nwait 100\npress j\n"), 1) << held;
  }
}

TEST_F(QueryTest, StandardButtonRow) {
  const char* const two[] = {"Nee", "Ja", nullptr};
  int16_t result = 0;
  auto* query = new CQuery(&style_, &result, QUERY_CANCELABLE, two, "?", &TestStyle::kBox, "vraag", 0);
  EXPECT_EQ(result, QUERY_PENDING);
  EXPECT_EQ(query->m_classid, CLASS_QUERY);
  EXPECT_EQ(query->m_focusable, 0);
  ASSERT_EQ(scr().add_object(query), 0);
  CArea area;
  CAStr picture("pijl.pcc");
  query_layout_buttons(&style_, query, 0, 2, &area, &picture);
  EXPECT_EQ(area, CArea(147, 66, 166, 125));
  EXPECT_EQ(picture.text, nullptr);
  query_layout_buttons(&style_, query, 1, 2, &area, &picture);
  EXPECT_EQ(area, CArea(147, 192, 166, 251));
}

}  // namespace
