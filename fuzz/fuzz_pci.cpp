// Feeds arbitrary bytes to the PCI picture reader; an accepted picture's
// bitmap must hold all its rows.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/memory.h"
#include "fuzz_support.h"
#include "screen/picture_formats.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  size_t at = 0;
  const PicReader read = fuzz_byte_reader(data, size, at);
  PciHeader header;
  if (pci_read_header(read, header) != UL_OKAY) return 0;
  // Operands are widened before adding or multiplying so a large header cannot wrap past the test.
  // A palette start of 200 with 56 entries just fits; 57 traps. The size test keeps the pixel loop
  // inside the bitmap.
  if (header.bytes_per_row < header.width || uint32_t{header.first} + header.count > 256 ||
      uint64_t{header.rows} * header.bytes_per_row > header.size || header.size > PIC_MAX_DATA)
    __builtin_trap();
  uint8_t* bitmap = nullptr;
  if (pic_read_data(read, header.size, &bitmap) != UL_OKAY) return 0;
  unsigned sum = 0;
  for (uint32_t row = 0; row < header.rows; ++row)
    for (uint32_t x = 0; x < header.width; ++x) sum += bitmap[row * header.bytes_per_row + x];
  // The volatile store stops the compiler from dropping the pixel reads as unused.
  volatile unsigned sink = sum;
  (void)sink;
  nq_free(bitmap);
  return 0;
}
