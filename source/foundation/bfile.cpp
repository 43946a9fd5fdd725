// BFILE, the buffered byte reader for text files (foundation/files.h).
#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/files.h"
#include "foundation/memory.h"

namespace {

BFILE* fail(int16_t* error, int16_t code) {
  if (error) *error = code;
  return nullptr;
}

}  // namespace

BFILE* bfile_open(const char* name, bool binary, uint16_t size, int16_t* error) {
  if (!name) return fail(error, UL_NULLARG);
  if (size == 0) return fail(error, UL_INVALIDARG);
  auto* file = static_cast<BFILE*>(nq_calloc(1, sizeof(BFILE)));
  if (!file) return fail(error, UL_NOMEM);
  file->buffer = static_cast<uint8_t*>(nq_calloc(size, 1));
  if (!file->buffer) {
    nq_free(file);
    return fail(error, UL_NOMEM);
  }
  // The stream is opened last, once both blocks are held, so the earlier failures have only memory
  // to give back.
  file->stream = fio_open(name, binary ? "rb" : "rt");
  if (!file->stream) {
    nq_free(file->buffer);
    nq_free(file);
    return fail(error, UL_FERROR);
  }
  file->size = size;
  if (error) *error = UL_OKAY;
  return file;
}

// Serves bytes from the buffer and reads the next block when it is used up. End of file and a read
// error both return -1; status tells them apart, UL_OKAY for the end and UL_FERROR for the error.
int bfile_getc(BFILE* file) {
  if (!file) {
    assert_fail(__FILE__, __LINE__, "bfp");
    return -1;
  }
  if (file->position < file->fill) {
    file->status = UL_OKAY;
    return file->buffer[file->position++];
  }
  // The stream's error flag stays set after a failure, so further calls stop here and do not read
  // on.
  if (std::ferror(file->stream)) {
    file->status = UL_FERROR;
    return -1;
  }
  file->fill = static_cast<uint16_t>(std::fread(file->buffer, 1, file->size, file->stream));
  file->position = 0;
  if (std::ferror(file->stream)) {
    file->status = UL_FERROR;
    // Bytes that arrived before the error are dropped, so a later call cannot hand them out.
    file->fill = 0;
    return -1;
  }
  file->status = UL_OKAY;
  if (file->fill == 0) return -1;
  file->position = 1;
  return file->buffer[0];
}

int16_t bfile_seek(BFILE* file, int32_t offset) {
  if (!file) return UL_NULLARG;
  // The buffered bytes belong to the old position; emptying the buffer makes the next bfile_getc
  // read from the new one.
  file->position = 0;
  file->fill = 0;
  file->status = UL_OKAY;
  return std::fseek(file->stream, offset, SEEK_SET) == 0 ? UL_OKAY : UL_FILESEEKERROR;
}

void bfile_close(BFILE* file) {
  if (!file) return;
  fio_close(file->stream);
  nq_free(file->buffer);
  nq_free(file);
}
