/*
 * Checks the measures, page sizes and screen areas that belong to each video mode. The first tests
 * set the mode of a CPixDef alone. The others switch the mode of the screen or the graphics kit
 * and check what must follow it: clip area, button sizes, number of colours, and the mouse, which
 * has to come out of the switch in the state it went in.
 */
#include "screen/cpixdef.h"

#include <gtest/gtest.h>

#include "foundation/base.h"
#include "foundation/errors.h"
#include "platform/gfx.h"
#include "screen/cmouse.h"
#include "screen/cscr.h"
#include "support/screen_harness.h"

namespace {

TEST(PixDef, ValuesOfEachMode) {
  struct Case { int16_t mode, height, width, grid_top, rowgap, frame1b, frame2a, frame5b, frame6b, spare;
                uint8_t cell; };
  const Case cases[] = {
      {18, 30, 120, 10, 10, 1, 2, 1, 2, 6, 16},
      {22, 20, 90, 5, 5, 4, 1, 1, 2, 5, 16},
      {23, 40, 90, 10, 10, 4, 4, 2, 4, 5, 16},
  };
  for (const Case& c : cases) {
    CPixDef p;
    p.set_mode(c.mode);
    EXPECT_EQ(p.m_button_height, c.height) << c.mode;
    EXPECT_EQ(p.m_button_width, c.width) << c.mode;
    EXPECT_EQ(p.m_grid_left, 10) << c.mode;
    EXPECT_EQ(p.m_grid_top, c.grid_top) << c.mode;
    EXPECT_EQ(p.m_grid_colgap, 10) << c.mode;
    EXPECT_EQ(p.m_grid_rowgap, c.rowgap) << c.mode;
    EXPECT_EQ(p.m_frame1a, 4) << c.mode;
    EXPECT_EQ(p.m_frame1b, c.frame1b) << c.mode;
    EXPECT_EQ(p.m_frame2a, c.frame2a) << c.mode;
    EXPECT_EQ(p.m_frame5b, c.frame5b) << c.mode;
    EXPECT_EQ(p.m_frame6b, c.frame6b) << c.mode;
    EXPECT_EQ(p.m_spare, c.spare) << c.mode;
    EXPECT_EQ(p.m_cell_a, c.cell) << c.mode;
    EXPECT_EQ(p.m_zero_b, 0) << c.mode;
  }
}

TEST(PixDef, TextModesSetOnlyTheCells) {
  CPixDef p;
  p.set_mode(22);
  // Mode 22 goes first so that the fields hold values of a graphics mode; the cells then drop from
  // 16 to 1 and the button height stays 20.
  p.set_mode(3);
  EXPECT_EQ(p.m_cell_a, 1);
  EXPECT_EQ(p.m_cell_b, 1);
  EXPECT_EQ(p.m_button_height, 20) << "the other fields keep their values";
  CPixDef fresh;
  // Height 40 belongs to mode 23 alone in the table above, where 18 has 30 and 22 has 20.
  EXPECT_EQ(fresh.m_button_height, 40) << "made with the values of mode 23";
}

class VideoTest : public ScreenTest {};

TEST_F(VideoTest, PageRowsByMode) {
  struct Case { int16_t mode, page, rows; };
  // The last page may be a partial one: in mode 22 pages 0 to 2 have all 240 rows and page 3 has
  // 99, in mode 18 page 1 has 320 of 480. Page numbers outside the range, -1 included, give 0.
  const Case cases[] = {{22, 0, 240}, {22, 1, 240}, {22, 2, 240}, {22, 3, 99}, {22, 4, 0}, {22, -1, 0},
                        {18, 0, 480}, {18, 1, 320}, {18, 2, 0},   {23, 1, 320}, {20, 1, 200}, {20, 2, 0}};
  for (const Case& c : cases) {
    // page_rows() takes no mode but goes by the current one, so the mode is set first.
    gfx_set_video_mode(c.mode);
    EXPECT_EQ(page_rows(c.page), c.rows) << "mode " << c.mode << " page " << c.page;
  }
}

TEST_F(VideoTest, SwitchSetsClipMetricsAndColours) {
  EXPECT_EQ(scr().set_videomode(18), 0);
  EXPECT_FALSE(mode_has_256_colours());
  EXPECT_EQ(scr().get_pixdefs()->m_button_width, 120);
  EXPECT_EQ(*CArea::get_cliparea(), CArea(0, 0, 479, 639));
  // The second switch shows that the values are replaced, not just set once: the clip area shrinks
  // from 480 by 640 to 240 by 320.
  EXPECT_EQ(scr().set_videomode(22), 0);
  EXPECT_TRUE(mode_has_256_colours());
  EXPECT_EQ(scr().get_pixdefs()->m_button_height, 20);
  EXPECT_EQ(*CArea::get_cliparea(), CArea(0, 0, 239, 319));
}

TEST_F(VideoTest, AShownMouseIsShownAgainAfterTheSwitch) {
  // Showing the mouse first matters, because the switch brings back the state it finds; the next
  // test covers the hidden one.
  ASSERT_EQ(scr().get_mouse()->show(), UL_OKAY);
  scr().set_videomode(18);
  EXPECT_TRUE(CMouse::initialised());
  EXPECT_FALSE(CMouse::hidden());
  EXPECT_EQ(scr().get_mouse()->hide(), UL_OKAY) << "the mouse answers again";
}

TEST_F(VideoTest, AHiddenMouseIsInitialisedAgainAndStaysHidden) {
  ASSERT_TRUE(CMouse::hidden());
  scr().set_videomode(18);
  EXPECT_TRUE(CMouse::initialised());
  EXPECT_TRUE(CMouse::present());
  EXPECT_TRUE(CMouse::hidden());
}

TEST_F(VideoTest, AMouseNeverInitialisedIsLeftAlone) {
  // The fixture's own screen comes with an initialised mouse, so this case replaces it with one
  // made without. The switch must not initialise a mouse that was not in use.
  drop_screen();
  make_screen(false);
  scr().set_videomode(18);
  EXPECT_FALSE(CMouse::initialised());
  EXPECT_FALSE(CMouse::present());
}

TEST_F(VideoTest, AreasOfEachMode) {
  struct Case { int16_t mode; CArea main, upper, lower; };
  // The three areas join without gap or overlap and fill the screen: in mode 22 they take 20 + 160
  // + 60 = 240 rows, in mode 18 40 + 320 + 120 = 480.
  const Case cases[] = {
      {22, {20, 0, 179, 319}, {0, 0, 19, 319}, {180, 0, 239, 319}},
      {18, {40, 0, 359, 639}, {0, 0, 39, 639}, {360, 0, 479, 639}},
      {23, {40, 0, 359, 319}, {0, 0, 39, 319}, {360, 0, 479, 319}},
  };
  for (const Case& c : cases) {
    scr().set_videomode(c.mode);
    EXPECT_EQ(scr().get_mainarea(c.mode), c.main) << c.mode;
    EXPECT_EQ(scr().get_upperarea(c.mode), c.upper) << c.mode;
    EXPECT_EQ(scr().get_lowerarea(c.mode), c.lower) << c.mode;
  }
}

}  // namespace
