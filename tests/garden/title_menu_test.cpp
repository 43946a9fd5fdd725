// FEZEL's start on a headless screen: the library settings main makes, the
// out-of-memory report, the hidden button bar, the title faded in for five
// seconds (a key shortens it), and the title menu starting games while
// play_again is set, with FEZEL_LEVEL, then the closing pictures or, with a
// return program, the end at once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "foundation/messages.h"
#include "foundation/strings.h"
#include "games/garden/cgardengame.h"
#include "games/garden/garden_globals.h"
#include "games/garden/levels_logic.h"
#include "games/garden/startup.h"
#include "games/garden/title_menu.h"
#include "garden/fezel_screen.h"
#include "platform/gfx.h"
#include "platform/host.h"
#include "screen/cbutton.h"
#include "screen/cpalette.h"
#include "screen/ctogglebutton.h"
#include "screen/gamelib.h"
#include "support/expect_assertion.h"
#include "support/screen_harness.h"

namespace {

class TitleMenuTest : public FezelScreenTest {
 protected:
  void SetUp() override {
    FezelScreenTest::SetUp();
    unsetenv(START_LEVEL_VARIABLE);
  }
  void TearDown() override {
    unsetenv(START_LEVEL_VARIABLE);
    gamelib_returnprog = {};
    FezelScreenTest::TearDown();
  }

  // The title, then turns until the menu has acted on its first start and
  // what it started is on the current level (or the loop ends).
  void start_menu() {
    build_screen(&scr());
    ASSERT_GE(turns_until([&] { return scr().get_level() >= 2 || scr().quitting(); }, 5), 0);
  }
  CTitleMenu* menu() const { return static_cast<CTitleMenu*>(scr().find_object(CLASS_PANEL, "Menu00", 0)); }
  CGardenGame* game() const {
    return static_cast<CGardenGame*>(scr().find_object(CLASS_PANEL, GAME_NAME, 0));
  }
  CScrObj* closing_show() const { return scr().find_object(CLASS_PANEL, CLOSING_SHOW_NAME, 0); }
  // The colour page 0 shows at a pixel, through the current palette.
  static int brightness(int x, int y) {
    gfx_set_page(0);
    const uint8_t* rgb = CScr::m_this->current_palette()->entry(static_cast<uint16_t>(gfx_get_pixel(x, y)));
    return rgb[0] + rgb[1] + rgb[2];
  }
  int16_t level_from(const char* text) {
    setenv(START_LEVEL_VARIABLE, text, 1);
    int16_t level = -1;
    start_level_from_environment(&level);
    return level;
  }
};

TEST_F(TitleMenuTest, TheBarIsMadeHiddenWithTheKeysOfTheGame) {
  build_screen(&scr());
  turns(1);
  const struct {
    const char* name;
    int16_t command;
  } buttons[] = {{"Einde", -65}, {"Opnieuw", -60}, {"Pauze", -61}};
  for (const auto& b : buttons) {
    const CButton* button = scr().find_button(b.name, 0);
    ASSERT_NE(button, nullptr) << b.name;
    EXPECT_EQ(button->m_command, b.command) << b.name;
    EXPECT_TRUE(button->m_hidden) << b.name;
    EXPECT_GE(button->m_area.top, 180) << b.name;   // in the lower area
  }
  const CScrToggleButton* toggle = scr().find_togglebutton(PLAYERS_TOGGLE, 0);
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->m_command, -62);
  EXPECT_EQ(toggle->m_toggle, &players_choice);
  EXPECT_EQ(toggle->m_bevel, 0);
  EXPECT_EQ(scr().find_button("Einde", 0)->m_facecolour, 211);
}

TEST_F(TitleMenuTest, TheTitleFadesInWithItsMusicForFiveSeconds) {
  const uint64_t start = host_micros();
  build_screen(&scr());
  const uint64_t waited = host_micros() - start;
  EXPECT_GE(waited, 4'000'000u);   // whole seconds of the clock: at least four full ones
  EXPECT_LT(waited, 7'000'000u);
  EXPECT_GT(brightness(160, 100), 0);   // the logo
  EXPECT_GT(brightness(5, 5), 0);       // the frame
  EXPECT_EQ(scr().get_newlevel(), 1);   // the menu waits on a level of its own
}

TEST_F(TitleMenuTest, AKeyShortensTheTitleAndIsThrownAway) {
  feed("wait 500\npress space", 0);
  const uint64_t start = host_micros();
  build_screen(&scr());
  EXPECT_LT(host_micros() - start, 3'000'000u);
  EXPECT_FALSE(kbd_hit());
}

TEST_F(TitleMenuTest, AKeyShortensTheTitleAlsoWithTheKeyboardInterrupt) {
  scr().install_keyboard();
  feed("wait 500\npress space", 0);
  const uint64_t start = host_micros();
  build_screen(&scr());
  EXPECT_LT(host_micros() - start, 3'000'000u);
}

TEST_F(TitleMenuTest, EachStartWithPlayAgainSetMakesANewGame) {
  players_choice = 1;
  start_menu();
  ASSERT_NE(game(), nullptr);
  EXPECT_EQ(play_again, 0);
  EXPECT_EQ(scr().get_newlevel(), 2);   // the game on a level of its own
  EXPECT_EQ(game()->m_twoplayers, 1);
  EXPECT_EQ(game()->m_level, 0);
  EXPECT_FALSE(menu()->closing());
}

TEST_F(TitleMenuTest, FezelLevelChoosesTheStartLevel) {
  setenv(START_LEVEL_VARIABLE, "2", 1);
  start_menu();
  ASSERT_NE(game(), nullptr);
  EXPECT_EQ(game()->m_level, 2);
  ASSERT_GE(turns_until([&] { return game()->m_attached != 0; }, 10), 0);
  EXPECT_EQ(game()->get_gamephase(), PHASE_INTRO);
}

TEST_F(TitleMenuTest, FezelLevelStaysWithinTheLevelNumbers) {
  EXPECT_EQ(level_from("4"), 4);
  EXPECT_EQ(level_from("-7"), 0);
  EXPECT_EQ(level_from("70000"), LEVEL_NUMBER_MAX);
  EXPECT_EQ(level_from("twee"), 0);
  unsetenv(START_LEVEL_VARIABLE);
  int16_t level = -1;
  EXPECT_FALSE(start_level_from_environment(&level));
  EXPECT_EQ(level, 0);
}

TEST_F(TitleMenuTest, WithoutPlayAgainTheClosingPicturesRunOnceAndEndTheLoop) {
  play_again = 0;
  start_menu();
  ASSERT_NE(closing_show(), nullptr);
  EXPECT_TRUE(menu()->closing());
  EXPECT_EQ(scr().get_newlevel(), 2);
  for (const char* name : {"Einde", "Opnieuw", "Pauze"}) EXPECT_TRUE(scr().find_button(name, 0)->m_hidden) << name;
  EXPECT_TRUE(scr().find_togglebutton(PLAYERS_TOGGLE, 0)->m_hidden);
  for (int i = 0; i < 100 && !scr().quitting(); ++i) {
    HeadlessPlatform::advance_ms(100);
    turns(5);
  }
  EXPECT_TRUE(scr().quitting());
  EXPECT_GT(brightness(160, 120), 0);   // the closing picture
}

TEST_F(TitleMenuTest, BackFromTheClosingPicturesTheLoopEnds) {
  play_again = 0;
  start_menu();
  ASSERT_TRUE(menu()->closing());
  CMessage resume(MSG_RESUME, 0, 0, nullptr, 0);
  menu()->handle_message(&resume);
  EXPECT_TRUE(scr().quitting());
}

TEST_F(TitleMenuTest, WithAReturnProgramTheLoopEndsAtOnce) {
  play_again = 0;
  gamelib_returnprog = {1, "P:\\KSTUB\\KSTUB.EXE"};
  start_menu();
  EXPECT_TRUE(scr().quitting());
  EXPECT_EQ(closing_show(), nullptr);
}

TEST(FezelStart, TheLibraryIsPreparedAsTheProgramNeedsIt) {
  FoundationEnv env;
  const nq_nomem_fn before = nq_set_nomem_handler(nullptr);
  prepare_library();
  EXPECT_EQ(msg_get_limit(), 1);
  EXPECT_TRUE(msg_get_append());
  EXPECT_TRUE(gamelib_isversion(3));
  EXPECT_EQ(nq_set_nomem_handler(before), &out_of_memory);
  std::vector<int16_t> first, second;
  for (int i = 0; i < 8; ++i) first.push_back(random_range(0, 1000));
  prepare_library();
  for (int i = 0; i < 8; ++i) second.push_back(random_range(0, 1000));
  EXPECT_EQ(first, second);   // the fixed seed: every run draws the same numbers
  EXPECT_STREQ(msg_get_filename(), "C:\\FOUT.DOC");
  nq_set_nomem_handler(before);
}

TEST(FezelStart, OutOfMemoryIsAFatalReport) {
  EXPECT_ASSERTION(out_of_memory(1234, 0), "Niet genoeg geheugen \\(1234 bytes\\)");
}

}  // namespace
