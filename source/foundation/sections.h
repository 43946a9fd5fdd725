// Section text files: text divided into sections, each headed by a line with
// its name in braces ("{Kleuren}") and running to the next line whose first
// non-blank character is '{' or to the end of the file.
#pragma once
#include <cstdint>

#include "foundation/strings.h"

constexpr uint16_t SECTION_BUFFER_SIZE = 1024;
constexpr uint16_t SECTION_MAX_LINE = 255;

// The lines of the named section (name matched with case) as a new list that
// the caller frees with strlist_free. expected < 0 accepts any number of
// lines; otherwise fewer lines give UL_INCOMPLETE and more UL_TOOMUCH, with
// the list. Null with UL_NOMEM, UL_FERROR (cannot open or read),
// UL_FILESEEKERROR, UL_NOTFOUND, UL_NULLARG, UL_INVALIDARG (buffer size 0) or
// UL_RANGE (a line longer than 255 characters). error may be null.
STRLIST* strlist_read_section(const char* file, const char* section, int16_t expected,
                              int16_t* error);
// The same with a read buffer of buffer_size bytes, searching from offset.
STRLIST* strlist_read_section_at(const char* file, const char* section, int16_t expected,
                                 int16_t* error, uint16_t buffer_size, int32_t offset);
