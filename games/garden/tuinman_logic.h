// The gardener's rules as plain functions: his states, what a key or
// joystick message asks of him, which tool a direction picks, the tools'
// rectangles and the curve of his flight when a mushroom throws him.
#pragma once
#include <cstdint>

#include "foundation/base.h"

enum : int16_t {
  TUINMAN_HAMMER = 0,
  TUINMAN_WALK = 1,
  TUINMAN_LIGHT = 2,
  TUINMAN_CUT = 3,
  TUINMAN_STUNNED = 4,
  TUINMAN_CHEER = 5,
  TUINMAN_THROWN = 6,
};

constexpr int16_t TUINMAN_DEPTH = 3;
constexpr int16_t TUINMAN_WIDTH = 8;
constexpr int16_t TUINMAN_FEETROW = 2;
constexpr int16_t TUINMAN_FEETCOL = 4;
constexpr int16_t TUINMAN_THROW_SPEED = 10;
constexpr int16_t TUINMAN_STUN_CYCLES = 10;

enum GardenTool : int16_t { TOOL_NONE, TOOL_HAMMER, TOOL_LIGHT, TOOL_SHEARS };

// What one message asks: a direction, a tool stroke (once, or on while a
// joystick button is held), or the cheer. steer is false for messages the
// gardener does not take at all.
struct TUINMANINPUT {
  int16_t colstep = 0;
  int16_t rowstep = 0;
  bool tool = false;
  bool oneshot = true;
  bool cheer = false;
  bool steer = false;
};

// Whether a key is held in the key-down table (by make code).
using keydown_fn = bool (*)(int16_t scan);

TUINMANINPUT tuinman_decode(int16_t type, int16_t key, uint8_t buttons, keydown_fn keydown);
// The direction of a joystick's keypad code.
void tuinman_joystick_direction(int16_t key, int16_t* colstep, int16_t* rowstep);
// The tool a direction with the tool flag picks.
GardenTool tuinman_tool_for(int16_t colstep, int16_t rowstep);
// The rectangle a tool strikes, relative to the gardener's top-left cell.
CArea tuinman_tool_rect(GardenTool tool, int16_t row, int16_t column);
// One tick of the flight: true when he has landed (lift 0 again).
bool tuinman_lift_step(int16_t* lift, int16_t* liftspeed);
// Whether a tool can start in this state (not during a stroke).
bool tuinman_can_use_tool(int16_t state);
// Whether he takes input in this state.
bool tuinman_takes_input(int16_t state);
