// A throw-away tree of host directories mapped as DOS drives, for tests.
// Making one starts the DOS layer afresh; dropping it unmaps the drives and
// removes the tree.
#pragma once
#include <string>

class TempDrives {
 public:
  TempDrives();
  ~TempDrives();
  TempDrives(const TempDrives&) = delete;
  TempDrives& operator=(const TempDrives&) = delete;

  // Makes <root>/<letter> and maps it as drive letter; returns its host path.
  std::string map(char letter, bool read_only = false, bool cdrom = false);
  // Files and folders by host path relative to the root ("C/KELVORA/A.TXT").
  void write(const std::string& relative, const std::string& bytes) const;
  void make_dir(const std::string& relative) const;
  std::string read(const std::string& relative) const;
  bool exists(const std::string& relative) const;
  std::string host(const std::string& relative) const { return root_ + "/" + relative; }
  const std::string& root() const { return root_; }
  // The drives mapped so far as a KELVORA_DRIVES value.
  const std::string& drive_map() const { return drive_map_; }

 private:
  std::string root_;
  std::string drive_map_;
};
