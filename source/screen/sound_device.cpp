/*
 * Translates between device numbers and names through one table indexed by the number, so its
 * order must follow the SOUND_ values; the first matching name wins.
 */
#include "screen/sound_device.h"

#include "foundation/strings.h"

namespace {

constexpr const char* kDeviceNames[] = {"*Geen*", "PC Speaker", "Soundblaster", "Adlib", "Roland"};
constexpr int16_t kDeviceCount = int16_t(sizeof kDeviceNames / sizeof kDeviceNames[0]);

}  // namespace

const char* sound_devicename(int16_t number) {
  if (number < 0 || number >= kDeviceCount) return "Onbekend";
  return kDeviceNames[number];
}

int16_t sound_devicenumber(const char* name) {
  for (int16_t i = 0; i < kDeviceCount; ++i)
    if (strieq(name, kDeviceNames[i])) return i;
  return SOUND_NONE;
}
