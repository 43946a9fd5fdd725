/*
 * Checks how a named section of a text file is read into a string list: result codes, line length,
 * failing arguments, start offsets and buffer sizes. The tests write their text to S.TXT on a
 * temporary drive C and read it back through strlist_read_section or strlist_read_section_at. The
 * fixture's read helper copies the list into a vector and frees it, while a test that calls the
 * readers directly has to free the list itself. The error code, the presence of a list and its
 * lines are separate results, because a mismatch in the line count still returns the lines.
 */
#include "foundation/sections.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/errors.h"
#include "foundation/memory.h"
#include "platform/dos.h"
#include "support/temp_drives.h"

namespace {

using Lines = std::vector<std::string>;

class SectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drives_.map('C');
    // Drives count from A as 0, so 2 makes the mapped C the current drive.
    dos_set_drive(2);
  }
  // Reads section of a file holding text; the list is freed here.
  Lines read(const std::string& text, const char* section, int16_t expected, int16_t* error,
             bool* got_list = nullptr) {
    drives_.write("C/S.TXT", text);
    STRLIST* list = strlist_read_section("C:\\S.TXT", section, expected, error);
    // No list and a list without lines both end as an empty vector, so this flag is the only way
    // to tell them apart. With {A} directly followed by {B}, section A is a list of 0 lines; an
    // unknown name gives null.
    if (got_list) *got_list = list != nullptr;
    Lines out;
    // A null list counts 0 lines and may be passed to strlist_free, so a failed read needs no
    // branch of its own.
    for (uint16_t i = 0; i < strlist_count(list); ++i) out.emplace_back(strlist_get(list, i));
    strlist_free(list);
    return out;
  }
  TempDrives drives_;
};

// Geluid has three lines here: the blank line before {Muziek} belongs to it, and the spaces around
// 220 have to survive the reading.
const char* const kFile =
    "; settings\n"
    "{Geluid}\n"
    "sb\n"
    "  220 \n"
    "\n"
    "{Muziek}\n"
    "mpu\n";

TEST_F(SectionsTest, ResultCodes) {
  struct Case {
    const char* text;
    const char* section;
    // The number of lines the caller counts on, or -1 for no check. It changes the code but not
    // the list: Geluid has 3 lines, so 3 gives UL_OKAY, 4 gives UL_INCOMPLETE and 2 gives
    // UL_TOOMUCH.
    int16_t expected;
    int16_t error;
    bool list;
    // What follows the last line feed of the file counts as a line even when empty, so "mpu\n"
    // gives two lines and "mpu" one. A section ended by a next header gets no such extra line.
    Lines lines;
  };
  // A header has its opening brace as the first character after any spaces or tabs, and text
  // behind the closing brace is ignored. Names must match exactly, in case and in spaces. A line
  // starting with a brace ends the section even if the brace is never closed, as {c does. Byte
  // 0x1A ends the text, so a header behind it is not found.
  const Case cases[] = {
      {kFile, "Geluid", -1, UL_OKAY, true, {"sb", "  220 ", ""}},
      {kFile, "Geluid", 3, UL_OKAY, true, {"sb", "  220 ", ""}},
      {kFile, "Geluid", 4, UL_INCOMPLETE, true, {"sb", "  220 ", ""}},
      {kFile, "Geluid", 2, UL_TOOMUCH, true, {"sb", "  220 ", ""}},
      {kFile, "Geluid", 0, UL_TOOMUCH, true, {"sb", "  220 ", ""}},
      {kFile, "Muziek", -1, UL_OKAY, true, {"mpu", ""}},   // last, ends in a line feed
      {"{Muziek}\nmpu", "Muziek", -1, UL_OKAY, true, {"mpu"}},
      {kFile, "Video", -1, UL_NOTFOUND, false, {}},
      {kFile, "geluid", -1, UL_NOTFOUND, false, {}},
      {kFile, "Geluid ", -1, UL_NOTFOUND, false, {}},
      {kFile, "Gel", -1, UL_NOTFOUND, false, {}},
      {"{ Geluid}\nx\n", "Geluid", -1, UL_NOTFOUND, false, {}},
      {"x {Geluid}\nx\n", "Geluid", -1, UL_NOTFOUND, false, {}},
      {" \t{Geluid} tekst {Muziek}\nx\n", "Geluid", -1, UL_OKAY, true, {"x", ""}},
      {"{A}\n{B}\nx\n", "A", 2, UL_INCOMPLETE, true, {}},
      {"{A}\n{B}\nx\n", "A", 0, UL_OKAY, true, {}},
      {"{A}", "A", -1, UL_OKAY, true, {""}},
      {"{A}\n", "A", -1, UL_OKAY, true, {""}},
      {"{A}\na {b}\n  \t{c\nd\n", "A", -1, UL_OKAY, true, {"a {b}"}},
      {"{A\n}\n{A}\nyes", "A", -1, UL_OKAY, true, {"yes"}},
      {"{}\nleeg", "", -1, UL_OKAY, true, {"leeg"}},
      {"", "A", -1, UL_NOTFOUND, false, {}},
      {"{A}\r\nr1\r\nr2\r\n\x1a{B}\r\nnever\r\n", "A", -1, UL_OKAY, true, {"r1", "r2", ""}},
      {"{A}\r\nr1\r\n\x1a", "A", 2, UL_OKAY, true, {"r1", ""}},
      {"{A}\n\x1a{A}\n", "A", -1, UL_OKAY, true, {""}},
      {"{B}\n\x1a{A}\nx\n", "A", -1, UL_NOTFOUND, false, {}},
  };
  for (const Case& c : cases) {
    int16_t error = -1;
    bool got_list = false;
    const Lines lines = read(c.text, c.section, c.expected, &error, &got_list);
    EXPECT_EQ(error, c.error) << c.text << " [" << c.section << "]";
    EXPECT_EQ(got_list, c.list) << c.text << " [" << c.section << "]";
    EXPECT_EQ(lines, c.lines) << c.text << " [" << c.section << "]";
  }
}

TEST_F(SectionsTest, LineLimitIs255Characters) {
  int16_t error = -1;
  const std::string longest(255, 'x');
  EXPECT_EQ(read("{A}\n" + longest + "\nnext\n", "A", -1, &error),
            (Lines{longest, "next", ""}));
  EXPECT_EQ(error, UL_OKAY);
  // The limit is the same for a last line that no line feed ends.
  EXPECT_EQ(read("{A}\n" + longest, "A", -1, &error), Lines{longest});
  // Starts as true, so that the check for false below passes only if the call has changed it.
  bool got_list = true;
  // One character over the limit, 256 in all, fails the whole read; the line is not cut and no
  // partial list comes back.
  EXPECT_EQ(read("{A}\n" + longest + "y\n", "A", -1, &error, &got_list), Lines{});
  EXPECT_EQ(error, UL_RANGE);
  EXPECT_FALSE(got_list);
}

TEST_F(SectionsTest, OpenSeekAndArgumentErrors) {
  int16_t error = -1;
  EXPECT_EQ(strlist_read_section("C:\\MISSING.TXT", "A", -1, &error), nullptr);
  EXPECT_EQ(error, UL_FERROR);
  EXPECT_EQ(strlist_read_section(nullptr, "A", -1, &error), nullptr);
  EXPECT_EQ(error, UL_NULLARG);
  drives_.write("C/S.TXT", "{A}\nx\n{B}\ny\n");
  EXPECT_EQ(strlist_read_section("C:\\S.TXT", nullptr, -1, &error), nullptr);
  EXPECT_EQ(error, UL_NULLARG);
  EXPECT_EQ(strlist_read_section_at("C:\\S.TXT", "A", -1, &error, 16, -4), nullptr);
  EXPECT_EQ(error, UL_FILESEEKERROR);
  // The error pointer may be null; the section is read all the same.
  STRLIST* list = strlist_read_section("C:\\S.TXT", "A", -1, nullptr);
  EXPECT_NE(list, nullptr);
  strlist_free(list);
  nq_set_heap_limit(1);
  EXPECT_EQ(strlist_read_section("C:\\S.TXT", "A", -1, &error), nullptr);
  // Lifts the limit before anything else is allocated, or later tests would run out of memory too.
  nq_set_heap_limit(0);
  EXPECT_EQ(error, UL_NOMEM);
}

TEST_F(SectionsTest, StartOffsetAndSmallBuffers) {
  drives_.write("C/S.TXT", "{A}\nfirst\n{A}\nsecond\n");
  // A buffer of 1 byte splits every header and line over several reads, whereas 1024 takes the
  // whole file of 21 bytes at once. The result may not depend on it.
  for (uint16_t size : {1, 2, 7, 1024}) {
    int16_t error = -1;
    STRLIST* list = strlist_read_section_at("C:\\S.TXT", "A", 1, &error, size, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(error, UL_OKAY);
    EXPECT_STREQ(strlist_get(list, 0), "first");
    strlist_free(list);
    // Offset 1 starts behind the first brace, at "A}", which is no header, so the search goes on
    // to the second {A}. That section runs to the end of the file and so has 2 lines, the last one
    // empty.
    list = strlist_read_section_at("C:\\S.TXT", "A", 2, &error, size, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(error, UL_OKAY);
    EXPECT_STREQ(strlist_get(list, 0), "second");
    EXPECT_STREQ(strlist_get(list, 1), "");
    strlist_free(list);
  }
}

// A start offset counts every byte of the file, CR LF as two: the section
// found from an offset is the one found in a file of the bytes from there.
TEST_F(SectionsTest, StartOffsetCountsFileBytes) {
  const std::string lf = "{A}\nfirst\n{B}\nb1\nb2\n{A}\nsecond\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  auto section_at = [this](const std::string& text, const char* name, int32_t offset) {
    drives_.write("C/S.TXT", text);
    int16_t error = -1;
    STRLIST* list = strlist_read_section_at("C:\\S.TXT", name, -1, &error, 7, offset);
    Lines out;
    for (uint16_t i = 0; i < strlist_count(list); ++i) out.emplace_back(strlist_get(list, i));
    strlist_free(list);
    return std::make_pair(error, out);
  };
  for (const std::string& text : {lf, crlf}) {
    for (const char* name : {"A", "B"}) {
      // The offsets include places inside a header, between CR and LF, and the end of the file
      // itself.
      for (size_t offset = 0; offset <= text.size(); ++offset) {
        const auto from_offset = section_at(text, name, static_cast<int32_t>(offset));
        EXPECT_EQ(from_offset, section_at(text.substr(offset), name, 0)) << name << " at " << offset;
      }
    }
  }
  // The loop compares the reader with itself, so these fixed results catch an error that both
  // sides share. The last {A} stands at byte 20 in lf and at 25 in crlf, one more for each of the
  // five line ends before it.
  const std::pair<int16_t, Lines> second{UL_OKAY, {"second", ""}};
  EXPECT_EQ(section_at(lf, "A", static_cast<int32_t>(lf.rfind("{A}"))), second);
  EXPECT_EQ(section_at(crlf, "A", static_cast<int32_t>(crlf.rfind("{A}"))), second);
  EXPECT_EQ(section_at(crlf, "A", static_cast<int32_t>(crlf.rfind("{A}") - 1)), second);   // from the LF before it
  const std::pair<int16_t, Lines> b{UL_OKAY, {"b1", "b2"}};
  EXPECT_EQ(section_at(crlf, "B", static_cast<int32_t>(crlf.find("{B}"))), b);
}

}  // namespace
