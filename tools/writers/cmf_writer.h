// Creative Music Files (*.CMF, version 1.1): a 40-byte header, a bank of
// 16-byte FM instruments (one a voice of the tune) and one track of MIDI
// events timed in clock ticks, where a program change picks a bank entry.
//   0 "CTMF" | 4 u16 0x0101 | 6 u16 bank offset | 8 u16 music offset
//   10 u16 ticks a quarter | 12 u16 ticks a second | 14 3 x u16 text offsets
//   20 16 channels in use | 36 u16 instruments | 38 u16 basic tempo
#pragma once
#include <cstdint>
#include <vector>

#include "tools/writers/tune.h"

constexpr uint16_t CMF_HEADER_SIZE = 40;
constexpr uint16_t CMF_INSTRUMENT_SIZE = 16;

// The eleven FM register bytes of a sound, in bank order: characteristics,
// levels, attack/decay, sustain/release (modulator, then carrier each), wave
// selects, feedback/connection.
const uint8_t* cmf_instrument(FmSound sound);
std::vector<uint8_t> cmf_write(const Tune& tune);
