// Feeds arbitrary bytes to the icon reader and unpacks every row of an
// accepted icon as a draw does.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "foundation/errors.h"
#include "foundation/memory.h"
#include "fuzz_support.h"
#include "screen/picture_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t at = 0;
  const PicReader read = fuzz_byte_reader(data, size, at);
  IcoHeader header;
  if (ico_read_header(read, header) != UL_OKAY) return 0;
  if (header.bits < 1 || header.bits > 8 || header.size > PIC_MAX_DATA ||
      uint64_t{header.rows} * header.bytes_per_row > header.size)
    __builtin_trap();
  uint8_t* bitmap = nullptr;
  if (pic_read_data(read, header.size, &bitmap) != UL_OKAY) return 0;
  ico_remap(bitmap, header.size);
  std::vector<uint8_t> row(header.width);
  for (uint16_t r = 0; r < header.rows; ++r)
    pic_unpack_row(bitmap, header.bytes_per_row, header.bits, header.width, r, row.data());
  nq_free(bitmap);
  return 0;
}
