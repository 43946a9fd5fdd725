// The command-line options of the start-up (used by gamelib_init).
#pragma once

#include "screen/gamelib.h"

// The full path of the document that the viewer is given (start-up internal).
extern char* viewer_wildcard;

// What the option list and the compilation-date option print.
struct GAMELIB_STARTINFO {
  const char* compile_date;
  const char* description;
  const char* const* extra_options;   // name and text pairs
};

// Reads one argument: a recognised option sets its flag, may be kept for
// passing on and is replaced by an empty string in the argument vector.
void gamelib_read_option(char*& argument, const GAMELIB_STARTINFO& info);
// Whether an option other than support and helpdesk was given.
bool gamelib_options_changed();
// The support lines of the settings the options changed.
void gamelib_log_options();
// All flags and values back to their start.
void gamelib_reset_options();
