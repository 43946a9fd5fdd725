// Seams between the modules of the host core: its settings, the clocks, the
// presents, the terminal, the signals, the console, the script and the logs.
// Not for use outside source/platform/ and its tests.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

class Backend;

// Settings read from the environment (host.cpp).
struct HostSettings {
  bool headless = true;
  bool want_window = false;        // KELVORA_BACKEND=sdl: a window once needed
  int scale = 0;                   // KELVORA_SCALE; 0 picks the largest that fits
  uint64_t timeout_micros = 60'000'000;
};
const HostSettings& host_settings();
// Reads the settings again; a bad value is reported and its default kept.
void host_read_settings();

// The current host time without the step of a headless read.
uint64_t host_now();
// The backend, creating the window first when one is wanted and not made yet.
Backend* host_backend();
// Makes the window now when the settings ask for one (a graphics mode or a
// text screen with no terminal to show it).
void host_need_window();
// Presents when something visible changed, at most 70 times a second
// unless forced.
void host_present_due(bool force);
// When a present held back by the rate limit falls due; UINT64_MAX for none.
uint64_t host_present_deadline();
// A close request (the window closed) presses Alt-X, so each program ends
// the way it does on that key; the keys are let go a moment later. When
// they are, UINT64_MAX while none are held.
void host_handle_close(uint64_t now);
uint64_t host_close_release();

// Virtual clock (headless.cpp). Reads step it on by kVirtualStep.
constexpr uint64_t kVirtualStep = 10;
uint64_t vclock_peek();
uint64_t vclock_read();
void vclock_set(uint64_t micros);   // only forwards
void vclock_reset();
// Once the input is used up: the run ends with exit code 3 when the virtual
// clock is KELVORA_TIMEOUT past now (never when that is 0).
void timeout_start(uint64_t now);
void timeout_stop();
std::unique_ptr<Backend> make_headless_backend();

// The terminal the program runs in (terminal.cpp).
void term_reset();
bool term_active();                 // stdin and stdout are a terminal, no headless
void term_echo(const char* text, size_t n);   // to the terminal, or stderr when headless
void term_clear();
void term_cursor(int row, int column);
// Starts reading keys from the terminal (raw mode) when it is active.
void term_start_input();
// Feeds what the terminal typed as scan codes.
void term_poll_input();
// Leaves raw mode (also from a signal handler).
void term_restore();

// SIGTERM, SIGHUP and SIGINT end the program at its next safe point
// (signals.cpp).
void signals_install();

// The console (console.cpp).
void console_reset();

// Scripted input (script.cpp).
void script_reset();
void script_run_due(uint64_t now);
uint64_t script_next_time();        // UINT64_MAX when used up
// Loads KELVORA_SCRIPT when set; ends the run with a message when it is bad.
void script_load_from_environment();

// Logs of the headless runs (capture.cpp).
void dac_log_reset();
