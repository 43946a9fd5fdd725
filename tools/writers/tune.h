// A short piece of music as the builder composes it: voices of notes on a
// grid of ticks, one MIDI channel and instrument each.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct Note {
  uint32_t start = 0;    // ticks
  uint32_t length = 0;   // ticks, above 0
  uint8_t key = 60;      // MIDI key, 60 = middle C
  uint8_t velocity = 96;
};

// FM sound families for the FM (CMF) form of a tune.
enum class FmSound { bell, flute, bass, organ };

struct Voice {
  uint8_t channel = 0;   // 0-15
  uint8_t program = 0;   // General MIDI program, 0-127
  FmSound fm = FmSound::flute;
  std::vector<Note> notes;
};

struct Tune {
  uint16_t ticks_per_quarter = 96;
  uint32_t tempo_us = 500000;   // micros a quarter note
  std::vector<Voice> voices;

  // The tick at which the last note ends.
  uint32_t end_tick() const;
};

// One MIDI channel event of a tune at its tick, in playing order: at the
// same tick, releases come before new notes.
struct TuneEvent {
  uint32_t tick = 0;
  uint8_t status = 0, data1 = 0, data2 = 0;
};
// The events of the given voices (all of them when indexes is empty):
// each voice's program change at tick 0, then its note-ons and note-offs.
std::vector<TuneEvent> tune_events(const Tune& tune, const std::vector<size_t>& voices);
// Throws for a tune a player would refuse (no notes, keys above 127 ...).
void tune_check(const Tune& tune);
