// Find-first and find-next: directory entries matched on their blank-padded
// 8+3 form as DOS matches them.
#include <dirent.h>
#include <sys/stat.h>
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include "platform/dos/dos_internal.h"

#include "platform/ascii.h"

using namespace dos;

namespace {

const char kVolumeLabel[] = "KELVORA";

// "NAME.EXT" as 11 characters, blank-padded; a '*' fills its part with '?'.
std::string padded(const std::string& name) {
  if (name == "." || name == "..") return name + std::string(11 - name.size(), ' ');
  size_t dot = name.find('.');
  std::string parts[2] = {name.substr(0, dot), dot == std::string::npos ? "" : name.substr(dot + 1)};
  std::string out;
  for (int i = 0; i < 2; ++i) {
    size_t width = i == 0 ? 8 : 3;
    std::string part;
    for (char c : parts[i]) {
      if (part.size() == width) break;
      if (c == '*') part.append(width - part.size(), '?');
      else part += c;
    }
    part.resize(width, ' ');
    out += part;
  }
  return out;
}

bool padded_match(const std::string& name11, const std::string& pattern11) {
  for (size_t i = 0; i < 11; ++i)
    if (pattern11[i] != '?' && pattern11[i] != name11[i]) return false;
  return true;
}

void pack_time(time_t t, uint16_t& time_out, uint16_t& date_out) {
  struct tm tm {};
  localtime_r(&t, &tm);
  if (tm.tm_year < 80) tm = {0, 0, 0, 1, 0, 80, 0, 0, 0, 0, nullptr};
  if (tm.tm_year > 207) tm = {58, 59, 23, 31, 11, 207, 0, 0, 0, 0, nullptr};
  time_out = static_cast<uint16_t>(tm.tm_hour << 11 | tm.tm_min << 5 | tm.tm_sec / 2);
  date_out = static_cast<uint16_t>((tm.tm_year - 80) << 9 | (tm.tm_mon + 1) << 5 | tm.tm_mday);
}

// The DOS name of a host entry; false when it has no valid 8.3 name.
bool dos_name_of(const std::string& host_name, std::string& name) {
  if (host_name == "." || host_name == "..") {
    name = host_name;
    return true;
  }
  std::string upper = host_name;
  ascii_upper_in_place(upper);
  return normalize_name(host_name, name, false) && name == upper;
}

// The entry's attributes; false when it is to be left out (a link leading
// out of the drive, a special file).
bool entry_attributes(const DosFind& f, const std::string& host_name, struct stat& st) {
  const Drive& drive = state().drives[f.drive];
  std::string host = f.host_dir + "/" + host_name;
  char real[PATH_MAX];
  if (!realpath(host.c_str(), real) || stat(real, &st) != 0) return false;
  bool dot_entry = host_name == "." || host_name == "..";
  if (!dot_entry && !under(real, drive.canonical)) return false;
  return S_ISDIR(st.st_mode) || S_ISREG(st.st_mode);
}

int next_match(DosFind* f) {
  bool read_only = state().drives[f->drive].info.read_only;
  while (!f->pending.empty()) {
    std::string host_name = f->pending.back();
    f->pending.pop_back();
    std::string name;
    struct stat st {};
    if (!dos_name_of(host_name, name) || !padded_match(padded(name), f->pattern) ||
        !entry_attributes(*f, host_name, st))
      continue;
    uint8_t attributes = attributes_of(st, read_only);
    if ((attributes & DOS_ATTR_DIR) && !(f->wanted & DOS_ATTR_DIR)) continue;
    snprintf(f->name, sizeof f->name, "%s", name.c_str());
    f->attributes = attributes;
    f->size = S_ISREG(st.st_mode) ? static_cast<uint32_t>(std::min<off_t>(st.st_size, UINT32_MAX)) : 0;
    pack_time(st.st_mtime, f->time, f->date);
    return DOS_OK;
  }
  return DOS_ENMFILE;
}

// The host entries of a directory, in the reverse of the order they are
// found in: "." and ".." first below the root, then by name.
std::vector<std::string> listing(const std::string& dir, bool root) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string n = e->d_name;
      if (n != "." && n != "..") names.push_back(n);
    }
    closedir(d);
  }
  auto upper = [](std::string n) {
    ascii_upper_in_place(n);
    return n;
  };
  std::sort(names.begin(), names.end(),
            [&](const std::string& a, const std::string& b) { return upper(a) > upper(b); });
  if (!root) {
    names.push_back("..");
    names.push_back(".");
  }
  return names;
}

int find_volume(const Path& dir, DosFind* f) {
  if (!dir.names.empty() || !padded_match(padded(kVolumeLabel), f->pattern)) return DOS_ENOENT;
  snprintf(f->name, sizeof f->name, "%s", kVolumeLabel);
  f->attributes = DOS_ATTR_VOLUME;
  f->size = 0;
  pack_time(time(nullptr), f->time, f->date);
  return DOS_OK;
}

}  // namespace

bool dos_wild_match(const std::string& name, const std::string& pattern) {
  std::string n, p;
  bool dots = name == "." || name == "..";
  if (!dots && !normalize_name(name, n, false)) return false;
  if (!normalize_name(pattern, p, true)) return false;
  return padded_match(padded(dots ? name : n), padded(p));
}

int dos_findfirst(const char* pattern, int attributes, DosFind* f) {
  if (!f) return DOS_EINVAL;
  Path path;
  int err = normalize(pattern, path, true);
  if (err != DOS_OK) return err;
  if (path.names.empty()) return DOS_ENOENT;
  f->pattern = padded(path.names.back());
  path.names.pop_back();
  Resolved dir;
  err = resolve_path(path, dir);
  if (err != DOS_OK || !dir.exists || !dir.is_dir || dir.device != Device::none) return DOS_ENOPATH;
  f->drive = path.drive;
  f->wanted = attributes;
  f->host_dir = dir.host;
  f->pending.clear();
  if (attributes == DOS_ATTR_VOLUME) return find_volume(path, f);
  f->pending = listing(dir.host, path.names.empty());
  return next_match(f) == DOS_OK ? DOS_OK : DOS_ENOENT;
}

int dos_findnext(DosFind* f) {
  if (!f || f->pattern.size() != 11) return DOS_ENMFILE;
  return next_match(f);
}
