/*
 * Hands out short-lived strings from one ring allocated on first use. Formatting goes through a
 * stack buffer, then tmpstr copies the text into bytes taken by tmpbuf_alloc. Each take moves a
 * shared position forward and wraps to the start when the rest is too small, overwriting the
 * oldest strings.
 */
#include "foundation/tmpstr.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "platform/console.h"

namespace {

constexpr uint16_t DEFAULT_SIZE = 2048;
constexpr uint16_t MIN_SIZE = 1024;
constexpr uint16_t MAX_SIZE = 50000;
constexpr size_t FORMAT_BUFFER = 256;

char* s_ring = nullptr;
uint16_t s_size = DEFAULT_SIZE;
uint16_t s_position = 0;

// The size asked for in UL_DEBUG_TMPBUFSIZE, taken as a 16-bit unsigned value
// (so "-1" is 65535) and clamped.
uint16_t configured_size() {
  uint16_t size = DEFAULT_SIZE;
  if (const char* env = std::getenv("UL_DEBUG_TMPBUFSIZE"))
    size = static_cast<uint16_t>(std::atoi(env));
  // Text that is no number gives 0 and so 1024; "70000" wraps to 4464.
  if (size > MAX_SIZE) size = MAX_SIZE;
  if (size < MIN_SIZE) size = MIN_SIZE;
  return size;
}

// No ring at all: nothing else can report, so say so plainly and stop. The
// exit handlers run first, so that a hooked keyboard cannot swallow the key.
[[noreturn]] void tmpbuf_nomem() {
  fatal_run(false);
  txt_clear_screen(7);
  txt_set_cursor(0, 0);
  FILE* err = con_stderr();
  std::fputc(7, err);
  if (ul_language == 1) {
    std::fputs("No memory for TMPBUF...\n", err);
    std::fputs("Press any key.\n", err);
  } else {
    std::fputs("Geen geheugen voor TMPBUF...\n", err);
    std::fputs("Druk op een toets.\n", err);
  }
  std::fflush(err);
  // Drops keys typed earlier, so that the message waits for a new one.
  kbd_flush();
  kbd_getkey();
  std::exit(1);
}

}  // namespace

uint16_t tmpbuf_size() { return s_size; }
uint16_t tmpbuf_position() { return s_position; }

void tmpbuf_init() {
  if (s_ring) return;
  s_size = configured_size();
  s_ring = static_cast<char*>(nq_farheap_calloc(s_size));
  if (!s_ring) {
    // A second try with the smallest size; s_size must follow, as the wrap test relies on it.
    s_size = MIN_SIZE;
    s_ring = static_cast<char*>(nq_farheap_calloc(s_size));
  }
  if (!s_ring) tmpbuf_nomem();
}

char* tmpbuf_alloc(uint16_t n) {
  tmpbuf_init();
  if (n >= s_size) {
    assert_fail(__FILE__, __LINE__, "bytes < TmpBufferSize");
    return nullptr;
  }
  // A take is never split over the end. In a ring of 2048 at position 2000, 47 bytes still fit,
  // while 48 start again at 0.
  if (uint32_t(s_position) + n >= s_size) s_position = 0;
  char* result = s_ring + s_position;
  s_position = static_cast<uint16_t>(s_position + n);
  return result;
}

char* tmpstr(const char* text) {
  if (!text) text = "";
  size_t length = std::strlen(text) + 1;
  // Without the cap the cast would turn 65537 into 1; capped, the take exceeds the largest ring
  // and is refused.
  if (length > 0xFFFF) length = 0xFFFF;
  char* copy = tmpbuf_alloc(static_cast<uint16_t>(length));
  if (!copy) {  // an ignored oversized take
    static char empty[1];
    // Cleared each time, as an earlier caller may have written to it.
    empty[0] = '\0';
    return empty;
  }
  std::memcpy(copy, text, length - 1);
  copy[length - 1] = '\0';
  return copy;
}

char* tmpvsprintf(const char* format, va_list args) {
  char buffer[FORMAT_BUFFER];
  // Formatted before the ring is touched, so arguments that are themselves ring strings are read
  // intact.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  return tmpstr(buffer);
}

char* tmpsprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char* result = tmpvsprintf(format, args);
  va_end(args);
  return result;
}

char* tmpprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char* result = tmpvsprintf(format, args);
  va_end(args);
  return result;
}
