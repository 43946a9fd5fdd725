#include "games/courier/atlas_file.h"

#include <cstring>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/messages.h"
#include "games/courier/ctronsel.h"
#include "platform/ascii.h"

namespace {

// The header buffer has one byte more for the terminator, so a name of 198 characters still fits.
constexpr uint32_t MAX_HEADER = 198;
constexpr uint32_t MAX_LINE = 199;

// The index is the bit number in an areas value: 2 is bit 1, "EUROPA", and 128 is bit 7,
// "NEDERLAND".
const char* const AREA_NAMES[AREA_COUNT] = {"WERELD", "EUROPA", "NOORD AMERIKA",         "ZUID AMERIKA",
                                            "AFRIKA", "AZIE",   "AUSTRALIE EN OMGEVING", "NEDERLAND"};

// A decimal number as the C library reads one: blanks, a sign, digits up to
// the first other character; 0 without digits. Held in 16 bits.
int16_t read_number(const char* text) {
  while (*text == ' ' || *text == '\t') ++text;
  bool negative = false;
  // The pointer steps over either sign, but only a minus makes the number negative.
  if (*text == '-' || *text == '+') negative = *text++ == '-';
  int32_t value = 0;
  for (; *text >= '0' && *text <= '9'; ++text) {
    value = value * 10 + (*text - '0');
    // Held at 32768, one above the 16-bit maximum, so that -32768 can still be read and a long row
    // of digits cannot overflow 32 bits. "40000" stops at 32768 and becomes 32767 below.
    if (value > INT16_MAX + 1) value = INT16_MAX + 1;
  }
  if (negative) value = -value;
  if (value > INT16_MAX) value = INT16_MAX;
  return static_cast<int16_t>(value);
}

// Cuts the number after the last comma off the text; -1 without a comma.
int16_t cut_number(char* text) {
  // The text is shortened in place, so a second call finds the field before this one.
  char* comma = std::strrchr(text, ',');
  if (!comma) return -1;
  *comma = '\0';
  return read_number(comma + 1);
}

// Collects the lines of the section whose header starts at `at` (just past
// its line end) into list; false when a line is too long.
bool collect_lines(const char* buffer, uint32_t length, uint32_t at, STRLIST* list) {
  char line[MAX_LINE + 1];
  uint32_t used = 0;
  while (at < length) {
    const char c = buffer[at];
    // A brace ends the section only as the first character of a line; further on it is ordinary
    // text.
    if (used == 0 && c == '{') break;
    ++at;
    if (c == '\r') {
      // The LF after a CR is optional. An LF without a CR before it does not end a line and is
      // kept as a character.
      if (at < length && buffer[at] == '\n') ++at;
      line[used] = '\0';
      if (strlist_add(list, line) != UL_OKAY) return false;
      used = 0;
      continue;
    }
    // Tested only when another character arrives, so a line of exactly 199 characters is accepted.
    if (used == MAX_LINE) return false;
    line[used++] = c;
  }
  return true;   // a last line without CR is dropped
}

}  // namespace

const char* location_type_name(int16_t type) {
  switch (type) {
    case LOC_WORLD: return "de Wereld";
    case LOC_CONTINENT: return "Werelddelen";
    case LOC_COUNTRY: return "Landen";
    case LOC_CAPITAL: return "Hoofdsteden";
    case LOC_CITY: return "Grote steden";
    case LOC_PROVINCE: return "Provincie";
    default: return "Onbekend";
  }
}

const char* area_name(int16_t bit) { return bit >= 0 && bit < AREA_COUNT ? AREA_NAMES[bit] : nullptr; }

bool in_area(int16_t areas, const char* region_name) {
  // Every area at once accepts any region, even one whose name is not in the table.
  if (areas == AREAS_ALL) return true;
  for (int16_t bit = 0; bit < AREA_COUNT; ++bit) {
    if ((areas & (1 << bit)) && atlas_name_eq(AREA_NAMES[bit], region_name)) return true;
  }
  return false;
}

int atlas_name_cmp(const char* a, const char* b) {
  if (!a || !b) return a == b ? 0 : (a ? 1 : -1);
  for (;; ++a, ++b) {
    const unsigned char x = static_cast<unsigned char>(ascii_upper(*a)), y = static_cast<unsigned char>(ascii_upper(*b));
    if (x != y) return x < y ? -1 : 1;
    if (!x) return 0;
  }
}

// Unlike in atlas_name_cmp, two null names do not count as equal here.
bool atlas_name_eq(const char* a, const char* b) { return a && b && atlas_name_cmp(a, b) == 0; }

STRLIST* atlas_read_section(const char* buffer, uint32_t length, const char* name) {
  if (!buffer || !name) return nullptr;
  char header[MAX_HEADER + 1];
  uint32_t at = 0;
  while (at < length) {
    if (buffer[at++] != '{') continue;
    uint32_t used = 0;
    bool cancelled = false;
    for (; at < length && buffer[at] != '}'; ++at) {
      // A header must close on its own line; at a CR it is dropped and the search goes on from
      // there.
      if (buffer[at] == '\r') {
        cancelled = true;
        break;
      }
      // An overlong header ends the whole search, even if the wanted section comes later.
      if (used == MAX_HEADER) return nullptr;
      header[used++] = buffer[at];
    }
    if (cancelled || at >= length) continue;
    header[used] = '\0';
    while (at < length && buffer[at] != '\r' && buffer[at] != '\n') ++at;
    // Passes CR LF, a lone CR or a lone LF, so that collect_lines starts on the section's first
    // line.
    if (at < length && buffer[at] == '\r') ++at;
    if (at < length && buffer[at] == '\n') ++at;
    if (!atlas_name_eq(header, name)) continue;
    STRLIST* list = strlist_new();
    if (!list) return nullptr;
    if (!collect_lines(buffer, length, at, list)) {
      strlist_free(list);
      return nullptr;
    }
    return list;
  }
  return nullptr;
}

int16_t atlas_header_kind(const char* line) {
  // The first character is tested for the terminator before the second is read, which keeps the
  // access inside an empty line.
  if (!line || line[0] == '\0' || line[1] != ':') return SECTION_UNKNOWN;
  switch (line[0]) {
    case 'W': return LOC_WORLD;
    case 'D': return LOC_CONTINENT;
    case 'L': return LOC_COUNTRY;
    default: return SECTION_UNKNOWN;
  }
}

int16_t atlas_section_kind(const CCourierGame* game, const char* name, STRLIST** list) {
  STRLIST* lines = game ? atlas_read_section(game->m_FileBuffer, game->m_lFileLength, name) : nullptr;
  const int16_t kind = lines ? atlas_header_kind(strlist_get(lines, 0)) : SECTION_UNKNOWN;
  // The caller takes over the list, which is null when the section was not found.
  if (list) {
    *list = lines;
  } else if (lines) {
    strlist_free(lines);
  }
  return kind;
}

void atlas_split_line(const char* line, ATLASLINE* out) {
  strcopy(out->name, line ? line : "", sizeof out->name);
  // The column must be cut first because it is the last field. "Parijs,120,245" gives column 245,
  // then row 120, and leaves "Parijs"; "Parijs,120" gives column 120 and row -1.
  out->column = cut_number(out->name);
  out->row = cut_number(out->name);
  size_t n = std::strlen(out->name);
  while (n > 0 && out->name[n - 1] == ' ') out->name[--n] = '\0';
}

STRLIST* atlas_new_list(uint16_t n) {
  STRLIST* list = strlist_new();
  if (!list) return nullptr;
  if (strlist_grow(list, static_cast<uint16_t>(n + 1)) != UL_OKAY) {
    strlist_free(list);
    return nullptr;
  }
  return list;
}

uint16_t atlas_list_room(const STRLIST* list) {
  // One entry is kept for the terminator: 6 allocated leave room for 5. Nothing allocated gives 0
  // instead of wrapping round.
  return list && list->allocated > 0 ? static_cast<uint16_t>(list->allocated - 1) : uint16_t{0};
}

int16_t strlist_release(const char* module, int line, STRLIST*& list) {
  if (!list) return UL_NULLARG;
  // An empty list that does have room is normal and is freed below with answer 0.
  if (list->count == 0 && atlas_list_room(list) == 0) {
    msg_printf(module, line, "Strlist is empty");
    strlist_free(list);
    list = nullptr;
    return 1;
  }
  if (list->count > atlas_list_room(list)) {
    assert_fail(ul_fataltext(), module, line, "Nr = %d, Sz = %d", int{list->count}, int{atlas_list_room(list)});
  }
  strlist_free(list);
  list = nullptr;
  return 0;
}
