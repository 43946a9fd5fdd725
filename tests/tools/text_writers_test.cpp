// Section files and the settings file through the foundation's section
// reader; the map grid and high-score files field by field.
#include <gtest/gtest.h>

#include "foundation/errors.h"
#include "foundation/sections.h"
#include "support/foundation_env.h"
#include "tools/writers/grid_writer.h"
#include "tools/writers/section_writer.h"

namespace {

class SectionFiles : public testing::Test {
 protected:
  FoundationEnv env;
  // Puts the text on the test drive as C:\S.TXT, replacing the previous one, and reads one section
  // of it. The lines are copied into strings before the list is freed. A null list gives an empty
  // result, so callers need the error code to tell a failure from an empty section.
  std::vector<std::string> read(const std::string& text, const char* section, int16_t expected, int16_t& error) {
    env.drives().write("C/S.TXT", text);
    std::vector<std::string> lines;
    STRLIST* list = strlist_read_section("C:\\S.TXT", section, expected, &error);
    for (uint16_t i = 0; list && i < strlist_count(list); ++i) lines.push_back(strlist_get(list, static_cast<int16_t>(i)));
    strlist_free(list);
    return lines;
  }
};

TEST_F(SectionFiles, EverySectionReadsBackWithItsLines) {
  // The lines cover what a reader might trim or misread: blanks at both ends, an empty line and
  // braces that do not open the line. The second section has no lines at all.
  std::vector<Section> sections = {{"Kleuren", {"rood", "  groen  ", "", "a {b}"}}, {"Leeg", {}}, {"Laatste", {"x"}}};
  std::string text = sections_write(sections);
  EXPECT_NE(text.substr(text.size() - 2), "\r\n");   // no line end after the last line
  for (const Section& s : sections) {
    int16_t error = -1;
    EXPECT_EQ(read(text, s.name.c_str(), static_cast<int16_t>(s.lines.size()), error), s.lines) << s.name;
    // For the section without lines this is the check that counts, because a failed read would
    // return an empty list too.
    EXPECT_EQ(error, UL_OKAY) << s.name;
  }
}

TEST_F(SectionFiles, SettingsFileHasTheEditionThreeForm) {
  std::string text = settings_write(SoundDevice::soundblaster, SoundDevice::adlib, 'D');
  EXPECT_EQ(text, "{Geluid & Muziek}\r\nSoundblaster\r\nAdlib\r\n{CD-ROM drive}\r\nD");
  int16_t error = -1;
  EXPECT_EQ(read(text, "Geluid & Muziek", 2, error), (std::vector<std::string>{"Soundblaster", "Adlib"}));
  EXPECT_EQ(error, UL_OKAY);
  EXPECT_EQ(read(text, "CD-ROM drive", 1, error), std::vector<std::string>{"D"});
  EXPECT_EQ(error, UL_OKAY);
  // Without a drive letter the CD-ROM section is left out altogether, heading included.
  EXPECT_EQ(settings_write(SoundDevice::none, SoundDevice::none, std::nullopt), "{Geluid & Muziek}\r\n*Geen*\r\n*Geen*");
}

TEST(SectionWriter, DeviceNamesAndRefusedLines) {
  struct { SoundDevice d; const char* name; } names[] = {{SoundDevice::none, "*Geen*"}, {SoundDevice::speaker, "PC Speaker"},
      {SoundDevice::soundblaster, "Soundblaster"}, {SoundDevice::adlib, "Adlib"}, {SoundDevice::roland, "Roland"}};
  for (auto n : names) EXPECT_STREQ(settings_device_name(n.d), n.name);
  // A brace that comes first, even after a blank, would look like a heading, and a CR or LF would
  // split the line. A brace further on is allowed, as in "a {b}" above.
  for (const char* bad : {" {next", "{next", "two\nlines", "cr\r"})
    EXPECT_THROW(sections_write({{"S", {bad}}}), std::invalid_argument) << bad;
  // The longest line accepted is 255 characters.
  EXPECT_THROW(sections_write({{"S", {std::string(256, 'x')}}}), std::invalid_argument);
  EXPECT_NO_THROW(sections_write({{"S", {std::string(255, 'x')}}}));
  // A name may not be empty or contain a brace, since braces delimit the heading.
  for (const char* bad : {"", "a}b", "{a"}) EXPECT_THROW(sections_write({{bad, {}}}), std::invalid_argument) << bad;
}

TEST(MapWriter, HeaderThenCellsRowByRow) {
  ByteGridData grid{2, 3, {1, 2, 3, 4, 5, 6}};
  // Two little-endian words hold the dimensions, followed by one byte for each cell; hence 4 + 44
  // * 100 = 4404 bytes for the larger grid.
  EXPECT_EQ(map_write(grid), (std::vector<uint8_t>{2, 0, 3, 0, 1, 2, 3, 4, 5, 6}));
  ByteGridData garden{44, 100, std::vector<uint8_t>(4400, 7)};
  std::vector<uint8_t> f = map_write(garden);
  EXPECT_EQ(f.size(), 4404u);
  EXPECT_EQ(f[0], 44);
  EXPECT_EQ(f[2], 100);
  // The number of cells must equal the product of the dimensions, here 6. A 0 by 0 grid is refused
  // although its empty cell list matches.
  EXPECT_THROW(map_write(ByteGridData{2, 3, {1}}), std::invalid_argument);
  EXPECT_THROW(map_write(ByteGridData{0, 0, {}}), std::invalid_argument);
}

TEST(HighScoreWriter, FiveEntriesOfSixteenBytes) {
  // The table takes the edges of the format: a name of the full ten characters, an empty one, a
  // negative score and 70000, which does not fit in 16 bits.
  std::vector<HighScoreEntry> table = {{"FEZEL", 500}, {"ABCDEFGHIJ", 400}, {"", 300}, {"X", -1}, {"Y", 70000}};
  std::vector<uint8_t> f = highscore_write(table);
  ASSERT_EQ(f.size(), 80u);
  for (size_t i = 0; i < 5; ++i) {
    const uint8_t* e = f.data() + i * 16;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(e)), table[i].name);
    // For a ten-character name the string comparison above already needs the NUL at byte 10, so
    // byte 11 is checked instead; for shorter names byte 10 must be zero.
    EXPECT_EQ(e[10 + (table[i].name.size() == 10)], 0);
    // The score is a signed little-endian value at byte 12. The top byte is shifted as unsigned so
    // that the bytes of -1 do not overflow an int.
    int32_t score = static_cast<int32_t>(e[12] | e[13] << 8 | e[14] << 16 | uint32_t{e[15]} << 24);
    EXPECT_EQ(score, table[i].score);
  }
  table[0].name = "ELEVENCHARS";
  EXPECT_THROW(highscore_write(table), std::invalid_argument);
  table.pop_back();
  EXPECT_THROW(highscore_write(table), std::invalid_argument);
}

}  // namespace
