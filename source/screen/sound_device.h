// Sound device numbers and their names, as the settings file stores them.
#pragma once
#include <cstdint>

enum : int16_t {
  SOUND_NONE = 0,
  SOUND_SPEAKER = 1,
  SOUND_BLASTER = 2,
  SOUND_ADLIB = 3,
  SOUND_ROLAND = 4,
};

// The device's name; "Onbekend" for a number outside 0 to 4.
const char* sound_devicename(int16_t number);
// The number whose name matches, ignoring case; 0 when none does.
int16_t sound_devicenumber(const char* name);
