#include "games/colouring/saved_pair.h"

#include "foundation/files.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "platform/dos.h"

namespace {

// The temporary file of a saved file, owned for the length of a step.
class Temp {
 public:
  explicit Temp(const char* path) : m_path(path ? saved_pair_temp(path) : nullptr) {}
  ~Temp() { nq_free(m_path); }
  Temp(const Temp&) = delete;
  Temp& operator=(const Temp&) = delete;

  const char* path() const { return m_path; }
  bool exists() const { return m_path && path_is_file(m_path); }
  void remove() const {
    if (exists()) dos_remove(m_path);
  }

 private:
  char* m_path;
};

// The file's data on the disk.
bool commit(const char* path) {
  const int handle = dos_open(path, 0);
  if (handle < 0) return false;
  const bool committed = dos_commit(handle) == DOS_OK;
  dos_close(handle);
  return committed;
}

}   // namespace

char* saved_pair_temp(const char* path) { return rename_path(path, "*.NEW"); }

bool saved_pair_put_in_place(const char* drawing, const char* thumbnail) {
  const Temp new_drawing(drawing), new_thumbnail(thumbnail);
  if (!new_drawing.path() || !new_thumbnail.path() || !commit(new_drawing.path()) || !commit(new_thumbnail.path()) ||
      dos_replace(new_drawing.path(), drawing) != DOS_OK) {
    saved_pair_discard(drawing, thumbnail);
    return false;
  }
  return dos_replace(new_thumbnail.path(), thumbnail) == DOS_OK;
}

void saved_pair_discard(const char* drawing, const char* thumbnail) {
  Temp(thumbnail).remove();
  Temp(drawing).remove();
}

void saved_pair_recover(const char* drawing, const char* thumbnail) {
  const Temp new_drawing(drawing), new_thumbnail(thumbnail);
  if (new_thumbnail.exists() && !new_drawing.exists()) {
    dos_replace(new_thumbnail.path(), thumbnail);
  } else {
    saved_pair_discard(drawing, thumbnail);
  }
}
