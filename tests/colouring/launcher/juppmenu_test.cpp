// The series launcher on a headless screen: the start words, the order of
// game and menu for each start, the menu's buttons with only some sibling
// programs installed, and the return to mode 22 in black.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/keyboard.h"
#include "games/colouring/launcher/clauncherbase.h"
#include "games/colouring/launcher/claunchermenu.h"
#include "games/colouring/launcher/juppmenu.h"
#include "platform/dos.h"
#include "platform/gfx.h"
#include "screen/cbutton.h"
#include "screen/cpalette.h"
#include "screen/cpanel.h"
#include "support/sample_data.h"
#include "support/screen_harness.h"

namespace {

// What happened in order: "game" for each call of game_start, "menu" for
// each menu opened.
std::vector<std::string> events;

// The stand-in game: a panel that switches to the colouring book's mode,
// draws, and closes its level at once.
class FakeGame : public CPanel {
 public:
  FakeGame() : CPanel(nullptr, "fake game", 0) {}
  int16_t handle_message(CMessage* message) override {
    if (message->m_type == MSG_START) {
      get_scr()->set_videomode(18);
      pop_level();
    }
    return 0;
  }
};

}  // namespace

int16_t game_start(CScr* scr) {
  events.push_back("game");
  scr->push_level();
  scr->add_object(new FakeGame());
  return 0;
}

namespace {

class LauncherTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    events.clear();
    const std::string library = program_data("MALVO", "MALVO.FGI");
    ASSERT_FALSE(library.empty());
    platform_.drives().write("C/MALVO/MALVO.FGI", library);
    ASSERT_EQ(dos_chdir("\\MALVO"), DOS_OK);
    scr().set_resourcefilepath("MALVO.FGI");
  }
  void install(const char* program) {
    const std::string name(program);
    platform_.drives().write("C/" + name + "/" + name + ".EXE", "KELVORA-PROGRAM " + name + "\n");
  }
  // The base panel on its level, as juppmenu_basemenu makes it, without
  // running the loop: the test turns it.
  void start(int16_t program, uint8_t menu, uint8_t title) {
    launcher_menu = menu;
    launcher_title = title;
    own_program = program;
    scr().push_level();
    scr().add_object(new CLauncherBase());
  }
  CLauncherMenu* menu() const {
    return static_cast<CLauncherMenu*>(scr().find_object(CLASS_PANEL, "Juppo's Menu", 0));
  }
  // Turns until the menu is open or the loop ends; records an open menu.
  void until_menu_or_end() {
    ASSERT_GE(turns_until([&] { return (menu() && menu()->m_setup) || scr().quitting(); }, 50), 0);
    if (!scr().quitting()) events.push_back("menu");
  }
  static const char* caption(const CScrObj* obj) { return obj->m_caption.text ? obj->m_caption.text : ""; }
  void key(int16_t k) {
    scr().post_key(k);
    turns(3);
  }
};

TEST(LauncherOptions, StartWords) {
  struct Case {
    std::vector<const char*> args;
    uint8_t menu, title;
  };
  const Case cases[] = {
      {{}, 0, 1},
      {{"/juppo"}, 1, 1},
      {{"-JuPpO"}, 1, 1},
      {{"JUPPO"}, 0, 1},                            // no prefix: an ordinary argument
      {{"/REDISPLAYMENU"}, 1, 0},
      {{"-redisplaymenu", "/JUPPO"}, 1, 0},         // the first match decides
      {{"/JUPPO", "/REDISPLAYMENU"}, 1, 1},
      {{"", nullptr, "/juppox", "/JUPP"}, 0, 1},    // blanked, null and near words
  };
  for (const Case& c : cases) {
    std::vector<char*> argv{const_cast<char*>("C:\\MALVO\\MALVO.EXE")};
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    uint8_t menu = 0, title = 1;
    launcher_scan_options(static_cast<int>(argv.size()), argv.data(), &menu, &title);
    EXPECT_EQ(menu, c.menu) << (c.args.empty() ? "none" : c.args[0]);
    EXPECT_EQ(title, c.title) << (c.args.empty() ? "none" : c.args[0]);
  }
}

TEST_F(LauncherTest, WithoutOptionsTheGameRunsOnceThroughTheWholeLoop) {
  juppmenu_run(&scr(), 2, 0, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"game"}));
  EXPECT_EQ(launcher_state, LAUNCHER_END);
  EXPECT_EQ(button_focuscolour, 14);
}

TEST_F(LauncherTest, OrderOfGameAndMenuForEachStart) {
  install("MALVO");
  struct Case {
    uint8_t menu, title;
    std::vector<std::string> expected;   // until the menu opens a second time, or the end
  };
  const Case cases[] = {
      {1, 1, {"menu", "game", "menu"}},   // "JUPPO": menu, own game, menu again
      {1, 0, {"game", "menu", "game", "menu"}},   // "REDISPLAYMENU": game first
  };
  for (const Case& c : cases) {
    events.clear();
    drop_screen();
    make_screen();
    scr().set_resourcefilepath("MALVO.FGI");
    start(2, c.menu, c.title);
    while (events.size() < c.expected.size() && !scr().quitting() && !HasFatalFailure()) {
      until_menu_or_end();
      if (events.size() < c.expected.size()) key('k');   // the own program's button: play again
    }
    EXPECT_EQ(events, c.expected);
    EXPECT_EQ(gfx_get_video_mode(), 22);
  }
}

TEST_F(LauncherTest, MenuKeysEndOrPlay) {
  install("MALVO");
  install("TRONSEL");
  for (int16_t k : {int16_t{KEY_ESC}, int16_t{KEY_F7}, int16_t{KEY_ALT_X}, int16_t{'o'}, int16_t{'D'}}) {
    events.clear();
    drop_screen();
    make_screen();
    scr().set_resourcefilepath("MALVO.FGI");
    start(2, 1, 1);
    until_menu_or_end();
    key(k);
    turns(5);
    EXPECT_TRUE(scr().quitting()) << k;
    EXPECT_EQ(events, (std::vector<std::string>{"menu"})) << k;
    EXPECT_EQ(launcher_state, k == 'o' || k == 'D' ? LAUNCHER_OTHER : LAUNCHER_END) << k;
  }
}

TEST_F(LauncherTest, ButtonsOfTheInstalledProgramsCloseUpFromTheLeft) {
  install("MALVO");
  install("GNORL");   // PIFT and TRONSEL missing
  start(2, 1, 1);
  until_menu_or_end();
  CButton* end = scr().find_button("Einde", 0);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->m_area, CArea(20, 0, 50, 50));
  EXPECT_EQ(end->m_command, KEY_ESC);
  EXPECT_STREQ(caption(end), "");
  struct Expected {
    const char* name;
    int16_t left, command;
    bool prefocus;
  };
  for (const Expected& e : {Expected{"Malvotin", 5, 'K', true}, Expected{"Gnorlinga", 80, 'B', false}}) {
    CButton* button = scr().find_button(e.name, 0);
    ASSERT_NE(button, nullptr) << e.name;
    EXPECT_EQ(button->m_area, CArea(185, e.left, 234, static_cast<int16_t>(e.left + 74))) << e.name;
    EXPECT_EQ(button->m_command, e.command) << e.name;
    EXPECT_STREQ(caption(button), "") << e.name;
    EXPECT_EQ(button->m_prefocus != 0, e.prefocus) << e.name;
    EXPECT_FALSE(button->m_hidden) << e.name;
  }
  EXPECT_EQ(scr().find_button("Piftomat", 0), nullptr);
  EXPECT_EQ(scr().find_button("Tronsel", 0), nullptr);
  turns(3);
  EXPECT_EQ(scr().focused_object(scr().get_level()), scr().find_button("Malvotin", 0));
}

TEST_F(LauncherTest, ReturnFromTheGameFadesToBlackInModeTwentyTwo) {
  start(2, 0, 1);
  ASSERT_GE(turns_until([&] { return scr().quitting(); }, 50), 0);
  EXPECT_EQ(gfx_get_video_mode(), 22);
  uint8_t rgb[3 * 175];
  gfx_get_dacs(80, 175, rgb);
  for (uint8_t v : rgb) ASSERT_EQ(v, 0);
  gfx_set_page(0);
  for (int y = 0; y < 240; y += 7)
    for (int x = 0; x < 320; x += 9) ASSERT_EQ(gfx_get_pixel(x, y), 0);
}

}  // namespace
