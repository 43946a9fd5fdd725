// Resource library files (*.FGI): entries one after the other, each a
// 128-byte header and its data. Header: the NUL-terminated 8.3 name in bytes
// 0-12, the data size with its top byte in byte 15 and its low three bytes
// in bytes 16-18 (low byte first); the other header bytes are 0.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

constexpr size_t FGI_ENTRY_HEADER_SIZE = 128;

class FgiLibrary {
 public:
  // Adds an entry; throws for a name that is not a valid 8.3 name or that
  // the library already holds (names compared ignoring case).
  void add(const std::string& name, std::vector<uint8_t> data);
  bool contains(const std::string& name) const;
  bool empty() const { return m_entries.empty(); }
  size_t count() const { return m_entries.size(); }
  std::vector<uint8_t> bytes() const;

 private:
  struct Entry {
    std::string name;
    std::vector<uint8_t> data;
  };
  std::vector<Entry> m_entries;
};

// The 128-byte header of an entry.
std::vector<uint8_t> fgi_header(const std::string& name, uint32_t size);
// Whether a name is a plain 8.3 file name (1-8 characters, an optional dot
// and 1-3 more, no path, no blanks or wildcards).
bool fgi_valid_name(const std::string& name);
