// Whole files and file parts as byte buffers, through the DOS layer, for the
// kit's picture and font readers and writers.
#pragma once
#include <cstdint>
#include <vector>

// The largest file part the kit reads into memory at once.
constexpr uint32_t FILE_BYTES_LIMIT = 64u << 20;

// False when the file cannot be opened or read, or is above the limit.
bool file_bytes_read(const char* dospath, std::vector<uint8_t>& out);
// Creates or replaces the file; false on any failure.
bool file_bytes_write(const char* dospath, const std::vector<uint8_t>& data);

// n bytes of an open DOS handle from offset; false on a short read.
bool file_bytes_read_at(int handle, uint32_t offset, uint32_t n, std::vector<uint8_t>& out);
