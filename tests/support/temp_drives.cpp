/*
 * Builds a temporary host tree, maps its folders as DOS drives and removes it with the object. A
 * process-wide register also holds each live tree with the process that made it, so a tree whose
 * destructor is skipped by exit is still removed.
 */
#include "support/temp_drives.h"
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include "platform/dos.h"

namespace {

int remove_entry(const char* path, const struct stat*, int, struct FTW*) { return remove(path); }

// Depth first, so a folder is empty when its turn comes; links are removed, not followed.
void remove_tree(const std::string& root) { nftw(root.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS); }

// The trees this process made and has not removed. A death test's child ends
// by exit, past the destructors of the drives it made: those trees go when
// it ends. Trees a forked child inherited stay its parent's to remove.
class LiveTrees {
 public:
  ~LiveTrees() {
    // A forked child inherits this map with the parent's process ids, so the comparison spares the
    // parent's trees.
    for (const auto& [root, owner] : trees_)
      if (owner == getpid()) remove_tree(root);
  }
  void add(const std::string& root) { trees_[root] = getpid(); }
  void drop(const std::string& root) { trees_.erase(root); }

 private:
  std::map<std::string, pid_t> trees_;
};

LiveTrees& live_trees() {
  static LiveTrees trees;
  return trees;
}

}  // namespace

TempDrives::TempDrives() {
  char pattern[] = "/tmp/kelvora-drives-XXXXXX";
  if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a temporary directory");
  root_ = pattern;
  live_trees().add(root_);
  dos_reset();
}

TempDrives::~TempDrives() {
  // The drives are unmapped before their folders disappear.
  dos_reset();
  remove_tree(root_);
  live_trees().drop(root_);
}

std::string TempDrives::map(char letter, bool read_only, bool cdrom) {
  std::string dir = root_ + "/" + letter;
  mkdir(dir.c_str(), 0755);
  // Needs an upper-case letter: 'C' gives drive index 2.
  dos_map_drive(letter - 'A', DosDrive{dir, read_only, cdrom});
  if (!drive_map_.empty()) drive_map_ += ";";
  drive_map_ += std::string(1, letter) + "=" + dir + (read_only ? ",ro" : "") + (cdrom ? ",cdrom" : "");
  return dir;
}

void TempDrives::make_dir(const std::string& relative) const {
  std::string path = root_;
  std::stringstream parts(relative);
  for (std::string part; std::getline(parts, part, '/');) {
    path += "/" + part;
    // The result is ignored, so folders that already exist are simply passed through.
    mkdir(path.c_str(), 0755);
  }
}

void TempDrives::write(const std::string& relative, const std::string& bytes) const {
  size_t slash = relative.rfind('/');
  if (slash != std::string::npos) make_dir(relative.substr(0, slash));
  // The temporary stream closes at the semicolon, so the bytes can be read back on return.
  std::ofstream(host(relative), std::ios::binary) << bytes;
}

std::string TempDrives::read(const std::string& relative) const {
  std::ifstream in(host(relative), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TempDrives::exists(const std::string& relative) const {
  struct stat st {};
  return lstat(host(relative).c_str(), &st) == 0;
}
