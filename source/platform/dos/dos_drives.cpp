// The drive map, current drive and directories, and the DOS layer's start-up.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "platform/dos/dos_internal.h"

#include "platform/ascii.h"

namespace dos {

State& state() {
  static State s;
  return s;
}

std::string exe_dir() {
  char buffer[PATH_MAX];
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return "";
  std::string exe(buffer, static_cast<size_t>(n));
  size_t slash = exe.rfind('/');
  return slash == 0 ? "/" : exe.substr(0, slash);
}

}  // namespace dos

using namespace dos;

namespace {

constexpr int kDriveC = 2, kDriveD = 3, kDriveP = 15;

bool valid_drive(int drive) { return drive >= 0 && drive < kDrives; }

std::string canonical(const std::string& host) {
  char buffer[PATH_MAX];
  return realpath(host.c_str(), buffer) ? std::string(buffer) : std::string();
}

bool is_dir(const std::string& host) {
  struct stat st {};
  return stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool make_dirs(const std::string& host) {
  for (size_t at = 1; at <= host.size(); ++at) {
    if (at != host.size() && host[at] != '/') continue;
    std::string part = host.substr(0, at);
    if (mkdir(part.c_str(), 0755) != 0 && !is_dir(part)) return false;
  }
  return true;
}

// The hidden name under which a seeded file is written before it takes its
// own name: ".<name>.<pid>.part" (DOS does not see names with a leading dot).
constexpr const char* kPartSuffix = ".part";

std::string part_name(const std::string& name, pid_t pid) {
  return "." + name + "." + std::to_string(pid) + kPartSuffix;
}

// A part file left by a copy whose process is gone (killed during the copy).
bool stale_part(const std::string& name) {
  const size_t tail = std::strlen(kPartSuffix);
  if (name.size() <= tail + 3 || name[0] != '.' || name.compare(name.size() - tail, tail, kPartSuffix) != 0)
    return false;
  const size_t pid_end = name.size() - tail;
  const size_t dot = name.rfind('.', pid_end - 1);
  if (dot == 0 || dot == std::string::npos) return false;
  char* end = nullptr;
  const long pid = std::strtol(name.c_str() + dot + 1, &end, 10);
  return end == name.c_str() + pid_end && pid > 0 && kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

bool write_all(int fd, const char* data, size_t n) {
  while (n > 0) {
    ssize_t put = write(fd, data, n);
    if (put <= 0) return false;
    data += put;
    n -= static_cast<size_t>(put);
  }
  return true;
}

// Gives the finished part file the name to, unless a file of that name has
// appeared meanwhile: nothing is ever overwritten.
bool put_in_place(const std::string& part, const std::string& to) {
  if (link(part.c_str(), to.c_str()) == 0) return true;
  if (errno == EEXIST) return false;
  return renameat2(AT_FDCWD, part.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0;
}

// Copies a file whole or not at all: the copy is written under a hidden part
// name in the same folder and only then given its name, so that a program
// killed during the copy leaves no short file behind.
bool copy_file(const std::string& from, const std::string& dir, const std::string& name) {
  int in = open(from.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (in < 0) return false;
  const std::string part = dir + "/" + part_name(name, getpid());
  unlink(part.c_str());   // left by an earlier process of the same number
  int out = open(part.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  bool ok = out >= 0;
  char buffer[8192];
  ssize_t n = 0;
  while (ok && (n = read(in, buffer, sizeof buffer)) > 0) ok = write_all(out, buffer, static_cast<size_t>(n));
  ok = ok && n == 0 && fsync(out) == 0;
  if (out >= 0 && close(out) != 0) ok = false;
  close(in);
  ok = ok && put_in_place(part, dir + "/" + name);
  unlink(part.c_str());
  return ok;
}

// Copies the files of from that are missing in to, folders included; links
// are not followed. Part files of earlier, killed copies are removed.
void seed(const std::string& from, const std::string& to) {
  if (DIR* d = opendir(to.c_str())) {
    while (dirent* e = readdir(d))
      if (stale_part(e->d_name)) unlinkat(dirfd(d), e->d_name, 0);
    closedir(d);
  }
  DIR* d = opendir(from.c_str());
  if (!d) return;
  while (dirent* e = readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    std::string src = from + "/" + name, dst = to + "/" + name;
    struct stat st {}, there {};
    if (lstat(src.c_str(), &st) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      if (mkdir(dst.c_str(), 0755) == 0 || is_dir(dst)) seed(src, dst);
    } else if (S_ISREG(st.st_mode) && lstat(dst.c_str(), &there) != 0) {
      copy_file(src, to, name);
    }
  }
  closedir(d);
}

std::string user_drive_dir() {
  const char* xdg = getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/kelvora/C";
  const char* home = getenv("HOME");
  if (home && home[0] == '/') return std::string(home) + "/.local/share/kelvora/C";
  return "";
}

std::string data_tree() {
  const char* data = getenv("KELVORA_DATA");
  if (data && *data) return data;
  return exe_dir() + "/../data";
}

// A KELVORA_DATA that is set must name a sample data tree: a folder with the
// folders C, D and P. False with what is wrong.
bool data_tree_usable(std::string& error) {
  const char* data = getenv("KELVORA_DATA");
  if (!data || !*data) return true;
  const std::string named = "\"" + std::string(data) + "\": ";
  if (!is_dir(data)) {
    error = named + "no such folder";
    return false;
  }
  for (const char* part : {"C", "D", "P"}) {
    if (!is_dir(std::string(data) + "/" + part)) {
      error = named + "no folder " + part + " in it (a sample data tree holds C, D and P)";
      return false;
    }
  }
  return true;
}

// A writable C: gets the files the sample data brings for it that it lacks,
// the series folder among them, whether the map is the default or
// KELVORA_DRIVES.
void seed_drive_c() {
  const DosDrive* c = dos_drive(kDriveC);
  if (c && !c->read_only) seed(data_tree() + "/C", c->host_root);
}

void map_defaults() {
  std::string data = data_tree();
  std::string user = user_drive_dir();
  if (!user.empty() && make_dirs(user)) {
    dos_map_drive(kDriveC, DosDrive{user, false, false});
  } else {
    fprintf(stderr, "kelvora: no writable C: drive (set HOME or KELVORA_DRIVES)\n");
  }
  if (is_dir(data + "/D")) dos_map_drive(kDriveD, DosDrive{data + "/D", true, true});
  if (is_dir(data + "/P")) dos_map_drive(kDriveP, DosDrive{data + "/P", true, false});
}

// Maps one "L=/host/dir[,ro][,cdrom]" entry; false with what is wrong.
bool parse_entry(const std::string& entry, std::string& error) {
  size_t eq = entry.find('=');
  char letter = entry.empty() ? 0 : static_cast<char>(entry[0] & ~0x20);
  const std::string named = "entry \"" + entry + "\": ";
  if (eq != 1 || letter < 'A' || letter > 'Z') {
    error = named + "expected L=/host/dir[,ro][,cdrom]";
    return false;
  }
  std::string rest = entry.substr(2);
  size_t comma = rest.find(',');
  DosDrive drive{rest.substr(0, comma), false, false};
  while (comma != std::string::npos) {
    size_t next = rest.find(',', comma + 1);
    std::string flag = rest.substr(comma + 1, next - comma - 1);
    if (flag == "ro") {
      drive.read_only = true;
    } else if (flag == "cdrom") {
      drive.cdrom = true;
    } else {
      error = named + "unknown flag \"" + flag + "\" (known: ro, cdrom)";
      return false;
    }
    comma = next;
  }
  if (drive.host_root.empty() || drive.host_root[0] != '/') {
    error = named + "the folder must be an absolute path";
    return false;
  }
  if (!is_dir(drive.host_root)) {
    error = named + "no such folder";
    return false;
  }
  dos_map_drive(letter - 'A', drive);
  return true;
}

std::string base_program_name(const char* argv0) {
  std::string name = argv0 ? argv0 : "";
  size_t cut = name.find_last_of("/\\:");
  if (cut != std::string::npos) name = name.substr(cut + 1);
  name = name.substr(0, name.find('.'));
  std::string upper;
  if (!normalize_name(name.empty() ? "PROGRAM" : name, upper, false)) upper = "PROGRAM";
  return upper;
}

// The program's DOS path: the one it was started with, its host path on the
// map, its program directory on P:, or else NAME.EXE in the current drive's root.
std::string program_path(char** argv) {
  const char* given = getenv("KELVORA_PROGRAM_PATH");
  if (given) {
    std::string full = dos_full_path(given);
    unsetenv("KELVORA_PROGRAM_PATH");
    if (!full.empty()) return full;
  }
  const char* argv0 = argv ? argv[0] : nullptr;
  std::string dospath;
  if (argv0 && strchr(argv0, '/') && dos_from_host_path(argv0, dospath)) return dospath;
  std::string name = base_program_name(argv0);
  std::string on_p = "P:\\" + name + "\\" + name + ".EXE";
  Resolved r;
  if (resolve(on_p.c_str(), r) == DOS_OK && r.exists && !r.is_dir) return on_p;
  return std::string(1, static_cast<char>('A' + state().current)) + ":\\" + name + ".EXE";
}

void enter_program_dir(const std::string& path) {
  Path p;
  if (normalize(path.c_str(), p) != DOS_OK || p.names.empty()) return;
  p.names.pop_back();
  dos_set_drive(p.drive);
  dos_chdir(p.text().c_str());
}

}  // namespace

void dos_map_drive(int drive, const DosDrive& d) {
  if (!valid_drive(drive)) return;
  State& s = state();
  s.mapped[drive] = true;
  s.drives[drive].info = d;
  s.drives[drive].info.read_only = d.read_only || d.cdrom;
  s.drives[drive].canonical = canonical(d.host_root);
  s.cwd[drive].clear();
}

void dos_unmap_all() {
  State& s = state();
  s.mapped.fill(false);
  s.drives = {};
  s.cwd = {};
}

const DosDrive* dos_drive(int drive) {
  if (!valid_drive(drive) || !state().mapped[drive]) return nullptr;
  return &state().drives[drive].info;
}

bool dos_map_from_setting(const std::string& setting, std::string& error) {
  dos_unmap_all();
  bool ok = true;
  size_t start = 0;
  while (start <= setting.size()) {
    size_t end = setting.find(';', start);
    if (end == std::string::npos) end = setting.size();
    std::string entry = setting.substr(start, end - start);
    std::string entry_error;
    if (!entry.empty() && !parse_entry(entry, entry_error) && ok) {
      error = entry_error;
      ok = false;
    }
    start = end + 1;
  }
  return ok;
}

bool dos_host_path(const char* dospath, std::string& host) {
  Resolved r;
  if (resolve(dospath, r) != DOS_OK || r.device != Device::none) return false;
  host = r.host;
  return true;
}

bool dos_from_host_path(const std::string& host, std::string& dospath) {
  std::string real = canonical(host);
  if (real.empty()) {
    size_t slash = host.rfind('/');
    if (slash == std::string::npos || slash == 0) return false;
    std::string parent = canonical(host.substr(0, slash));
    if (parent.empty()) return false;
    real = parent + host.substr(slash);
  }
  State& s = state();
  int best = -1;
  for (int d = 0; d < kDrives; ++d) {
    const std::string& root = s.drives[d].canonical;
    if (s.mapped[d] && !root.empty() && under(real, root) &&
        (best < 0 || root.size() > s.drives[best].canonical.size()))
      best = d;
  }
  if (best < 0) return false;
  Path p;
  p.drive = best;
  const std::string& root = s.drives[best].canonical;
  std::string rest = real.substr(root == "/" ? 0 : root.size());
  size_t at = 0;
  while (at < rest.size()) {
    size_t next = rest.find('/', at + 1);
    std::string name = rest.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
    std::string upper = name;
    ascii_upper_in_place(upper);
    std::string dosname;
    if (!name.empty()) {
      if (!normalize_name(name, dosname, false) || dosname != upper) return false;
      p.names.push_back(dosname);
    }
    at = next == std::string::npos ? rest.size() : next;
  }
  dospath = p.text();
  return dospath.size() <= kMaxPath;
}

int dos_get_drive() { return state().current; }

int dos_set_drive(int drive) {
  if (valid_drive(drive) && state().mapped[drive]) state().current = drive;
  return kDrives;
}

int dos_chdir(const char* path) {
  Resolved r;
  int err = resolve(path, r);
  if (err == DOS_ENOENT) err = DOS_ENOPATH;
  if (err != DOS_OK) return err;
  if (!r.exists || !r.is_dir || r.device != Device::none) return DOS_ENOPATH;
  state().cwd[r.path.drive] = r.path.names;
  return DOS_OK;
}

bool dos_getcwd(int drive, std::string& dir) {
  if (!valid_drive(drive) || !state().mapped[drive]) return false;
  dir.clear();
  for (const std::string& name : state().cwd[drive]) dir += "\\" + name;
  if (dir.empty()) dir = "\\";
  return true;
}

std::string dos_full_path(const char* path) {
  Path p;
  return normalize(path, p, true) == DOS_OK && state().mapped[p.drive] ? p.text() : std::string();
}

void cdrom_report_missing(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  const bool named = letter >= 'A' && letter <= 'Z';
  const std::string drive = named ? " " + std::string(1, letter) + ":" : "";
  const char* setting = getenv("KELVORA_DRIVES");
  if (setting && *setting) {
    fprintf(stderr,
            "kelvora: KELVORA_DRIVES maps no CD-ROM drive%s (an entry \"%c=/path/of/the/disc,cdrom,ro\" adds one)\n",
            drive.c_str(), named ? letter : 'D');
    return;
  }
  const std::string disc = data_tree() + "/D";
  const std::string found = is_dir(disc) ? disc + " is the CD-ROM drive D:" : "there is no folder " + disc;
  fprintf(stderr, "kelvora: the default drive map has no CD-ROM drive%s (%s); set KELVORA_DATA or KELVORA_DRIVES\n",
          drive.c_str(), found.c_str());
}

const char* dos_program_path() { return state().program_path.c_str(); }

void dos_reset() {
  state() = State{};
  reset_files();
  reset_memory();
}

void dos_startup(int argc, char** argv) {
  (void)argc;
  dos_reset();
  const char* setting = getenv("KELVORA_DRIVES");
  std::string error;
  if (!data_tree_usable(error)) {
    fprintf(stderr, "kelvora: KELVORA_DATA: %s\n", error.c_str());
    exit(DOS_EXIT_BAD_DRIVES);
  }
  if (setting && *setting) {
    // A program on a wrong drive map would fail later and less clearly.
    if (!dos_map_from_setting(setting, error)) {
      fprintf(stderr, "kelvora: KELVORA_DRIVES: %s\n", error.c_str());
      exit(DOS_EXIT_BAD_DRIVES);
    }
  } else {
    map_defaults();
  }
  seed_drive_c();
  // The second character of KELVORA names the series drive, where programs
  // write; by default that is the writable C:.
  setenv("KELVORA", "-C", 0);
  State& s = state();
  if (!s.mapped[s.current])
    for (int d = 0; d < kDrives; ++d)
      if (s.mapped[d]) {
        s.current = d;
        break;
      }
  s.program_path = program_path(argv);
  enter_program_dir(s.program_path);
}
