// Inside the DOS services: shared state, path normalisation and resolution.
// Not for use outside source/platform/dos_*.cpp and their tests.
#pragma once
#include <sys/stat.h>
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include "platform/dos.h"

namespace dos {

constexpr int kDrives = 26;
constexpr size_t kMaxPath = 127;

enum class Device { none, nul, other };

// A normalised absolute DOS path: drive and upper-case 8.3 names.
struct Path {
  int drive = 0;
  std::vector<std::string> names;
  std::string text() const;   // "C:\A\B"
};

// A mapped drive with its root made canonical (symlinks resolved).
struct Drive {
  DosDrive info;
  std::string canonical;      // empty when the root does not exist
};

struct State {
  std::array<bool, kDrives> mapped{};
  std::array<Drive, kDrives> drives;
  std::array<std::vector<std::string>, kDrives> cwd;
  int current = 2;
  std::string program_path;
};
State& state();

// One name made 8.3 and upper case (DOS cuts longer parts); false when it is
// not a valid name. With wild, '*' and '?' are allowed.
bool normalize_name(const std::string& in, std::string& out, bool wild);
// Which device a normalised name stands for.
Device device_of(const std::string& name);
// Makes a DOS path absolute against the current drive and directories.
// Wildcards are allowed in the last name with wild. DOS_OK or an error.
int normalize(const char* path, Path& out, bool wild = false);

// Where a normalised path lives on the host.
struct Resolved {
  Path path;
  std::string host;           // the entry, or where a new one would be made
  bool exists = false;
  bool is_dir = false;
  bool read_only = false;     // the drive is read-only
  Device device = Device::none;
};
// DOS_OK when the directory holding the last name exists (the entry itself
// may not); DOS_ENOPATH for a missing directory or unmapped drive,
// DOS_EACCES for a name that leads out of the drive or to a special file.
int resolve(const char* dospath, Resolved& out);
int resolve_path(const Path& path, Resolved& out);

// True when host is root or inside it.
bool under(const std::string& host, const std::string& root);
// The host entry of dir whose upper-cased name is name; false when none.
bool find_entry(const std::string& dir, const std::string& name, std::string& entry);

// The DOS attributes of a host entry (DOS_ATTR_*).
uint8_t attributes_of(const struct stat& st, bool read_only_drive);

// The directory of the running executable (from /proc/self/exe).
std::string exe_dir();

// Called before each call that changes a file or directory (a creation or
// an opening for writing, a commit, a removal, a rename, mkdir, rmdir),
// for the fault tests of the programs: with KELVORA_FILE_CALLS set, the
// call is written to that host file as a line "<number> <call> <DOS paths>";
// with KELVORA_KILL_AT_FILE_CALL=<n>, the process kills itself (SIGKILL)
// before its n-th such call is made. Numbers count from 1.
void before_change(const char* call, const char* path, const char* other = nullptr);
// Counts from 0 again with the variables read anew (tests).
void reset_file_calls();

void reset_files();
void reset_memory();

}  // namespace dos
