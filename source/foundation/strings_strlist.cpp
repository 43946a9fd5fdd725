/*
 * Keeps a list of string copies in one array that grows in steps and ends in a null entry. Adding
 * is the central path: the array and environment variants both go through it, and it grows the
 * array before storing. count leaves out the null entry, so allocated must stay above count once
 * the array exists.
 */
#include <cstdlib>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/memory.h"
#include "foundation/strings.h"

namespace {

// Bytes of an array of n string pointers, 0 when that exceeds a heap block.
uint32_t array_bytes(uint32_t n) {
  const uint32_t bytes = n * static_cast<uint32_t>(sizeof(char*));
  // The first test is needed because allocated has only 16 bits.
  return n > UINT16_MAX || bytes > NQ_MAXBLOCK ? 0 : bytes;
}

}  // namespace

STRLIST* strlist_new() {
  auto* list = static_cast<STRLIST*>(nq_calloc(1, sizeof(STRLIST)));
  if (list) list->owned = true;
  return list;
}

// Overwrites the record without freeing, so one that still holds strings must go through
// strlist_free first.
STRLIST* strlist_init(STRLIST* list) {
  if (!list) return strlist_new();
  *list = STRLIST{};
  return list;
}

int16_t strlist_grow(STRLIST* list, uint16_t n) {
  if (!list) return UL_NULLARG;
  const uint32_t entries = static_cast<uint32_t>(list->allocated) + n;
  const uint32_t bytes = array_bytes(entries);
  if (bytes == 0) return UL_NOMEM;
  void* grown = nq_realloc(list->items, bytes);
  if (!grown) return UL_NOMEM;
  list->items = static_cast<char**>(grown);
  // The new slots are cleared so that no stray pointer follows the strings.
  for (uint32_t i = list->allocated; i < entries; ++i) list->items[i] = nullptr;
  list->allocated = static_cast<uint16_t>(entries);
  return UL_OKAY;
}

int16_t strlist_add(STRLIST* list, const char* text) {
  if (!list) return UL_NULLARG;
  if (!list->items) {
    list->items = static_cast<char**>(nq_calloc(STRLIST_STEP, sizeof(char*)));
    if (!list->items) return UL_NOMEM;
    list->allocated = STRLIST_STEP;
  }
  // One slot is kept for the null entry: ten slots hold nine strings, and the tenth string grows
  // the array to twenty.
  if (list->count + 1 >= list->allocated) {
    const int16_t error = strlist_grow(list, STRLIST_STEP);
    if (error) return error;
  }
  // Copied before count changes, so a failed copy leaves the strings in the list as they were.
  char* copy = nq_strdup(text);
  if (!copy) return UL_NOMEM;
  list->items[list->count] = copy;
  ++list->count;
  list->items[list->count] = nullptr;
  return UL_OKAY;
}

int16_t strlist_add_array(STRLIST* list, const char* const* texts) {
  if (!list || !texts) return UL_NULLARG;
  // Strings added before an error stay in the list.
  for (; *texts; ++texts) {
    const int16_t error = strlist_add(list, *texts);
    if (error) return error;
  }
  return UL_OKAY;
}

int16_t strlist_add_env(STRLIST* list, const char* variable) {
  if (!list || !variable) return UL_NULLARG;
  char* name = strdupupr(variable);
  if (!name) return UL_NOMEM;
  const char* value = std::getenv(name);
  nq_free(name);
  if (!value) return UL_NOTAVAIL;
  // The copy is cut up in place by writing zeros over the semicolons, which must not happen to the
  // environment itself.
  char* parts = strdupupr(value);
  if (!parts) return UL_NOMEM;
  int16_t error = UL_OKAY;
  for (char* part = parts; part && !error;) {
    char* semicolon = std::strchr(part, ';');
    if (semicolon) *semicolon = '\0';
    if (*part) error = strlist_add(list, part);
    part = semicolon ? semicolon + 1 : nullptr;
  }
  nq_free(parts);
  return error;
}

const char* strlist_get(const STRLIST* list, int16_t index) {
  if (!list || index < 0 || index >= list->count) return nullptr;
  return list->items[index];
}

uint16_t strlist_count(const STRLIST* list) { return list ? list->count : 0; }

void strlist_free(STRLIST* list) {
  if (!list) return;
  for (uint16_t i = 0; i < list->count; ++i) nq_free(list->items[i]);
  nq_freeptr(list->items);
  list->count = 0;
  list->allocated = 0;
  if (list->owned) {
    list->owned = false;
    nq_free(list);
  }
}

int strlist_compare(const void* a, const void* b) {
  // qsort passes the addresses of the slots, hence the extra dereference.
  return std::strcmp(*static_cast<char* const*>(a), *static_cast<char* const*>(b));
}

void strlist_sort(STRLIST* list, strlist_compare_fn compare) {
  if (!list || list->count == 0) return;
  // Sorting only count entries keeps the null entry last and away from compare.
  std::qsort(list->items, list->count, sizeof(char*), compare ? compare : strlist_compare);
}
