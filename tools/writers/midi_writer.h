// Standard MIDI files (*.MID), format 1: a tempo track, then one track a
// voice with its program change and notes.
#pragma once
#include <cstdint>
#include <vector>

#include "tools/writers/tune.h"

// A MIDI variable-length number (at most four bytes).
void midi_put_varlen(std::vector<uint8_t>& out, uint32_t value);
std::vector<uint8_t> midi_write(const Tune& tune);
