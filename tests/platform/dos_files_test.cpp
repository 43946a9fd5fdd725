// Streams in text and binary mode, handles, and directory operations.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include "platform/dos.h"
#include "platform/dos/dos_internal.h"
#include "support/temp_drives.h"

namespace {

// Every test gets a writable C: and a D: that is mapped read-only as a CD-ROM and holds one file.
// C: is made current, so names without a drive letter land there.
class DosFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    drives.map('C');
    drives.map('D', true, true);
    drives.write("D/DISC.TXT", "disc");
    // Drive numbers count from 0 for A:, so 2 is C:.
    dos_set_drive(2);
  }
  std::string read_all(FILE* f) {
    std::string s;
    // The result stays an int until EOF is ruled out; as a char, a byte of 0xFF could pass for the
    // end of the file.
    for (int c; (c = fgetc(f)) != EOF;) s += static_cast<char>(c);
    return s;
  }
  TempDrives drives;
};

TEST_F(DosFiles, TextModeReading) {
  struct Case { std::string raw, seen; };
  // A CR is dropped only when an LF follows directly, so "a\r\r\nb" keeps its first CR, and a lone
  // or final CR stays. Byte 0x1A ends a text file, even when it comes first.
  const Case cases[] = {
      {"a\r\nb\r\n", "a\nb\n"},       {"a\rb", "a\rb"},       {"a\r\r\nb", "a\r\nb"},
      {"one\x1Atwo", "one"},          {"\x1A", ""},           {"x\r", "x\r"},
      {std::string(5000, 'q') + "\r\n", std::string(5000, 'q') + "\n"},
  };
  for (const Case& c : cases) {
    drives.write("C/T.TXT", c.raw);
    FILE* f = dos_fopen("t.txt", "r");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(read_all(f), c.seen);
    fclose(f);
    // Binary mode returns the same bytes untouched, CR and 0x1A included, and the name is found in
    // either case.
    f = dos_fopen("T.TXT", "rb");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(read_all(f), c.raw);
    fclose(f);
  }
}

TEST_F(DosFiles, TextModeWritingAndAppending) {
  FILE* f = dos_fopen("C:\\out.txt", "wt");
  ASSERT_NE(f, nullptr);
  fputs("a\nb\n", f);
  fclose(f);
  EXPECT_EQ(drives.read("C/OUT.TXT"), "a\r\nb\r\n");  // new names are upper case
  f = dos_fopen("OUT.TXT", "a");
  ASSERT_NE(f, nullptr);
  // An append stream reports the end of the file at once: "a\nb\n" became six bytes, and "c\n"
  // then adds three, which gives 9.
  EXPECT_EQ(ftell(f), 6);
  fputs("c\n", f);
  EXPECT_EQ(ftell(f), 9);
  // The stream is still open here, so the length has to include text that was only just written.
  EXPECT_EQ(dos_filelength(f), 9);
  fclose(f);
  EXPECT_EQ(drives.read("C/OUT.TXT"), "a\r\nb\r\nc\r\n");
}

// Positions are byte offsets in the file, CR LF counting two.
TEST_F(DosFiles, TextModePositionsAreFileBytes) {
  // The offsets are a 0, b 1, CR 2, LF 3, c 4, d 5, CR 6, LF 7, e 8 and f 9, ten bytes in all.
  drives.write("C/S.TXT", "ab\r\ncd\r\nef");
  FILE* f = dos_fopen("S.TXT", "r");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(fgetc(f), 'a');
  EXPECT_EQ(ftell(f), 1);
  char line[16];
  ASSERT_NE(fgets(line, sizeof line, f), nullptr);
  long at = ftell(f);
  EXPECT_EQ(at, 4);
  EXPECT_EQ(fgetc(f), 'c');
  ASSERT_EQ(fseek(f, at, SEEK_SET), 0);
  EXPECT_EQ(fgetc(f), 'c');
  ASSERT_EQ(fseek(f, -1, SEEK_END), 0);
  EXPECT_EQ(fgetc(f), 'f');
  rewind(f);
  EXPECT_EQ(read_all(f), "ab\ncd\nef");
  EXPECT_EQ(ftell(f), 10);
  EXPECT_EQ(dos_filelength(f), 10);
  struct Seek { long offset; const char* rest; };
  // Seeking to the CR at 2 or to the LF at 3 reads the same newline, and so an LF reached alone,
  // as at 7, still counts as one. Offset 12 lies past the end, yet the seek succeeds, ftell
  // reports 12 and reading gives nothing.
  const Seek seeks[] = {{2, "\ncd\nef"}, {3, "\ncd\nef"}, {7, "\nef"}, {8, "ef"}, {12, ""}};
  for (const Seek& s : seeks) {
    ASSERT_EQ(fseek(f, s.offset, SEEK_SET), 0) << s.offset;
    EXPECT_EQ(ftell(f), s.offset);
    EXPECT_EQ(read_all(f), s.rest) << s.offset;
  }
  ASSERT_EQ(fseek(f, 4, SEEK_SET), 0);
  // Relative moves count raw bytes as well: 4 + 3 is 7, the second LF.
  ASSERT_EQ(fseek(f, 3, SEEK_CUR), 0);
  EXPECT_EQ(read_all(f), "\nef");
  fclose(f);
}

TEST_F(DosFiles, ReadOnlyDriveRefusesWrites) {
  // Each of these modes can write. Even r+ is refused, although it would neither create nor empty
  // a file.
  const char* modes[] = {"w", "wb", "a", "r+", "w+b", "a+"};
  for (const char* m : modes) {
    errno = 0;
    EXPECT_EQ(dos_fopen("D:\\DISC.TXT", m), nullptr) << m;
    EXPECT_EQ(errno, EACCES) << m;
    EXPECT_EQ(dos_fopen("D:\\NEW.TXT", m), nullptr) << m;
  }
  // A refused "w" must fail before it truncates the file.
  EXPECT_EQ(drives.read("D/DISC.TXT"), "disc");
  EXPECT_FALSE(drives.exists("D/NEW.TXT"));
  // Handle calls return errors as negative codes, because a good result may be a handle or a
  // count; the path calls below return them positive.
  EXPECT_EQ(dos_open("D:\\DISC.TXT", 2), -DOS_EACCES);
  EXPECT_EQ(dos_creat("D:\\NEW.TXT"), -DOS_EACCES);
  EXPECT_EQ(dos_remove("D:\\DISC.TXT"), DOS_EACCES);
  EXPECT_EQ(dos_mkdir("D:\\DIR"), DOS_EACCES);
  EXPECT_EQ(dos_rename("D:\\DISC.TXT", "D:\\X.TXT"), DOS_EACCES);
  int attributes = 0;
  ASSERT_EQ(dos_get_attributes("D:\\DISC.TXT", &attributes), DOS_OK);
  EXPECT_TRUE(attributes & DOS_ATTR_RDONLY);
  FILE* f = dos_fopen("d:\\disc.txt", "r");
  ASSERT_NE(f, nullptr);
  fclose(f);
}

TEST_F(DosFiles, OpenErrorsAndModes) {
  errno = 0;
  EXPECT_EQ(dos_fopen("MISSING.TXT", "r"), nullptr);
  EXPECT_EQ(errno, ENOENT);
  EXPECT_EQ(dos_fopen("NODIR\\X.TXT", "w"), nullptr);
  EXPECT_EQ(dos_fopen("X.TXT", "q"), nullptr);
  EXPECT_EQ(dos_fopen("X.TXT", nullptr), nullptr);
  EXPECT_EQ(dos_fopen(nullptr, "r"), nullptr);
  drives.make_dir("C/DIR");
  EXPECT_EQ(dos_fopen("DIR", "r"), nullptr);
  EXPECT_EQ(dos_open("MISSING.TXT", 0), -DOS_ENOENT);
  // A missing file in an existing directory is ENOENT, a missing directory on the way is ENOPATH.
  // Access modes run from 0 to 2, so 3 is an invalid function.
  EXPECT_EQ(dos_open("NODIR\\X.TXT", 0), -DOS_ENOPATH);
  EXPECT_EQ(dos_open("X.TXT", 3), -DOS_EINVFNC);
}

TEST_F(DosFiles, HandlesCountFromFiveAndSeek) {
  drives.write("C/DATA.BIN", "0123456789");
  int h = dos_open("data.bin", 0);
  EXPECT_EQ(h, 5);
  char buffer[8] = {};
  EXPECT_EQ(dos_read(h, buffer, 4), 4);
  EXPECT_EQ(std::string(buffer, 4), "0123");
  struct Seek { int32_t offset; int origin; int32_t at; char next; };
  // The rows depend on their order, since each one reads a byte after seeking. The first leaves
  // the position at 3, so 3 further on is 6; -1 from the end of ten bytes is 9.
  const Seek seeks[] = {{2, 0, 2, '2'}, {3, 1, 6, '6'}, {-1, 2, 9, '9'}, {0, 0, 0, '0'}};
  for (const Seek& s : seeks) {
    EXPECT_EQ(dos_lseek(h, s.offset, s.origin), s.at);
    EXPECT_EQ(dos_read(h, buffer, 1), 1);
    EXPECT_EQ(buffer[0], s.next);
  }
  // Seeking to the end returns the length, and a read there gives 0 bytes, which is not an error.
  EXPECT_EQ(dos_lseek(h, 0, 2), 10);
  EXPECT_EQ(dos_read(h, buffer, 4), 0);
  EXPECT_EQ(dos_lseek(h, 0, 7), -DOS_EINVFNC);
  EXPECT_EQ(dos_write(h, "x", 1), -DOS_EACCES);  // opened for reading
  EXPECT_EQ(dos_close(h), DOS_OK);
  EXPECT_EQ(dos_close(h), -DOS_EBADF);
  EXPECT_EQ(dos_read(h, buffer, 1), -DOS_EBADF);
  EXPECT_EQ(dos_read(3, buffer, 1), -DOS_EBADF);
}

TEST_F(DosFiles, HandleTableRunsOut) {
  drives.write("C/A.TXT", "a");
  std::vector<int> handles;
  // Fifteen handles starting at 5 end at 19, and the next open finds no free slot.
  for (int i = 0; i < 15; ++i) handles.push_back(dos_open("A.TXT", 0));
  EXPECT_EQ(handles.back(), 19);
  EXPECT_EQ(dos_open("A.TXT", 0), -DOS_EMFILE);
  // The numbering starts again at 5 only if every slot is given back, which matters to other tests
  // in the same process.
  for (int h : handles) EXPECT_EQ(dos_close(h), DOS_OK);
}

TEST_F(DosFiles, CreateWriteAndTruncate) {
  int h = dos_creat("new.dat");
  ASSERT_GE(h, 5);
  EXPECT_EQ(dos_write(h, "abcdef", 6), 6);
  // The position set here is where the empty write cuts, so "abcdef" becomes "abc". With a length
  // of 0, a null buffer is accepted.
  EXPECT_EQ(dos_lseek(h, 3, 0), 3);
  EXPECT_EQ(dos_write(h, nullptr, 0), 0);  // a write of nothing cuts the file here
  dos_close(h);
  EXPECT_EQ(drives.read("C/NEW.DAT"), "abc");
}

TEST_F(DosFiles, DirectoryOperations) {
  drives.write("C/Old.Txt", "o");
  EXPECT_EQ(dos_rename("OLD.TXT", "new.txt"), DOS_OK);
  EXPECT_EQ(drives.read("C/NEW.TXT"), "o");
  EXPECT_EQ(dos_rename("MISSING.TXT", "X.TXT"), DOS_ENOENT);
  drives.write("C/OTHER.TXT", "t");
  // Renaming never replaces an existing file. Between drives it fails with ENOTSAM, even though D:
  // is read-only as well.
  EXPECT_EQ(dos_rename("NEW.TXT", "other.txt"), DOS_EACCES);
  EXPECT_EQ(dos_rename("NEW.TXT", "D:\\NEW.TXT"), DOS_ENOTSAM);

  EXPECT_EQ(dos_mkdir("sub"), DOS_OK);
  EXPECT_TRUE(drives.exists("C/SUB"));
  EXPECT_EQ(dos_mkdir("SUB"), DOS_EACCES);
  EXPECT_EQ(dos_mkdir("NO\\SUB"), DOS_ENOPATH);
  int attributes = 0;
  ASSERT_EQ(dos_get_attributes("sub", &attributes), DOS_OK);
  EXPECT_EQ(attributes, DOS_ATTR_DIR);
  ASSERT_EQ(dos_get_attributes("new.txt", &attributes), DOS_OK);
  EXPECT_EQ(attributes, DOS_ATTR_ARCH);
  EXPECT_EQ(dos_get_attributes("missing.txt", &attributes), DOS_ENOENT);
  EXPECT_EQ(dos_get_attributes("no\\missing.txt", &attributes), DOS_ENOPATH);

  drives.write("C/SUB/F.TXT", "f");
  EXPECT_EQ(dos_rmdir("SUB"), DOS_EACCES);  // not empty
  EXPECT_EQ(dos_remove("SUB\\F.TXT"), DOS_OK);
  EXPECT_EQ(dos_remove("SUB\\F.TXT"), DOS_ENOENT);
  EXPECT_EQ(dos_remove("SUB"), DOS_EACCES);
  ASSERT_EQ(dos_chdir("SUB"), DOS_OK);
  // The current directory cannot be removed, so the test has to step back to the root before the
  // same call succeeds.
  EXPECT_EQ(dos_rmdir("\\SUB"), DOS_ECURDIR);
  ASSERT_EQ(dos_chdir("\\"), DOS_OK);
  EXPECT_EQ(dos_rmdir("\\SUB"), DOS_OK);
  EXPECT_EQ(dos_rmdir("\\SUB"), DOS_ENOPATH);
  EXPECT_EQ(dos_rmdir("\\"), DOS_EACCES);

  // A host file without write permission shows up as read-only in DOS. POSIX would still let it be
  // deleted, as that depends on the folder's permissions, so the refusal has to come from the
  // attribute.
  chmod(drives.host("C/OTHER.TXT").c_str(), 0444);
  EXPECT_EQ(dos_remove("OTHER.TXT"), DOS_EACCES);  // the read-only attribute
  EXPECT_EQ(dos_fopen("OTHER.TXT", "w"), nullptr);
  ASSERT_EQ(dos_get_attributes("OTHER.TXT", &attributes), DOS_OK);
  EXPECT_EQ(attributes, DOS_ATTR_ARCH | DOS_ATTR_RDONLY);
}

TEST_F(DosFiles, ReplaceTakesTheTargetsPlaceAndCommitSyncs) {
  drives.write("C/NEW.TMP", "new");
  drives.write("C/SAVED.PCX", "old");
  EXPECT_EQ(dos_rename("NEW.TMP", "SAVED.PCX"), DOS_EACCES);   // DOS's rename refuses
  EXPECT_EQ(dos_replace("new.tmp", "saved.pcx"), DOS_OK);
  EXPECT_EQ(drives.read("C/SAVED.PCX"), "new");
  EXPECT_FALSE(drives.exists("C/NEW.TMP"));
  EXPECT_EQ(dos_replace("SAVED.PCX", "FIRST.PCX"), DOS_OK);   // no target: a rename
  EXPECT_EQ(drives.read("C/FIRST.PCX"), "new");

  struct Case {
    const char* to;
    int error;
  };
  drives.write("C/KEPT.PCX", "kept");
  drives.write("C/LOCKED.PCX", "locked");
  chmod(drives.host("C/LOCKED.PCX").c_str(), 0444);
  ASSERT_EQ(dos_mkdir("DIR"), DOS_OK);
  for (const Case& c : {Case{"D:\\DISC.TXT", DOS_ENOTSAM}, Case{"DIR", DOS_EACCES}, Case{"LOCKED.PCX", DOS_EACCES},
                        Case{"NUL", DOS_EACCES}, Case{"NO\\X.PCX", DOS_ENOPATH}}) {
    EXPECT_EQ(dos_replace("KEPT.PCX", c.to), c.error) << c.to;
    EXPECT_EQ(drives.read("C/KEPT.PCX"), "kept") << c.to;
  }
  EXPECT_EQ(dos_replace("MISSING.PCX", "KEPT.PCX"), DOS_ENOENT);
  EXPECT_EQ(dos_replace("D:\\DISC.TXT", "D:\\OTHER.TXT"), DOS_EACCES);   // read-only drive

  const int handle = dos_open("KEPT.PCX", 0);
  ASSERT_GE(handle, 5);
  EXPECT_EQ(dos_commit(handle), DOS_OK);
  EXPECT_EQ(dos_close(handle), DOS_OK);
  EXPECT_EQ(dos_commit(handle), -DOS_EBADF);
}

TEST_F(DosFiles, FileCallsAreLoggedAndTheProcessKilledAtTheOneAskedFor) {
  const std::string log = drives.host("calls.txt");
  drives.write("C/KEEP.TXT", "k");
  EXPECT_EXIT(
      {
        setenv("KELVORA_FILE_CALLS", log.c_str(), 1);
        setenv("KELVORA_KILL_AT_FILE_CALL", "3", 1);
        dos::reset_file_calls();
        dos_close(dos_open("KEEP.TXT", 0));   // reading changes nothing: not counted
        dos_close(dos_creat("A.TXT"));
        dos_rename("A.TXT", "B.TXT");
        dos_remove("B.TXT");
        _exit(0);
      },
      ::testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(drives.read("calls.txt"), "1 creat A.TXT\n2 rename A.TXT B.TXT\n3 remove B.TXT\n");
  EXPECT_TRUE(drives.exists("C/B.TXT"));   // killed before the removal
}

}  // namespace
