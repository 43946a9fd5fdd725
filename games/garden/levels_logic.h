// The garden's levels: the record of one level, the eight built-in levels
// and the level file "FEZEL.LVL", a text file of one record a line (lines
// with a ';' are comments), and the choice of the record for a level number.
#pragma once
#include <cstdint>

// How many of a pest to clear, how many at least and at most may be in the
// garden, and the chance per 1001 that one appears at a tick.
struct SPAWNRULE {
  int16_t clear;
  int16_t min;
  int16_t max;
  int16_t chance;
};

struct LEVELINFO {
  int32_t timequota;   // time units for the level
  int16_t speed;       // the clock interval between frames; larger is slower
  SPAWNRULE mole;
  SPAWNRULE mushroom;
  SPAWNRULE weed;
  int16_t castle;      // the background is "castle%d.lcx"
};
static_assert(sizeof(LEVELINFO) == 32, "a level record is 32 bytes");

constexpr int16_t BUILTIN_LEVEL_COUNT = 8;
extern const LEVELINFO builtin_levels[BUILTIN_LEVEL_COUNT];

constexpr const char* LEVEL_FILE = "FEZEL.LVL";
constexpr int LEVEL_LINE_SIZE = 124;           // lines of at most 123 characters
constexpr int16_t LEVEL_FIELDS = 15;
constexpr int16_t LEVEL_FILE_MIN_RECORDS = 6;  // five or fewer: the built-in levels
constexpr int16_t LEVEL_SPEED_MIN = 1;
constexpr int16_t LEVEL_SPEED_MAX = 1000;

// A new table of records (free it with nq_free) and their number: those of
// the file when it has six or more record lines, else the built-in ones. A
// record line that converts some but not all fifteen numbers, a number too
// large for its field, or a blank line, is the fatal report "Fout in
// nivo-bestand FEZEL.LVL, regel n"; a line that converts nothing is passed
// over (its record stays zero).
LEVELINFO* levels_read(const char* filename, int16_t* count);
// A new copy of the built-in table.
LEVELINFO* levels_builtin_copy(int16_t* count);

// The fifteen numbers of one line into the record (decimal, as " %ld %d ..."
// reads them; text after the fifteenth is ignored): the count converted, -1
// (end of input) for a blank line, or LEVEL_NUMBER_OUT_OF_RANGE for a number
// that does not fit its field (32 bits for the time quota, 16 for the rest).
// The record is changed only when all fifteen were converted.
constexpr int LEVEL_NUMBER_OUT_OF_RANGE = -2;
int levels_parse_line(const char* line, LEVELINFO* record);
bool levels_is_comment(const char* line);

// The record that plays a level number: the last one beyond the table, the
// first one for a negative number.
int16_t level_record_index(int16_t level, int16_t nrlevels);
// The clock interval of a record's speed, kept within 1 to 1000.
int16_t level_speed_clamped(int16_t speed);
// The start level from the text of FEZEL_LEVEL: false (and 0) when it is
// not a decimal number; a number below 0 gives 0, one beyond the 16-bit
// range the largest level number.
bool level_from_text(const char* text, int16_t* level);
constexpr int16_t LEVEL_NUMBER_MAX = 32766;   // the announced number + 1 still fits
