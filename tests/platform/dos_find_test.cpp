// Find-first and find-next: DOS wildcards and the attribute filter.
#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include "platform/dos.h"
#include "support/temp_drives.h"

namespace {

class DosFindTest : public ::testing::Test {
 protected:
  // Two entries must never turn up in a result: long-host-name.txt does not fit 8.3, and
  // TEKEN09.PCX is a link to a file outside the drive.
  void SetUp() override {
    drives.map('C');
    for (const char* name : {"TEKEN01.PCX", "teken02.pcx", "TEKEN.BAK", "README", "A.B", "ABC.B",
                             "ABC.BAK", "long-host-name.txt"})
      drives.write(std::string("C/KELVORA/") + name, "12345");
    drives.make_dir("C/KELVORA/WUMBEL");
    drives.write("outside.pcx", "x");
    symlink(drives.host("outside.pcx").c_str(), drives.host("C/KELVORA/TEKEN09.PCX").c_str());
  }
  std::vector<std::string> find(const char* pattern, int attributes = 0) {
    std::vector<std::string> names;
    DosFind f;
    // The search position lives in f between the calls. Any code but DOS_OK ends the loop, so a
    // failed first search gives an empty list just like one without matches.
    for (int r = dos_findfirst(pattern, attributes, &f); r == DOS_OK; r = dos_findnext(&f))
      names.push_back(f.name);
    return names;
  }
  TempDrives drives;
};

TEST_F(DosFindTest, Wildcards) {
  using Names = std::vector<std::string>;
  struct Case { const char* pattern; int attributes; Names names; };
  const Case cases[] = {
      {"C:\\KELVORA\\TEKEN*.PCX", 0, {"TEKEN01.PCX", "TEKEN02.PCX"}},
      {"c:/kelvora/teken0?.pcx", 0, {"TEKEN01.PCX", "TEKEN02.PCX"}},
      {"C:\\KELVORA\\*.*", 0, {"A.B", "ABC.B", "ABC.BAK", "README", "TEKEN.BAK", "TEKEN01.PCX", "TEKEN02.PCX"}},
      {"C:\\KELVORA\\*", 0, {"README"}},
      {"C:\\KELVORA\\A*.B", 0, {"A.B", "ABC.B"}},
      {"C:\\KELVORA\\A?.B", 0, {"A.B"}},
      {"C:\\KELVORA\\*.B??", 0, {"A.B", "ABC.B", "ABC.BAK", "TEKEN.BAK"}},
      {"C:\\KELVORA\\README", 0, {"README"}},
      {"C:\\KELVORA\\*.*", DOS_ATTR_DIR,
       {".", "..", "A.B", "ABC.B", "ABC.BAK", "README", "TEKEN.BAK", "TEKEN01.PCX", "TEKEN02.PCX", "WUMBEL"}},
      {"C:\\*.*", DOS_ATTR_DIR, {"KELVORA"}},
      {"C:\\*.*", DOS_ATTR_VOLUME, {"KELVORA"}},
      {"C:\\KELVORA\\*.PCC", 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(find(c.pattern, c.attributes), c.names) << c.pattern;
}

TEST_F(DosFindTest, EntryDetailsAndErrors) {
  DosFind f;
  ASSERT_EQ(dos_findfirst("C:\\KELVORA\\README", 0, &f), DOS_OK);
  EXPECT_EQ(f.size, 5u);
  EXPECT_EQ(f.attributes, DOS_ATTR_ARCH);
  // The top seven bits of a DOS date count years from 1980, so 40 means 2020.
  EXPECT_GE(f.date >> 9, 40);  // 2020 or later
  // A name without wildcards matches once; after that, each further call keeps reporting the end.
  EXPECT_EQ(dos_findnext(&f), DOS_ENMFILE);
  EXPECT_EQ(dos_findnext(&f), DOS_ENMFILE);
  // No match in an existing directory is ENOENT, while a missing directory or an unmapped drive is
  // ENOPATH.
  EXPECT_EQ(dos_findfirst("C:\\KELVORA\\*.XYZ", 0, &f), DOS_ENOENT);
  EXPECT_EQ(dos_findfirst("C:\\NOWHERE\\*.*", 0, &f), DOS_ENOPATH);
  EXPECT_EQ(dos_findfirst("Q:\\*.*", 0, &f), DOS_ENOPATH);
  EXPECT_EQ(dos_findfirst(nullptr, 0, &f), DOS_ENOENT);
  EXPECT_EQ(dos_findfirst("*.*", 0, nullptr), DOS_EINVAL);
}

TEST(DosWildMatch, AsDosMatches) {
  struct Case { const char* name; const char* pattern; bool match; };
  // Case is ignored, and the extension has to match in full: A*.B takes ABC.B but not ABC.BAK.
  const Case cases[] = {
      {"README", "*.*", true},   {"README", "README", true}, {"README", "*.", true},
      {"ABC.BAK", "A*.B", false}, {"ABC.B", "A*.B", true},    {"HELPDESK.DOC", "SUP*.DOC", false},
      {"SUPPORT.DOC", "sup*.doc", true}, {"A.TXT", "?.TXT", true}, {"AB.TXT", "?.TXT", false},
      {"FILE.TXT", "*.BAK", false}, {".", "*.*", true},
  };
  for (const Case& c : cases) EXPECT_EQ(dos_wild_match(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

}  // namespace
