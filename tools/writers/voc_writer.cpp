/*
 * Writes a voice file front to back: the header, one block for each part, then the terminator. The
 * single-sound form wraps its samples in one part, and one time constant, worked out before any
 * output, serves all blocks.
 */
#include "tools/writers/voc_writer.h"

#include <stdexcept>
#include <string>

#include "tools/writers/byte_writer.h"

namespace {

constexpr uint16_t VERSION = 0x010A;
// The 24-bit block length also counts the time constant and packing bytes, hence the 2.
constexpr uint32_t MAX_BLOCK = 0xFFFFFF - 2;

void put_header(ByteWriter& out) {
  out.text("Creative Voice File\x1A");
  out.u16(26);
  out.u16(VERSION);
  // The check word keeps the low 16 bits of the sum: 0x1129 for this version.
  out.u16(static_cast<uint16_t>(~VERSION + 0x1234));
}

void put_sound(ByteWriter& out, const std::vector<uint8_t>& samples, uint8_t tc) {
  if (samples.empty() || samples.size() > MAX_BLOCK) throw std::invalid_argument("voice block size out of range");
  const uint32_t length = static_cast<uint32_t>(samples.size()) + 2;
  out.u8(1);
  out.u16(length & 0xFFFF);
  out.u8(length >> 16);
  out.u8(tc);
  out.u8(0);
  out.bytes(samples);
}

void put_silence(ByteWriter& out, uint32_t samples, uint8_t tc) {
  if (samples < 1 || samples > 65536) throw std::invalid_argument("voice silence length out of range");
  out.u8(3);
  out.u16(3);
  out.u8(0);
  // Stored less one, so 65536 samples still fit in 16 bits.
  out.u16(samples - 1);
  out.u8(tc);
}

}  // namespace

uint8_t voc_time_constant(uint32_t rate) {
  if (rate < 4000 || rate > 44100) throw std::invalid_argument("voice rate out of range");
  // Half the rate is added to round the division: 11111 gives 90, so 166. The accepted rates give
  // 6 to 233.
  return static_cast<uint8_t>(256 - (1000000 + rate / 2) / rate);
}

std::vector<uint8_t> voc_write(const Sound& sound) { return voc_write({VocPart{sound.samples, 0}}, sound.rate); }

std::vector<uint8_t> voc_write(const std::vector<VocPart>& parts, uint32_t rate) {
  const uint8_t tc = voc_time_constant(rate);
  ByteWriter out;
  put_header(out);
  for (const VocPart& part : parts) {
    // A part with a silence count has its samples ignored.
    if (part.silence) put_silence(out, part.silence, tc);
    else put_sound(out, part.samples, tc);
  }
  out.u8(0);
  return out.take();
}
