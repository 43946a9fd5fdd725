// The playfield's background colours: palette entries RAMP_FIRST onwards, a
// ramp from a level's base colour (each component 0 or 63, not all 0) down
// to near black. The game writes it at each level's start; the builder draws
// the background in these entries.
#pragma once
#include <cstdint>

constexpr int16_t RAMP_FIRST = 80, RAMP_SIZE = 175;

// Component of ramp entry i (0 the brightest) for the base's component.
constexpr uint8_t ramp_component(uint8_t base, int i) {
  return static_cast<uint8_t>(base * (RAMP_SIZE - i) / RAMP_SIZE);
}
