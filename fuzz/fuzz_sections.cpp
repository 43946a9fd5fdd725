// Fuzzes the section reader: the first byte gives the length of the section
// name and the expected line count, the name follows, the rest is the file.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "foundation/errors.h"
#include "foundation/sections.h"
#include "fuzz_support.h"
#include "platform/dos.h"

namespace {

const char* const kFile = "C:\\FUZZ.TXT";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_scratch_drive();
  if (size == 0) return 0;
  const size_t name_length = data[0] & 0x0F;
  const int16_t expected = static_cast<int16_t>((data[0] >> 4) - 4);
  if (size < 1 + name_length) return 0;
  const std::string name(reinterpret_cast<const char*>(data + 1), name_length);
  fuzz_write_file(kFile, data + 1 + name_length, size - 1 - name_length);

  int16_t error = -1;
  const uint16_t buffer = static_cast<uint16_t>(1 + (size % 64));
  STRLIST* list = strlist_read_section_at(kFile, name.c_str(), expected, &error, buffer, 0);
  const bool with_list = error == UL_OKAY || error == UL_INCOMPLETE || error == UL_TOOMUCH;
  if ((list != nullptr) != with_list) abort();
  for (uint16_t i = 0; i < strlist_count(list); ++i) {
    if (!strlist_get(list, i)) abort();
  }
  if (list && list->items && list->items[list->count] != nullptr) abort();
  strlist_free(list);
  return 0;
}
