// The host beneath the platform layer: start-up, the backend (an SDL2 window,
// or headless for tests), time, presentation and test hooks.
#pragma once
#include <cstdint>
#include <string>

// Called first by every program's main: reads the settings from the
// environment (KELVORA_BACKEND, KELVORA_DRIVES, KELVORA_SCALE, KELVORA_SCRIPT,
// KELVORA_TIMEOUT), maps the drives, turns argv[0] into a DOS path and makes
// the program's own directory current.
void host_startup(int argc, char** argv);
bool host_headless();
// The exit code of a program that needs a window where none can be opened
// (no display) and the headless backend was not asked for; it says so on
// stderr in one line.
constexpr int HOST_EXIT_NO_WINDOW = 2;

// Monotonic time in microseconds. Headless: virtual time that moves on by a
// small fixed step at every read, so busy-waits end deterministically.
uint64_t host_micros();
void host_advance(uint64_t micros);   // headless: jump the virtual clock

// The window shows page 0 through the DAC when either changed.
void host_present();

// Closing the window presses Alt-X, so a program ends the way it does on
// that key. True once that happened: a program that would open another
// screen after the key (the series menu after a game) ends instead.
bool host_closed();

// A safe point of the program: no file is being written. After SIGTERM,
// SIGHUP or SIGINT the program ends here, asking nothing: the sound kit is
// closed (what plays fades out), its streams are flushed, the terminal is
// restored and it ends by that signal. Called
// between two turns of the screen's loop and in the idle wait (pc_idle,
// also under every wait for a key); not in timed waits, which a program may
// make in the middle of its work (a palette step between two files).
void host_end_if_signalled();

// Faults of the program (SIGSEGV, SIGFPE) go to the handler, which runs on
// a stack of its own, so a stack overflow reaches it too.
void host_install_fault_handler(void (*handler)(int));

// Headless test hooks: scripted input (the format is described in
// script.cpp; false and the line's fault in error when it is bad), page 0
// captured through the DAC as a PNG file, and the DAC writes so far, a line
// "<microseconds> <first> <count>" each.
bool host_script(const std::string& text, std::string* error = nullptr);
bool host_capture_png(const std::string& path);
std::string host_dac_log();
// Called by the graphics kit for every DAC write it is asked to make.
void host_log_dac(int first, int count);
// Forgets all state so a test can start afresh (headless only).
void host_reset();
