/*
 * Runs registered exit handlers before the program ends and reports failed assertions. A report
 * runs the handlers first, newest to oldest, then prints, waits for a key and exits, unless a
 * developer chooses to continue; fault signals take the same handler path without waiting for a
 * key. Each record is emptied after its call, so repeated runs skip it. While a handler is at
 * work, s_running blocks registration, removal and nested runs.
 */
#include "foundation/fatal.h"

#include <cctype>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/keyboard.h"
#include "foundation/messages.h"
#include "platform/console.h"
#include "platform/host.h"

// The developer values of WENDRIX: a build setting.
#ifndef KELVORA_WENDRIX_SHORT
#define KELVORA_WENDRIX_SHORT "VZ"
#endif
#ifndef KELVORA_WENDRIX_LONG
#define KELVORA_WENDRIX_LONG "PRAXO"
#endif

namespace {

FATALHANDLER s_handlers[FATAL_MAXHANDLERS];
FATALHANDLER s_final;
uint8_t s_running = 0;
// Set before the handlers run, so an assertion failing inside one returns at once. It stays set
// even when the report is ignored, and later assertions then return without a report.
uint8_t s_assert_active = 0;

void call_record(FATALHANDLER& record) {
  if (!record.fn) return;
  ++s_running;
  record.fn();
  record = FATALHANDLER{};
  --s_running;
}

// Case is ignored but the whole value must match: with the default short value, vz is accepted and
// vzx is not.
bool developer_switch_on() {
  const char* value = std::getenv("WENDRIX");
  if (!value) return false;
  for (int which = 0; which < 2; ++which) {
    const char* dev = fatal_developer_value(which);
    size_t i = 0;
    while (value[i] && dev[i] &&
           std::toupper(static_cast<unsigned char>(value[i])) == std::toupper(static_cast<unsigned char>(dev[i])))
      ++i;
    if (value[i] == '\0' && dev[i] == '\0') return true;
  }
  return false;
}

// The part of a path after its last backslash, slash or colon, upper-cased
// in a temporary copy.
char* report_name(const char* file) {
  if (!file) file = "";
  const char* base = file;
  for (const char* p = file; *p; ++p)
    if (*p == '\\' || *p == '/' || *p == ':') base = p + 1;
  char* copy = tmpstr(base);
  for (char* p = copy; *p; ++p) *p = static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
  return copy;
}

void print_report(const char* file, int line, const char* expression, const char* context) {
  const bool english = ul_language == 1;
  const char* expr = expression ? expression : "--";
  if (msg_longform == 1) {
    const char* ctx = context ? context : (english ? "<none>" : "<ontbreekt>");
    const char* name = report_name(file);
    if (english) {
      msg_printf(file, line, "Assertion fails  : %s", expr);
      msg_printf(file, line, "Occurred in file : %s at line %d", name, line);
      msg_printf(file, line, "Context          : %s", ctx);
    } else {
      msg_printf(file, line, "Fatale fout           : %s", expr);
      msg_printf(file, line, "Opgetreden in bestand : %s op regel %d", name, line);
      msg_printf(file, line, "Situatie omschrijving : %s", ctx);
    }
  } else {
    const char* ctx = context ? context : "--";
    msg_printf(file, line, english ? "assertion fails \"%s\" (%s)" : "Fatale fout \"%s\" (%s)", expr, ctx);
  }
}

// Division by zero and stack faults end through the exit handlers too. A
// second fault while handling one ends at once.
volatile std::sig_atomic_t s_in_signal = 0;

extern "C" void on_fatal_signal(int sig) {
  if (s_in_signal) std::_Exit(1);
  s_in_signal = 1;
  // The handlers run before the message is printed. fatal_exit then finds their records empty and
  // has only the final handler left to call.
  fatal_run(false);
  std::fputs(sig == SIGFPE ? "Divide error\n" : "Stack fault\n", con_stderr());
  std::fflush(con_stderr());
  fatal_exit();
  // Reached when the fault struck inside a handler: fatal_run returns at once while s_running is
  // set, so the program has to be ended here.
  std::_Exit(1);
}

}  // namespace

const char* fatal_developer_value(int which) {
  return which == 0 ? KELVORA_WENDRIX_SHORT : KELVORA_WENDRIX_LONG;
}

void assert_fail(const char* file, int line, const char* expression) {
  assert_fail_context(file, line, expression, nullptr);
}

void assert_fail(const char* expression, const char* module, int line, const char* format, ...) {
  const char* context = nullptr;
  if (format) {
    va_list args;
    va_start(args, format);
    context = tmpvsprintf(format, args);
    va_end(args);
  }
  assert_fail_context(module, line, expression, context);
}

void assert_fail_context(const char* file, int line, const char* expression, const char* context) {
  // Kept because the key prompt below forces the long form; the caller's setting is put back on
  // both ways out.
  const int16_t longform = msg_longform;
  if (s_assert_active) return;

  msg_close();
  msg_file_on();
  s_assert_active = 1;
  msg_report_begin();
  msg_set_screen(true);
  // False keeps control here, and the final handler is saved for the exit after the key press.
  fatal_run(false);
  txt_clear_screen(7);
  txt_set_cursor(0, 0);
  msg_set_callback(nullptr);

  print_report(file, line, expression, context);
  msg_longform = 1;
  msg_printf(file, line, ul_language == 1 ? "Press any key." : "Druk op een toets.");

  const bool developer = developer_switch_on();
  msg_close();
  // Keys typed before the report are discarded, so they cannot answer it.
  kbd_flush();
  msg_longform = longform;
  // A keyboard hook still in place (the report fired inside an exit handler)
  // would keep every key from the BIOS.
  int9_remove();
  const int16_t key = kbd_getkey();
  // Continuing resumes right after the failed assertion, so callers still need their own checks.
  // Handlers that have already run are no longer registered.
  if (key == KEY_ALT_I && developer) {
    msg_printf(file, line, "Assertion ignored!");
    msg_report_end();
    return;
  }
  msg_longform = longform;
  msg_close();
  fatal_run(true);
  // Needed when the report came from inside a handler, where fatal_run returns without exiting.
  std::exit(1);
}

int16_t fatal_register(fatal_fn fn, const char* file, int line) {
  if (s_running) return UL_NOTAVAIL;
  if (!fn) return UL_NULLARG;
  if (fatal_is_registered(fn)) return UL_DUPLICATE;
  for (FATALHANDLER& slot : s_handlers) {
    if (!slot.fn) {
      // The first empty slot is taken, so slot order is registration order, which fatal_run relies
      // on.
      slot = FATALHANDLER{file, static_cast<int16_t>(line), fn};
      return UL_OKAY;
    }
  }
  assert_fail_context(file, line, ul_fataltext(), ul_errtext(UL_TOOMUCH));
  // Reached when the report was ignored or an earlier one suppresses it.
  return UL_LISTFULL;
}

int16_t fatal_unregister(fatal_fn fn) {
  if (s_running) return UL_NOTAVAIL;
  for (int i = 0; i < FATAL_MAXHANDLERS; ++i) {
    if (fn && s_handlers[i].fn == fn) {
      // Closing the gap preserves the order: with A, B, C and A removed, a later D would otherwise
      // land in slot 0 and run last, not first.
      for (int j = i; j + 1 < FATAL_MAXHANDLERS; ++j) s_handlers[j] = s_handlers[j + 1];
      s_handlers[FATAL_MAXHANDLERS - 1] = FATALHANDLER{};
      return UL_OKAY;
    }
  }
  return UL_NOTFOUND;
}

bool fatal_is_registered(fatal_fn fn) {
  if (!fn) return false;
  for (const FATALHANDLER& slot : s_handlers)
    if (slot.fn == fn) return true;
  return false;
}

void fatal_set_final(fatal_fn fn, const char* file, int line) {
  if (s_running) return;
  // Replaces any earlier final handler; a null function leaves none, since call_record skips it.
  s_final = FATALHANDLER{file, static_cast<int16_t>(line), fn};
}

void fatal_run(bool and_exit) {
  if (s_running) return;
  // The last registered handler goes first, so one that depends on an older handler's resources
  // still finds them in place.
  for (int i = FATAL_MAXHANDLERS - 1; i >= 0; --i) call_record(s_handlers[i]);
  if (!and_exit) return;
  call_record(s_final);
  std::exit(1);
}

void fatal_exit() { fatal_run(true); }

bool fatal_is_running() { return s_running != 0; }

FATALHANDLER fatal_slot(int i) {
  // A bad index gives the same empty record as an unused slot.
  if (i < 0 || i >= FATAL_MAXHANDLERS) return FATALHANDLER{};
  return s_handlers[i];
}

int16_t utillib_init() {
  host_install_fault_handler(on_fatal_signal);
  return UL_OKAY;
}
