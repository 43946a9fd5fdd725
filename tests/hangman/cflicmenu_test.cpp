// The FLIC screen object: its speed from DELAY, the animation's window
// over the given area, and the keys that end it or pass.
#include "games/hangman/cflicmenu.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/keyboard.h"
#include "games/hangman/flic/cflic.h"
#include "hangman/flic/flic_bytes.h"
#include "platform/gfx.h"
#include "screen/ctimer.h"
#include "support/screen_harness.h"

namespace {

using namespace flic_bytes;

// Frames of 320 by 200, the first with each row r in colour 100 + r % 100,
// the others unchanged; file speed 10.
std::string rows_file(int frames) {
  Bytes brun;
  for (int row = 0; row < 200; ++row) {
    const uint8_t c = static_cast<uint8_t>(100 + row % 100);
    // Three repeat packets fill the row: 127 + 127 + 66 = 320 pixels.
    brun.insert(brun.end(), {3, 127, c, 127, c, 66, c});
  }
  std::vector<Bytes> all{frame({{15, brun}})};
  // One frame more than asked, because file() leaves the last out of its count as the ring frame:
  // rows_file(3) stores four and declares three.
  all.resize(static_cast<size_t>(frames) + 1, frame({}));
  return file(0xAF11, 320, 200, 10, all);
}

class FlicMenuTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    platform_.drives().write("C/ROWS.FLI", rows_file(3));
    platform_.drives().write("C/LONG.FLI", rows_file(100));
    scr().install_clock(5);
  }
  void TearDown() override {
    // A DELAY left set would change the speed in later tests of the same process.
    unsetenv("DELAY");
    ScreenTest::TearDown();
  }
  // The menu on a level of its own, entered.
  CFlicMenu* open_menu(const CArea& area, const char* name = "ROWS.FLI") {
    auto* menu = new CFlicMenu(&area, name);
    // The menu gets a level above 0, so a return to level 0 shows that it has closed.
    scr().push_level();
    EXPECT_EQ(scr().add_object(menu), 0);
    turns(2);
    EXPECT_EQ(scr().get_level(), 1);
    return menu;
  }
};

TEST_F(FlicMenuTest, DelaySetsTheSpeedAndZeroOrUnsetLeavesTheFiles) {
  struct Case {
    const char* delay;
    uint32_t interval;
  } cases[] = {{nullptr, 553}, {"0", 553}, {"70", 276}};
  // File speed 10 counts as 10 * 14 = 140 and gives 553, while DELAY 70 gives 276. The unset case
  // must stay first, since nothing clears DELAY between cases.
  for (const Case& c : cases) {
    if (c.delay) setenv("DELAY", c.delay, 1);
    CFlicMenu* menu = open_menu(CArea(20, 0, 179, 319));
    ASSERT_NE(menu->flic(), nullptr);
    EXPECT_EQ(scr().get_clock()->m_interval, c.interval) << (c.delay ? c.delay : "unset");
    turns_until([&] { return scr().get_level() == 0; }, 100);
    EXPECT_EQ(scr().get_level(), 0) << "the level closes at the end";
    EXPECT_EQ(scr().get_clock()->m_interval, 5u);
  }
}

TEST_F(FlicMenuTest, TheWinAreaShowsItsPartOfTheImage) {
  gfx_set_colour(7);
  // Colour 7 lies outside the image's 100-199, so untouched pixels can be told from drawn ones.
  gfx_fill_rect(0, 319, 0, 239);
  open_menu(CArea(100, 210, 179, 279));
  turns(3);
  // Image row 0 belongs to screen row 20, so screen row 179 shows image row 159.
  EXPECT_EQ(gfx_get_pixel(210, 100), 100 + 80 % 100) << "image row 80 on screen row 100";
  EXPECT_EQ(gfx_get_pixel(279, 179), 100 + 159 % 100);
  // One point just outside each edge: left, right, top, bottom.
  for (const auto& [x, y] : {std::pair{209, 120}, {280, 120}, {240, 99}, {240, 180}})
    EXPECT_EQ(gfx_get_pixel(x, y), 7) << x << "," << y;
}

TEST_F(FlicMenuTest, SoundAndFocusKeysPassAndOthersEndIt) {
  // The test runs about twelve turns, so 100 frames keep the animation from ending by itself.
  open_menu(CArea(20, 0, 179, 319), "LONG.FLI");
  for (int16_t key : {int16_t{KEY_ALT_M}, int16_t{KEY_ALT_G}, int16_t{KEY_TAB}, int16_t{KEY_ENTER}}) {
    scr().post_key(key);
    turns(2);
    EXPECT_EQ(scr().get_level(), 1) << key;
  }
  scr().post_key('x');
  turns(2);
  EXPECT_EQ(scr().get_level(), 0);
}

}  // namespace
