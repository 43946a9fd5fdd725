// String helpers on zero-terminated strings, STRLIST (a growable list of owned
// string copies with a null entry after the last) and random numbers.
#pragma once
#include <cstdint>

// A null string counts as empty. White space: blank, tab, LF, VT, FF, CR.
bool streq(const char* a, const char* b);
bool strieq(const char* a, const char* b);
bool strempty(const char* s);
bool strhastext(const char* s);
// The first character that is not white space; null when there is none.
const char* strskipblank(const char* s);
// Copies at most size - 1 characters and terminates; UL_RANGE when cut.
int16_t strcopy(char* destination, const char* source, uint16_t size);
// A new heap copy with a to z upper-cased; null for null or out of memory.
char* strdupupr(const char* s);
// Index of the first letter A to Z, -1 when there is none.
int16_t strfirstupper(const char* s);

struct STRLIST {
  char** items;        // owned copies, a null entry after the last
  uint16_t count;
  uint16_t allocated;  // entries of items
  bool owned;          // the record itself was made by strlist_new
};
constexpr uint16_t STRLIST_STEP = 10;

STRLIST* strlist_new();
// Clears a caller's record (empty, not owned); null gives strlist_new().
STRLIST* strlist_init(STRLIST* list);
int16_t strlist_add(STRLIST* list, const char* text);
int16_t strlist_grow(STRLIST* list, uint16_t n);
// Adds each string of a null-terminated array, stopping at the first error.
int16_t strlist_add_array(STRLIST* list, const char* const* texts);
// Adds the non-empty ';'-separated parts of the upper-case value of the
// environment variable (its name upper-cased); UL_NOTAVAIL when it is unset.
int16_t strlist_add_env(STRLIST* list, const char* variable);
const char* strlist_get(const STRLIST* list, int16_t index);
uint16_t strlist_count(const STRLIST* list);
// Frees the strings and the array, and the record when it is owned.
void strlist_free(STRLIST* list);
// Comparison of two entries of the array, as for qsort.
using strlist_compare_fn = int (*)(const void* a, const void* b);
int strlist_compare(const void* a, const void* b);
// Sorts in place; null compares with strlist_compare.
void strlist_sort(STRLIST* list, strlist_compare_fn compare);

// Random numbers: one linear congruential generator with values 0 to 32767,
// so a fixed seed gives the same run everywhere. Without random_seed the
// first number seeds from the clock.
constexpr int RANDOM_MAX = 32767;
void random_seed(uint16_t seed);
bool random_seeded();
// A value from lo to hi inclusive, the bounds ordered as unsigned values.
uint16_t random_range(uint16_t a, uint16_t b);
// Fills n bytes with random_range(0, 255); returns n.
uint16_t random_fill(void* buffer, uint16_t n);
