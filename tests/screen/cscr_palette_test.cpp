/*
 * Compares the screen's palette stack with the colour registers the platform layer reports. The
 * bottom palette writes through at once, while a pushed copy changes only its own entries until
 * show_palette or a pop with keep brings them to the display. Tests therefore read both the stored
 * entries and the registers.
 */
#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "platform/gfx.h"
#include "screen/cpalette.h"
#include "screen/cscr.h"
#include "support/screen_harness.h"

namespace {

class PaletteStackTest : public ScreenTest {
 protected:
  static uint8_t dac_red(int entry) {
    uint8_t rgb[3];
    gfx_get_dacs(entry, 1, rgb);
    return rgb[0];
  }
  const uint8_t red_[3] = {63, 0, 0};
  const uint8_t grey_[3] = {20, 20, 20};
};

TEST_F(PaletteStackTest, BottomIsLiveAndPushedCopiesAreNot) {
  CPalette* bottom = scr().current_palette();
  EXPECT_TRUE(bottom->is_live());
  scr().fill_colors(100, 1, grey_);
  EXPECT_EQ(dac_red(100), 20);
  ASSERT_EQ(scr().push_palette(), 0);
  CPalette* top = scr().current_palette();
  EXPECT_NE(top, bottom);
  EXPECT_FALSE(top->is_live());
  EXPECT_EQ(top->entry(100)[0], 20) << "a copy of the one below";
  scr().fill_colors(100, 1, red_);
  EXPECT_EQ(dac_red(100), 20) << "not shown until asked";
  scr().show_palette(0);
  EXPECT_EQ(dac_red(100), 63);
  ASSERT_EQ(scr().pop_palette(0, false), 0);
  EXPECT_EQ(scr().current_palette(), bottom);
  EXPECT_EQ(bottom->entry(100)[0], 20);
}

TEST_F(PaletteStackTest, PopWithKeepFadesTheColoursDown) {
  scr().push_palette();
  // 175 entries from 80 on are filled, up to 254, so entry 200 checked below lies well inside the
  // range.
  scr().fill_colors(80, 175, red_);
  ASSERT_EQ(scr().pop_palette(20, true), 0);
  EXPECT_EQ(scr().current_palette()->entry(200)[0], 63);
  EXPECT_EQ(dac_red(200), 63) << "the live palette below ends on the kept colours";
}

TEST_F(PaletteStackTest, StackHoldsTenAndPopsBackToOne) {
  // Counts from 1 because the screen already holds its bottom palette; one push fewer than
  // SCR_PALETTESTACK fills the stack.
  for (int i = 1; i < SCR_PALETTESTACK; ++i) EXPECT_EQ(scr().push_palette(), 0) << i;
  EXPECT_EQ(CScr::m_palette_stack->count(), SCR_PALETTESTACK);
  EXPECT_EQ(scr().pop_palettes(0, false), 0);
  EXPECT_EQ(CScr::m_palette_stack->count(), 1);
}

TEST_F(PaletteStackTest, DeletingTheScreenPutsTheStartPaletteBack) {
  const uint8_t start = dac_red(120);
  // Picks a red value that differs from the start: 20 if it was 63, otherwise 63.
  scr().fill_colors(120, 1, start == 63 ? grey_ : red_);
  EXPECT_NE(dac_red(120), start);
  drop_screen();
  EXPECT_EQ(dac_red(120), start);
}

}  // namespace
