#include "platform/dos/file_bytes.h"

#include <cstdio>

#include "platform/dos.h"

bool file_bytes_read(const char* dospath, std::vector<uint8_t>& out) {
  if (!dospath) return false;
  FILE* f = dos_fopen(dospath, "rb");
  if (!f) return false;
  out.clear();
  uint8_t chunk[16384];
  bool ok = true;
  for (;;) {
    const size_t got = std::fread(chunk, 1, sizeof chunk, f);
    if (out.size() + got > FILE_BYTES_LIMIT) {
      ok = false;
      break;
    }
    out.insert(out.end(), chunk, chunk + got);
    if (got < sizeof chunk) {
      ok = !std::ferror(f);
      break;
    }
  }
  std::fclose(f);
  return ok;
}

bool file_bytes_write(const char* dospath, const std::vector<uint8_t>& data) {
  if (!dospath) return false;
  FILE* f = dos_fopen(dospath, "wb");
  if (!f) return false;
  const bool written = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
  const bool closed = std::fclose(f) == 0;
  return written && closed;
}

bool file_bytes_read_at(int handle, uint32_t offset, uint32_t n, std::vector<uint8_t>& out) {
  if (handle <= 0 || n > FILE_BYTES_LIMIT || offset > INT32_MAX) return false;
  if (dos_lseek(handle, static_cast<int32_t>(offset), SEEK_SET) != static_cast<int32_t>(offset))
    return false;
  out.resize(n);
  return n == 0 || dos_read(handle, out.data(), n) == static_cast<int32_t>(n);
}
