// A synthesised sound: 8-bit unsigned mono samples (128 is silence).
#pragma once
#include <cstdint>
#include <vector>

struct Sound {
  uint32_t rate = 11111;
  std::vector<uint8_t> samples;
};
