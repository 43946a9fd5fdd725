// Temporary strings: short-lived texts taken from one ring buffer instead of
// the heap. A string stays valid until the ring wraps over it; callers use it
// at once and never free it.
#pragma once
#include <cstdarg>
#include <cstdint>

// Size of the ring in bytes: 2048, or UL_DEBUG_TMPBUFSIZE clamped to
// 1024..50000 as unsigned 16-bit values, fixed by the first take.
uint16_t tmpbuf_size();
// Allocates the ring when it does not exist yet.
void tmpbuf_init();
// n bytes of the ring; n must be smaller than the ring.
char* tmpbuf_alloc(uint16_t n);
// A copy of the string (an empty string for null).
char* tmpstr(const char* text);
// The formatted text, at most 255 characters.
char* tmpsprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
char* tmpprintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
char* tmpvsprintf(const char* format, va_list args) __attribute__((format(printf, 1, 0)));
// Offset of the next take in the ring.
uint16_t tmpbuf_position();
