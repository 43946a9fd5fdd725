// The arcade question style and the yes/no question over the playfield:
// both boxes at their places in mode 22 with their three-pixel border, the
// extras of the full style, and the answers, the repaint and the mouse after
// a question.
#include <gtest/gtest.h>

#include <string>

#include "arcade/anim.h"
#include "arcade/cgame.h"
#include "arcade/cmousesprite.h"
#include "arcade/cqstyle.h"
#include "arcade/game_utils.h"
#include "foundation/errors.h"
#include "platform/gfx.h"
#include "screen/cclicksound.h"
#include "screen/cmouse.h"
#include "screen/cpixdef.h"
#include "screen/cscr.h"
#include "screen/csoundkeys.h"
#include "support/arcade_harness.h"
#include "support/screen_harness.h"

namespace {

// Three different colours, so that a pixel tells frame, fill and text apart.
constexpr int16_t kFrame = 9, kFill = 11, kText = 1;

// Counts the extra objects on the question's level as they are added.
template <class Style>
class CountingStyle : public Style {
 public:
  using Style::Style;
  // The base class runs first, since its objects must be on the level before they can be counted.
  // The counters are not reset here, so a style that is asked twice adds both rounds together.
  void add_extras(CQuery* query) override {
    Style::add_extras(query);
    question = query->question();
    CScr* scr = query->get_scr();
    const CLList& level = scr->level_list(scr->get_newlevel());
    CNode* cursor = nullptr;
    // The cursor, not the data pointer, tells when the level has been walked to its end.
    for (void* data = level.first(cursor); cursor; data = level.next(cursor)) {
      auto* obj = static_cast<CScrObj*>(data);
      if (dynamic_cast<CClickSound*>(obj)) ++clicks;
      if (dynamic_cast<CSoundKeys*>(obj)) ++soundkeys;
    }
  }
  int clicks = 0, soundkeys = 0;
  std::string question;
};

// Puts a game with a known background and one mouse sprite on a mode 22 screen, and gives the
// tests a scripted way to ask a question.
class QuestionTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    scr().set_videomode(22);
    anim_set_mode(22);
    // Makes the background file from the page itself: fill 160 rows with colour 120, write them
    // out, then blank all 240 rows so that the drawing does not stay behind on the page.
    gfx_set_colour(120);
    gfx_fill_rect(0, 319, 0, 159);
    ASSERT_EQ(gfx_write_pcx(0, 319, 0, 159, "C:\\BACK.PCX"), 0);
    gfx_set_colour(0);
    gfx_fill_rect(0, 319, 0, 239);
    game_ = new TestGame;
    ASSERT_EQ(scr().add_object(game_), 0);
    game_->set_grid(new PixelGrid(160, 320));
    ASSERT_EQ(game_->set_background("BACK.PCX"), UL_OKAY);
    // Flushed here so that the marks left by setting the background are not taken for the repaint
    // a question asks for.
    game_->get_dirtygrid()->flush();
    picture_ = make_picture(scr(), 8, 8, 40);
    const char* names[] = {picture_.c_str(), nullptr};
    game_->add_mousesprite(&sprite_, names, 193);
    turns(3);
  }
  bool ask(CQueryStyle* style, const std::string& script) {
    // The input has to be queued before the call, because ask_yesno returns only with the answer.
    // The wait lets the box come up before the key or click arrives.
    HeadlessPlatform::input("wait 50\n" + script);
    return ask_yesno(&scr(), game_, "Wil je 100% zeker stoppen?", sprite_, style);
  }
  // The box's border on page 0: frame, fill, frame, then the fill inside.
  void expect_box(const CArea& box) {
    // Steps inwards one pixel at a time from two opposite corners and from the middle of the
    // bottom edge. For a box with left 53 and top 47 the first corner is read at (53,47), (54,48),
    // (55,49) and (56,50).
    const int colours[] = {kFrame, kFill, kFrame, kFill};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(gfx_get_pixel(box.left + i, box.top + i), colours[i]);
      EXPECT_EQ(gfx_get_pixel(box.right - i, box.bottom - i), colours[i]);
      EXPECT_EQ(gfx_get_pixel((box.left + box.right) / 2, box.bottom - i), colours[i]);
    }
    // The pixels diagonally outside the corners must not be frame, or a box drawn too large would
    // pass.
    EXPECT_NE(gfx_get_pixel(box.left - 1, box.top - 1), kFrame);
    EXPECT_NE(gfx_get_pixel(box.right + 1, box.bottom + 1), kFrame);
  }
  CMouseSprite* sprite() const { return static_cast<CMouseSprite*>(game_->object(sprite_)); }

  TestGame* game_ = nullptr;
  OBJHANDLE sprite_ = OBJHANDLE_NULL;
  std::string picture_;
};

TEST_F(QuestionTest, TheBoxesAreTwoThirdsWideAndFourNinthsOrAThirdHigh) {
  CQStyle full(0, kText, kFill, "X.FGF", nullptr, kFrame);
  CQStyleLower lower(0, kText, kFill, "X.FGF", nullptr, kFrame);
  CArea box;
  // Areas are given as top, left, bottom, right. Rows 47 to 153 are 107 of the 240, about four
  // ninths; the lower box ends at 126, which makes 80 rows, a third. Columns 53 to 264 are 212 of
  // the 320.
  EXPECT_EQ(*full.get_box(&box), CArea(47, 53, 153, 264));
  EXPECT_EQ(*lower.get_box(&box), CArea(47, 53, 126, 264));
  EXPECT_EQ(box.right - box.left + 1, 212);
  EXPECT_EQ(full.get_box(&box)->bottom - box.top + 1, 107);
}

TEST_F(QuestionTest, EscAnswersNoRepaintsThePlayfieldAndPutsTheCursorBack) {
  CountingStyle<CQStyle> style(0, kText, kFill, "X.FGF", nullptr, kFrame);
  EXPECT_FALSE(ask(&style, "press esc\n"));
  expect_box(CArea(47, 53, 153, 264));
  EXPECT_EQ(style.clicks, 1);
  EXPECT_EQ(style.soundkeys, 1);
  // The percent sign in the question would not survive if the text were used as a format string.
  EXPECT_EQ(style.question, "Wil je 100% zeker stoppen?");   // the text as it was given
  // Two opposite corners of the playfield stand for the whole of it being marked for repaint.
  EXPECT_TRUE(game_->get_dirtygrid()->touches_dirty(CArea(0, 0, 0, 0)));
  EXPECT_TRUE(game_->get_dirtygrid()->touches_dirty(CArea(159, 319, 159, 319)));
  int16_t at[2];
  scr().get_mouse()->get_position(at);
  EXPECT_EQ(at[0], 209);
  EXPECT_EQ(at[1], 96);
  EXPECT_FALSE(CMouse::hidden());
  EXPECT_EQ(game_->m_hidecursor, 0);
}

TEST_F(QuestionTest, TheBoxGamesLowerBoxHasNoExtras) {
  CountingStyle<CQStyleLower> style(0, kText, kFill, "X.FGF", nullptr, kFrame);
  EXPECT_FALSE(ask(&style, "press esc\n"));
  expect_box(CArea(47, 53, 126, 264));
  EXPECT_EQ(style.clicks, 0);
  EXPECT_EQ(style.soundkeys, 0);
}

TEST_F(QuestionTest, JaIsYesAndNeeIsNo) {
  CQStyle style(0, kText, kFill, "X.FGF", nullptr, kFrame);
  EXPECT_TRUE(ask(&style, "press j\n"));
  turns(5);
  EXPECT_FALSE(ask(&style, "press n\n"));
  turns(5);
  // ask_quit is called without a question text, so the ask helper does not fit and the script is
  // queued by hand.
  HeadlessPlatform::input("wait 50\npress j\n");
  EXPECT_TRUE(ask_quit(&scr(), game_, sprite_, &style));
}

TEST_F(QuestionTest, TheSpriteLetsGoOfTheMouseDuringTheQuestion) {
  CQStyle style(0, kText, kFill, "X.FGF", nullptr, kFrame);
  const int16_t pos[2] = {100, 50};
  CMessage move(MSG_MOUSEMOVE, pos, 0, nullptr, 0);
  game_->object_send(sprite_, &move);
  // Without this the later check that the sprite has no mouse would prove nothing.
  ASSERT_TRUE(sprite()->has_mouse());
  // A click on the middle of "Ja", the second button of the standard row.
  const CPixDef* pix = scr().get_pixdefs();
  const int h = pix->m_button_height, w = pix->m_button_width * 2 / 3;
  // The width left over by two buttons is split into three equal gaps. If w were 50, the gap would
  // be 112 / 3 = 37 and the middle of the second button 53 + 74 + 50 + 25 = 202. Vertically the
  // row stands 10 pixels above the box's bottom, 153.
  const int spacing = (264 - 53 - 2 * w + 1) / 3;
  const int x = 53 + 2 * spacing + w + w / 2, y = 153 - 10 - h + h / 2;
  EXPECT_TRUE(ask(&style, "click " + std::to_string(x) + " " + std::to_string(y) + "\n"));
  EXPECT_FALSE(sprite()->has_mouse());
  EXPECT_FALSE(CMouse::sprite_pointer());
}

TEST_F(QuestionTest, AnInvalidSpriteHandleIsIgnored) {
  CQStyle style(0, kText, kFill, "X.FGF", nullptr, kFrame);
  HeadlessPlatform::input("wait 50\npress j\n");
  // The question is still asked and answered when there is no sprite to take the mouse from.
  EXPECT_TRUE(ask_yesno(&scr(), game_, "Zeker?", OBJHANDLE_NULL, &style));
}

}  // namespace
