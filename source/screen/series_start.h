// The start of a program of the series and its whole run from main: the
// screen with the series' strings and option list, the sound settings of the
// series file, the program's devices in its own order, and its play; then
// the hand-over to the next program and the clean-up. What differs from
// program to program is in one record of constants and hooks.
#pragma once
#include <cstdint>

class CScr;

// Every program of the series defines these three, which its main hands to
// series_main: the library's settings before anything else runs (the error
// document, the heap's handler, the language, the library edition), the
// fatal report when the heap runs out (it never asks for a retry), and the
// start-up, which calls series_startup with the program's record.
void prepare_library();
int16_t out_of_memory(uint16_t size, uint16_t retry);
void startup(int argc, char** argv);

struct SeriesProgram {
  const char* date;              // the build date the option list shows
  const char* description;       // name and version ("Fezel 1.00")
  const char* support_files;     // the support documents (a name or a pattern)
  const char* settings_section;  // the section of WUMBEL.SYS with the sound settings
  const char* module;            // names the program in an assertion
  // The devices, in the program's own order, for the sound devices read.
  void (*set_up_devices)(CScr* scr, int16_t sample_device, int16_t music_device);
  // Builds the first level and runs the screen (or hands it to the launcher).
  void (*play)(CScr* scr, int argc, char** argv);
  // The screen just made, before the settings are read; may be null.
  void (*screen_made)(CScr* scr) = nullptr;
};

// Makes the screen, reads the sound settings, sets up the devices, plays and
// deletes the screen again.
void series_startup(const SeriesProgram& program, int argc, char** argv);

struct SeriesRun {
  void (*prepare_library)();              // before anything else of the library
  void (*startup)(int argc, char** argv);
  void (*after_handover)() = nullptr;     // a report of the run, before the clean-up
  void (*after_cleanup)() = nullptr;
};

// main's body: the host, the library's settings, the start-up, the hand-over
// to the next program and the clean-up; 0 unless a step ended the program.
int series_main(int argc, char** argv, const SeriesRun& run);
