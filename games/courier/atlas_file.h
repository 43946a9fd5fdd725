// The atlas text file "TRONSEL.LST": finding a region's section in the file
// held in memory, the kind of a section, the number fields of its lines,
// and the names of location types and areas.
#pragma once
#include <cstdint>

#include "foundation/strings.h"

class CCourierGame;

// Location types; a region's type is one of them too. They double as the
// category bits of assignments and of the markers shown.
enum : int16_t {
  LOC_BELOWPROVINCE = 0,
  LOC_WORLD = 1,
  LOC_CONTINENT = 2,
  LOC_COUNTRY = 4,
  LOC_CAPITAL = 8,
  LOC_CITY = 16,
  LOC_PROVINCE = 32,
};
// The kind of a region's section: its header's letter W, D or L.
constexpr int16_t SECTION_UNKNOWN = 255;
// Every area at once.
constexpr int16_t AREAS_ALL = 255;
constexpr int16_t AREA_COUNT = 8;
// The biggest atlas file the game holds in memory.
constexpr uint32_t ATLAS_MAX_BYTES = 65000;

// "de Wereld", "Werelddelen", ... ; "Onbekend" for another value.
const char* location_type_name(int16_t type);
// The region name of area bit i (0 "WERELD" .. 7 "NEDERLAND"); null outside.
const char* area_name(int16_t bit);
// True for the areas value 255, or when a set area bit names the region.
bool in_area(int16_t areas, const char* region_name);
// Names compared with only the letters A to Z folded.
bool atlas_name_eq(const char* a, const char* b);
int atlas_name_cmp(const char* a, const char* b);

// The lines of the named section, without their CR LF, as a new list; null
// for a null buffer, no memory, a header name or line too long, or no such
// section.
STRLIST* atlas_read_section(const char* buffer, uint32_t length, const char* name);
// The kind of the section's header line: 1, 2 or 4, else 255 (also for a
// missing section). The list goes to *list when asked for, else is freed.
int16_t atlas_section_kind(const CCourierGame* game, const char* name, STRLIST** list);
// The kind of a header line ("W:", "D:" or "L:" and the map name).
int16_t atlas_header_kind(const char* line);

// A place line cut into its name and numbers: the last field is the column,
// the one before it the row; -1 where a field is missing or reads -1. The
// name keeps its commas and leading blanks, not its trailing blanks.
struct ATLASLINE {
  char name[200];
  int16_t row;
  int16_t column;
  bool has_both() const { return row != -1 && column != -1; }
};
void atlas_split_line(const char* line, ATLASLINE* out);

// A list with room for n names (and the terminating entry); null when it
// cannot be made.
STRLIST* atlas_new_list(uint16_t n);
// The names it has room for.
uint16_t atlas_list_room(const STRLIST* list);
// Frees a list made by the atlas code: a list without entries and without
// room is reported as "Strlist is empty" (answer 1); a list holding more
// names than its room is a fatal report; otherwise 0. The list is null after.
int16_t strlist_release(const char* module, int line, STRLIST*& list);
