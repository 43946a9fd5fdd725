// RIFF WAVE files with 8-bit unsigned mono PCM: "RIFF", "WAVE", a 16-byte
// "fmt " chunk and the "data" chunk (padded to an even length).
#pragma once
#include <cstdint>
#include <vector>

#include "tools/writers/sound_data.h"

std::vector<uint8_t> wav_write(const Sound& sound);
