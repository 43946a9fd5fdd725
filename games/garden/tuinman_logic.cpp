/*
 * Turns input, directions and throws into results without keeping any state; the caller holds
 * lift, speed and state number. tuinman_decode fills a TUINMANINPUT from a joystick or key
 * message, and its steps then serve either as a walking direction or, through tuinman_tool_for, as
 * the choice of a tool. Held keys are read through the function passed in.
 */
#include "games/garden/tuinman_logic.h"

#include "foundation/keyboard.h"
#include "games/garden/garden_consts.h"
#include "screen/cmessage.h"

namespace {

struct KEYSTEP {
  int16_t scan, alt_scan;   // alt_scan 0: none
  int16_t colstep, rowstep; // 0 keeps that axis
};

// Read in this order; a later key overrides an earlier one on its axis.
constexpr KEYSTEP HELD_KEYS[] = {
    {SCAN_HOME, 0, -1, -1},  {SCAN_UP, SCAN_GREYUP, 0, -1},     {SCAN_PGUP, 0, 1, -1},
    {SCAN_LEFT, SCAN_GREYLEFT, -1, 0}, {SCAN_RIGHT, SCAN_GREYRIGHT, 1, 0}, {SCAN_END, 0, -1, 1},
    {SCAN_DN, SCAN_GREYDN, 0, 1}, {SCAN_PGDN, 0, 1, 1},
};

void decode_held(keydown_fn keydown, TUINMANINPUT* in) {
  for (const KEYSTEP& k : HELD_KEYS) {
    if (!keydown(k.scan) && !(k.alt_scan && keydown(k.alt_scan))) continue;
    // Home and Right held together: Home sets -1, -1, then Right sets colstep to 1 and leaves
    // rowstep, so he goes up and right.
    if (k.colstep) in->colstep = k.colstep;
    if (k.rowstep) in->rowstep = k.rowstep;
  }
  if (keydown(SCAN_CTRL_LEFT) || keydown(SCAN_CTRL_RIGHT)) in->tool = true;
}

void decode_bios(int16_t key, TUINMANINPUT* in) {
  switch (key) {
    case KEY_LEFT: in->colstep = -1; break;
    case KEY_UP: in->rowstep = -1; break;
    case KEY_RIGHT: in->colstep = 1; break;
    case KEY_DOWN: in->rowstep = 1; break;
    // Tool keys work by direction: -1 here makes tuinman_tool_for return the hammer, Enter gives
    // the lamp and Ins the shears.
    case KEY_SPACE: in->colstep = -1; in->tool = true; break;
    case KEY_ENTER: in->colstep = 1; in->tool = true; break;
    case KEY_INS: in->rowstep = 1; in->tool = true; break;
    case KEY_CHEER: in->cheer = true; break;
    default: break;
  }
}

}  // namespace

void tuinman_joystick_direction(int16_t key, int16_t* colstep, int16_t* rowstep) {
  *colstep = 0;
  *rowstep = 0;
  switch (key) {
    case KEY_HOME: *rowstep = -1; *colstep = -1; break;
    case KEY_UP: *rowstep = -1; break;
    case KEY_PGUP: *rowstep = -1; *colstep = 1; break;
    case KEY_LEFT: *colstep = -1; break;
    case KEY_RIGHT: *colstep = 1; break;
    case KEY_END: *rowstep = 1; *colstep = -1; break;
    case KEY_DOWN: *rowstep = 1; break;
    case KEY_PGDN: *rowstep = 1; *colstep = 1; break;
    default: break;
  }
}

TUINMANINPUT tuinman_decode(int16_t type, int16_t key, uint8_t buttons, keydown_fn keydown) {
  TUINMANINPUT in;
  if (type == MSG_JOYSTICK) {
    in.steer = true;
    if (buttons & 3) {
      in.tool = true;
      // A held button repeats the stroke until a steering message without a tool arrives.
      in.oneshot = false;
    }
    tuinman_joystick_direction(key, &in.colstep, &in.rowstep);
  } else if (type == MSG_KEY) {
    in.steer = true;
    // Key 0 means no BIOS key came with the message, so the held keys are read instead.
    if (key == 0) {
      decode_held(keydown, &in);
    } else {
      decode_bios(key, &in);
    }
  }
  return in;
}

GardenTool tuinman_tool_for(int16_t colstep, int16_t rowstep) {
  // The column step goes before the row step: down and left gives the hammer, not the shears.
  // Straight up gives no tool.
  if (colstep > 0) return TOOL_LIGHT;
  if (colstep < 0) return TOOL_HAMMER;
  return rowstep > 0 ? TOOL_SHEARS : TOOL_NONE;
}

CArea tuinman_tool_rect(GardenTool tool, int16_t row, int16_t column) {
  auto rect = [](int first_row, int first_column, int depth, int width) {
    return CArea(static_cast<int16_t>(first_row), static_cast<int16_t>(first_column),
                 static_cast<int16_t>(first_row + depth - 1), static_cast<int16_t>(first_column + width - 1));
  };
  switch (tool) {
    // At row 20, column 40 the hammer strikes rows 21 to 24 and columns 28 to 33.
    case TOOL_HAMMER: return rect(row + 1, column - 12, 4, 6);
    case TOOL_LIGHT: return rect(row - 2, column + 13, 6, 4);
    case TOOL_SHEARS: return rect(row + 3, column + 3, 3, 4);
    default: return rect(row, column, 0, 0);
  }
}

bool tuinman_lift_step(int16_t* lift, int16_t* liftspeed) {
  // The speed drops before it is added: from 4 the lift runs 3, 5, 6, 6, 5, 3, 0, and the eighth
  // call falls below 0 and lands.
  --*liftspeed;
  *lift = static_cast<int16_t>(*lift + *liftspeed);
  if (*lift >= 0) return false;
  *lift = 0;
  return true;
}

bool tuinman_can_use_tool(int16_t state) {
  // Also true when he is stunned, thrown or cheering; tuinman_takes_input keeps input out in those
  // states.
  return state != TUINMAN_HAMMER && state != TUINMAN_LIGHT && state != TUINMAN_CUT;
}

bool tuinman_takes_input(int16_t state) {
  return state != TUINMAN_STUNNED && state != TUINMAN_CHEER && state != TUINMAN_THROWN;
}
