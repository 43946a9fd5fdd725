#include "platform/dos/lib_directory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Appends an entry whose size bytes (15-18) are given as stored.
void add_entry(std::vector<uint8_t>& lib, const char* name, const uint8_t size_bytes[4], size_t data_bytes) {
  uint8_t header[LIB_HEADER_SIZE] = {};
  // A name of 13 or more characters fills its field with no terminating zero, as LONGNAME.PCXJUNK
  // does below.
  std::strncpy(reinterpret_cast<char*>(header), name, 13);
  std::memset(header + 19, 0xAB, LIB_HEADER_SIZE - 19);   // bytes that are not read
  header[13] = header[14] = 0xCD;
  std::memcpy(header + 15, size_bytes, 4);
  lib.insert(lib.end(), header, header + LIB_HEADER_SIZE);
  lib.resize(lib.size() + data_bytes, 0x5A);
}

// The top byte of the size comes first, then the other three from low to high: 70000 is 0x00011170
// and is stored as 00 70 11 01.
void add_entry(std::vector<uint8_t>& lib, const char* name, uint32_t size) {
  const uint8_t bytes[4] = {static_cast<uint8_t>(size >> 24), static_cast<uint8_t>(size),
                            static_cast<uint8_t>(size >> 8), static_cast<uint8_t>(size >> 16)};
  add_entry(lib, name, bytes, size);
}

TEST(LibDirectory, SizeBytesAreReadInTheirOddOrder) {
  std::vector<uint8_t> lib;
  const uint8_t ten_thousand[4] = {0x00, 0x10, 0x27, 0x00};
  add_entry(lib, "FIRST.PCX", ten_thousand, 10000);
  add_entry(lib, "SECOND.VOC", 70000);
  LibEntry e;
  ASSERT_TRUE(lib_find_in(lib.data(), lib.size(), "FIRST.PCX", e));
  EXPECT_EQ(e.size, 10000u);
  EXPECT_EQ(e.offset, 0u);
  ASSERT_TRUE(lib_find_in(lib.data(), lib.size(), "SECOND.VOC", e));
  EXPECT_EQ(e.size, 70000u);
  // An offset points to the entry's header, not its data, so the second entry starts after the
  // first one's 128 header bytes and 10000 data bytes.
  EXPECT_EQ(e.offset, 128u + 10000u);
  uint8_t header[LIB_HEADER_SIZE] = {};
  header[15] = 0x01;
  header[16] = 0x02;
  header[17] = 0x03;
  header[18] = 0x04;
  EXPECT_EQ(lib_parse_header(header, 0).size, 0x01040302u);
}

TEST(LibDirectory, NamesMatchIgnoringCaseAndPath) {
  std::vector<uint8_t> lib;
  add_entry(lib, "TITEL.PCX", 10);
  add_entry(lib, "knop.pcc", 20);
  add_entry(lib, "Titel.pcx", 30);   // a second entry of the same name is never found
  add_entry(lib, "LONGNAME.PCXJUNK", 5);   // only 12 characters are taken
  LibEntry e;
  // Every entry has a different size, so the size tells which of the two TITEL.PCX entries was
  // found.
  const struct {
    const char* request;
    uint32_t size;
  } found[] = {{"titel.pcx", 10}, {"C:\\DATA\\TITEL.PCX", 10}, {"KNOP.PCC", 20}, {"d:knop.PCC", 20},
               {"LONGNAME.PCX", 5}};
  for (const auto& f : found) {
    ASSERT_TRUE(lib_find_in(lib.data(), lib.size(), f.request, e)) << f.request;
    EXPECT_EQ(e.size, f.size) << f.request;
  }
  // A name has to match as a whole: neither a shortened nor a lengthened one will do.
  for (const char* missing : {"TITEL", "TITEL.PCXX", "", "KNOP.PC"})
    EXPECT_FALSE(lib_find_in(lib.data(), lib.size(), missing, e)) << missing;
  EXPECT_FALSE(lib_find_in(lib.data(), lib.size(), nullptr, e));
}

TEST(LibDirectory, DirectoryEndsAtAShortHeader) {
  std::vector<uint8_t> lib;
  LibEntry e;
  EXPECT_FALSE(lib_find_in(lib.data(), lib.size(), "A.PCX", e));   // an empty library
  add_entry(lib, "A.PCX", 4);
  add_entry(lib, "B.PCX", 4);
  // Takes away B's 4 data bytes and the last byte of its header.
  lib.resize(lib.size() - 4 - 1);   // B's header cut short
  EXPECT_TRUE(lib_find_in(lib.data(), lib.size(), "A.PCX", e));
  EXPECT_FALSE(lib_find_in(lib.data(), lib.size(), "B.PCX", e));
  std::vector<uint8_t> huge;
  add_entry(huge, "BIG.PCX", 0);
  // Byte 15 is the top byte, so the size becomes 0xFF000000. The entry itself is still found, as
  // its header is complete.
  huge[15] = 0xFF;   // data would run far past the end: the walk ends there
  add_entry(huge, "NEXT.PCX", 0);
  EXPECT_TRUE(lib_find_in(huge.data(), huge.size(), "BIG.PCX", e));
  EXPECT_FALSE(lib_find_in(huge.data(), huge.size(), "NEXT.PCX", e));
}

}  // namespace
