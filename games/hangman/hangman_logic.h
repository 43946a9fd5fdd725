// The rules of hangman without the screen: the hidden word, a guess, the
// gallows settings' lines and the word box.
#pragma once
#include <cstdint>

#include "foundation/base.h"

constexpr int16_t HANGMAN_STOPFRAMES = 11;   // entry 0 read, not used
constexpr int16_t HANGMAN_SAMPLENAME = 20;
constexpr int16_t HANGMAN_WORDMAX = 27;      // characters of a typed word

struct HangmanSample {
  int16_t start = 0;
  int16_t end = 0;   // -1: none
  char name[HANGMAN_SAMPLENAME + 1] = {};
};

// The letters A to Z become '.'; every other character stays as it is.
void hangman_hide(char* guess);
// Shows the letter at every place of the word that holds it; the hits.
int16_t hangman_guess(const char* word, char* guess, char letter);
// Every letter found (case ignored).
bool hangman_solved(const char* word, const char* guess);

// Line 1 of the gallows settings: up to 11 numbers separated by commas and
// blanks. Entries not given stay 0; returns how many were read.
int16_t hangman_read_stops(const char* line, int16_t stops[HANGMAN_STOPFRAMES]);
// A sample line "start, end, name"; false when its two numbers are missing.
bool hangman_read_sample(const char* line, HangmanSample* sample);
// The frame the gallows stops at after the given number of misses; -1 once
// there are more misses than stop frames, so the animation plays to its end.
int16_t hangman_stop_frame(const int16_t stops[HANGMAN_STOPFRAMES], int16_t stop_count, int16_t misses);

// The box around a word of n cells of w by h pixels in the middle of a
// screen whose last column and row are max_x and max_y, kept on the screen.
CArea hangman_word_box(int16_t w, int16_t h, int16_t n, int16_t max_x, int16_t max_y);
