// Music composed for the data set, as tunes for the MIDI and CMF writers.
#pragma once
#include <utility>
#include <vector>

#include "tools/writers/tune.h"

// A voice from (key, eighths) pairs played one after the other; key 0 is a
// rest. An eighth is half a quarter note of the tune.
Voice tune_voice(uint8_t channel, uint8_t program, FmSound fm, uint16_t ticks_per_quarter,
                 const std::vector<std::pair<int, int>>& notes);

// The series theme: a bright four-bar tune in C major, melody and bass.
Tune tune_series_theme();
// A short rising fanfare of one voice.
Tune tune_fanfare();
