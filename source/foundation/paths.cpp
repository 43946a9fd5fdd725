#include "foundation/paths.h"

#include <cstring>
#include <string>

#include "foundation/errors.h"
#include "foundation/memory.h"
#include "foundation/strings.h"
#include "platform/ascii.h"
#include "platform/dos.h"

namespace {

constexpr size_t kMaxExtension = 4;   // the dot and three characters
constexpr size_t kMaxBeforeFull = 128;

int16_t set_error(int16_t* error, int16_t code) {
  if (error) *error = code;
  return code;
}

bool valid_extension(const char* extension) {
  return extension[0] == '.' && std::strlen(extension) <= kMaxExtension;
}

// The name without white space, with the extension in place of its own.
std::string name_with_extension(const char* name, const char* extension) {
  std::string copy;
  for (const char* p = name; *p; ++p) {
    if (!ascii_is_space(*p)) copy += *p;
  }
  if (extension) {
    const size_t dot = copy.rfind('.');
    if (dot == std::string::npos || copy.find('\\', dot) != std::string::npos) {
      copy += extension;
    } else {
      copy.replace(dot, std::string::npos, extension);
    }
  }
  return copy;
}

// The full DOS path ("C:\DIR\NAME"), empty when the system cannot make one
// (as DOS cannot for a drive that does not exist).
std::string full_path(const std::string& name) {
  if (name.empty()) return {};
  std::string full = dos_full_path(name.c_str());
  if (full.size() < 3 || full[1] != ':' || full.size() > PATH_MAX_DOS) return {};
  ascii_upper_in_place(full);
  if (full[0] < 'A' || full[0] > 'Z' || !dos_drive(full[0] - 'A')) return {};
  return full;
}

}  // namespace

char* path_make(const char* name, const char* extension, uint16_t max, int16_t* error) {
  if (!name) {
    set_error(error, UL_NULLARG);
    return nullptr;
  }
  if (extension && !valid_extension(extension)) {
    set_error(error, UL_INVALIDEXTENSION);
    return nullptr;
  }
  std::string copy = name_with_extension(name, extension);
  if (copy.size() >= kMaxBeforeFull) {
    set_error(error, UL_PATHTOOLONG);
    return nullptr;
  }
  ascii_upper_in_place(copy);
  const std::string full = full_path(copy);
  if (full.empty()) {
    set_error(error, UL_INVALIDPATH);
    return nullptr;
  }
  if (full.size() > max) {
    set_error(error, UL_PATHTOOLONG);
    return nullptr;
  }
  char* result = nq_strdup(full.c_str());
  set_error(error, result ? UL_OKAY : UL_NOMEM);
  return result;
}

char* path_make_ext(const char* name, const char* extension) {
  return path_make(name, extension, PATH_MAX_DOS, nullptr);
}

char* path_join(const char* directory, const char* name) {
  if (!directory || !name) return nullptr;
  std::string joined = directory;
  if (!joined.empty() && joined.back() != '\\') joined += '\\';
  joined += name;
  ascii_upper_in_place(joined);
  if (joined.size() >= NQ_MAXBLOCK) return nullptr;
  return nq_strdup(joined.c_str());
}

int16_t path_split(const char* path, int16_t* drive, char** directory, char** name) {
  int16_t error = UL_OKAY;
  char* full = path_make(path, nullptr, PATH_MAX_DOS, &error);
  if (!full) return error;
  const char* base = fnamep(full);
  std::string dir(full, static_cast<size_t>(base - full));
  // The cut leaves the backslash on: "C:\DIR\" (7 characters) loses it, the root "C:\" (3) keeps
  // it, as "C:" alone would mean the drive's current directory.
  if (dir.size() > 3 && dir.back() == '\\') dir.pop_back();
  std::string file = base;
  if (!file.empty() && file.back() == '.') file.pop_back();

  char* dir_copy = nullptr;
  char* name_copy = nullptr;
  if (directory && !(dir_copy = nq_strdup(dir.c_str()))) error = UL_NOMEM;
  if (!error && name && !(name_copy = nq_strdup(file.c_str()))) error = UL_NOMEM;
  // The outs are written only when the copies asked for have succeeded; otherwise the directory
  // copy is released and the outs stay untouched.
  if (error) {
    nq_free(dir_copy);
  } else {
    if (drive) *drive = full[1] == ':' ? static_cast<int16_t>(full[0] - 'A') : -1;
    if (directory) *directory = dir_copy;
    if (name) *name = name_copy;
  }
  nq_free(full);
  return error;
}

char* path_current(char* buffer, uint16_t size) {
  const int drive = dos_get_drive();
  std::string dir;
  if (drive < 0 || drive > 25 || !dos_getcwd(drive, dir)) return nullptr;
  std::string current = std::string(1, static_cast<char>('A' + drive)) + ":" + dir;
  // The terminator counts: "C:\WORK" has 7 characters and needs size 8, also when a new block is
  // returned.
  if (current.size() + 1 > size) return nullptr;
  if (!buffer) return nq_strdup(current.c_str());
  std::memcpy(buffer, current.c_str(), current.size() + 1);
  return buffer;
}

const char* fnamep(const char* path) {
  if (!path) return nullptr;
  // Separators are tried by rank, not by position: "A\B/C" gives "B/C", since the backslash is
  // looked for first. A path ending in the separator found gives an empty name.
  for (const char separator : {'\\', '/', ':'}) {
    const char* last = std::strrchr(path, separator);
    if (last) return last + 1;
  }
  return path;
}

const char* ffnamep(const char* path) { return fnamep(path); }
