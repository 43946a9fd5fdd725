#include "games/garden/levels_logic.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/files.h"
#include "foundation/memory.h"
#include "platform/ascii.h"

namespace {

// Fields run clear, min, max, chance: SOME wants 10 cleared, with 3 to 8 in the garden and a
// chance of 20 in 1001 per tick.
constexpr SPAWNRULE NONE{0, 0, 0, 0};
constexpr SPAWNRULE SOME{10, 3, 8, 20};
constexpr SPAWNRULE MANY{20, 5, 12, 40};

// Counts the lines without a ';'.
int16_t count_records(FILE* file) {
  char line[LEVEL_LINE_SIZE];
  int16_t count = 0;
  while (std::fgets(line, sizeof line, file)) {
    // A line longer than the buffer arrives in pieces, and each piece without a ';' counts as a
    // record.
    if (!levels_is_comment(line) && count < INT16_MAX) ++count;
  }
  return count;
}

void report_bad_line(const char* filename, int16_t line_number) {
  assert_fail(ul_fataltext(), "level", __LINE__, "Fout in nivo-bestand %.60s, regel %d", filename,
              line_number);
}

// The record lines into the table; the table keeps count records whatever
// the lines gave.
void read_records(FILE* file, const char* filename, LEVELINFO* table, int16_t count) {
  char line[LEVEL_LINE_SIZE];
  int16_t filled = 0;
  int16_t line_number = 0;
  while (filled < count && std::fgets(line, sizeof line, file)) {
    if (line_number < INT16_MAX) ++line_number;
    if (levels_is_comment(line)) continue;
    const int converted = levels_parse_line(line, &table[filled]);
    // Only a full record advances filled. After a line that converts nothing, the next line is
    // parsed into the same slot, so the unfilled records end up at the end of the table.
    if (converted == LEVEL_FIELDS) {
      ++filled;
    } else if (converted != 0) {
      table[filled] = LEVELINFO{};
      report_bad_line(filename, line_number);
    }
  }
}

}  // namespace

// Levels 0 to 2 bring one kind of pest each, 3 to 5 two kinds, and the last two all three.
const LEVELINFO builtin_levels[BUILTIN_LEVEL_COUNT] = {
    {150, 30, SOME, NONE, NONE, 1}, {180, 30, NONE, SOME, NONE, 1}, {150, 30, NONE, NONE, SOME, 1},
    {250, 30, SOME, SOME, NONE, 1}, {250, 30, NONE, SOME, SOME, 1}, {225, 30, SOME, NONE, SOME, 1},
    {300, 30, SOME, SOME, SOME, 1}, {350, 30, MANY, MANY, MANY, 1},
};

// A ';' anywhere makes the whole line a comment, even after fifteen valid numbers.
bool levels_is_comment(const char* line) { return std::strchr(line, ';') != nullptr; }

namespace {

// One decimal number after white space, as " %d" reads it, into value:
// 1 converted, 0 no number here, -1 end of input, LEVEL_NUMBER_OUT_OF_RANGE
// for a number outside min..max.
int scan_number(const char*& at, long min, long max, long& value) {
  while (ascii_is_space(*at)) ++at;
  if (*at == '\0') return -1;
  char* end = nullptr;
  errno = 0;
  value = std::strtol(at, &end, 10);
  if (end == at) return 0;
  at = end;
  return errno == ERANGE || value < min || value > max ? LEVEL_NUMBER_OUT_OF_RANGE : 1;
}

}  // namespace

int levels_parse_line(const char* line, LEVELINFO* record) {
  long v[LEVEL_FIELDS] = {};
  int converted = 0;
  for (const char* at = line; converted < LEVEL_FIELDS; ++converted) {
    const long min = converted == 0 ? INT32_MIN : INT16_MIN;
    const long max = converted == 0 ? INT32_MAX : INT16_MAX;
    const int result = scan_number(at, min, max, v[converted]);
    if (result == LEVEL_NUMBER_OUT_OF_RANGE) return result;
    // "150 30 x" returns 2, but a failure at the first number passes on 0 or -1.
    if (result != 1) return converted == 0 ? result : converted;
  }
  record->timequota = static_cast<int32_t>(v[0]);
  record->speed = static_cast<int16_t>(v[1]);
  SPAWNRULE* rules[3] = {&record->mole, &record->mushroom, &record->weed};
  for (int kind = 0; kind < 3; ++kind) {
    // The mole takes v[2] to v[5], the mushroom v[6] to v[9], the weed v[10] to v[13], which
    // leaves v[14] for the castle.
    const long* f = &v[2 + 4 * kind];
    *rules[kind] = {static_cast<int16_t>(f[0]), static_cast<int16_t>(f[1]), static_cast<int16_t>(f[2]),
                    static_cast<int16_t>(f[3])};
  }
  record->castle = static_cast<int16_t>(v[14]);
  return converted;
}

LEVELINFO* levels_builtin_copy(int16_t* count) {
  auto* table = static_cast<LEVELINFO*>(nq_calloc(BUILTIN_LEVEL_COUNT, sizeof(LEVELINFO)));
  if (!table) {
    assert_fail("m_levelinfo", "level", __LINE__);
    *count = 0;
    return nullptr;
  }
  std::memcpy(table, builtin_levels, sizeof builtin_levels);
  *count = BUILTIN_LEVEL_COUNT;
  return table;
}

LEVELINFO* levels_read(const char* filename, int16_t* count) {
  FILE* file = fio_open(filename, "rb");
  if (!file) return levels_builtin_copy(count);
  const int16_t records = count_records(file);
  LEVELINFO* table = nullptr;
  if (records >= LEVEL_FILE_MIN_RECORDS) {
    table = static_cast<LEVELINFO*>(nq_calloc(static_cast<uint32_t>(records), sizeof(LEVELINFO)));
  }
  if (!table) {
    fio_close(file);
    return levels_builtin_copy(count);
  }
  std::rewind(file);
  read_records(file, filename, table, records);
  fio_close(file);
  *count = records;
  return table;
}

// With 8 records, level 10 plays index 7. An empty table also gives 0, so the index is valid only
// when there is a record.
int16_t level_record_index(int16_t level, int16_t nrlevels) {
  if (nrlevels <= 0 || level < 0) return 0;
  return level < nrlevels ? level : static_cast<int16_t>(nrlevels - 1);
}

int16_t level_speed_clamped(int16_t speed) {
  if (speed < LEVEL_SPEED_MIN) return LEVEL_SPEED_MIN;
  return speed > LEVEL_SPEED_MAX ? LEVEL_SPEED_MAX : speed;
}

bool level_from_text(const char* text, int16_t* level) {
  *level = 0;
  if (!text) return false;
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (end == text) return false;
  while (*end == ' ' || *end == '\t') ++end;
  if (*end != '\0') return false;
  // An overflow in either direction lands here, and the sign decides: far below zero gives 0,
  // while 32767 and up give 32766.
  if (value > LEVEL_NUMBER_MAX || errno == ERANGE) {
    *level = value < 0 ? 0 : LEVEL_NUMBER_MAX;
  } else {
    *level = value < 0 ? 0 : static_cast<int16_t>(value);
  }
  return true;
}
