// The gardener's input decoding, tool choice, tool rectangles and flight.
#include "games/garden/tuinman_logic.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/keyboard.h"
#include "screen/cmessage.h"
#include "tests/garden/keydown_table.h"

namespace {

// The steer flag has no field here because expect_input demands it to be true for all the cases it
// checks.
struct Want {
  int16_t colstep, rowstep;
  bool tool, oneshot, cheer;
};

void expect_input(const TUINMANINPUT& got, const Want& w, const char* what) {
  EXPECT_TRUE(got.steer) << what;
  EXPECT_EQ(got.colstep, w.colstep) << what;
  EXPECT_EQ(got.rowstep, w.rowstep) << what;
  EXPECT_EQ(got.tool, w.tool) << what;
  EXPECT_EQ(got.oneshot, w.oneshot) << what;
  EXPECT_EQ(got.cheer, w.cheer) << what;
}

}  // namespace

TEST(TuinmanInput, BiosKeys) {
  struct Case {
    int16_t key;
    Want want;
  };
  const Case cases[] = {{KEY_LEFT, {-1, 0, false, true, false}}, {KEY_UP, {0, -1, false, true, false}},
                        {KEY_RIGHT, {1, 0, false, true, false}},  {KEY_DOWN, {0, 1, false, true, false}},
                        {KEY_SPACE, {-1, 0, true, true, false}},   {KEY_ENTER, {1, 0, true, true, false}},
                        {KEY_INS, {0, 1, true, true, false}},   {KEY_ALT_D, {0, 0, false, true, true}},
                        {'x', {0, 0, false, true, false}}};
  hold({});
  for (const Case& c : cases) expect_input(tuinman_decode(MSG_KEY, c.key, 0, held), c.want, "bios");
}

TEST(TuinmanInput, HeldKeysLaterOverrideEarlierOnTheirAxis) {
  struct Case {
    std::vector<int16_t> keys;
    Want want;
  };
  // Two keys on different axes combine, as up and right do, while two on the same axis do not
  // cancel: the one read later wins.
  const Case cases[] = {
      {{SCAN_HOME}, {-1, -1, false, true, false}},
      {{SCAN_GREYUP}, {0, -1, false, true, false}},
      {{SCAN_UP, SCAN_RIGHT}, {1, -1, false, true, false}},
      {{SCAN_HOME, SCAN_DN}, {-1, 1, false, true, false}},       // down overrides the row of keypad 7
      {{SCAN_LEFT, SCAN_GREYRIGHT}, {1, 0, false, true, false}}, // right is read after left
      {{SCAN_PGDN, SCAN_HOME}, {1, 1, false, true, false}},      // keypad 3 is read last
      {{SCAN_CTRL_LEFT, SCAN_LEFT}, {-1, 0, true, true, false}},
      {{SCAN_CTRL_RIGHT, SCAN_GREYDN}, {0, 1, true, true, false}},
      {{}, {0, 0, false, true, false}},
  };
  for (const Case& c : cases) {
    // Key 0 sends the decoder to the held keys. The set drops the order in which a case lists its
    // keys, so the result depends on the decoder's own reading order.
    held_keys() = std::set<int16_t>(c.keys.begin(), c.keys.end());
    expect_input(tuinman_decode(MSG_KEY, 0, 0, held), c.want, "held");
  }
}

TEST(TuinmanInput, JoystickDirectionsAndButtons) {
  struct Case {
    int16_t key;
    uint8_t buttons;
    Want want;
  };
  // Button values 1, 2 and 3 ask for a tool and 4 does not. A joystick tool is not a one-shot,
  // unlike the keyboard's, so that a held button can go on striking.
  const Case cases[] = {{-71, 0, {-1, -1, false, true, false}}, {-73, 0, {1, -1, false, true, false}},
                        {-79, 1, {-1, 1, true, false, false}},  {-81, 2, {1, 1, true, false, false}},
                        {-80, 3, {0, 1, true, false, false}},   {0, 4, {0, 0, false, true, false}}};
  for (const Case& c : cases) expect_input(tuinman_decode(MSG_JOYSTICK, c.key, c.buttons, held), c.want, "joy");
  EXPECT_FALSE(tuinman_decode(MSG_TICK, 0, 0, held).steer);
}

TEST(TuinmanInput, ToolsByDirection) {
  EXPECT_EQ(tuinman_tool_for(-1, 1), TOOL_HAMMER);   // down-left
  EXPECT_EQ(tuinman_tool_for(1, 1), TOOL_LIGHT);     // down-right
  EXPECT_EQ(tuinman_tool_for(0, 1), TOOL_SHEARS);
  EXPECT_EQ(tuinman_tool_for(0, -1), TOOL_NONE);     // up with a tool only stops him
  EXPECT_EQ(tuinman_tool_for(0, 0), TOOL_NONE);
}

TEST(TuinmanTools, Rectangles) {
  struct Case {
    GardenTool tool;
    CArea want;
  };
  const Case cases[] = {{TOOL_HAMMER, CArea(21, 38, 24, 43)},
                        {TOOL_LIGHT, CArea(18, 63, 23, 66)},
                        {TOOL_SHEARS, CArea(23, 53, 25, 56)}};
  for (const Case& c : cases) {
    // The rectangle is relative to his top-left cell. For the hammer at row 20, column 50 it runs
    // from 20 + 1 to 20 + 4 and from 50 - 12 to 50 - 7.
    const CArea r = tuinman_tool_rect(c.tool, 20, 50);
    EXPECT_EQ(r.top, c.want.top);
    EXPECT_EQ(r.left, c.want.left);
    EXPECT_EQ(r.bottom, c.want.bottom);
    EXPECT_EQ(r.right, c.want.right);
  }
}

TEST(TuinmanFlight, LiftCurveLandsAtTheTwentiethTick) {
  // The rise shrinks by one a tick: 9, 8, 7 and so on through 0 to -9. The nineteenth step is back
  // at 0 but does not yet count as landed; one more step would go below the ground, and that one
  // reports the landing with lift 0.
  const int16_t curve[] = {9, 17, 24, 30, 35, 39, 42, 44, 45, 45, 44, 42, 39, 35, 30, 24, 17, 9, 0};
  int16_t lift = 0, speed = TUINMAN_THROW_SPEED;
  for (int16_t expected : curve) {
    EXPECT_FALSE(tuinman_lift_step(&lift, &speed));
    EXPECT_EQ(lift, expected);
  }
  EXPECT_TRUE(tuinman_lift_step(&lift, &speed));
  EXPECT_EQ(lift, 0);
}

TEST(TuinmanStates, ToolsAndInputByState) {
  const bool tool[] = {false, true, false, false, true, true, true};
  const bool input[] = {true, true, true, true, false, false, false};
  // The state itself indexes both arrays, so their order must follow the state numbers. The last
  // three states answer true for a tool yet take no input, so the tool answer alone does not mean
  // a key will start a stroke.
  for (int16_t s = TUINMAN_HAMMER; s <= TUINMAN_THROWN; ++s) {
    EXPECT_EQ(tuinman_can_use_tool(s), tool[s]) << s;
    EXPECT_EQ(tuinman_takes_input(s), input[s]) << s;
  }
}
