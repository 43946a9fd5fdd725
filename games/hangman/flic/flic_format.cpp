/*
 * Reads the file and frame headers from a stream, walks the chunks of a frame already in memory
 * and turns a speed into a clock interval. Headers are read field by field, so the structs'
 * padding does not matter.
 */
#include "games/hangman/flic/flic_format.h"

#include "foundation/errors.h"
#include "foundation/files.h"

namespace {

bool read_u16(FILE* f, uint16_t* v) { return fio_read_word(v, f) == UL_OKAY; }
bool read_u32(FILE* f, uint32_t* v) { return fio_read_dword(v, f) == UL_OKAY; }
bool read_bytes(FILE* f, uint8_t* bytes, int n) {
  for (int i = 0; i < n; ++i)
    if (fio_read_byte(&bytes[i], f) != UL_OKAY) return false;
  return true;
}

// The order of the reads is the layout of the file and must stay as it is; the first read that
// fails ends the chain.
bool read_fields(FILE* f, CFlicHeader& h) {
  return read_u32(f, &h.size) && read_u16(f, &h.type) && read_u16(f, &h.frames) && read_u16(f, &h.width) &&
         read_u16(f, &h.height) && read_u16(f, &h.depth) && read_u16(f, &h.flags) && read_u32(f, &h.speed) &&
         read_u16(f, &h.reserved1) && read_u32(f, &h.created) && read_u32(f, &h.creator) &&
         read_u32(f, &h.updated) && read_u32(f, &h.updater) && read_u16(f, &h.aspect_x) &&
         read_u16(f, &h.aspect_y) && read_bytes(f, h.reserved2, sizeof h.reserved2) && read_u32(f, &h.oframe1) &&
         read_u32(f, &h.oframe2) && read_bytes(f, h.reserved3, sizeof h.reserved3);
}

uint32_t le32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

}  // namespace

int16_t CFlicHeader::read(const char* filename) {
  FILE* f = fio_open(filename, "rb");
  if (!f) return UL_FNOTFOUND;
  const bool complete = read_fields(f, *this);
  fio_close(f);
  if (!complete) return UL_FERROR;
  // Scaled once here, so that rewind can use this speed or the constructor's in the same formula.
  speed *= FLIC_SPEED_FACTOR;
  return UL_OKAY;
}

// Leaves the stream at the frame's data; the magic is left for the caller to check.
int16_t CFlicFrameHeader::read(FILE* stream) {
  const bool complete = read_u32(stream, &size) && read_u16(stream, &magic) && read_u16(stream, &chunks) &&
                        read_bytes(stream, reserved, sizeof reserved);
  return complete ? UL_OKAY : UL_FERROR;
}

bool CFlicChunkWalk::next(CFlicChunk* chunk) {
  if (m_left == 0 || m_size - m_pos < FLIC_CHUNKHEADER_SIZE) return false;
  const uint8_t* at = m_data + m_pos;
  const uint32_t size = le32(at) & 0xFFFF;   // frames stay below 64 KB
  // A size smaller than the header would make the data size below wrap, so it ends the walk.
  if (size < FLIC_CHUNKHEADER_SIZE) return false;
  --m_left;
  chunk->type = static_cast<uint16_t>(at[4] | at[5] << 8);
  chunk->data = at + FLIC_CHUNKHEADER_SIZE;
  const uint32_t room = m_size - m_pos;
  // A chunk that claims 100 bytes with 60 left gets those 60 less its header, and the walk ends
  // after it.
  chunk->size = (size < room ? size : room) - FLIC_CHUNKHEADER_SIZE;
  m_pos += size < room ? size : room;
  return true;
}

int16_t flic_interval(int32_t speed) {
  // A speed of 70 gives 1274000 / 4600 = 276, rounded down. The product is 64-bit because a large
  // speed would overflow 32 bits before the limits below apply.
  const int64_t interval = int64_t{speed} * 18200 / 4600;
  if (interval > INT16_MAX) return INT16_MAX;
  if (interval < 0) return 0;
  return static_cast<int16_t>(interval);
}
