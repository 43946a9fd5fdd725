// The hot keys of the garden game and the go-on inputs.
#include "games/garden/hotkeys_logic.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/keyboard.h"
#include "screen/cmessage.h"
#include "tests/garden/keydown_table.h"

TEST(HotKeys, ByBiosCode) {
  struct Case {
    int16_t key;
    HotKey want;
  };
  const Case cases[] = {{KEY_ALT_X, HOTKEY_QUIT_NOW},     {KEY_F4, HOTKEY_PLAYERS},       {KEY_F2, HOTKEY_RESTART},
                        {KEY_ALT_O, HOTKEY_RESTART},      {'O', HOTKEY_RESTART},       {'o', HOTKEY_RESTART},
                        {KEY_F8, HOTKEY_GIVE_UP},      {'P', HOTKEY_PAUSE},         {'p', HOTKEY_PAUSE},
                        {'V', HOTKEY_GO_ON},        {'v', HOTKEY_GO_ON},         {KEY_F3, HOTKEY_PAUSE_TOGGLE},
                        {KEY_ESC, HOTKEY_QUIT},          {KEY_F7, HOTKEY_QUIT},          {'E', HOTKEY_QUIT},
                        {'e', HOTKEY_QUIT},         {KEY_ALT_S, HOTKEY_SWITCH_PLAYERS}, {'S', HOTKEY_SWITCH_PLAYERS},
                        {'s', HOTKEY_SWITCH_PLAYERS}, {'1', HOTKEY_NONE},        {'2', HOTKEY_NONE},
                        {'x', HOTKEY_NONE}};
  hold({SCAN_P});   // the table is not read for a BIOS key
  for (const Case& c : cases) EXPECT_EQ(hotkey_for(c.key, held), c.want) << c.key;
}

// Where two keys of a case have a meaning each, the earlier one in the function's order wins: F2
// and F8 before P, P before V, V before F3, 1 before 2, E before S. X counts only together with an
// Alt key.
TEST(HotKeys, HeldKeysInTableOrder) {
  struct Case {
    std::vector<int16_t> keys;
    HotKey want;
  };
  const Case cases[] = {
      {{SCAN_ALT_LEFT, SCAN_X}, HOTKEY_QUIT_NOW}, {{SCAN_ALT_RIGHT, SCAN_X}, HOTKEY_QUIT_NOW},
      {{SCAN_X}, HOTKEY_NONE},                    {{SCAN_F4, SCAN_ALT_LEFT}, HOTKEY_PLAYERS},
      {{SCAN_F2, SCAN_P}, HOTKEY_RESTART},        {{SCAN_O}, HOTKEY_RESTART},
      {{SCAN_F8, SCAN_P}, HOTKEY_GIVE_UP},        {{SCAN_P, SCAN_V}, HOTKEY_PAUSE},
      {{SCAN_V, SCAN_F3}, HOTKEY_GO_ON},          {{SCAN_F3}, HOTKEY_PAUSE_TOGGLE},
      {{SCAN_1, SCAN_2}, HOTKEY_ONE_PLAYER},      {{SCAN_2}, HOTKEY_TWO_PLAYERS},
      {{SCAN_ESC}, HOTKEY_QUIT},                  {{SCAN_F7}, HOTKEY_QUIT},
      {{SCAN_E, SCAN_S}, HOTKEY_QUIT},            {{SCAN_S}, HOTKEY_SWITCH_PLAYERS},
      {{SCAN_LEFT, SCAN_CTRL_LEFT}, HOTKEY_NONE},
  };
  for (const Case& c : cases) {
    // Replaces the whole set, so no key of the previous case stays down. The set is sorted, so the
    // order in which a case lists its keys cannot matter.
    held_keys() = std::set<int16_t>(c.keys.begin(), c.keys.end());
    EXPECT_EQ(hotkey_for(0, held), c.want);
  }
}

TEST(GoOn, KeysAndArmedJoystick) {
  hold({});
  uint8_t armed = 0;
  const int16_t go_on_keys[] = {'v', KEY_ESC, KEY_SPACE, 'V'};
  for (int16_t key : go_on_keys) EXPECT_TRUE(goon_input(MSG_KEY, key, 0, held, &armed)) << key;
  EXPECT_FALSE(goon_input(MSG_KEY, 'x', 0, held, &armed));
  EXPECT_FALSE(goon_input(MSG_KEY, 0, 0, held, &armed));
  for (int16_t scan : {SCAN_ESC, SCAN_SPACE, SCAN_V}) {
    hold({scan});
    EXPECT_TRUE(goon_input(MSG_KEY, 0, 0, held, &armed)) << scan;
  }
  EXPECT_EQ(armed, 0);
  // The first joystick message only arms, even with a button down.
  EXPECT_FALSE(goon_input(MSG_JOYSTICK, 0, 1, held, &armed));
  EXPECT_EQ(armed, 1);
  EXPECT_FALSE(goon_input(MSG_JOYSTICK, 0, 0, held, &armed));
  EXPECT_TRUE(goon_input(MSG_JOYSTICK, 0, 2, held, &armed));
  EXPECT_FALSE(goon_input(MSG_TICK, 0, 0, held, &armed));
}
