// The graphics kit's files: plain reads through the DOS layer's handles.
#include "platform/gfx.h"

#include "platform/dos.h"

int gfx_file_open(const char* path) {
  if (!path) return 0;
  int handle = dos_open(path, 0);
  return handle > 0 ? handle : 0;
}

// 0 when all n bytes came; a short read or an error fails.
int gfx_file_read(int handle, void* data, uint32_t n) {
  if (handle <= 0 || (!data && n > 0)) return -1;
  if (n == 0) return 0;
  int32_t got = dos_read(handle, data, n);
  return got >= 0 && static_cast<uint32_t>(got) == n ? 0 : -1;
}

int32_t gfx_file_seek(int handle, int32_t offset) {
  if (handle <= 0 || offset < 0) return -1;
  int32_t at = dos_lseek(handle, offset, 0);
  return at >= 0 ? at : -1;
}

void gfx_file_close(int handle) {
  if (handle > 0) dos_close(handle);
}
