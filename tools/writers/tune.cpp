/*
 * Flattens the voices of a tune into one list of MIDI channel events in playing order, and checks
 * the ranges of a tune. tune_events does not call tune_check, so a caller that needs both runs the
 * check itself.
 */
#include "tools/writers/tune.h"

#include <algorithm>
#include <stdexcept>

uint32_t Tune::end_tick() const {
  uint32_t end = 0;
  for (const Voice& v : voices)
    for (const Note& n : v.notes) end = std::max(end, n.start + n.length);
  return end;
}

void tune_check(const Tune& tune) {
  // The limits follow the MIDI file fields: a tick division with its top bit clear and a tempo of
  // three bytes.
  if (tune.voices.empty() || tune.ticks_per_quarter == 0 || tune.ticks_per_quarter > 0x7FFF ||
      tune.tempo_us == 0 || tune.tempo_us > 0xFFFFFF)
    throw std::invalid_argument("tune without voices or with a bad tempo");
  for (const Voice& v : tune.voices) {
    if (v.channel > 15 || v.program > 127 || v.notes.empty())
      throw std::invalid_argument("tune voice with a bad channel, program or no notes");
    for (const Note& n : v.notes)
      if (n.length == 0 || n.key > 127 || n.velocity == 0 || n.velocity > 127)
        throw std::invalid_argument("tune note with a bad length, key or velocity");
  }
}

std::vector<TuneEvent> tune_events(const Tune& tune, const std::vector<size_t>& voices) {
  std::vector<TuneEvent> events;
  for (size_t i = 0; i < tune.voices.size(); ++i) {
    // Indexes only select: events are gathered in the tune's voice order, and an index past the
    // end matches nothing.
    if (!voices.empty() && std::find(voices.begin(), voices.end(), i) == voices.end()) continue;
    const Voice& v = tune.voices[i];
    events.push_back({0, static_cast<uint8_t>(0xC0 | v.channel), v.program, 0});
    for (const Note& n : v.notes) {
      events.push_back({n.start, static_cast<uint8_t>(0x90 | v.channel), n.key, n.velocity});
      // With length 0 this release would sort ahead of its own note-on; tune_check refuses such
      // notes.
      events.push_back({n.start + n.length, static_cast<uint8_t>(0x80 | v.channel), n.key, 0});
    }
  }
  auto rank = [](const TuneEvent& e) {
    switch (e.status & 0xF0) {
      case 0xC0: return 0;
      case 0x80: return 1;
      default: return 2;
    }
  };
  // When one note ends at tick 96 and the same key starts again there, the release comes first and
  // cannot cut the new note. Full ties keep voice order.
  std::stable_sort(events.begin(), events.end(), [&](const TuneEvent& a, const TuneEvent& b) {
    return a.tick != b.tick ? a.tick < b.tick : rank(a) < rank(b);
  });
  return events;
}
