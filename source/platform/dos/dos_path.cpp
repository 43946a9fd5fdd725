// DOS paths: 8.3 names, normalisation against the current directories, and
// resolution to host entries that never leave a drive's root.
#include <dirent.h>
#include <sys/stat.h>
#include <climits>
#include <cstdlib>
#include <cstring>
#include "platform/dos/dos_internal.h"

#include "platform/ascii.h"

namespace dos {
namespace {

bool forbidden(unsigned char c, bool wild) {
  if (c < 0x20 || c == ' ') return true;
  if (c == '*' || c == '?') return !wild;
  return std::strchr("\"+,/:;<=>[\\]|.", c) != nullptr;
}

bool valid_part(const std::string& part, bool wild) {
  for (unsigned char c : part)
    if (forbidden(c, wild)) return false;
  return true;
}

std::string upper(std::string s) {
  ascii_upper_in_place(s);
  return s;
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

// Splits "A\B/C" into its non-empty names.
std::vector<std::string> split_names(const char* p) {
  std::vector<std::string> names;
  std::string name;
  for (; *p; ++p) {
    if (is_separator(*p)) {
      if (!name.empty()) names.push_back(name);
      name.clear();
    } else {
      name += *p;
    }
  }
  if (!name.empty()) names.push_back(name);
  return names;
}

// A host entry inside the drive: symlinks followed but kept inside the root,
// only directories and regular files. DOS_OK, DOS_ENOENT or DOS_EACCES.
int check_entry(const std::string& candidate, const std::string& root, std::string& real,
                bool& is_dir) {
  struct stat st {};
  if (lstat(candidate.c_str(), &st) != 0) return DOS_ENOENT;
  real = candidate;
  if (S_ISLNK(st.st_mode)) {
    char buffer[PATH_MAX];
    if (!realpath(candidate.c_str(), buffer)) return DOS_EACCES;
    real = buffer;
    if (!under(real, root) || stat(real.c_str(), &st) != 0) return DOS_EACCES;
  }
  if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode)) return DOS_EACCES;
  is_dir = S_ISDIR(st.st_mode);
  return DOS_OK;
}

std::string join(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

}  // namespace

std::string Path::text() const {
  std::string s(1, static_cast<char>('A' + drive));
  s += ":\\";
  for (size_t i = 0; i < names.size(); ++i) {
    if (i) s += '\\';
    s += names[i];
  }
  return s;
}

bool normalize_name(const std::string& in, std::string& out, bool wild) {
  size_t dot = in.find('.');
  std::string base = in.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : in.substr(dot + 1);
  if (base.empty() || !valid_part(base, wild) || !valid_part(ext, wild)) return false;
  out = upper(base.substr(0, 8));
  if (!ext.empty()) out += "." + upper(ext.substr(0, 3));
  return true;
}

Device device_of(const std::string& name) {
  static const char* const devices[] = {"CON",  "PRN",  "AUX",  "COM1", "COM2", "COM3",
                                        "COM4", "LPT1", "LPT2", "LPT3", "CLOCK$"};
  std::string base = name.substr(0, name.find('.'));
  if (base == "NUL") return Device::nul;
  for (const char* d : devices)
    if (base == d) return Device::other;
  return Device::none;
}

int normalize(const char* path, Path& out, bool wild) {
  if (!path || !*path) return DOS_ENOENT;
  if (std::strlen(path) > kMaxPath) return DOS_ENOPATH;
  State& s = state();
  out.drive = s.current;
  if (path[0] && path[1] == ':') {
    char letter = static_cast<char>(path[0] & ~0x20);
    if (letter < 'A' || letter > 'Z') return DOS_EINVDRV;
    out.drive = letter - 'A';
    path += 2;
  }
  out.names = is_separator(*path) ? std::vector<std::string>{} : s.cwd[out.drive];
  std::vector<std::string> names = split_names(path);
  for (size_t i = 0; i < names.size(); ++i) {
    bool last = i + 1 == names.size();
    if (names[i] == ".") continue;
    if (names[i] == "..") {
      if (!out.names.empty()) out.names.pop_back();
      continue;
    }
    std::string name;
    if (!normalize_name(names[i], name, wild && last)) return last ? DOS_ENOENT : DOS_ENOPATH;
    out.names.push_back(name);
  }
  return out.text().size() > kMaxPath ? DOS_ENOPATH : DOS_OK;
}

bool under(const std::string& host, const std::string& root) {
  if (root == "/") return !host.empty() && host[0] == '/';
  return host.compare(0, root.size(), root) == 0 &&
         (host.size() == root.size() || host[root.size()] == '/');
}

bool find_entry(const std::string& dir, const std::string& name, std::string& entry) {
  struct stat st {};
  if (lstat(join(dir, name).c_str(), &st) == 0) {
    entry = name;
    return true;
  }
  DIR* d = opendir(dir.c_str());
  if (!d) return false;
  bool found = false;
  while (dirent* e = readdir(d)) {
    std::string host_name = e->d_name;
    if (upper(host_name) != name || (found && host_name >= entry)) continue;
    entry = host_name;  // the first in byte order, so the choice is stable
    found = true;
  }
  closedir(d);
  return found;
}

int resolve_path(const Path& path, Resolved& out) {
  State& s = state();
  out = Resolved{};
  out.path = path;
  if (path.drive < 0 || path.drive >= kDrives || !s.mapped[path.drive]) return DOS_ENOPATH;
  const Drive& drive = s.drives[path.drive];
  if (drive.canonical.empty()) return DOS_ENOPATH;
  out.read_only = drive.info.read_only;
  if (!path.names.empty() && (out.device = device_of(path.names.back())) != Device::none) {
    out.exists = true;
    return DOS_OK;
  }
  std::string dir = drive.canonical;
  for (size_t i = 0; i + 1 < path.names.size(); ++i) {
    std::string entry, real;
    bool is_dir = false;
    if (!find_entry(dir, path.names[i], entry)) return DOS_ENOPATH;
    int err = check_entry(join(dir, entry), drive.canonical, real, is_dir);
    if (err == DOS_EACCES) return err;
    if (err != DOS_OK || !is_dir) return DOS_ENOPATH;
    dir = real;
  }
  if (path.names.empty()) {
    out.host = dir;
    out.exists = out.is_dir = true;
    return DOS_OK;
  }
  std::string entry;
  if (!find_entry(dir, path.names.back(), entry)) {
    out.host = join(dir, path.names.back());
    return DOS_OK;
  }
  int err = check_entry(join(dir, entry), drive.canonical, out.host, out.is_dir);
  if (err != DOS_OK) return err == DOS_ENOENT ? DOS_EACCES : err;
  out.exists = true;
  return DOS_OK;
}

int resolve(const char* dospath, Resolved& out) {
  Path path;
  int err = normalize(dospath, path);
  if (err != DOS_OK) {
    out = Resolved{};
    return err;
  }
  return resolve_path(path, out);
}

}  // namespace dos
