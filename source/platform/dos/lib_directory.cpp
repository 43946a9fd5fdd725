#include "platform/dos/lib_directory.h"

#include "platform/ascii.h"

#include <cstring>

namespace {

bool same_name(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b)
    if (ascii_lower(*a) != ascii_lower(*b)) return false;
  return *a == *b;
}

const char* file_name_part(const char* path) {
  const char* name = path;
  for (const char* p = path; *p; ++p)
    if (*p == '\\' || *p == '/' || *p == ':') name = p + 1;
  return name;
}

}  // namespace

LibEntry lib_parse_header(const uint8_t* header, uint32_t offset) {
  LibEntry e;
  std::memcpy(e.name, header, 12);
  e.name[12] = '\0';
  e.size = static_cast<uint32_t>(header[15]) << 24 | static_cast<uint32_t>(header[18]) << 16 |
           static_cast<uint32_t>(header[17]) << 8 | header[16];
  e.offset = offset;
  return e;
}

bool lib_find(const LibHeaderReader& read, const char* name, LibEntry& out) {
  if (!name) return false;
  const char* wanted = file_name_part(name);
  uint8_t header[LIB_HEADER_SIZE];
  uint64_t offset = 0;
  while (offset <= UINT32_MAX && read(static_cast<uint32_t>(offset), header)) {
    const LibEntry e = lib_parse_header(header, static_cast<uint32_t>(offset));
    if (same_name(e.name, wanted)) {
      out = e;
      return true;
    }
    offset += LIB_HEADER_SIZE + uint64_t{e.size};
  }
  return false;
}

bool lib_find_in(const uint8_t* data, size_t size, const char* name, LibEntry& out) {
  auto read = [&](uint32_t offset, uint8_t* header) {
    if (!data || offset > size || size - offset < LIB_HEADER_SIZE) return false;
    std::memcpy(header, data + offset, LIB_HEADER_SIZE);
    return true;
  };
  return lib_find(read, name, out);
}
