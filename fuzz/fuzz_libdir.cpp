// Walks arbitrary bytes as a resource library and looks names up in it; the
// first 12 bytes double as the name asked for.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/dos/lib_directory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  char name[13] = {};
  std::memcpy(name, data, size < 12 ? size : 12);
  LibEntry e;
  if (lib_find_in(data, size, name, e) && e.offset > size) __builtin_trap();
  lib_find_in(data, size, "TITEL.PCX", e);
  return 0;
}
