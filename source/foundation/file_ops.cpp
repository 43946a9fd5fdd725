// File size changes, deletion and the kind of a path (foundation/files.h).
#include "foundation/errors.h"
#include "foundation/extraheap.h"
#include "foundation/files.h"
#include "foundation/memory.h"
#include "platform/dos.h"

namespace {

constexpr uint16_t kLargestPiece = 8192;
constexpr uint16_t kSmallestPiece = 256;

// A zero-filled buffer of 8192 bytes, or half as much down to 256; null when
// none can be had. The size is stored in *size.
uint8_t* zero_buffer(uint16_t* size) {
  // The sizes tried are 8192, 4096, 2048, 1024, 512 and 256, so a short heap costs more writes but
  // does not stop the operation.
  for (uint16_t n = kLargestPiece; n >= kSmallestPiece; n /= 2) {
    if (void* block = nq_calloc(n, 1)) {
      *size = n;
      return static_cast<uint8_t*>(block);
    }
  }
  return nullptr;
}

// Writes zeros at the current position. The 256-byte stack buffer takes over when zero_buffer
// finds no memory. Growing by 9000 bytes with a full-sized buffer writes 8192, then 808.
int16_t write_zeros(FILE* stream, uint32_t remaining) {
  uint8_t local[kSmallestPiece] = {};
  uint16_t size = kSmallestPiece;
  uint8_t* allocated = zero_buffer(&size);
  const uint8_t* zeros = allocated ? allocated : local;
  int16_t error = UL_OKAY;
  while (remaining > 0 && !error) {
    const uint16_t piece = remaining < size ? static_cast<uint16_t>(remaining) : size;
    error = fio_write(zeros, piece, stream);
    // Flushing each piece brings a write failure out here, as UL_WRITERR, instead of leaving it in
    // the stream's buffer until the file is closed.
    if (!error && (std::fflush(stream) != 0 || std::ferror(stream))) error = UL_WRITERR;
    remaining -= piece;
  }
  nq_free(allocated);
  return error;
}

int16_t extend_file(FILE* stream, int32_t new_size) {
  // rewind also clears an old error indicator, which would otherwise make fio_write refuse the
  // first piece.
  std::rewind(stream);
  const int32_t length = dos_filelength(stream);
  if (length < 0) return UL_FERROR;
  if (new_size < length) return UL_INVALIDARG;
  if (new_size == length) return UL_OKAY;
  if (std::fseek(stream, 0, SEEK_END) != 0) return UL_FILESEEKERROR;
  // The checks above leave new_size greater than a non-negative length, so the difference is
  // positive and fits the unsigned count.
  return write_zeros(stream, static_cast<uint32_t>(new_size - length));
}

}  // namespace

int16_t file_chsize(FILE* stream, int32_t new_size) {
  if (!stream) return UL_NULLARG;
  const uint32_t target = nq_extraheap_save();
  const int16_t error = extend_file(stream, new_size);
  nq_extraheap_restore(target);
  return error;
}

int16_t file_delete(const char* path) {
  if (!path) return UL_NULLARG;
  return dos_remove(path) == DOS_OK ? UL_OKAY : UL_CANNOTDELETE;
}

bool path_is_dir(const char* path) {
  int attributes = 0;
  return path && *path && dos_get_attributes(path, &attributes) == DOS_OK &&
         (attributes & DOS_ATTR_DIR);
}

bool path_is_file(const char* path) {
  int attributes = 0;
  return path && *path && dos_get_attributes(path, &attributes) == DOS_OK &&
         !(attributes & (DOS_ATTR_DIR | DOS_ATTR_VOLUME));
}
