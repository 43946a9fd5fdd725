// The checked streams and their little-endian value reads and writes (foundation/files.h).
#include <cstring>

#include "foundation/errors.h"
#include "foundation/files.h"
#include "platform/dos.h"

namespace {

// A set error indicator counts as a failure even when all n bytes moved. A read cut short by the
// end of the file gives the same UL_FERROR.
int16_t check_moved(size_t moved, uint16_t n, FILE* stream) {
  return moved < n || std::ferror(stream) ? UL_FERROR : UL_OKAY;
}

}  // namespace

FILE* fio_open(const char* name, const char* mode) {
  if (!name || !mode) return nullptr;
  return dos_fopen(name, mode);
}

int16_t fio_close(FILE* stream) {
  if (!stream) return UL_NULLARG;
  return std::fclose(stream) == 0 ? UL_OKAY : UL_FERROR;
}

int16_t fio_closeptr(FILE** stream) {
  if (!stream || !*stream) return UL_NULLARG;
  // The pointer is cleared even when closing fails, because after fclose the stream may not be
  // used again, whatever the result.
  const int16_t error = fio_close(*stream);
  *stream = nullptr;
  return error;
}

int16_t fio_seek(FILE* stream, int32_t offset, int16_t origin) {
  if (!stream) return UL_NULLARG;
  int whence = 0;
  switch (origin) {
    case 0: whence = SEEK_SET; break;
    case 1: whence = SEEK_CUR; break;
    case 2: whence = SEEK_END; break;
    default: return UL_INVALIDORIGIN;
  }
  if (std::fseek(stream, offset, whence) == 0) return UL_OKAY;
  std::rewind(stream);
  return std::fseek(stream, offset, whence) == 0 ? UL_OKAY : UL_FILESEEKERROR;
}

int16_t fio_write(const void* buffer, uint16_t n, FILE* stream) {
  if (!buffer || !stream) return UL_NULLARG;
  if (std::ferror(stream)) return UL_FERROR;
  // With n 0 nothing is written and the result is UL_OKAY, as 0 bytes moved is not fewer than 0.
  return check_moved(n ? std::fwrite(buffer, 1, n, stream) : 0, n, stream);
}

int16_t fio_read(void* buffer, uint16_t n, FILE* stream) {
  if (!buffer || !stream) return UL_NULLARG;
  if (std::ferror(stream)) return UL_FERROR;
  return check_moved(n ? std::fread(buffer, 1, n, stream) : 0, n, stream);
}

int16_t fio_read_byte(uint8_t* value, FILE* stream) { return fio_read(value, 1, stream); }

int16_t fio_read_word(uint16_t* value, FILE* stream) {
  if (!value) return UL_NULLARG;
  uint8_t bytes[2];
  const int16_t error = fio_read(bytes, sizeof bytes, stream);
  // The low byte comes first whatever the host's byte order: 34h 12h gives 1234h. After a failed
  // read *value keeps its old content.
  if (!error) *value = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
  return error;
}

int16_t fio_read_dword(uint32_t* value, FILE* stream) {
  if (!value) return UL_NULLARG;
  uint8_t bytes[4];
  const int16_t error = fio_read(bytes, sizeof bytes, stream);
  if (!error) {
    *value = static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
             static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
  }
  return error;
}

int16_t fio_write_byte(uint8_t value, FILE* stream) { return fio_write(&value, 1, stream); }

int16_t fio_write_string(const char* text, FILE* stream) {
  if (!text || !stream) return UL_NULLARG;
  if (std::ferror(stream)) return UL_FERROR;
  // The length is a size_t and may exceed the 16-bit count of fio_write, so fwrite is called
  // directly. An empty text writes nothing and succeeds.
  const size_t length = std::strlen(text);
  return std::fwrite(text, 1, length, stream) < length || std::ferror(stream) ? UL_FERROR
                                                                               : UL_OKAY;
}

int16_t fio_read_string(char* buffer, uint16_t max, FILE* stream) {
  if (!buffer) return UL_NULLARG;
  uint16_t stored = 0;
  int16_t error = fio_read_word(&stored, stream);
  if (error) return error;
  // A stored length of 10 with max 4 reads 4 bytes, leaves the stream 6 bytes before the end of
  // the string and returns UL_TOOMUCH. The number of bytes read is not passed back.
  error = fio_read(buffer, stored < max ? stored : max, stream);
  if (error) return error;
  return stored > max ? UL_TOOMUCH : UL_OKAY;
}

int16_t fio_skip(uint16_t count, uint16_t size, FILE* stream) {
  if (!stream) return UL_NULLARG;
  if (std::ferror(stream)) return UL_FERROR;
  const long bytes = static_cast<long>(static_cast<uint32_t>(count) * size);
  // Returning here avoids fseek, which would clear the end-of-file indicator.
  if (bytes == 0) return UL_OKAY;
  return std::fseek(stream, bytes, SEEK_CUR) == 0 ? UL_OKAY : UL_FILESEEKERROR;
}
