/*
 * Checks the table of error texts: from code to row, from row to name and text, and the language
 * setting that picks Dutch (0) or English (1). The language is global, so the tests set it before
 * they ask for a text, and the fixture puts it back to Dutch afterwards. Codes outside the table
 * are covered too.
 */
#include "foundation/errors.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/tmpstr.h"

namespace {

struct TextCase {
  int16_t code;
  const char* dutch;
  const char* english;
};

class ErrorsTest : public ::testing::Test {
 protected:
  void TearDown() override { ul_set_language(0); }
};

TEST_F(ErrorsTest, TextsInBothLanguages) {
  // 51 is the last code with a row, so 52, -1 and 1000 must give the unknown text, not a null
  // pointer or a neighbouring row.
  const TextCase cases[] = {
      {UL_OKAY, "Geen fout", "No error"},
      {UL_NOMEM, "Niet genoeg geheugen vrij", "Not enough free memory"},
      {8, "Bestand kon niet aangemaakt worden", "File could not be created"},
      {17, "Ongeldige pointer doorgegeven", "Invalid pointer passed on"},
      {UL_FATAL_ERROR, "Onverwachte situatie", "Unexpected situation"},
      {UL_QDX_ERR, "Probleem met QDX library", "Problem with QDX library"},
      {UL_INVALIDOS, "Ongeldig besturingssysteem", "Invalid operating system"},
      {UL_EOF, "(Onverwacht) Einde bestand", "(Unexpected) End of file"},
      {UL_LOCKED, "Gegevens beveiligd", "Data locked"},
      {52, "Onbekende fout code", "Unknown error"},
      {-1, "Onbekende fout code", "Unknown error"},
      {1000, "Onbekende fout code", "Unknown error"},
  };
  for (const TextCase& c : cases) {
    ul_set_language(0);
    EXPECT_STREQ(ul_errtext(c.code), c.dutch) << c.code;
    ul_set_language(1);
    EXPECT_STREQ(ul_errtext(c.code), c.english) << c.code;
  }
}

TEST_F(ErrorsTest, RowNumbersFollowTheStoredOrder) {
  // Rows run ahead of codes where the table holds an extra row: row 9 puts code 9 at row 10, and
  // row 19 puts code 18 at row 20. Codes 36 and 37 are stored in swapped order.
  const struct {
    int16_t code, row;
  } cases[] = {{0, 0}, {8, 8}, {9, 10}, {17, 18}, {18, 20}, {35, 37}, {37, 38}, {36, 39}, {51, 53}, {52, -1}, {-1, -1}};
  for (const auto& c : cases) EXPECT_EQ(ul_errindex(c.code), c.row) << c.code;
  EXPECT_STREQ(ul_errtable[ul_errindex(8)].name, "UL_COULDNOTCREATE");
  EXPECT_STREQ(ul_errtable[9].name, "UL_CANNOTCREATE");
  EXPECT_STREQ(ul_errtable[19].name, "UL_INVALIDPTR");
  EXPECT_EQ(ul_errtable[54].name, nullptr);   // the terminator after 54 rows
}

TEST_F(ErrorsTest, EveryRowHasNameAndBothTexts) {
  int rows = 0;
  for (const UL_ERRROW* r = ul_errtable; r->name; ++r, ++rows) {
    EXPECT_EQ(std::string(r->name).rfind("UL_", 0), 0u);
    EXPECT_NE(r->text[0], nullptr);
    EXPECT_NE(r->text[1], nullptr);
  }
  EXPECT_EQ(rows, 54);
}

TEST_F(ErrorsTest, LibraryCodes) {
  for (int16_t code : {21, 33, 34, 35, 37}) EXPECT_TRUE(ul_is_libcode(code)) << code;
  // 36 lies between the library codes 35 and 37, so a plain range test would be wrong.
  for (int16_t code : {0, 32, 36, 99, -1}) EXPECT_FALSE(ul_is_libcode(code)) << code;
}

TEST_F(ErrorsTest, LanguageAcceptsOnlyZeroAndOne) {
  ul_set_language(1);
  ul_set_language(2);
  EXPECT_EQ(ul_language, 1);
  ul_set_language(-1);
  EXPECT_EQ(ul_language, 1);
  ul_set_language(0);
  EXPECT_EQ(ul_language, 0);
  EXPECT_STREQ(ul_fataltext(), "Onverwachte situatie");
}

TEST_F(ErrorsTest, TextsAreSeparateTemporaryCopies) {
  // Both texts are held at once, so the second call may not reuse the buffer of the first.
  char* a = ul_errtext(UL_NOMEM);
  char* b = ul_errtext(UL_NOMEM);
  EXPECT_NE(a, b);
  a[0] = 'X';
  EXPECT_STREQ(b, "Niet genoeg geheugen vrij");
  EXPECT_STRNE(ul_errtext(UL_NOMEM), a);   // the table itself is untouched
}

}  // namespace
