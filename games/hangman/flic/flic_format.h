// The FLIC file as the player reads it: the 128-byte file header, the
// 16-byte frame header and the 6-byte chunk header, all little-endian.
#pragma once
#include <cstdint>
#include <cstdio>

constexpr uint16_t FLIC_FLI = 0xAF11;
constexpr uint16_t FLIC_FLC = 0xAF12;
constexpr uint16_t FLIC_MAGIC = 0xF1FA;
constexpr uint32_t FLIC_FIRST_FRAME = 128;   // where an FLI file's frames begin
constexpr uint16_t FLIC_FRAMEHEADER_SIZE = 16;
constexpr uint16_t FLIC_CHUNKHEADER_SIZE = 6;
constexpr uint32_t FLIC_SPEED_FACTOR = 14;

enum FlicChunkType : uint16_t {
  FLIC_CHUNK_COLOR_256 = 4, FLIC_CHUNK_SS2 = 7, FLIC_CHUNK_COLOR_64 = 11, FLIC_CHUNK_LC = 12, FLIC_CHUNK_BLACK = 13,
  FLIC_CHUNK_BRUN = 15, FLIC_CHUNK_COPY = 16,
};

struct CFlicHeader {
  uint32_t size = 0;
  uint16_t type = 0;
  uint16_t frames = 0;   // the ring frame not counted
  uint16_t width = 0;
  uint16_t height = 0;
  uint16_t depth = 0;
  uint16_t flags = 0;
  uint32_t speed = 0;    // already multiplied by FLIC_SPEED_FACTOR
  uint16_t reserved1 = 0;
  uint32_t created = 0, creator = 0, updated = 0, updater = 0;
  uint16_t aspect_x = 0, aspect_y = 0;
  uint8_t reserved2[38] = {};
  uint32_t oframe1 = 0, oframe2 = 0;
  uint8_t reserved3[40] = {};

  // Reads the header of the file, field by field: UL_FNOTFOUND when the file
  // cannot be opened, UL_FERROR when it is shorter than a header.
  int16_t read(const char* filename);
};

struct CFlicFrameHeader {
  uint32_t size = 0;     // header included
  uint16_t magic = 0;
  uint16_t chunks = 0;
  uint8_t reserved[8] = {};

  // UL_FERROR when the stream ends first.
  int16_t read(FILE* stream);
};

// A chunk found in a frame's data: its type and its data, cut to the frame.
struct CFlicChunk {
  uint16_t type = 0;
  const uint8_t* data = nullptr;
  uint32_t size = 0;
};

// Walks over the chunks of one frame's data. A chunk whose size is smaller
// than its header ends the walk (it could not advance); a chunk that runs
// past the data is cut to it.
class CFlicChunkWalk {
 public:
  CFlicChunkWalk(const uint8_t* data, uint32_t size, uint16_t chunks) : m_data(data), m_size(size), m_left(chunks) {}
  bool next(CFlicChunk* chunk);

 private:
  const uint8_t* m_data;
  uint32_t m_size;
  uint32_t m_pos = 0;
  uint16_t m_left;
};

// The clock interval of an FLI speed: speed x 18200 / 4600, for a system
// clock that counts 1/256 of a BIOS tick. Values above 32767 give 32767.
int16_t flic_interval(int32_t speed);
