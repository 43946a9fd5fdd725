/*
 * Takes each diagnostic text to the callback, then to the document, then to the screen when that
 * is on or the document could not be written. The formatting functions end in msg_output, which
 * does this under a re-entrancy guard. msg_open opens the document on demand; msg_flush counts the
 * messages and closes it once the limit is passed, so the stream may be gone after a message.
 * Settings, stream, path and guards are file-level state shared by all callers.
 */
#include "foundation/messages.h"

#include <cstdarg>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/extraheap.h"
#include "foundation/fatal.h"
#include "foundation/files.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "platform/console.h"

int16_t msg_longform = 1;

namespace {

constexpr int16_t MAX_LIMIT = 32000;
constexpr uint16_t MAX_PATH_LENGTH = 127;

char* s_fname = nullptr;
FILE* s_stream = nullptr;
uint16_t s_count = 0;
uint16_t s_limit = 0;
bool s_append = false;
// Set by the first successful opening. From then on the document is appended to, since reopening
// it for rewriting between messages would lose the earlier ones.
bool s_opened_before = false;
bool s_file_off = false;
bool s_screen = false;
msg_callback_fn s_callback = nullptr;

// Re-entrancy guards, and their values saved while a report writes through.
uint8_t s_formatting = 0;
uint8_t s_outputting = 0;
uint8_t s_saved_formatting = 0;
uint8_t s_saved_outputting = 0;

// Makes the document's path from name, in the far heap whatever heap is
// selected; a name that cannot be made a path is a failed assertion.
void make_filename(const char* name) {
  const uint32_t target = nq_extraheap_save();
  int16_t error = UL_OKAY;
  s_fname = path_make(name, nullptr, MAX_PATH_LENGTH, &error);
  nq_extraheap_restore(target);
  if (!s_fname) assert_fail(__FILE__, __LINE__, "nq_fname_output");
}

// "NAME.CPP 12: ": the base name of the source cut to 12 characters.
void write_prefix(FILE* stream, const char* file, int line) {
  const char* base = file ? file : "";
  for (const char* p = base; *p; ++p)
    if (*p == '\\' || *p == '/' || *p == ':') base = p + 1;
  std::fprintf(stream, "%.12s %d: ", base, line);
}

void write_line(FILE* stream, const char* file, int line, const char* text) {
  if (msg_longform != 1) write_prefix(stream, file, line);
  std::fputs(text ? text : "", stream);
  // msg_open opens the document in binary mode, so the line end is spelled out in full.
  std::fputs("\r\n", stream);
}

// Writes to the document; true when that failed.
bool write_document(const char* file, int line, const char* text) {
  FILE* stream = msg_open();
  if (!stream) return true;
  write_line(stream, file, line, text);
  std::fflush(stream);
  // The error flag must be read before msg_flush, which may close the stream.
  const bool failed = std::ferror(stream) != 0;
  msg_flush();
  return failed;
}

void write_screen(bool failed, const char* file, int line, const char* text) {
  FILE* screen = con_stderr();
  if (failed && !s_file_off) std::fprintf(screen, "Problem with file %s\r\n", s_fname ? s_fname : "");
  write_line(screen, file, line, text);
  std::fflush(screen);
}

// After a failed write the user sees the message and answers with a key;
// Alt-X ends the program. While the keyboard interrupt is hooked no key can
// reach the BIOS, so the program goes on without waiting.
void wait_after_failure() {
  if (int9_installed()) return;
  kbd_flush();
  if (kbd_getkey() == KEY_ALT_X) fatal_run(true);
}

}  // namespace

void msg_set_longform(int16_t longform) { msg_longform = longform; }

void msg_printf(const char* file, int line, const char* format, ...) {
  // The guard covers the msg_output call too, so a msg_printf made by the callback is dropped
  // before it formats anything.
  if (s_formatting) return;
  s_formatting = 1;
  char buffer[128];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  msg_output(file, line, buffer);
  s_formatting = 0;
}

void msg_printf_prefixed(const char* file, int line, const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  msg_output_prefixed(file, line, buffer);
}

void msg_output(const char* file, int line, const char* text) {
  if (s_outputting) return;
  // Set before the callback runs: a message sent from inside the callback returns at once instead
  // of recursing.
  s_outputting = 1;
  if (s_callback) s_callback(file, line, text);
  const bool failed = write_document(file, line, text);
  if (failed || s_screen) write_screen(failed, file, line, text);
  if (failed) wait_after_failure();
  s_outputting = 0;
}

void msg_output_prefixed(const char* file, int line, const char* text) {
  const int16_t saved = msg_longform;
  msg_longform = 0;
  msg_output(file, line, text);
  msg_longform = saved;
}

void msg_errcode(const char* file, int line, int16_t code) { msg_output_prefixed(file, line, ul_errtext(code)); }

void msg_set_filename(const char* name) {
  // The open stream belongs to the old path, so it is closed before the path is replaced.
  msg_close();
  nq_freeptr(s_fname);
  make_filename(name);
}

const char* msg_get_filename() {
  if (!s_fname) make_filename("nqdebug.doc");
  return s_fname;
}

void msg_set_append(bool append) { s_append = append; }
bool msg_get_append() { return s_append; }

void msg_set_limit(int32_t limit) {
  if (limit < 0) limit = 0;
  if (limit > MAX_LIMIT) limit = MAX_LIMIT;
  // An unchanged limit leaves the open document and its count alone; a new one closes it and
  // restarts the count at 0.
  if (uint16_t(limit) == s_limit) return;
  s_limit = uint16_t(limit);
  msg_close();
}

int16_t msg_get_limit() { return int16_t(s_limit); }

void msg_close() {
  if (s_stream) fio_closeptr(&s_stream);
  s_count = 0;
}

void msg_file_off() {
  msg_close();
  s_file_off = true;
}

void msg_file_on() { s_file_off = false; }

void msg_set_screen(bool on) { s_screen = on; }
bool msg_get_screen() { return s_screen; }

void msg_set_callback(msg_callback_fn callback) {
  msg_close();
  s_callback = callback;
}

FILE* msg_open() {
  if (s_file_off) return nullptr;
  if (s_stream) return s_stream;
  const char* path = msg_get_filename();
  if (!path) return nullptr;
  s_stream = fio_open(path, s_append || s_opened_before ? "ab" : "wb");
  if (s_stream) {
    s_opened_before = true;
    fio_seek(s_stream, 0, 2);
  }
  return s_stream;
}

void msg_flush() {
  if (!s_stream) return;
  std::fflush(s_stream);
  // With limit 2 the counts 1 and 2 keep the document open and 3 closes it; with limit 0 the first
  // message already does.
  if (++s_count > s_limit) msg_close();
}

void msg_report_begin() {
  // One pair is saved, so a second begin before the matching end would overwrite the values to
  // restore.
  s_saved_formatting = s_formatting;
  s_saved_outputting = s_outputting;
  s_formatting = 0;
  s_outputting = 0;
}

void msg_report_end() {
  s_formatting = s_saved_formatting;
  s_outputting = s_saved_outputting;
}
