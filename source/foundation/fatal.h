// Assertions, the fatal exit and the exit-handler table.
//
// A failed assertion writes a report to the screen and the error document,
// runs the exit handlers (which undo interrupt hooks, timer rates and sound
// hardware), waits for a key and ends the program with exit code 1. With the
// developer switch on (WENDRIX set to a developer value), Alt-I at that key
// lets the program go on as if the condition had held.
#pragma once
#include <cstdint>

#include "foundation/tmpstr.h"

using fatal_fn = void (*)();

// One slot of the exit-handler table; empty when fn is null.
struct FATALHANDLER {
  const char* file;
  int16_t line;
  fatal_fn fn;
};
constexpr int FATAL_MAXHANDLERS = 8;

// The report for a failed condition at file and line (file may be a path; the
// report shows its base name). expression and context may be null.
void assert_fail(const char* file, int line, const char* expression);
void assert_fail_context(const char* file, int line, const char* expression, const char* context);
// The same with a module name given explicitly and an optional printf-style
// context (format may be null).
void assert_fail(const char* expression, const char* module, int line, const char* format = nullptr, ...)
    __attribute__((format(printf, 4, 5)));

// Every precondition of the system: on a false condition, the report at this
// source file and line. When the report is ignored, execution goes on.
#define UL_ASSERT(cond) \
  ((cond) ? (void)0 : assert_fail(__FILE__, __LINE__, tmpstr(#cond)))
// The same with a printf-style context.
#define UL_ASSERT_MSG(cond, ...) \
  ((cond) ? (void)0 : assert_fail(tmpstr(#cond), __FILE__, __LINE__, __VA_ARGS__))

// Adds a handler: 0, or UL_NOTAVAIL while handlers run, UL_NULLARG for null,
// UL_DUPLICATE when already there; a full table is a fatal report at file and
// line (UL_LISTFULL when ignored).
int16_t fatal_register(fatal_fn fn, const char* file, int line);
// Removes a handler and closes the gap: 0, UL_NOTAVAIL while handlers run,
// UL_NOTFOUND when absent.
int16_t fatal_unregister(fatal_fn fn);
bool fatal_is_registered(fatal_fn fn);
// The record run last by a fatal exit; ignored while handlers run.
void fatal_set_final(fatal_fn fn, const char* file, int line);
// Runs the handlers, last registered first, each once. With and_exit true it
// then runs the final record and ends the program with exit code 1. Does
// nothing while handlers are running.
void fatal_run(bool and_exit);
// fatal_run(true): returns only when called from a running handler.
void fatal_exit();
// True while a handler is being called.
bool fatal_is_running();
// A copy of slot i (0..7) of the table.
FATALHANDLER fatal_slot(int i);

// Start-up call of the library; returns 0. Also routes division by zero and
// stack faults to the fatal exit.
int16_t utillib_init();

// The developer values of WENDRIX that allow Alt-I to ignore an assertion
// (compared ignoring case). Set at build time with KELVORA_WENDRIX_SHORT and
// KELVORA_WENDRIX_LONG; "VZ" and "PRAXO" by default.
const char* fatal_developer_value(int which);
