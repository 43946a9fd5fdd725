// The rules without the screen: hidden letters, guesses, the settings'
// lines, stop frames past the table and a word box kept on the screen.
#include "games/hangman/hangman_logic.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HangmanLogic, OnlyCapitalsAreHiddenAndGuessed) {
  struct Case {
    const char* word;
    const char* hidden;
  } cases[] = {{"KAT", "..."}, {"DEN HAAG", "... ...."}, {"DROP-VETER", "....-....."}, {"'s-HERTOGENBOSCH", "'s-............."},
               {"R2D2", ".2.2"}};
  for (const Case& c : cases) {
    std::string guess = c.word;
    // The word is changed in place and keeps its length, so position i of the guess always stands
    // for position i of the word.
    hangman_hide(guess.data());
    EXPECT_EQ(guess, c.hidden);
  }
  const char* word = "'s-HERTOGENBO";
  std::string guess = "'s-..........";
  // The result counts the places hit, not the letters newly found: O stands at positions 7 and 12
  // of the word, so both this call and the repeat below give 2.
  EXPECT_EQ(hangman_guess(word, guess.data(), 'O'), 2);
  EXPECT_EQ(guess, "'s-....O....O");
  EXPECT_EQ(hangman_guess(word, guess.data(), 'S'), 0) << "the shown lower-case s is no S";
  EXPECT_EQ(hangman_guess(word, guess.data(), 'O'), 2) << "a found letter typed again hits again";
  EXPECT_FALSE(hangman_solved(word, guess.c_str()));
  // One call fills every place of its letter, so E is listed once although the word has it at
  // positions 4 and 9. With the two O's already found, these seven letters complete the word.
  for (char c : std::string("HERTGNB")) hangman_guess(word, guess.data(), c);
  EXPECT_TRUE(hangman_solved(word, guess.c_str()));
}

TEST(HangmanLogic, SettingsLines) {
  int16_t stops[HANGMAN_STOPFRAMES];
  EXPECT_EQ(hangman_read_stops("0, 3,8 ,12,  15", stops), 5);
  EXPECT_EQ(stops[2], 8);
  EXPECT_EQ(stops[4], 15);
  // The array starts uninitialised, so the 0 after the five numbers read has to come from the
  // reader.
  EXPECT_EQ(stops[5], 0);
  EXPECT_EQ(hangman_read_stops("0 1 2 3 4 5 6 7 8 9 10 11 12", stops), 11) << "at most eleven";
  EXPECT_EQ(hangman_read_stops("", stops), 0);

  HangmanSample s;
  EXPECT_TRUE(hangman_read_sample("16, 18, TOUW.VOC", &s));
  EXPECT_EQ(s.start, 16);
  EXPECT_EQ(s.end, 18);
  EXPECT_STREQ(s.name, "TOUW.VOC");
  // The file name has 30 characters, of which "A_NAME_OF_MORE_THAN_" is kept; the line is still
  // accepted.
  EXPECT_TRUE(hangman_read_sample("9 -1 A_NAME_OF_MORE_THAN_TWENTY.VOC", &s));
  EXPECT_EQ(s.end, -1);
  EXPECT_EQ(std::string(s.name).size(), 20u) << "names are cut to 20 characters";
  EXPECT_FALSE(hangman_read_sample("TOUW.VOC", &s));
}

TEST(HangmanLogic, MoreMissesThanStopFramesPlayToTheEnd) {
  int16_t stops[HANGMAN_STOPFRAMES];
  const int16_t n = hangman_read_stops("0, 3, 8, 12", stops);
  // The number of misses is the index into the table: of {0, 3, 8, 12} the first miss gives entry
  // 1, frame 3, and the third gives entry 3, frame 12. From the fourth on the table has no entry
  // and -1 comes back.
  EXPECT_EQ(hangman_stop_frame(stops, n, 1), 3);
  EXPECT_EQ(hangman_stop_frame(stops, n, 3), 12);
  EXPECT_EQ(hangman_stop_frame(stops, n, 4), -1);
  EXPECT_EQ(hangman_stop_frame(stops, n, 40), -1);
  const int16_t all = hangman_read_stops("0 1 2 3 4 5 6 7 8 9 10", stops);
  EXPECT_EQ(hangman_stop_frame(stops, all, 10), 10);
  EXPECT_EQ(hangman_stop_frame(stops, all, 11), -1);
}

TEST(HangmanLogic, TheWordBoxStaysOnTheScreen) {
  // The box is built round the centre 159, 119 of a screen ending at 319, 239. Three letters 7
  // wide give a half width of 21 / 2 = 10 plus a margin of 15; the height 9 gives a half of 4 plus
  // a margin of 10.
  const CArea kat = hangman_word_box(7, 9, 3, 319, 239);
  EXPECT_EQ(kat.top, 119 - 4 - 10);
  EXPECT_EQ(kat.left, 159 - 10 - 15);
  EXPECT_EQ(kat.bottom, 119 + 4 + 10);
  EXPECT_EQ(kat.right, 159 + 10 + 15);
  const CArea longest = hangman_word_box(12, 9, HANGMAN_WORDMAX, 319, 239);
  EXPECT_EQ(longest.left, 0);
  EXPECT_EQ(longest.right, 319);
}

}  // namespace
