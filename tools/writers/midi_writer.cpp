/*
 * Turns a checked tune into MIDI chunks held in memory. Each track is built as its own byte vector
 * first, because its chunk header states the length. Events carry absolute ticks, which become
 * differences here, and all tracks end at the tune's end tick.
 */
#include "tools/writers/midi_writer.h"

#include <stdexcept>

#include "tools/writers/byte_writer.h"

namespace {

void put_chunk(ByteWriter& out, const char* tag, const std::vector<uint8_t>& body) {
  out.text(tag);
  out.be32(static_cast<uint32_t>(body.size()));
  out.bytes(body);
}

void put_end(std::vector<uint8_t>& track, uint32_t delta) {
  midi_put_varlen(track, delta);
  track.insert(track.end(), {0xFF, 0x2F, 0x00});
}

std::vector<uint8_t> tempo_track(const Tune& tune) {
  // The tempo event at tick 0: microseconds a quarter note in three bytes, high byte first, so
  // 500000 is 07 A1 20.
  std::vector<uint8_t> track = {0x00, 0xFF, 0x51, 0x03, static_cast<uint8_t>(tune.tempo_us >> 16),
                                static_cast<uint8_t>(tune.tempo_us >> 8), static_cast<uint8_t>(tune.tempo_us)};
  put_end(track, tune.end_tick());
  return track;
}

std::vector<uint8_t> voice_track(const Tune& tune, size_t voice) {
  std::vector<uint8_t> track;
  uint32_t tick = 0;
  for (const TuneEvent& e : tune_events(tune, {voice})) {
    // The subtraction is unsigned, so the events must come in tick order.
    midi_put_varlen(track, e.tick - tick);
    tick = e.tick;
    track.push_back(e.status);
    track.push_back(e.data1);
    // Program changes (0xC0) have a single data byte; a second one would be read as the next delta
    // time.
    if ((e.status & 0xF0) != 0xC0) track.push_back(e.data2);
  }
  put_end(track, tune.end_tick() - tick);
  return track;
}

}  // namespace

void midi_put_varlen(std::vector<uint8_t>& out, uint32_t value) {
  // 28 bits are four groups of seven, which is what the buffer holds.
  if (value > 0x0FFFFFFF) throw std::invalid_argument("MIDI delta time too large");
  uint8_t bytes[4];
  int n = 0;
  // Groups are collected lowest first and written highest first, with the top bit set on all but
  // the last: 200 becomes 81 48. Zero still gives one byte.
  do {
    bytes[n++] = value & 0x7F;
    value >>= 7;
  } while (value);
  while (n > 1) out.push_back(bytes[--n] | 0x80);
  out.push_back(bytes[0]);
}

std::vector<uint8_t> midi_write(const Tune& tune) {
  tune_check(tune);
  ByteWriter out;
  ByteWriter header;
  header.be16(1);
  // One more than the voices, for the tempo track.
  header.be16(static_cast<unsigned>(tune.voices.size() + 1));
  header.be16(tune.ticks_per_quarter);
  put_chunk(out, "MThd", header.data());
  put_chunk(out, "MTrk", tempo_track(tune));
  for (size_t v = 0; v < tune.voices.size(); ++v) put_chunk(out, "MTrk", voice_track(tune, v));
  return out.take();
}
