// Diagnostic messages and the error document. Messages go to one text file
// (opened for each message and closed again after a settable number of
// messages), optionally also to the screen, and to a user callback.
#pragma once
#include <cstdint>
#include <cstdio>

// Watches every message; its result is ignored.
using msg_callback_fn = int16_t (*)(const char* file, int line, const char* text);

// 1: messages without prefix (and the long assertion report); 0: every
// message starts with "NAME.CPP 12: " (base name of its source, line).
extern int16_t msg_longform;
void msg_set_longform(int16_t longform);

// Formats into 128 bytes (longer text is cut) and writes with msg_output.
// A nested call while one is formatting is dropped.
void msg_printf(const char* file, int line, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Formats into 256 bytes and writes with the prefix.
void msg_printf_prefixed(const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void msg_output(const char* file, int line, const char* text);
void msg_output_prefixed(const char* file, int line, const char* text);
// The code's text, prefixed.
void msg_errcode(const char* file, int line, int16_t code);

// The document's path: a full upper-case path made of name ("nqdebug.doc"
// until set). Setting closes the document.
void msg_set_filename(const char* name);
const char* msg_get_filename();
// Whether the first opening of the run appends instead of rewriting.
void msg_set_append(bool append);
bool msg_get_append();
// The document closes after limit + 1 messages (0..32000, 0 at start).
void msg_set_limit(int32_t limit);
int16_t msg_get_limit();
void msg_close();
// While off, no message goes to the document (each goes to the screen).
void msg_file_off();
void msg_file_on();
void msg_set_screen(bool on);
bool msg_get_screen();
// Closes the document and sets the callback (null removes it).
void msg_set_callback(msg_callback_fn callback);
// The open document, opening it when needed; null when off or on failure.
FILE* msg_open();
void msg_flush();

// The assertion report writes through the guards of a message in progress,
// so that a report raised inside one is never lost; when the report is
// ignored the guards come back.
void msg_report_begin();
void msg_report_end();
