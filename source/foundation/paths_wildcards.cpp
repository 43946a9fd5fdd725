#include <cstring>

#include "foundation/fatal.h"
#include "foundation/paths.h"
#include "platform/ascii.h"

namespace {

constexpr size_t kNameLength = 8;
constexpr size_t kExtensionLength = 3;
constexpr size_t kMaxBaseName = 12;

// Copies one part of a pattern (up to '.' or the end) into out, at most limit
// characters, a '*' filling the rest with '?'. Returns the end of the part.
const char* expand_part(const char* part, size_t limit, char*& out) {
  size_t written = 0;
  for (; *part && *part != '.'; ++part) {
    if (*part == '*') {
      for (; written < limit; ++written) *out++ = '?';
    } else if (written < limit) {
      *out++ = ascii_upper(*part);
      ++written;
    }
  }
  return part;
}

bool match_expanded(const char* name, const char* pattern) {
  for (; *pattern; ++pattern) {
    if (*pattern == '.') {
      if (*name != '.') return false;
      ++name;
    } else if (*pattern == '?') {
      if (*name && *name != '.') ++name;
    } else {
      if (ascii_upper(*name) != *pattern) return false;
      ++name;
    }
  }
  return *name == '\0';
}

}  // namespace

void wild_expand(char out[WILD_EXPANDED_SIZE], const char* pattern) {
  char* p = out;
  if (!pattern) pattern = "";
  const char* rest = pattern;
  if (*rest == '.') {
    expand_part("*", kNameLength, p);
  } else {
    rest = expand_part(rest, kNameLength, p);
  }
  *p++ = '.';
  if (*rest == '.') expand_part(rest + 1, kExtensionLength, p);
  *p = '\0';
}

bool fnamematch(const char* filename, const char* pattern, const char* expanded) {
  const char* base = filename ? fnamep(filename) : nullptr;
  if (!base || !pattern || std::strlen(base) > kMaxBaseName) {
    assert_fail_context(__FILE__, __LINE__, "fn && wildc && strlen( fn ) < 13",
                        tmpsprintf("fnamematch %s %s", filename ? filename : "(null)",
                                   pattern ? pattern : "(null)"));
    return false;
  }
  // Room for 12 characters, an added dot and the zero.
  char name[kMaxBaseName + 2];
  std::strcpy(name, base);
  if (!std::strchr(name, '.')) std::strcat(name, ".");
  char own[WILD_EXPANDED_SIZE];
  if (!expanded) {
    wild_expand(own, pattern);
    expanded = own;
  }
  return match_expanded(name, expanded);
}
