// DOS paths: full upper-case paths from user or program names, joining and
// splitting, 8.3 wildcard matching, wildcard renames and temporary file names.
// Every path is a DOS path of at most 127 characters.
#pragma once
#include <cstdint>

constexpr uint16_t PATH_MAX_DOS = 127;

// The full upper-case path of name (white space removed, the extension put in
// place of the name's own when given), at most max characters, as a new heap
// string; null on failure with the code in *error (when error is given):
// UL_NULLARG, UL_INVALIDEXTENSION, UL_NOMEM, UL_PATHTOOLONG, UL_INVALIDPATH.
char* path_make(const char* name, const char* extension, uint16_t max, int16_t* error);
// path_make with the maximum 127 and no error out.
char* path_make_ext(const char* name, const char* extension);
// directory + '\' (unless empty or already there) + name, upper-cased; null
// for a null part or when out of memory.
char* path_join(const char* directory, const char* name);
// Splits the full path of path: drive (A = 0), directory with its drive (the
// root keeps its backslash) and name, each as a new heap string. Any out may
// be null. Returns path_make's error, or UL_NOMEM.
int16_t path_split(const char* path, int16_t* drive, char** directory, char** name);
// The current drive and directory ("C:\WORK") in buffer, or in a new heap
// block when buffer is null; null when it cannot be read or needs more than
// size bytes with its terminator.
char* path_current(char* buffer, uint16_t size);

// The base name: after the last '\', else after the last '/', else after the
// last ':', else the whole path.
const char* fnamep(const char* path);
const char* ffnamep(const char* path);

// Expands an 8.3 wildcard pattern into out: upper case, a leading '.' gets a
// '*' in front, at most 8 characters before the first '.' and 3 after it,
// each '*' filling the rest of its part with '?'. The pattern is not changed.
constexpr int WILD_EXPANDED_SIZE = 13;
void wild_expand(char out[WILD_EXPANDED_SIZE], const char* pattern);
// Whether the base name of filename matches pattern in DOS 8.3 fashion; a
// caller matching many names can pass the pattern expanded once (or null).
// The base name must have at most 12 characters.
bool fnamematch(const char* filename, const char* pattern, const char* expanded);

// name with the rename pattern applied ("FILE.TXT", "*.BAK" -> "FILE.BAK"), as
// a new heap string; null for a null part or when out of memory.
char* rename_name(const char* name, const char* pattern);
// The source's name renamed by the pattern's name part, in the source's
// directory (rename_path) or in the pattern's (rename_path_to).
char* rename_path(const char* source, const char* pattern);
char* rename_path_to(const char* source, const char* pattern);

// The full path of a file that does not exist yet, in the preferred
// directory, a directory of TEMP or TMP, the current directory or the root of
// the current drive, whichever first exists and has min_free bytes free on
// its drive; the name is eight random digits and the extension (".TMP" by
// default). Null when none is found, or with path_make's error in *error.
char* tmpfile_name(const char* directory, const char* extension, uint32_t min_free, int16_t* error);
// The same with at least 16384 bytes free.
char* tmpfile_name(const char* directory, int16_t* error);
char* tmpfile_name(const char* directory, const char* extension, int16_t* error);
