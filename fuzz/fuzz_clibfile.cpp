// Opens arbitrary bytes as a resource library file on a mapped drive, looks
// names up and reads from every entry; the first 12 bytes double as a name.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/dos.h"
#include "platform/host.h"
#include "screen/clibfile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  char root[] = "/tmp/fuzz_clibfileXXXXXX";
  if (!mkdtemp(root)) std::abort();
  setenv("KELVORA_BACKEND", "headless", 1);
  setenv("KELVORA_DRIVES", (std::string("C=") + root).c_str(), 1);
  static char name[] = "fuzz_clibfile";
  char* argv[] = {name, nullptr};
  host_startup(1, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* file = dos_fopen("C:\\FUZZ.FGI", "wb");
  if (!file) std::abort();
  if (size) std::fwrite(data, 1, size, file);
  std::fclose(file);

  CLibFile lib;
  if (lib.open("C:\\FUZZ.FGI") != 0) return 0;
  char name[13] = {};
  std::memcpy(name, data, size < 12 ? size : 12);
  int16_t position = 0;
  lib.find(name, &position);
  uint8_t buffer[768];
  for (uint16_t n = 0; n < lib.count(); ++n) {
    const FGIINFO* record = lib.record(n);
    if (!record || std::strlen(record->name) > 12) __builtin_trap();
    uint32_t entry_size = 0;
    if (lib.seek(record->name, &entry_size, 0) == 0) lib.read(buffer, entry_size < 16 ? entry_size : 16);
    lib.read_palette(record->name, buffer);
  }
  return 0;
}
