/*
 * Applies a wildcard rename pattern to a file name and puts the result after a chosen directory.
 * rename_name does the character work; rename_path and rename_path_to differ only in whose
 * directory rename_in keeps, the source's or the pattern's. Results are new heap strings, or null.
 */
#include <cstring>
#include <string>

#include "foundation/memory.h"
#include "foundation/paths.h"

namespace {

size_t dot_or_length(const char* s) {
  const char* dot = std::strchr(s, '.');
  return dot ? static_cast<size_t>(dot - s) : std::strlen(s);
}

// The renamed source in the directory that prefix's name part follows.
char* rename_in(const char* prefix, const char* source, const char* pattern) {
  if (!prefix || !source || !pattern) return nullptr;
  const char* source_name = fnamep(source);
  const char* pattern_name = fnamep(pattern);
  if (!*source_name || !*pattern_name) return nullptr;
  char* name = rename_name(source_name, pattern_name);
  if (!name) return nullptr;
  std::string path(prefix, static_cast<size_t>(fnamep(prefix) - prefix));
  path += name;
  nq_free(name);
  return nq_strdup(path.c_str());
}

}  // namespace

char* rename_name(const char* name, const char* pattern) {
  if (!name || !pattern) return nullptr;
  char expanded[WILD_EXPANDED_SIZE];
  wild_expand(expanded, pattern);
  const size_t d = dot_or_length(expanded);
  const size_t e = dot_or_length(name);
  const size_t f = std::strlen(name) - e;   // from the dot on, 0 without one
  // A pattern position yields at most one character, so the result fits the size of the expanded
  // pattern.
  char result[WILD_EXPANDED_SIZE];
  size_t n = 0;
  for (size_t i = 0; expanded[i]; ++i) {
    const char c = expanded[i];
    if (c != '?') {
      result[n++] = c;
    } else if (i < d) {
      if (i < e) result[n++] = name[i];
    } else {
      result[n++] = i - d < f ? name[i + e - d] : ' ';
    }
  }
  result[n] = '\0';
  return nq_strdup(result);
}

char* rename_path(const char* source, const char* pattern) {
  return rename_in(source, source, pattern);
}

char* rename_path_to(const char* source, const char* pattern) {
  return rename_in(pattern, source, pattern);
}
