// A resource library file of sound files for the sound tests: entries are
// written to drive C: of a throw-away tree and opened as a CLibFile.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "screen/clibfile.h"
#include "support/foundation_env.h"

struct SoundEntry {
  std::string name;
  std::string data;
};

// Data of n bytes whose content tells the files apart.
inline std::string filler(size_t n, char tag) {
  std::string s(n, tag);
  for (size_t i = 0; i < n; i += 97) s[i] = static_cast<char>(tag + 1);
  return s;
}

inline std::string bytes_of(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

// One entry: a 128-byte header with the name and the data size, then the data.
inline std::string library_entry(const SoundEntry& e) {
  std::string header(FGI_HEADER_SIZE, '\0');
  for (size_t i = 0; i < FGI_NAME_SIZE - 1 && i < e.name.size(); ++i) header[i] = e.name[i];
  const uint32_t size = static_cast<uint32_t>(e.data.size());
  header[15] = static_cast<char>(size >> 24);
  header[16] = static_cast<char>(size);
  header[17] = static_cast<char>(size >> 8);
  header[18] = static_cast<char>(size >> 16);
  return header + e.data;
}

class SoundLibraryTest : public ::testing::Test {
 protected:
  void make_library(const std::vector<SoundEntry>& entries) {
    std::string bytes;
    for (const SoundEntry& e : entries) bytes += library_entry(e);
    lib.close();
    env.drives().write("C/SOUNDS.FGI", bytes);
    ASSERT_EQ(lib.open("C:\\SOUNDS.FGI"), UL_OKAY);
  }
  FoundationEnv env;
  CLibFile lib;
};
