/*
 * Turns a tune into a CMF file in one buffer: header, then an instrument for each voice, then the
 * events. A voice's position in the tune is its bank number, so the instruments and the program
 * changes in put_music must follow the same order. cmf_write first makes sure that no two voices
 * share a channel, because put_music finds the voice by its channel.
 */
#include "tools/writers/cmf_writer.h"

#include <stdexcept>

#include "tools/writers/byte_writer.h"
#include "tools/writers/midi_writer.h"

namespace {

constexpr uint8_t BELL[11] = {0x07, 0x03, 0x1C, 0x02, 0xF4, 0xF3, 0x28, 0x36, 0x00, 0x00, 0x0A};
constexpr uint8_t FLUTE[11] = {0x61, 0x21, 0x2A, 0x04, 0x74, 0x73, 0x13, 0x25, 0x00, 0x00, 0x0E};
constexpr uint8_t BASS[11] = {0x11, 0x01, 0x14, 0x03, 0xE6, 0xF4, 0x46, 0x68, 0x01, 0x00, 0x06};
constexpr uint8_t ORGAN[11] = {0x32, 0x31, 0x26, 0x05, 0xE1, 0xF1, 0x1E, 0x1E, 0x00, 0x00, 0x03};

uint16_t ticks_a_second(const Tune& tune) {
  // Adding half the divisor rounds to the nearest rate: 96 ticks at 500000 microseconds a quarter
  // give 192 a second. The product is formed in 64 bits to keep it from overflowing.
  const uint64_t rate = (uint64_t{tune.ticks_per_quarter} * 1000000 + tune.tempo_us / 2) / tune.tempo_us;
  if (rate == 0 || rate > 0xFFFF) throw std::invalid_argument("tune tempo gives no usable CMF clock");
  return static_cast<uint16_t>(rate);
}

void put_header(ByteWriter& out, const Tune& tune) {
  const uint16_t instruments = static_cast<uint16_t>(tune.voices.size());
  out.text("CTMF");
  out.u16(0x0101);
  out.u16(CMF_HEADER_SIZE);
  // Three voices put the music at 40 + 3 * 16 = 88.
  out.u16(CMF_HEADER_SIZE + instruments * CMF_INSTRUMENT_SIZE);
  out.u16(tune.ticks_per_quarter);
  out.u16(ticks_a_second(tune));
  out.fill(6);   // no title, composer or remarks
  bool in_use[16] = {};
  for (const Voice& v : tune.voices) in_use[v.channel] = true;
  for (bool used : in_use) out.u8(used);
  out.u16(instruments);
  out.u16(static_cast<unsigned>(60000000u / tune.tempo_us));
}

void put_music(ByteWriter& out, const Tune& tune) {
  std::vector<uint8_t> track;
  uint32_t tick = 0;
  for (TuneEvent e : tune_events(tune, {})) {
    // Program changes carry the voice's bank number here in place of the MIDI program.
    if ((e.status & 0xF0) == 0xC0) {
      for (size_t i = 0; i < tune.voices.size(); ++i)
        if (tune.voices[i].channel == (e.status & 0x0F)) e.data1 = static_cast<uint8_t>(i);
    }
    midi_put_varlen(track, e.tick - tick);
    tick = e.tick;
    track.push_back(e.status);
    track.push_back(e.data1);
    // A program change has a single data byte.
    if ((e.status & 0xF0) != 0xC0) track.push_back(e.data2);
  }
  // The end event waits until the tune's end tick, so a closing rest keeps its length.
  midi_put_varlen(track, tune.end_tick() - tick);
  track.insert(track.end(), {0xFF, 0x2F, 0x00});
  out.bytes(track);
}

}  // namespace

const uint8_t* cmf_instrument(FmSound sound) {
  switch (sound) {
    case FmSound::bell: return BELL;
    case FmSound::bass: return BASS;
    case FmSound::organ: return ORGAN;
    case FmSound::flute: break;
  }
  return FLUTE;
}

std::vector<uint8_t> cmf_write(const Tune& tune) {
  tune_check(tune);
  for (size_t i = 0; i < tune.voices.size(); ++i)
    for (size_t j = 0; j < i; ++j)
      if (tune.voices[i].channel == tune.voices[j].channel)
        throw std::invalid_argument("CMF tunes need a channel of their own for every voice");
  ByteWriter out;
  put_header(out, tune);
  for (const Voice& v : tune.voices) {
    out.bytes(cmf_instrument(v.fm), 11);
    out.fill(CMF_INSTRUMENT_SIZE - 11);
  }
  put_music(out, tune);
  return out.take();
}
