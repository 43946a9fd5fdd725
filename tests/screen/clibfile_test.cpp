/*
 * Checks the reading of library files, in which each entry is a 128-byte header followed directly
 * by its data. entry() builds such records as byte strings, the fixture writes them to a test
 * drive and opens them, and the tests look entries up by name, seek to an offset within one and
 * read on from there. Some cases carry damaged sizes, to pin down where the scan of the directory
 * stops and which entries can still be found.
 */
#include "screen/clibfile.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/errors.h"
#include "support/foundation_env.h"

namespace {

// One library entry: a 128-byte header with the name and the size bytes
// 15-18 (given separately, so damaged sizes can be written), then the data.
std::string entry(const std::string& name, const std::string& data, uint32_t size) {
  std::string header(FGI_HEADER_SIZE, '\xAA');  // unread bytes hold junk
  // A short name is padded with zeros. A name that fills the field gets no terminator, which
  // UnterminatedNameIsCutAtTwelve depends on.
  for (size_t i = 0; i < FGI_NAME_SIZE; ++i) header[i] = i < name.size() ? name[i] : '\0';
  // The highest byte comes first and the other three follow from low to high: 10000, or 0x2710, is
  // stored as 00 10 27 00.
  header[15] = static_cast<char>(size >> 24);
  header[16] = static_cast<char>(size);
  header[17] = static_cast<char>(size >> 8);
  header[18] = static_cast<char>(size >> 16);
  return header + data;
}
std::string entry(const std::string& name, const std::string& data) {
  return entry(name, data, static_cast<uint32_t>(data.size()));
}

class LibFileTest : public ::testing::Test {
 protected:
  // Overwrites the one test file and opens it again on the same object, so a test can go through
  // several libraries without closing in between.
  int16_t open(const std::string& bytes) {
    env.drives().write("C/TEST.FGI", bytes);
    return lib.open("C:\\TEST.FGI");
  }
  FoundationEnv env;
  CLibFile lib;
};

TEST(LibHeader, SizeBytes) {
  FGIHDR h{};
  h.size3 = 0x00;
  h.size0 = 0x10;
  h.size1 = 0x27;
  h.size2 = 0x00;
  EXPECT_EQ(fgi_data_size(h), 10000u);
  h.size3 = 0x12;
  h.size2 = 0x34;
  EXPECT_EQ(fgi_data_size(h), 0x12342710u);
}

TEST(LibHeader, NamesCompareWithLettersFolded) {
  EXPECT_EQ(lib_compare_name("TITEL.PCX", "titel.pcx"), 0);
  EXPECT_LT(lib_compare_name("A.PCX", "b.pcx"), 0);
  // '[' is 0x5B, between the upper case letters and the lower case ones. Folded down, 'A' becomes
  // 0x61 and sorts after it; folding up would give 0x41 and turn the result round.
  EXPECT_LT(lib_compare_name("[", "A"), 0) << "letters fold to lower case";
}

TEST_F(LibFileTest, FindsEntriesIgnoringCaseAndPath) {
  const std::string lib_bytes = entry("ZEBRA.VOC", "zzz") + entry("title.pcx", "0123456789") +
                                entry("Apple.MID", "") + entry("TITLE.PCX", "second") + entry("LAST.DAT", "xy");
  ASSERT_EQ(open(lib_bytes), UL_OKAY);
  EXPECT_EQ(lib.count(), 5);
  struct Case { const char* name; int16_t err; int16_t position; };
  const Case cases[] = {{"TITLE.PCX", UL_OKAY, 1},       {"Title.Pcx", UL_OKAY, 1},
                        {"C:\\DATA\\zebra.voc", UL_OKAY, 0}, {"apple.mid", UL_OKAY, 2},
                        {"NONE.PCX", UL_NOTFOUND, -1}};
  for (const Case& c : cases) {
    int16_t position = -1;
    EXPECT_EQ(lib.find(c.name, &position), c.err) << c.name;
    if (!c.err) {
      EXPECT_EQ(position, c.position) << c.name << ": the first of equal names";
    }
  }
  uint32_t size = 0;
  // The offset counts from the start of the entry's data, while the size returned is that of the
  // whole entry: 10, not the 6 bytes left after offset 4.
  ASSERT_EQ(lib.seek("title.PCX", &size, 4), UL_OKAY);
  EXPECT_EQ(size, 10u);
  char buf[4] = {};
  ASSERT_EQ(lib.read(buf, 3), UL_OKAY);
  EXPECT_EQ(std::string(buf, 3), "456");
  // Valid offsets run from 0 to size - 1, so 10 is already out of range for ten bytes. A refused
  // seek also sets the size to 0.
  EXPECT_EQ(lib.seek("title.pcx", &size, 10), UL_RANGE);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(lib.seek("title.pcx", &size, -1), UL_RANGE);
  EXPECT_EQ(lib.seek("APPLE.MID", &size, 0), UL_RANGE) << "an empty entry has no byte 0";
  // LAST.DAT closes the file, so after offset 1 only the "y" is left and a read of two bytes must
  // fail.
  ASSERT_EQ(lib.seek("last.dat", &size, 1), UL_OKAY);
  EXPECT_EQ(lib.read(buf, 2), UL_FERROR) << "short read at the end of the file";
}

TEST_F(LibFileTest, EmptyAndClosedLibraries) {
  int16_t position = 0;
  EXPECT_EQ(lib.find("A.PCX", &position), UL_NOTAVAIL);
  char buf[1];
  EXPECT_EQ(lib.read(buf, 1), UL_NOTAVAIL);
  // An empty file counts as an open library without entries: find() now answers UL_NOTFOUND, where
  // the closed library gave UL_NOTAVAIL.
  ASSERT_EQ(open(""), UL_OKAY);
  EXPECT_TRUE(lib.is_open());
  EXPECT_EQ(lib.count(), 0);
  EXPECT_EQ(lib.find("A.PCX", &position), UL_NOTFOUND);
  // A failed open does not leave the previous library open.
  EXPECT_EQ(lib.open("C:\\MISSING.FGI"), UL_FERROR);
  EXPECT_FALSE(lib.is_open());
}

TEST_F(LibFileTest, DamagedDirectories) {
  struct Case { const char* what; std::string bytes; uint16_t count; };
  // In the wrapping case B's size plus its header is 0xFFFFFF80 + 0x80, which is 0 in 32 bits, so
  // the scan would come back to B for ever; B itself is counted and C is not reached. In the last
  // case 0x90000000 lies above 0x7FFFFFFF, and only A is counted.
  const Case cases[] = {
      {"a cut header ends the directory", entry("A.PCX", "aa") + std::string(100, 'x'), 1},
      {"data past the end still counts", entry("A.PCX", "aa") + entry("B.PCX", "b", 5000), 2},
      {"a size that wraps 32 bits ends the scan",
       entry("A.PCX", "aa") + entry("B.PCX", "", 0xFFFFFF80u) + entry("C.PCX", ""), 2},
      {"a size past 2 GB ends the scan", entry("A.PCX", "", 0x90000000u) + entry("B.PCX", ""), 1},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(open(c.bytes), UL_OKAY) << c.what;
    EXPECT_EQ(lib.count(), c.count) << c.what;
    int16_t position = 0;
    EXPECT_EQ(lib.find("A.PCX", &position), UL_OKAY) << c.what;
  }
}

TEST_F(LibFileTest, UnterminatedNameIsCutAtTwelve) {
  // This name has 13 characters. The record keeps the first 12, and a search matches that
  // shortened form.
  ASSERT_EQ(open(entry("ABCDEFGH.PCXZ", "data")), UL_OKAY);
  ASSERT_EQ(lib.count(), 1);
  EXPECT_STREQ(lib.record(0)->name, "ABCDEFGH.PCX");
  int16_t position = -1;
  EXPECT_EQ(lib.find("abcdefgh.pcx", &position), UL_OKAY);
}

TEST_F(LibFileTest, ValuesStringsAndPalettes) {
  // The length 15 is given because the literal contains zero bytes: 2 for the word, 4 for the
  // double word, 2 + 5 for "hello" with its length, and 2 for the length 9 of the last string.
  // Numbers are stored low byte first.
  std::string data = std::string("\x34\x12\x78\x56\x34\x12\x05\x00hello\x09\x00", 15) + "too long!";
  std::string picture(800, '\0');
  // 800 - 768 = 32, so the palette fills the end of the entry. Its last byte is 767 mod 256 = 255.
  for (int i = 0; i < 768; ++i) picture[32 + i] = static_cast<char>(i);
  ASSERT_EQ(open(entry("VALUES.DAT", data) + entry("PIC.PCX", picture)), UL_OKAY);
  uint32_t size = 0;
  ASSERT_EQ(lib.seek("VALUES.DAT", &size, 0), UL_OKAY);
  uint16_t w = 0;
  uint32_t d = 0;
  ASSERT_EQ(lib.read_u16(&w), UL_OKAY);
  ASSERT_EQ(lib.read_u32(&d), UL_OKAY);
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(d, 0x12345678u);
  char text[8] = {};
  EXPECT_EQ(lib.read_string(text, sizeof text), UL_OKAY);
  EXPECT_STREQ(text, "hello");
  char small[4] = {};
  EXPECT_EQ(lib.read_string(small, sizeof small), UL_TOOMUCH);
  // The four bytes are filled without a terminator, so the comparison has to give the length.
  EXPECT_EQ(std::string(small, 4), "too ");

  uint8_t rgb[768];
  ASSERT_EQ(lib.read_palette("pic.pcx", rgb), UL_OKAY);
  EXPECT_EQ(rgb[0], 0);
  EXPECT_EQ(rgb[767], 255);
  EXPECT_EQ(lib.read_palette("values.dat", rgb), UL_RANGE) << "shorter than a palette";
}

}  // namespace
