// The directory of a resource library file (*.FGI): entries from offset 0 to
// the end of the file, each a 128-byte header followed by its data. Header
// bytes 0-12 hold the NUL-terminated 8.3 name (at most 12 characters taken);
// the data size is b15 << 24 | b18 << 16 | b17 << 8 | b16. Other header
// bytes are not read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

constexpr uint32_t LIB_HEADER_SIZE = 128;

struct LibEntry {
  char name[13] = {};
  uint32_t size = 0;     // data bytes
  uint32_t offset = 0;   // of the header; the data follows it
};

// Decodes the header found at offset.
LibEntry lib_parse_header(const uint8_t* header, uint32_t offset);

// Reads the 128-byte header at an offset; false at the end of the file or on
// a short read, which ends the directory.
using LibHeaderReader = std::function<bool(uint32_t offset, uint8_t* header)>;

// Finds the first entry whose name equals the file-name part of name, with
// the letters A-Z compared ignoring case.
bool lib_find(const LibHeaderReader& read, const char* name, LibEntry& out);
// The same over a whole library file held in memory.
bool lib_find_in(const uint8_t* data, size_t size, const char* name, LibEntry& out);
