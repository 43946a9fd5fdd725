/*
 * Checks the file wrappers, the disk calls and the buffered reader on temporary directories that
 * play the part of DOS drives. The tests prepare and inspect files through drives_ with host paths
 * and open them with DOS paths, so both views meet in the same file. C can be written and R is
 * read-only, which gives a simple way to make writes and deletes fail. The heap limit and the
 * extra heap nesting are global, so a test that touches them must bring them back to 0.
 */
#include "foundation/files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/errors.h"
#include "foundation/extraheap.h"
#include "foundation/memory.h"
#include "platform/dos.h"
#include "support/expect_assertion.h"
#include "support/temp_drives.h"

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drives_.map('C');
    drives_.map('R', true);
    // The read-only mark holds for the DOS side; the fixture itself can still put the file there.
    drives_.write("R/DATA.BIN", "data");
    // Drives count from 0 for A, so 2 is C and 17 is R.
    dos_set_drive(2);
  }
  // A file on C: with the given bytes, opened in mode.
  FILE* file_with(const std::string& bytes, const char* mode) {
    drives_.write("C/F.BIN", bytes);
    return fio_open("C:\\F.BIN", mode);
  }
  TempDrives drives_;
};

TEST_F(FilesTest, OpenAndCloseCheckTheirArguments) {
  EXPECT_EQ(fio_open(nullptr, "rb"), nullptr);
  EXPECT_EQ(fio_open("C:\\F.BIN", nullptr), nullptr);
  EXPECT_EQ(fio_open("C:\\MISSING.BIN", "rb"), nullptr);
  EXPECT_EQ(fio_close(nullptr), UL_NULLARG);
  EXPECT_EQ(fio_closeptr(nullptr), UL_NULLARG);
  // The address is valid but holds a null pointer, which is refused like a null address. After a
  // real close the pointer is set to null, so the caller cannot use the closed file again.
  FILE* none = nullptr;
  EXPECT_EQ(fio_closeptr(&none), UL_NULLARG);
  FILE* f = file_with("x", "rb");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(fio_closeptr(&f), UL_OKAY);
  EXPECT_EQ(f, nullptr);
}

TEST_F(FilesTest, ReadAndWriteMapErrors) {
  FILE* f = fio_open("C:\\NEW.BIN", "w+b");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(fio_write("abc", 3, f), UL_OKAY);
  EXPECT_EQ(fio_write_byte(0x7F, f), UL_OKAY);
  EXPECT_EQ(fio_write_string("\r\n", f), UL_OKAY);
  EXPECT_EQ(fio_write(nullptr, 1, f), UL_NULLARG);
  EXPECT_EQ(fio_write("a", 1, nullptr), UL_NULLARG);
  EXPECT_EQ(fio_write_string(nullptr, f), UL_NULLARG);
  // C requires a seek or flush between writing and reading on the same stream. The writes made 3 +
  // 1 + 2 = 6 bytes, so reading six reaches the end and one more fails.
  EXPECT_EQ(fio_seek(f, 0, 0), UL_OKAY);
  char buffer[8] = {};
  EXPECT_EQ(fio_read(buffer, 0, f), UL_OKAY);
  EXPECT_EQ(fio_read(buffer, 6, f), UL_OKAY);
  EXPECT_EQ(std::string(buffer, 6), "abc\x7f\r\n");
  EXPECT_EQ(fio_read(buffer, 1, f), UL_FERROR);   // at the end
  EXPECT_EQ(fio_read(nullptr, 1, f), UL_NULLARG);
  fio_close(f);
  EXPECT_EQ(drives_.read("C/NEW.BIN"), "abc\x7f\r\n");   // binary: no translation
}

TEST_F(FilesTest, ErrorIndicatorFailsEveryTransfer) {
  FILE* f = fio_open("R:\\DATA.BIN", "rb");
  ASSERT_NE(f, nullptr);
  // The failed write sets the error indicator of the stream, which stays set until it is cleared.
  // From then on even a read of 0 bytes fails, though the same read succeeds on a stream without
  // an error.
  EXPECT_EQ(fio_write("x", 1, f), UL_FERROR);   // not open for writing
  ASSERT_TRUE(std::ferror(f));
  char c = 0;
  EXPECT_EQ(fio_read(&c, 0, f), UL_FERROR);
  EXPECT_EQ(fio_read(&c, 1, f), UL_FERROR);
  EXPECT_EQ(fio_skip(1, 1, f), UL_FERROR);
  fio_close(f);
}

TEST_F(FilesTest, LittleEndianValues) {
  // The low byte comes first: 34 12 is the word 0x1234 and 78 56 34 12 the value 0x12345678. That
  // uses up all seven bytes, so the next word cannot be read.
  FILE* f = file_with(std::string("\x01\x34\x12\x78\x56\x34\x12", 7), "rb");
  ASSERT_NE(f, nullptr);
  uint8_t b = 0;
  uint16_t w = 0;
  uint32_t d = 0;
  EXPECT_EQ(fio_read_byte(&b, f), UL_OKAY);
  EXPECT_EQ(fio_read_word(&w, f), UL_OKAY);
  EXPECT_EQ(fio_read_dword(&d, f), UL_OKAY);
  EXPECT_EQ(b, 0x01);
  EXPECT_EQ(w, 0x1234);
  EXPECT_EQ(d, 0x12345678u);
  EXPECT_EQ(fio_read_word(&w, f), UL_FERROR);
  EXPECT_EQ(fio_read_word(nullptr, f), UL_NULLARG);
  fio_close(f);
}

TEST_F(FilesTest, ReadStringLimits) {
  struct Case { uint16_t stored; uint16_t max; int16_t error; size_t read; };
  // A stored string is a two-byte length followed by its text. With 20 stored and a maximum of 8,
  // eight bytes are read and the file stands at 2 + 8 = 10; the other twelve are left for the
  // caller to pass over. A maximum of 0 still consumes the length.
  const Case cases[] = {{20, 8, UL_TOOMUCH, 8}, {8, 8, UL_OKAY, 8}, {3, 8, UL_OKAY, 3},
                        {0, 8, UL_OKAY, 0}, {5, 0, UL_TOOMUCH, 0}};
  for (const Case& c : cases) {
    std::string bytes{static_cast<char>(c.stored & 0xFF), static_cast<char>(c.stored >> 8)};
    for (int i = 0; i < c.stored; ++i) bytes += static_cast<char>('a' + i);
    // If a read went past the text, this mark would replace one of the dots that fill the buffer.
    bytes += '#';
    FILE* f = file_with(bytes, "rb");
    ASSERT_NE(f, nullptr);
    char buffer[32];
    std::memset(buffer, '.', sizeof buffer);
    EXPECT_EQ(fio_read_string(buffer, c.max, f), c.error) << c.stored << "/" << c.max;
    EXPECT_EQ(std::string(buffer, c.read), std::string("abcdefghijklmnopqrst").substr(0, c.read));
    EXPECT_EQ(buffer[c.read], '.');   // no terminator added
    EXPECT_EQ(std::ftell(f), 2 + static_cast<long>(c.read));   // the rest is left unread
    fio_close(f);
  }
  // The length says five but two bytes follow, so this is an error and not a short string. The
  // literal is split because a and b are hex digits and would be taken into the escape.
  FILE* f = file_with(std::string("\x05\x00" "ab", 4), "rb");
  char buffer[8];
  EXPECT_EQ(fio_read_string(buffer, 8, f), UL_FERROR);   // the file ends first
  fio_close(f);
}

TEST_F(FilesTest, SeekAndSkip) {
  FILE* f = file_with("0123456789", "rb");
  ASSERT_NE(f, nullptr);
  // The digits equal their offsets, so the character read shows the position. Reading 4 leaves the
  // file at 5, and 2 further on is 7. Origins 0, 1 and 2 count from the start, the current
  // position and the end.
  EXPECT_EQ(fio_seek(f, 4, 0), UL_OKAY);
  EXPECT_EQ(std::fgetc(f), '4');
  EXPECT_EQ(fio_seek(f, 2, 1), UL_OKAY);
  EXPECT_EQ(std::fgetc(f), '7');
  EXPECT_EQ(fio_seek(f, -1, 2), UL_OKAY);
  EXPECT_EQ(std::fgetc(f), '9');
  EXPECT_EQ(fio_skip(0, 5, f), UL_OKAY);
  EXPECT_EQ(fio_seek(f, 1, 0), UL_OKAY);
  // Item size times count gives the distance: 2 * 3 = 6 bytes, from offset 1 to 7.
  EXPECT_EQ(fio_skip(2, 3, f), UL_OKAY);
  EXPECT_EQ(std::fgetc(f), '7');
  EXPECT_EQ(fio_skip(1, 1, nullptr), UL_NULLARG);
  EXPECT_EQ(fio_seek(nullptr, 0, 0), UL_NULLARG);
  EXPECT_EQ(fio_seek(f, 0, 3), UL_INVALIDORIGIN);
  // A seek before the start fails, and so does the retry after the rewind.
  EXPECT_EQ(fio_seek(f, -5, 0), UL_FILESEEKERROR);
  EXPECT_EQ(std::ftell(f), 0);
  // Twenty bytes back from the end of a ten-byte file is offset -10, again before the start.
  EXPECT_EQ(fio_seek(f, -20, 2), UL_FILESEEKERROR);
  fio_close(f);
}

TEST_F(FilesTest, ChsizeOnlyExtends) {
  FILE* f = file_with("abc", "r+b");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(file_chsize(f, 3), UL_OKAY);
  // The file has three bytes, so asking for 3 is accepted as no change, but 2 would cut it and is
  // refused.
  EXPECT_EQ(file_chsize(f, 2), UL_INVALIDARG);
  EXPECT_EQ(std::ftell(f), 0);   // rewound
  fio_close(f);
  EXPECT_EQ(drives_.read("C/F.BIN"), "abc");

  f = fio_open("C:\\F.BIN", "r+b");
  // The first three bytes must survive, followed by 10,000 zero bytes.
  EXPECT_EQ(file_chsize(f, 10003), UL_OKAY);
  fio_close(f);
  const std::string grown = drives_.read("C/F.BIN");
  ASSERT_EQ(grown.size(), 10003u);
  EXPECT_EQ(grown.substr(0, 3), "abc");
  EXPECT_EQ(grown.find_first_not_of('\0', 3), std::string::npos);
  EXPECT_EQ(file_chsize(nullptr, 5), UL_NULLARG);
  // The refused call and the null call must also leave the nesting as it was.
  EXPECT_EQ(nq_extraheap_nesting(), 0);
}

TEST_F(FilesTest, ChsizeWithoutHeapUsesItsOwnBuffer) {
  FILE* f = file_with("", "r+b");
  ASSERT_NE(f, nullptr);
  // With this limit an allocation for the work buffer fails, yet the file must still grow. Setting
  // 0 lifts the limit, which would otherwise hold for later tests.
  nq_set_heap_limit(1);
  EXPECT_EQ(file_chsize(f, 1000), UL_OKAY);
  nq_set_heap_limit(0);
  fio_close(f);
  EXPECT_EQ(drives_.read("C/F.BIN"), std::string(1000, '\0'));
}

TEST_F(FilesTest, ChsizeWriteErrorFreesAndRestores) {
  FILE* f = fio_open("R:\\DATA.BIN", "rb");
  ASSERT_NE(f, nullptr);
  // Other code has allocated before, so the counts are compared as differences. What file_chsize
  // takes it must give back even when its write fails.
  const uint32_t allocations = nq_alloc_count();
  const uint32_t frees = nq_free_count();
  EXPECT_EQ(file_chsize(f, 5000), UL_FERROR);
  EXPECT_EQ(nq_alloc_count() - allocations, nq_free_count() - frees);
  EXPECT_EQ(nq_extraheap_nesting(), 0);
  fio_close(f);
  EXPECT_EQ(drives_.read("R/DATA.BIN"), "data");
}

TEST_F(FilesTest, DeleteAndKinds) {
  drives_.write("C/DIR/A.TXT", "a");
  EXPECT_TRUE(path_is_dir("C:\\DIR"));
  EXPECT_TRUE(path_is_dir("c:\\dir"));
  EXPECT_FALSE(path_is_dir("C:\\DIR\\A.TXT"));
  EXPECT_TRUE(path_is_file("C:\\DIR\\A.TXT"));
  EXPECT_FALSE(path_is_file("C:\\DIR"));
  EXPECT_FALSE(path_is_dir(""));
  EXPECT_FALSE(path_is_dir(nullptr));
  EXPECT_FALSE(path_is_file(nullptr));
  EXPECT_FALSE(path_is_file("C:\\DIR\\B.TXT"));
  EXPECT_EQ(file_delete("C:\\DIR\\A.TXT"), UL_OKAY);
  EXPECT_FALSE(drives_.exists("C/DIR/A.TXT"));
  // A file that is already gone and a file on a read-only drive give the same code, so the caller
  // cannot tell them apart.
  EXPECT_EQ(file_delete("C:\\DIR\\A.TXT"), UL_CANNOTDELETE);
  EXPECT_EQ(file_delete("R:\\DATA.BIN"), UL_CANNOTDELETE);
  EXPECT_EQ(file_delete(nullptr), UL_NULLARG);
}

TEST_F(FilesTest, DisksAndDrives) {
  uint32_t bytes = 1;
  EXPECT_EQ(disk_free_bytes(26, &bytes), UL_RANGE);
  EXPECT_EQ(disk_free_bytes(2, nullptr), UL_NULLARG);
  EXPECT_EQ(disk_free_bytes(2, &bytes), UL_OKAY);
  EXPECT_GT(bytes, 0u);
  EXPECT_EQ(disk_free_bytes(17, &bytes), UL_OKAY);
  EXPECT_EQ(bytes, 0u);   // read-only: full
  // A nonzero value goes in first, so the 0 afterwards shows that the failing call sets the result
  // too. Drive 5 is F, which is not mapped.
  bytes = 1;
  EXPECT_EQ(disk_free_bytes(5, &bytes), UL_NOTAVAIL);
  EXPECT_EQ(bytes, 0u);
  int16_t drive = -1;
  EXPECT_EQ(disk_get_drive(&drive), 2);
  EXPECT_EQ(drive, 2);
  EXPECT_EQ(disk_select_drive(-1), UL_INVALIDARG);
  EXPECT_EQ(disk_select_drive(26), UL_INVALIDARG);
  EXPECT_EQ(disk_select_drive(5), UL_INVALIDARG);   // not mapped
  // The drive is both returned and stored, and the pointer may be null. It is still C, so the
  // three refused selections changed nothing.
  EXPECT_EQ(disk_get_drive(nullptr), 2);
  EXPECT_EQ(disk_select_drive(17), UL_OKAY);
  EXPECT_EQ(disk_get_drive(nullptr), 17);
}

std::string read_all(BFILE* file) {
  std::string out;
  for (int c = bfile_getc(file); c != -1; c = bfile_getc(file)) out += static_cast<char>(c);
  return out;
}

TEST_F(FilesTest, BufferedReaderTextAndBinary) {
  // Text mode turns CR LF into LF, keeps the lone CR after b and ends at the 0x1A byte. Binary
  // mode gives all 14 bytes as they are.
  drives_.write("C/T.TXT", std::string("a\r\nb\rc\r\n\x1a" "after", 14));
  // Small buffers can split a CR LF pair: with size 2 the first fill can end on the CR at offset
  // 1, and its LF comes with the next. The text must come out the same as with 1024.
  for (uint16_t size : {1, 2, 3, 1024}) {
    int16_t error = -1;
    BFILE* text = bfile_open("C:\\T.TXT", false, size, &error);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(error, UL_OKAY);
    EXPECT_EQ(read_all(text), "a\nb\rc\n") << size;
    EXPECT_EQ(text->status, UL_OKAY);
    EXPECT_EQ(bfile_getc(text), -1);   // keeps answering the end
    EXPECT_EQ(text->status, UL_OKAY);
    // Offset 3 is the b, although only two characters came before it in text mode. The seek also
    // makes a reader that had reached its end usable again.
    EXPECT_EQ(bfile_seek(text, 3), UL_OKAY);   // offsets are file bytes
    EXPECT_EQ(read_all(text), "b\rc\n") << size;
    EXPECT_EQ(bfile_seek(text, 2), UL_OKAY);   // into the CR LF pair
    EXPECT_EQ(read_all(text), "\nb\rc\n") << size;
    bfile_close(text);
  }
  BFILE* binary = bfile_open("C:\\T.TXT", true, 4, nullptr);
  ASSERT_NE(binary, nullptr);
  EXPECT_EQ(read_all(binary), std::string("a\r\nb\rc\r\n\x1a" "after", 14));
  // The 0x1A byte is at offset 8, so 9 is the first byte after it.
  EXPECT_EQ(bfile_seek(binary, 9), UL_OKAY);
  EXPECT_EQ(read_all(binary), "after");
  EXPECT_EQ(bfile_seek(binary, -1), UL_FILESEEKERROR);
  bfile_close(binary);
  bfile_close(nullptr);
  EXPECT_EQ(bfile_seek(nullptr, 0), UL_NULLARG);
}

TEST_F(FilesTest, BufferedReaderOpenErrors) {
  int16_t error = -1;
  EXPECT_EQ(bfile_open("C:\\MISSING.TXT", false, 64, &error), nullptr);
  EXPECT_EQ(error, UL_FERROR);
  EXPECT_EQ(bfile_open(nullptr, false, 64, &error), nullptr);
  EXPECT_EQ(error, UL_NULLARG);
  EXPECT_EQ(bfile_open("R:\\DATA.BIN", false, 0, &error), nullptr);
  EXPECT_EQ(error, UL_INVALIDARG);
  // The file exists and the arguments are valid, so only the heap can make this open fail.
  nq_set_heap_limit(1);
  EXPECT_EQ(bfile_open("R:\\DATA.BIN", true, 64, &error), nullptr);
  nq_set_heap_limit(0);
  EXPECT_EQ(error, UL_NOMEM);
  // 60000 fits an unsigned 16-bit size but would turn negative in a signed one.
  BFILE* large = bfile_open("R:\\DATA.BIN", true, 60000, &error);
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(read_all(large), "data");
  bfile_close(large);
}

TEST(BufferedReaderDeathTest, NullReaderIsAnAssertion) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Closing a null reader does nothing and seeking on one returns a code, but reading from it is
  // an assertion, since -1 already means the end.
  EXPECT_ASSERTION(bfile_getc(nullptr), "Fatale fout +: bfp");
}

}  // namespace
