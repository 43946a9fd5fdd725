#include "foundation/strings.h"

#include <cstring>

#include "foundation/errors.h"
#include "foundation/memory.h"
#include "platform/ascii.h"

namespace {

const char* or_empty(const char* s) { return s ? s : ""; }

}  // namespace

bool streq(const char* a, const char* b) { return std::strcmp(or_empty(a), or_empty(b)) == 0; }

bool strieq(const char* a, const char* b) {
  a = or_empty(a);
  b = or_empty(b);
  for (; *a && ascii_upper(*a) == ascii_upper(*b); ++a, ++b) {
  }
  return ascii_upper(*a) == ascii_upper(*b);
}

bool strempty(const char* s) { return !s || !*s; }

bool strhastext(const char* s) { return strskipblank(s) != nullptr; }

const char* strskipblank(const char* s) {
  if (!s) return nullptr;
  while (ascii_is_space(*s)) ++s;
  return *s ? s : nullptr;
}

int16_t strcopy(char* destination, const char* source, uint16_t size) {
  if (size == 0) return UL_OKAY;
  source = or_empty(source);
  const size_t length = std::strlen(source);
  // size includes the zero: "ABCDE" with size 4 leaves "ABC" and gives UL_RANGE, while "ABC" fits
  // whole.
  const size_t n = length < size ? length : size - 1u;
  std::memcpy(destination, source, n);
  destination[n] = '\0';
  return n < length ? UL_RANGE : UL_OKAY;
}

char* strdupupr(const char* s) {
  char* copy = nq_strdup(s);
  if (copy) {
    for (char* p = copy; *p; ++p) *p = ascii_upper(*p);
  }
  return copy;
}

int16_t strfirstupper(const char* s) {
  if (!s) return -1;
  // The bound keeps the index within the 16-bit result.
  for (int i = 0; s[i] && i < INT16_MAX; ++i) {
    if (s[i] >= 'A' && s[i] <= 'Z') return static_cast<int16_t>(i);
  }
  return -1;
}
