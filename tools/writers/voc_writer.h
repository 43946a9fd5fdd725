// Creative Voice files (*.VOC): the 26-byte header, then blocks: sound data
// (type 1: time constant, packing 0 = 8-bit unsigned, samples), silence
// (type 3: length - 1, time constant) and the terminator (type 0).
#pragma once
#include <cstdint>
#include <vector>

#include "tools/writers/sound_data.h"

// One piece of a voice file: samples, or silence of that many samples.
struct VocPart {
  std::vector<uint8_t> samples;
  uint32_t silence = 0;
};

// The time constant of a rate (256 - 1000000 / rate, rounded); a player's
// rate is then 1000000 / (256 - constant).
uint8_t voc_time_constant(uint32_t rate);
std::vector<uint8_t> voc_write(const Sound& sound);
std::vector<uint8_t> voc_write(const std::vector<VocPart>& parts, uint32_t rate);
