#include "screen/cbutton.h"

#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "foundation/keyboard.h"
#include "platform/gfx.h"
#include "screen/cpixdef.h"
#include "support/screen_harness.h"
#include "support/screen_probe.h"

namespace {

constexpr int16_t kFace = 3, kLight = 15, kShadow = 8, kFrame = 0, kBack = 7, kFocus = 5;

int pixel(int row, int column) { return gfx_get_pixel(column, row); }

class ButtonTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    scr().set_videomode(22);
  }
  // A button of the given area on the requested level, coloured so that
  // every part of its face has its own colour.
  CButton* button(CArea area, const char* caption, int16_t command) {
    CButton* b = scr().add_button(&area, caption, command, nullptr, false);
    EXPECT_NE(b, nullptr);
    b->m_facecolour = kFace;
    b->m_focuscolour = kFocus;
    return b;
  }
  // A probe on the current level that logs what reaches it.
  Probe* probe(const char* name) {
    Probe* p = new Probe(&log_, name, CArea(200, 0, 209, 9));
    p->m_focusable = 0;
    EXPECT_EQ(scr().add_object(p), 0);
    return p;
  }
  // Scripted input, then enough turns to handle it.
  void play(const std::string& script, int n = 30) {
    HeadlessPlatform::input(script);
    for (int i = 0; i < n; ++i) {
      HeadlessPlatform::advance_ms(10);
      scr().do_turn();
    }
  }
  ProbeLog log_;
};

// Mode 22: one row and column of margin, one of frame, one of light and of
// shadow. The button at rows 10-29, columns 20-109 has no focus here.
TEST_F(ButtonTest, RaisedButtonPixels) {
  button(CArea(40, 20, 59, 109), "A", 0);   // takes the focus
  button(CArea(10, 20, 29, 109), "B", 0);
  turns(2);
  struct Case {
    int row, column, colour;
  };
  const Case cases[] = {
      {10, 20, kBack},  {10, 60, kBack},   {29, 109, kBack}, {20, 20, kBack},   // margin
      {11, 21, kFrame}, {11, 60, kFrame},  {28, 60, kFrame}, {20, 108, kFrame}, // frame
      {12, 22, kLight}, {12, 107, kLight}, {27, 22, kLight}, {20, 22, kLight},  // light top and left
      {27, 23, kShadow}, {27, 107, kShadow}, {13, 107, kShadow},                // shadow bottom and right
      {13, 23, kFace},  {20, 60, kFace},   {26, 106, kFace},                    // face
      {50, 20, kFocus}, {41, 21, kFocus},                                       // the focused one
  };
  for (const Case& c : cases)
    EXPECT_EQ(pixel(c.row, c.column), c.colour) << "row " << c.row << " column " << c.column;
}

TEST_F(ButtonTest, PressedInsetAndDisabledCheckerboard) {
  button(CArea(40, 20, 59, 109), "A", 0);
  CButton* pressed = button(CArea(10, 20, 29, 109), "B", 0);
  CButton* disabled = button(CArea(70, 20, 89, 109), "C", 0);
  pressed->m_pressed = 1;
  disabled->m_pressed = 1;   // drawn raised all the same
  disabled->disable();
  turns(2);
  EXPECT_EQ(pixel(12, 60), kShadow);
  EXPECT_EQ(pixel(20, 22), kShadow);
  EXPECT_EQ(pixel(27, 60), kFace);
  EXPECT_EQ(pixel(20, 107), kFace);
  // Disabled: raised, and the pattern over the inside of the bevel, which
  // starts at row 73, column 23.
  EXPECT_EQ(pixel(72, 60), kLight);
  EXPECT_EQ(pixel(87, 60), kShadow);
  for (int row = 73; row <= 86; ++row)
    for (int column = 23; column <= 106; ++column)
      ASSERT_EQ(pixel(row, column), ((row - 73 + column - 23) & 1) ? kShadow : kFace)
          << "row " << row << " column " << column;
}

TEST_F(ButtonTest, HiddenButtonShowsTheBackgroundColour) {
  CButton* b = button(CArea(10, 20, 29, 109), "B", 0);
  turns(2);
  EXPECT_EQ(pixel(20, 60), kFace);
  b->hide();
  turns(2);
  EXPECT_EQ(pixel(20, 60), kBack);
  EXPECT_EQ(pixel(11, 21), kBack);
}

// With a save-under file the first paint keeps what lay under the button,
// and hiding puts that back; the file is never written again.
TEST_F(ButtonTest, SaveUnderFile) {
  gfx_set_colour(12);
  gfx_fill_rect(20, 109, 10, 29);
  CButton* b = button(CArea(10, 20, 29, 109), "B", 0);
  b->m_backfile.set("C:\\ONDER.PCX");
  turns(2);
  EXPECT_EQ(pixel(20, 60), kFace);
  EXPECT_TRUE(platform_.drives().exists("C/ONDER.PCX"));
  b->hide();
  turns(2);
  EXPECT_EQ(pixel(20, 60), 12);
  EXPECT_EQ(pixel(10, 20), 12);
  gfx_set_colour(13);
  gfx_fill_rect(20, 109, 10, 29);
  b->show();
  turns(2);
  b->hide();
  turns(2);
  EXPECT_EQ(pixel(20, 60), 12);
  const CArea inverted(29, 20, 10, 109);
  EXPECT_EQ(button_save_back(b, &inverted), UL_INVALIDARG);
  b->m_backfile.clear();
  EXPECT_EQ(button_restore_back(b, &b->m_area), UL_NOTAVAIL);
  b->m_backfile.set("C:\\GEEN.PCX");
  EXPECT_EQ(button_restore_back(b, &b->m_area), UL_FNOTFOUND);
}

TEST_F(ButtonTest, CaptionHotKeyColourEscape) {
  const CArea area(0, 0, 9, 9);
  CButton b(&area, "Op~slaan", nullptr, 0);
  b.m_textcolour = 1;
  b.m_hotkeycolour = 14;
  char text[256];
  button_caption_text(&b, text, sizeof text);
  EXPECT_STREQ(text, "Op\x7f" "Ns\x7f" "Alaan");
  CButton plain(&area, "Nee", nullptr, 0);
  button_caption_text(&plain, text, sizeof text);
  EXPECT_STREQ(text, "Nee");
}

TEST_F(ButtonTest, ButtonAreaOfAGridCell) {
  const int16_t origin[2] = {0, 0};
  CArea area;
  EXPECT_EQ(*scr().button_area(&area, origin, 1, 2), CArea(30, 210, 49, 299));
  const int16_t moved[2] = {20, 5};
  EXPECT_EQ(*scr().button_area(&area, moved, 0, 0), CArea(25, 15, 44, 104));
  CButton* b = scr().add_button_at(moved, 0, 1, "~Ja", 7, nullptr, true);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->m_area, CArea(25, 115, 44, 204));
  EXPECT_EQ(b->m_command, 7);
  EXPECT_EQ(b->m_hidden, 1);
  EXPECT_STREQ(b->m_name.text, "~Ja");
  EXPECT_STREQ(b->m_caption.text, "Ja");
  EXPECT_EQ(b->m_classid, CLASS_BUTTON);
  EXPECT_EQ(scr().find_button("~JA", 0), b);
}

// Alt and the hot-key letter press the button from anywhere on its level
// and from another level over level 0; the letter alone only with the focus.
TEST_F(ButtonTest, HotKeys) {
  CButton* save = button(CArea(10, 20, 29, 109), "~Opslaan", 77);
  button(CArea(40, 20, 59, 109), "~Nee", 78);
  probe("p");
  turns(1);
  ASSERT_EQ(save->m_focus, 1);
  // The button marks its keys handled: the probe sees only the command.
  play("press o\n");
  EXPECT_EQ(log_with(log_, "key"), ProbeLog({"p key 77"}));
  log_.clear();
  play("press n\n");   // 'n' without the focus
  EXPECT_EQ(log_with(log_, "key"), ProbeLog({"p key 110"}));
  log_.clear();
  play("key down alt\npress n\nkey up alt\n");
  EXPECT_EQ(log_with(log_, "key"), ProbeLog({"p key 78"}));
  log_.clear();
  play("press enter\n");
  EXPECT_EQ(log_with(log_, "key"), ProbeLog({"p key 77"}));

  // Over level 0, from a level of its own.
  scr().push_level();
  turns(1);
  log_.clear();
  probe("q");
  play("key down alt\npress o\nkey up alt\n");
  EXPECT_EQ(log_with(log_, "key"), ProbeLog({"q key -24", "q key 77", "p key 77"}));
}

TEST_F(ButtonTest, DisabledAndHiddenButtonsIgnoreKeysAndClicks) {
  CButton* b = button(CArea(10, 20, 29, 109), "~Opslaan", 77);
  probe("p");
  turns(1);
  b->disable();
  play("key down alt\npress o\nkey up alt\nclick 50 20\n");
  b->enable();
  b->hide();
  play("key down alt\npress o\nkey up alt\nclick 50 20\n");
  EXPECT_EQ(log_with(log_, "key"), ProbeLog({"p key -24", "p key -24"}));
  EXPECT_EQ(b->m_pressed, 0);
}

TEST_F(ButtonTest, MouseRules) {
  CButton* b = button(CArea(10, 20, 29, 109), "Ok", 77);
  CButton* zero = button(CArea(40, 20, 59, 109), "Niets", 0);
  probe("p");
  turns(1);
  // Press inside, release outside: up again, nothing posted.
  play("mouse 50 20 1\n", 5);
  EXPECT_EQ(b->m_pressed, 1);
  play("mouse 200 150 0\n", 5);
  EXPECT_EQ(b->m_pressed, 0);
  // Press outside, release inside: never pressed.
  play("mouse 200 150 1\nmouse 50 20 0\n", 5);
  EXPECT_EQ(log_with(log_, "key"), ProbeLog());
  // Edges count as inside.
  play("click 109 29\n");
  EXPECT_EQ(log_with(log_, "key"), ProbeLog({"p key 77"}));
  log_.clear();
  play("mouse 60 50 1\n", 5);
  EXPECT_EQ(zero->m_pressed, 1);
  play("mouse 60 50 0\n", 5);
  EXPECT_EQ(zero->m_pressed, 0);
  EXPECT_EQ(log_with(log_, "key"), ProbeLog());
}

TEST_F(ButtonTest, ClickSoundNoticesOnlyWithTheSwitch) {
  CButton* quiet = button(CArea(10, 20, 29, 109), "Stil", 1);
  CButton* loud = button(CArea(40, 20, 59, 109), "Luid", 2);
  loud->m_clicksound = 1;
  probe("p");
  turns(1);
  play("click 50 20\nwait 100\nclick 50 50\n");
  EXPECT_EQ(log_with(log_, "pressed").size(), 1u);
  EXPECT_EQ(log_with(log_, "released").size(), 1u);
  EXPECT_EQ(quiet->m_pressed, 0);
}

}  // namespace
