#include "foundation/sections.h"

#include "foundation/errors.h"
#include "foundation/files.h"

namespace {

constexpr int kEnd = -1;

// Blank, tab, CR, VT and FF; a line feed ends the line instead.
bool is_blank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Owns the reader while a section is read, so every return closes the file.
struct SectionFile {
  BFILE* reader = nullptr;
  ~SectionFile() { bfile_close(reader); }
};

// Reads to the end of the line; false when the file ended first.
bool skip_line(BFILE* reader) {
  for (int c = bfile_getc(reader); c != kEnd; c = bfile_getc(reader)) {
    if (c == '\n') return true;
  }
  return false;
}

// The file ended: UL_NOTFOUND, or UL_FERROR after a failed read.
int16_t not_found_or_error(const BFILE* reader) {
  return reader->status != UL_OKAY ? reader->status : static_cast<int16_t>(UL_NOTFOUND);
}

// Reads up to and including the section line of name: UL_OKAY, UL_NOTFOUND
// or UL_FERROR.
int16_t find_section(BFILE* reader, const char* name) {
  enum { before_brace, in_name } state = before_brace;
  size_t matched = 0;
  for (;;) {
    const int c = bfile_getc(reader);
    if (c == kEnd) return not_found_or_error(reader);
    if (state == before_brace) {
      if (c == '{') {
        state = in_name;
        matched = 0;
      } else if (!is_blank(c) && c != '\n' && !skip_line(reader)) {
        return not_found_or_error(reader);
      }
    } else if (c == '}' && name[matched] == '\0') {
      skip_line(reader);
      return reader->status;
    } else if (name[matched] != '\0' && c == static_cast<unsigned char>(name[matched])) {
      ++matched;
    } else {
      state = before_brace;
      if (c != '\n' && !skip_line(reader)) return not_found_or_error(reader);
    }
  }
}

// Reads the section's lines into list: UL_OKAY, UL_NOMEM, UL_FERROR or
// UL_RANGE.
int16_t read_lines(BFILE* reader, STRLIST* list) {
  char line[SECTION_MAX_LINE + 1];
  size_t length = 0;
  bool has_text = false;
  for (;;) {
    const int c = bfile_getc(reader);
    if (c == kEnd && reader->status) return reader->status;
    if (c == kEnd || c == '\n') {
      line[length] = '\0';
      if (strlist_add(list, line)) return UL_NOMEM;
      if (c == kEnd) return UL_OKAY;
      length = 0;
      has_text = false;
    } else if (c == '{' && !has_text) {
      return UL_OKAY;
    } else if (length + 1 >= sizeof line) {
      return UL_RANGE;
    } else {
      line[length++] = static_cast<char>(c);
      has_text = has_text || !is_blank(c);
    }
  }
}

int16_t check_count(const STRLIST* list, int16_t expected) {
  if (expected < 0 || list->count == expected) return UL_OKAY;
  return list->count < expected ? UL_INCOMPLETE : UL_TOOMUCH;
}

STRLIST* read_section(const char* file, const char* section, int16_t expected,
                      int16_t* error, uint16_t buffer_size, int32_t offset) {
  if (!file || !section) {
    *error = UL_NULLARG;
    return nullptr;
  }
  SectionFile holder;
  holder.reader = bfile_open(file, false, buffer_size, error);
  if (!holder.reader) return nullptr;
  if (offset != 0 && bfile_seek(holder.reader, offset) != UL_OKAY) {
    *error = UL_FILESEEKERROR;
    return nullptr;
  }
  *error = find_section(holder.reader, section);
  if (*error) return nullptr;
  STRLIST* list = strlist_new();
  if (!list) {
    *error = UL_NOMEM;
    return nullptr;
  }
  *error = read_lines(holder.reader, list);
  if (*error) {
    strlist_free(list);
    return nullptr;
  }
  *error = check_count(list, expected);
  return list;
}

}  // namespace

STRLIST* strlist_read_section_at(const char* file, const char* section, int16_t expected,
                                 int16_t* error, uint16_t buffer_size, int32_t offset) {
  int16_t code = UL_OKAY;
  STRLIST* list = read_section(file, section, expected, &code, buffer_size, offset);
  if (error) *error = code;
  return list;
}

STRLIST* strlist_read_section(const char* file, const char* section, int16_t expected,
                              int16_t* error) {
  return strlist_read_section_at(file, section, expected, error, SECTION_BUFFER_SIZE, 0);
}
