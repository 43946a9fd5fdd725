/*
 * Tests the DOS path helpers: building, joining and splitting paths, wildcard expansion and
 * matching, renaming by pattern, and choosing temporary file names. Most cases are tables of input
 * and expected text. Functions that return heap strings go through one helper that copies and
 * frees them. Relative names depend on the current drive and directory, so the fixture maps
 * temporary drives and makes C:\WORK current. The temporary names also depend on TEMP and TMP,
 * which the fixture clears before and after each test.
 */
#include "foundation/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/errors.h"
#include "foundation/memory.h"
#include "platform/dos.h"
#include "support/expect_assertion.h"
#include "support/temp_drives.h"

namespace {

// Takes ownership of a returned string. A null result becomes "<null>", so a failed call shows up
// as a readable mismatch.
std::string take(char* s) {
  std::string out = s ? s : "<null>";
  nq_free(s);
  return out;
}

// Drive C: with C:\WORK current, and a read-only D: that reports a full disk.
class PathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    unsetenv("TEMP");
    unsetenv("TMP");
    drives_.map('C');
    drives_.map('D', true);
    drives_.make_dir("C/WORK");
    drives_.make_dir("C/TEMP");
    drives_.make_dir("D/TMP");
    // Drives are numbered from 0 for A, so 2 is C; path_split reports them the same way.
    dos_set_drive(2);
    ASSERT_EQ(dos_chdir("C:\\WORK"), DOS_OK);
  }
  void TearDown() override {
    unsetenv("TEMP");
    unsetenv("TMP");
  }
  TempDrives drives_;
};

TEST_F(PathsTest, MakeGivesFullUpperCasePaths) {
  struct Case { const char* name; const char* extension; const char* result; };
  // Blanks are removed, also inside a name, and relative names are resolved against C:\WORK. A
  // given extension replaces an existing one or is added. The dot in the directory of a.b\c does
  // not count as an extension, so ".D" gives A.B\C.D.
  const Case cases[] = {
      {"game data.doc", nullptr, "C:\\WORK\\GAMEDATA.DOC"},
      {"game data.doc", ".SYS", "C:\\WORK\\GAMEDATA.SYS"},
      {"game data.doc", ".s", "C:\\WORK\\GAMEDATA.S"},
      {"fout", ".DOC", "C:\\WORK\\FOUT.DOC"},
      {"..\\x", ".DOC", "C:\\X.DOC"},
      {"a.b\\c", ".D", "C:\\WORK\\A.B\\C.D"},
      {" \tc:\\temp\\ my file.txt\r\n", nullptr, "C:\\TEMP\\MYFILE.TXT"},
      {"\\", nullptr, "C:\\"},
      {".", nullptr, "C:\\WORK"},
      {"d:\\tmp\\x", nullptr, "D:\\TMP\\X"},
  };
  for (const Case& c : cases) {
    // The impossible start value shows that success also writes the error output.
    int16_t error = -1;
    EXPECT_EQ(take(path_make(c.name, c.extension, 127, &error)), c.result) << c.name;
    EXPECT_EQ(error, UL_OKAY) << c.name;
  }
}

TEST_F(PathsTest, MakeReportsEachError) {
  struct Case { const char* name; const char* extension; uint16_t max; int16_t error; };
  const std::string long_name(128, 'a');
  const std::string spaced = std::string(127, 'a') + "    ";
  // An extension needs its dot and one to three characters after it. A null name, a name that is
  // too long and an unmapped drive each give their own code, and every failure returns null.
  const Case cases[] = {
      {nullptr, nullptr, 127, UL_NULLARG},
      {"x", "SYS", 127, UL_INVALIDEXTENSION},
      {"x", ".SYSX", 127, UL_INVALIDEXTENSION},
      {"x", "", 127, UL_INVALIDEXTENSION},
      {long_name.c_str(), nullptr, 127, UL_PATHTOOLONG},
      {"x", nullptr, 8, UL_PATHTOOLONG},
      {"q:\\x", nullptr, 127, UL_INVALIDPATH},
      {"", nullptr, 127, UL_INVALIDPATH},
  };
  for (const Case& c : cases) {
    int16_t error = -1;
    EXPECT_EQ(path_make(c.name, c.extension, c.max, &error), nullptr) << (c.name ? c.name : "null");
    EXPECT_EQ(error, c.error) << (c.name ? c.name : "null");
  }
  int16_t error = -1;
  // This name has 131 characters, yet it passes where 128 letters do not, because the four
  // trailing blanks do not count.
  EXPECT_EQ(take(path_make(spaced.c_str(), nullptr, 127, &error)).substr(0, 9), "C:\\WORK\\A");
  // C:\WORK\X has 9 characters. A maximum of 9 accepts it and 8 refused it above, so the
  // terminator is not counted.
  EXPECT_EQ(take(path_make("x", nullptr, 9, &error)), "C:\\WORK\\X");
  EXPECT_EQ(take(path_make_ext("x", ".ab")), "C:\\WORK\\X.AB");
  EXPECT_EQ(path_make_ext("x", "ab"), nullptr);
  EXPECT_EQ(path_make("x", nullptr, 127, nullptr) != nullptr, true);
}

TEST_F(PathsTest, JoinAddsOneBackslash) {
  struct Case { const char* dir; const char* name; const char* result; };
  // A backslash is added only when the directory does not end in one. An empty directory gives the
  // bare name, and "c:" becomes the root, C:\X.
  const Case cases[] = {
      {"C:\\", "a.b", "C:\\A.B"},
      {"", "a.b", "A.B"},
      {"c:\\spel", "mol.pcx", "C:\\SPEL\\MOL.PCX"},
      {"c:\\spel\\", "x", "C:\\SPEL\\X"},
      {"c:", "x", "C:\\X"},
  };
  for (const Case& c : cases) EXPECT_EQ(take(path_join(c.dir, c.name)), c.result);
  EXPECT_EQ(path_join(nullptr, "a"), nullptr);
  EXPECT_EQ(path_join("a", nullptr), nullptr);
}

TEST_F(PathsTest, SplitGivesDriveDirectoryAndName) {
  struct Case { const char* path; int16_t drive; const char* dir; const char* name; };
  // The path is completed first, so "readme" yields the current directory. A root keeps its
  // backslash, other directories lose theirs, and a trailing dot in the name disappears.
  const Case cases[] = {
      {"C:\\GAMES\\PLAY.EXE", 2, "C:\\GAMES", "PLAY.EXE"},
      {"c:\\play.exe", 2, "C:\\", "PLAY.EXE"},
      {"readme", 2, "C:\\WORK", "README"},
      {"d:\\a\\b\\c.", 3, "D:\\A\\B", "C"},
      {"C:\\", 2, "C:\\", ""},
  };
  for (const Case& c : cases) {
    int16_t drive = -9;
    char* dir = nullptr;
    char* name = nullptr;
    ASSERT_EQ(path_split(c.path, &drive, &dir, &name), UL_OKAY) << c.path;
    EXPECT_EQ(drive, c.drive) << c.path;
    EXPECT_EQ(take(dir), c.dir) << c.path;
    EXPECT_EQ(take(name), c.name) << c.path;
  }
  char* name = nullptr;
  // Any output that is not needed may be null.
  EXPECT_EQ(path_split("x.y", nullptr, nullptr, &name), UL_OKAY);
  EXPECT_EQ(take(name), "X.Y");
  EXPECT_EQ(path_split(nullptr, nullptr, nullptr, nullptr), UL_NULLARG);
  EXPECT_EQ(path_split("q:\\x", nullptr, nullptr, nullptr), UL_INVALIDPATH);
  // With a heap limit of 1 no result string fits. The limit is lifted before the next check
  // because it holds for the whole process and this fixture does not reset it.
  nq_set_heap_limit(1);
  char* dir = nullptr;
  EXPECT_EQ(path_split("x", nullptr, &dir, &name), UL_NOMEM);
  nq_set_heap_limit(0);
  EXPECT_EQ(dir, nullptr);
}

TEST_F(PathsTest, CurrentDirectoryIntoBufferOrHeap) {
  char buffer[16];
  EXPECT_EQ(path_current(buffer, sizeof buffer), buffer);
  EXPECT_STREQ(buffer, "C:\\WORK");
  EXPECT_EQ(take(path_current(nullptr, 127)), "C:\\WORK");
  EXPECT_EQ(path_current(buffer, 7), nullptr);
  // C:\WORK has 7 characters, so with its terminator it needs a buffer of 8; a size of 7 is
  // refused.
  EXPECT_EQ(path_current(buffer, 8), buffer);
}

TEST(FileNames, BaseNameAfterTheLastSeparator) {
  struct Case { const char* path; const char* base; };
  // A colon separates too, as in C:MOL.PCX. In a\b/c the backslash wins over the later slash, so
  // the base name is b/c.
  const Case cases[] = {
      {"C:\\DIR\\MOL.PCX", "MOL.PCX"}, {"C:MOL.PCX", "MOL.PCX"}, {"dir/sub/x.c", "x.c"},
      {"a/b\\c", "c"}, {"a\\b/c", "b/c"}, {"plain", "plain"}, {"C:\\", ""},
  };
  for (const Case& c : cases) EXPECT_STREQ(fnamep(c.path), c.base) << c.path;
  EXPECT_STREQ(ffnamep("A:\\B"), "B");
  EXPECT_EQ(fnamep(nullptr), nullptr);
}

TEST(Wildcards, ExpandToEightDotThree) {
  struct Case { const char* pattern; const char* expanded; };
  const Case cases[] = {
      {"A*.B", "A???????.B"},
      {"*.*", "????????.???"},
      {"*.", "????????."},
      {"*", "????????."},
      {".txt", "????????.TXT"},
      {"readme", "README."},
      {"abcdefghij.klmno", "ABCDEFGH.KLM"},
      {"a?c*.t*", "A?C?????.T??"},
      {"ab*cd.x*y", "AB??????.X??"},
      {"", "."},
  };
  for (const Case& c : cases) {
    char out[WILD_EXPANDED_SIZE];
    wild_expand(out, c.pattern);
    EXPECT_STREQ(out, c.expanded) << c.pattern;
  }
}

TEST(Wildcards, ExpandLeavesThePatternAlone) {
  char pattern[] = "mol*.pc?";
  char out[WILD_EXPANDED_SIZE];
  wild_expand(out, pattern);
  EXPECT_STREQ(out, "MOL?????.PC?");
  EXPECT_STREQ(pattern, "mol*.pc?");
  // With a null third argument fnamematch does the expansion itself, and the caller's pattern must
  // survive that too.
  EXPECT_TRUE(fnamematch("molshoop.pcx", pattern, nullptr));
  EXPECT_STREQ(pattern, "mol*.pc?");
}

TEST(Wildcards, MatchInDosFashion) {
  struct Case { const char* name; const char* pattern; bool match; };
  const Case cases[] = {
      {"readme", "*.*", true},        {"readme", "README", true},
      {"readme", "*.", true},         {"readme", "????????.???", true},
      {"README.TXT", "*.", false},    {"ABC.BAK", "A*.B", false},
      {"ABC.B", "A*.B", true},        {"abc.b", "a*.b", true},
      {"C:\\DIR\\MOL.PCX", "*.PCX", true}, {"C:\\DIR\\MOL.PCX", "*.PCC", false},
      {"mol.pcx", "M?L.*", true},     {"ml.pcx", "M?L.*", false},
      {"ABCDEFGH", "*.*", true},      {"X.Y", "*", false},
      {"A.B", "?.?", true},           {"A.BC", "?.?", false},
      {"AB", "A??", true},            {"AB.C", "AB.C??", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(fnamematch(c.name, c.pattern, nullptr), c.match) << c.name << " " << c.pattern;
}

TEST(Wildcards, PreExpandedPatternIsUsed) {
  char expanded[WILD_EXPANDED_SIZE];
  wild_expand(expanded, "*.LC?");
  // When an expanded pattern is passed, it decides the match and the plain pattern has no
  // influence.
  EXPECT_TRUE(fnamematch("TITEL.LC1", "ignored", expanded));
  EXPECT_FALSE(fnamematch("TITEL.PCX", "*.*", expanded));
}

TEST(WildcardsDeathTest, LongBaseNameIsAnAssertion) {
  // In this style the child starts the test program afresh instead of continuing from a fork of
  // the current state.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const char* report = "fn && wildc && strlen\\( fn \\) < 13.*fnamematch ";
  // Only the base name is measured. ABCDEFGHI.JKL has 13 characters, one more than the 12 of an
  // 8.3 name with its dot. The dot after "C:" in the expected text matches the backslash.
  EXPECT_ASSERTION(fnamematch("C:\\ABCDEFGHI.JKL", "*.*", nullptr),
                   "fn && wildc && strlen\\( fn \\) < 13.*fnamematch C:.ABCDEFGHI.JKL \\*\\.\\*");
  EXPECT_ASSERTION(fnamematch(nullptr, "*.*", nullptr), report);
  EXPECT_ASSERTION(fnamematch("A", nullptr, nullptr), report);
}

TEST(Rename, PatternApplication) {
  struct Case { const char* name; const char* pattern; const char* result; };
  const Case cases[] = {
      {"FILE.TXT", "*.BAK", "FILE.BAK"},
      {"LETTER.T", "????????.??X", "LETTER.T X"},
      {"README", "*.BAK", "README.BAK"},
      {"A.B", "X*.*", "X.B  "},
      {"MOL.PCX", "*.*", "MOL.PCX"},
      {"MOL.PCX", "?A*.P?I", "MAL.PCI"},
      {"MOL.PCX", "NIEUW", "NIEUW."},
  };
  for (const Case& c : cases) EXPECT_EQ(take(rename_name(c.name, c.pattern)), c.result) << c.name;
  EXPECT_EQ(rename_name(nullptr, "*.*"), nullptr);
  EXPECT_EQ(rename_name("A", nullptr), nullptr);
}

TEST(Rename, PathsKeepTheirDirectories) {
  // rename_path keeps the directory of the old name and takes only the name part of the pattern;
  // rename_path_to uses the directory of the pattern.
  EXPECT_EQ(take(rename_path("C:\\DIR\\FILE.TXT", "D:\\OTHER\\*.BAK")), "C:\\DIR\\FILE.BAK");
  EXPECT_EQ(take(rename_path_to("C:\\DIR\\FILE.TXT", "D:\\OTHER\\*.BAK")), "D:\\OTHER\\FILE.BAK");
  EXPECT_EQ(take(rename_path("FILE.TXT", "*.OLD")), "FILE.OLD");
  // Without a file name, in the path or in the pattern, there is nothing to rename and the result
  // is null.
  EXPECT_EQ(rename_path("C:\\DIR\\", "*.BAK"), nullptr);
  EXPECT_EQ(rename_path("C:\\DIR\\A", "D:\\"), nullptr);
  EXPECT_EQ(rename_path(nullptr, "*.*"), nullptr);
  EXPECT_EQ(rename_path_to("A", nullptr), nullptr);
}

bool is_temp_name(const std::string& path, const std::string& dir, const std::string& ext) {
  // A temporary name is the directory, a backslash, eight digits and the extension. Checking the
  // length first keeps the indexes below within the string.
  if (path.size() != dir.size() + 1 + 8 + ext.size() || path.compare(0, dir.size(), dir) != 0)
    return false;
  for (size_t i = dir.size() + 1; i < dir.size() + 9; ++i)
    if (path[i] < '0' || path[i] > '9') return false;
  return path.compare(dir.size() + 9, std::string::npos, ext) == 0;
}

TEST_F(PathsTest, TemporaryNameInThePreferredDirectory) {
  int16_t error = -1;
  const std::string path = take(tmpfile_name("c:\\temp", nullptr, 0, &error));
  EXPECT_TRUE(is_temp_name(path, "C:\\TEMP", ".TMP")) << path;
  EXPECT_EQ(error, UL_OKAY);
  // A directory without a drive is completed from the current one, so \temp gives C:\TEMP.
  EXPECT_TRUE(is_temp_name(take(tmpfile_name("\\temp", ".$$$", &error)), "C:\\TEMP", ".$$$"));
  EXPECT_TRUE(is_temp_name(take(tmpfile_name("c:\\temp", &error)), "C:\\TEMP", ".TMP"));
}

TEST_F(PathsTest, TemporaryNameSkipsMissingAndFullDirectories) {
  int16_t error = -1;
  // Missing preferred directory, then TEMP on a full disk: the current one.
  setenv("TEMP", "D:\\TMP", 1);
  // The order is preferred directory, TEMP, TMP, current directory. The first does not exist and D
  // has less than 16384 bytes free, so C:\WORK remains.
  EXPECT_TRUE(is_temp_name(take(tmpfile_name("c:\\nowhere", nullptr, 16384, &error)),
                           "C:\\WORK", ".TMP"));
  // Without a minimum the full disk is acceptable.
  EXPECT_TRUE(is_temp_name(take(tmpfile_name(nullptr, nullptr, 0, &error)), "D:\\TMP", ".TMP"));
  // TMP comes after TEMP; empty parts are left out.
  setenv("TMP", ";c:\\temp;", 1);
  // TEMP still names the full D:, which a minimum of 0 accepted. This shorter call passes it over,
  // so its built-in minimum is above zero.
  EXPECT_TRUE(is_temp_name(take(tmpfile_name(nullptr, &error)), "C:\\TEMP", ".TMP"));
  // Nothing has that much room: null and the error out untouched.
  error = 77;
  EXPECT_EQ(tmpfile_name(nullptr, nullptr, 0xFFFFFFFFu, &error), nullptr);
  // The value 77 is still there, so a caller must test the result for null and not rely on the
  // error code.
  EXPECT_EQ(error, 77);
}

TEST_F(PathsTest, TemporaryNameTakesHostPathsOnlyOnMappedDrives) {
  int16_t error = -1;
  setenv("TEMP", "/nonexistent/elsewhere", 1);
  // A host path counts only if it lies within a mapped drive: this one is translated to C:\TEMP,
  // while the TEMP value before it is skipped.
  setenv("TMP", (drives_.root() + "/C/TEMP").c_str(), 1);
  EXPECT_TRUE(is_temp_name(take(tmpfile_name(nullptr, &error)), "C:\\TEMP", ".TMP"));
  setenv("TMP", "/tmp", 1);
  EXPECT_TRUE(is_temp_name(take(tmpfile_name(nullptr, &error)), "C:\\WORK", ".TMP"));
}

TEST_F(PathsTest, TemporaryNameIsNotAnExistingFile) {
  int16_t error = -1;
  const std::string first = take(tmpfile_name("c:\\temp", nullptr, 0, &error));
  // tmpfile_name only picks a name, so the test creates the file itself to make that name taken.
  FILE* f = dos_fopen(first.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  // Repeating the call gives a chosen name twenty chances to collide with the existing file.
  for (int i = 0; i < 20; ++i) {
    const std::string next = take(tmpfile_name("c:\\temp", nullptr, 0, &error));
    EXPECT_NE(next, first);
  }
}

}  // namespace
