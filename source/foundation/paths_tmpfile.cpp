#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "foundation/files.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "foundation/strings.h"
#include "platform/ascii.h"
#include "platform/dos.h"

namespace {

constexpr uint32_t kDefaultMinFree = 16384;
constexpr int kTriesPerDirectory = 10;

// Expects an upper-cased path, as "c:" fails the letter test. That test also keeps the number
// given to dos_drive within 0 to 25.
bool names_mapped_drive(const std::string& path) {
  if (path.size() < 2 || path[1] != ':') return false;
  const char letter = path[0];
  return letter >= 'A' && letter <= 'Z' && dos_drive(letter - 'A') != nullptr;
}

// The directories of a TEMP-like variable that lie on mapped drives: DOS
// paths as they are, host paths turned into the DOS path of their place.
void add_environment_dirs(const char* variable, std::vector<std::string>& out) {
  const char* value = std::getenv(variable);
  if (!value) return;
  const std::string text = value;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string part = text.substr(start, end - start);
    start = end + 1;
    if (part.empty()) continue;
    std::string upper = part;
    ascii_upper_in_place(upper);
    std::string dos;
    if (names_mapped_drive(upper)) {
      out.push_back(upper);
    } else if (part[0] == '/' && dos_from_host_path(part, dos)) {
      out.push_back(dos);
    }
  }
}

// Whether dir exists and its drive has at least min_free bytes free.
bool directory_fits(const std::string& dir, uint32_t min_free) {
  if (!path_is_dir(dir.c_str())) return false;
  if (min_free == 0) return true;
  int16_t drive = -1;
  if (path_split(dir.c_str(), &drive, nullptr, nullptr) != UL_OKAY || drive < 0) return false;
  uint32_t free_bytes = 0;
  return disk_free_bytes(static_cast<uint16_t>(drive), &free_bytes) == UL_OKAY &&
         free_bytes >= min_free;
}

// A free name in dir, null when ten tries found none or with the error of
// making dir's full path (then *failed is set).
char* free_name_in(const std::string& dir, const char* extension, int16_t* error, bool* failed) {
  for (int i = 0; i < kTriesPerDirectory; ++i) {
    int16_t code = UL_OKAY;
    char* full = path_make(dir.c_str(), nullptr, PATH_MAX_DOS, &code);
    if (!full) {
      if (error) *error = code;
      *failed = true;
      return nullptr;
    }
    char digits[24];
    // Four values padded to two digits fill the eight places of a DOS name: 7, 42, 0 and 99 give
    // "07420099".
    std::snprintf(digits, sizeof digits, "%02u%02u%02u%02u", random_range(0, 99),
                  random_range(0, 99), random_range(0, 99), random_range(0, 99));
    char* path = path_join(full, (std::string(digits) + extension).c_str());
    nq_free(full);
    int attributes = 0;
    if (path && dos_get_attributes(path, &attributes) != DOS_OK) {
      if (error) *error = UL_OKAY;
      return path;
    }
    nq_free(path);
  }
  return nullptr;
}

}  // namespace

char* tmpfile_name(const char* directory, const char* extension, uint32_t min_free,
                   int16_t* error) {
  if (!extension) extension = ".TMP";
  // The limit of 4 includes the dot, and the extension is appended as it stands.
  if (std::string(extension).size() > 4) {
    if (error) *error = UL_INVALIDEXTENSION;
    return nullptr;
  }
  std::vector<std::string> candidates;
  if (directory) candidates.emplace_back(directory);
  add_environment_dirs("TEMP", candidates);
  add_environment_dirs("TMP", candidates);
  candidates.emplace_back(".");
  candidates.emplace_back("\\");
  for (const std::string& dir : candidates) {
    if (!directory_fits(dir, min_free)) continue;
    bool failed = false;
    char* path = free_name_in(dir, extension, error, &failed);
    // A failure to make the full path ends the search, while ten taken names only move it on to
    // the next directory.
    if (path || failed) return path;
  }
  return nullptr;
}

char* tmpfile_name(const char* directory, int16_t* error) {
  return tmpfile_name(directory, nullptr, kDefaultMinFree, error);
}

char* tmpfile_name(const char* directory, const char* extension, int16_t* error) {
  return tmpfile_name(directory, extension, kDefaultMinFree, error);
}
