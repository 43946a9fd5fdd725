/*
 * Writes a sound as a single pass of header fields and samples, with both sizes worked out
 * beforehand.
 */
#include "tools/writers/wav_writer.h"

#include <stdexcept>

#include "tools/writers/byte_writer.h"

std::vector<uint8_t> wav_write(const Sound& sound) {
  if (sound.samples.empty() || sound.rate == 0 || sound.rate > 48000)
    throw std::invalid_argument("wave sound empty or rate out of range");
  const uint32_t data = static_cast<uint32_t>(sound.samples.size());
  const uint32_t padded = data + (data & 1);
  ByteWriter out;
  out.text("RIFF");
  // Counts what follows this field: 3 samples are padded to 4 and give 36 + 4 = 40.
  out.u32(4 + 8 + 16 + 8 + padded);
  out.text("WAVE");
  out.text("fmt ");
  out.u32(16);
  out.u16(1);   // PCM
  out.u16(1);   // mono
  out.u32(sound.rate);
  out.u32(sound.rate);   // bytes a second
  out.u16(1);            // block align
  out.u16(8);
  out.text("data");
  out.u32(data);
  out.bytes(sound.samples);
  // The data size above leaves this byte out.
  if (data & 1) out.u8(128);
  return out.take();
}
