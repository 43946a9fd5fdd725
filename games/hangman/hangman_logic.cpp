/*
 * Works out the hangman rules on strings and numbers passed in by the caller and keeps no state of
 * its own. The guess is a masked twin of the word: hiding turns its capitals into dots, a guess
 * writes found letters back, and the round is solved when the two match. The remaining functions
 * parse the settings lines and compute stop frames and the word box.
 */
#include "games/hangman/hangman_logic.h"

#include <cctype>
#include <cstdio>

namespace {

bool is_hidden(char c) { return c >= 'A' && c <= 'Z'; }

int16_t clamp(int32_t v, int32_t lo, int32_t hi) { return static_cast<int16_t>(v < lo ? lo : v > hi ? hi : v); }

}  // namespace

void hangman_hide(char* guess) {
  for (; guess && *guess; ++guess)
    if (is_hidden(*guess)) *guess = '.';
}

int16_t hangman_guess(const char* word, char* guess, char letter) {
  int16_t hits = 0;
  // The comparison is exact, so word and letter must both be capitals. A letter that was already
  // found counts as a hit again.
  for (int i = 0; word[i] && guess[i]; ++i)
    if (word[i] == letter) {
      guess[i] = letter;
      ++hits;
    }
  return hits;
}

bool hangman_solved(const char* word, const char* guess) {
  for (; *word || *guess; ++word, ++guess)
    if (std::toupper(static_cast<unsigned char>(*word)) != std::toupper(static_cast<unsigned char>(*guess)))
      return false;
  return true;
}

int16_t hangman_read_stops(const char* line, int16_t stops[HANGMAN_STOPFRAMES]) {
  int v[HANGMAN_STOPFRAMES] = {};
  // Scanning ends at the first item that does not fit, so "5, 12,30" fills three entries and
  // returns 3.
  const int n = std::sscanf(line,
                            "%d%*[, ]%d%*[, ]%d%*[, ]%d%*[, ]%d%*[, ]%d%*[, ]%d%*[, ]%d%*[, ]%d%*[, ]%d%*[, ]%d",
                            &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8], &v[9], &v[10]);
  for (int i = 0; i < HANGMAN_STOPFRAMES; ++i) stops[i] = static_cast<int16_t>(v[i]);
  // sscanf gives EOF, a negative value, for an empty line; that counts as no stops.
  return static_cast<int16_t>(n < 0 ? 0 : n);
}

bool hangman_read_sample(const char* line, HangmanSample* sample) {
  int start = 0, end = 0;
  *sample = HangmanSample{};
  // The width of 20 leaves room for the terminating zero in the name's 21 characters.
  const int n = std::sscanf(line, "%d%*[, ]%d%*[, ]%20s", &start, &end, sample->name);
  sample->start = static_cast<int16_t>(start);
  sample->end = static_cast<int16_t>(end);
  return n >= 2;
}

int16_t hangman_stop_frame(const int16_t stops[HANGMAN_STOPFRAMES], int16_t stop_count, int16_t misses) {
  // With all 11 stops read, misses 1 to 10 have a frame and the 11th gives -1.
  if (misses < 1 || misses >= stop_count || misses >= HANGMAN_STOPFRAMES) return -1;
  return stops[misses];
}

CArea hangman_word_box(int16_t w, int16_t h, int16_t n, int16_t max_x, int16_t max_y) {
  // For w = 10, n = 6 and max_x = 319 the half width is 30, so the box runs from column 114 to
  // 204.
  const int32_t half_width = int32_t{w} * n / 2;
  return CArea(clamp(max_y / 2 - h / 2 - 10, 0, max_y), clamp(max_x / 2 - half_width - 15, 0, max_x),
               clamp(max_y / 2 + h / 2 + 10, 0, max_y), clamp(max_x / 2 + half_width + 15, 0, max_x));
}
