#include <SDL_scancode.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/window/sdl_input_map.h"

namespace {

// Copies just the first count bytes, so a comparison checks length as well as content; a count of
// 0 gives an empty vector.
std::vector<int> bytes(int scancode, bool down) {
  const Set1Bytes got = set1_bytes(scancode, down);
  return std::vector<int>(got.bytes, got.bytes + got.count);
}

TEST(SdlInputMap, KeysGiveTheirSetOneMakeAndBreakCodes) {
  struct Case { int scancode; std::vector<int> make; };
  const Case cases[] = {
      {SDL_SCANCODE_A, {0x1E}},          {SDL_SCANCODE_Q, {0x10}},          {SDL_SCANCODE_Z, {0x2C}},
      {SDL_SCANCODE_X, {0x2D}},          {SDL_SCANCODE_1, {0x02}},          {SDL_SCANCODE_0, {0x0B}},
      {SDL_SCANCODE_ESCAPE, {0x01}},     {SDL_SCANCODE_RETURN, {0x1C}},     {SDL_SCANCODE_SPACE, {0x39}},
      {SDL_SCANCODE_F1, {0x3B}},         {SDL_SCANCODE_F10, {0x44}},        {SDL_SCANCODE_F11, {0x57}},
      {SDL_SCANCODE_F12, {0x58}},        {SDL_SCANCODE_LALT, {0x38}},       {SDL_SCANCODE_LCTRL, {0x1D}},
      {SDL_SCANCODE_KP_8, {0x48}},       {SDL_SCANCODE_KP_4, {0x4B}},       {SDL_SCANCODE_KP_5, {0x4C}},
      {SDL_SCANCODE_KP_MULTIPLY, {0x37}},
      {SDL_SCANCODE_UP, {0xE0, 0x48}},   {SDL_SCANCODE_DOWN, {0xE0, 0x50}}, {SDL_SCANCODE_LEFT, {0xE0, 0x4B}},
      {SDL_SCANCODE_RIGHT, {0xE0, 0x4D}}, {SDL_SCANCODE_INSERT, {0xE0, 0x52}}, {SDL_SCANCODE_DELETE, {0xE0, 0x53}},
      {SDL_SCANCODE_HOME, {0xE0, 0x47}}, {SDL_SCANCODE_END, {0xE0, 0x4F}},  {SDL_SCANCODE_PAGEUP, {0xE0, 0x49}},
      {SDL_SCANCODE_PAGEDOWN, {0xE0, 0x51}}, {SDL_SCANCODE_KP_ENTER, {0xE0, 0x1C}},
      {SDL_SCANCODE_RCTRL, {0xE0, 0x1D}}, {SDL_SCANCODE_RALT, {0xE0, 0x38}}, {SDL_SCANCODE_KP_DIVIDE, {0xE0, 0x35}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(bytes(c.scancode, true), c.make) << "scancode " << c.scancode;
    // A release repeats the press with bit 7 set in the last byte alone, and an E0 prefix stays as
    // it is: 1E becomes 9E, E0 48 becomes E0 C8.
    std::vector<int> release = c.make;
    release.back() |= 0x80;
    EXPECT_EQ(bytes(c.scancode, false), release) << "scancode " << c.scancode;
  }
}

TEST(SdlInputMap, KeysWithoutAPlainCodeGiveNothing) {
  // The last three values lie outside SDL's scancode range, below it, one past its end and far
  // beyond, and must be refused like an unmapped key.
  for (int scancode : {int{SDL_SCANCODE_PRINTSCREEN}, int{SDL_SCANCODE_PAUSE}, int{SDL_SCANCODE_LGUI},
                       int{SDL_SCANCODE_APPLICATION}, int{SDL_SCANCODE_UNKNOWN}, -1, int{SDL_NUM_SCANCODES}, 100000}) {
    EXPECT_EQ(set1_bytes(scancode, true).count, 0) << scancode;
    EXPECT_EQ(set1_bytes(scancode, false).count, 0) << scancode;
  }
}

TEST(SdlInputMap, StickDirectionHasADeadZone) {
  struct Case { int value, direction; };
  for (const Case& c : {Case{0, 0}, Case{STICK_DEAD_ZONE, 0}, Case{STICK_DEAD_ZONE + 1, 1}, Case{32767, 1},
                        Case{-STICK_DEAD_ZONE, 0}, Case{-STICK_DEAD_ZONE - 1, -1}, Case{-32768, -1}}) {
    EXPECT_EQ(stick_direction(c.value), c.direction) << c.value;
  }
}

}  // namespace
