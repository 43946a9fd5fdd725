// The game library's start-up: the edition, the program's name, the options
// that every program shares, the document paths, the CD-ROM check, the
// text-screen helpers and the hand-over to the next program.
#pragma once
#include <cstdint>

#include "foundation/strings.h"

// Edition of the library (3 in every program), set first thing by main.
extern uint8_t gamelib_edition;
void gamelib_setversion(uint8_t edition);
bool gamelib_isversion(uint8_t edition);
uint8_t gamelib_getversion();

// The program's base name without extension, set once.
extern char* gamelib_progname;
void gamelib_setprogname(const char* name);
const char* gamelib_getprogname();

// Option flags (0 or 1) and values of the command line.
extern uint8_t gamelib_opt_report;     // support, helpdesk: the support document is written
extern uint8_t gamelib_opt_noclock;    // noc: no system clock at all
extern uint8_t gamelib_opt_notimer;    // not: no clock for sound and music
extern uint8_t gamelib_opt_nojoystick; // noj
extern uint8_t gamelib_opt_noint9;     // no9: no keyboard-interrupt device
extern uint8_t gamelib_opt_nocrit;     // nocrit: no critical-error handler
extern uint8_t gamelib_opt_nomouse;    // muis
extern uint8_t gamelib_opt_lowmem;     // lomem, lowmem, geheugen
extern uint8_t gamelib_opt_lowspeed;   // lospeed, lowspeed, snelheid
extern uint8_t gamelib_opt_nomusic;    // nomusic, muziek
extern uint8_t gamelib_opt_nosample;   // nosample, geluid
extern uint16_t gamelib_delay;         // V<number>, at most 1000
constexpr uint16_t GAMELIB_MAXDELAY = 1000;

// The return program of option M: the flag, and the path in the argument
// (null when the option named none).
struct GAMELIB_RETURNPROG {
  uint8_t on;
  const char* path;
};
extern GAMELIB_RETURNPROG gamelib_returnprog;

// Start-up texts and full document paths (heap copies, freed by gamelib_cleanup);
// the viewer's document is in gamelib_options.h.
extern char* prog_description;
extern char* gamelib_support_docfilename;
extern char* gamelib_infodoc;          // may be null
extern char* gamelib_viewerprog;       // may be null
extern char* gamelib_progpath;
// The recognised options of this run that a started program receives too.
extern STRLIST* gamelib_passon_args;

// The path made complete; when the environment variable holds at least two
// characters and its second is a letter, that letter (upper case) becomes
// the drive. A new heap string.
char* gamelib_fullpath(const char* path, const char* variable);

// Runs once: checks the description, completes the document paths, reads
// the options (blanking the recognised ones in argv), and in report mode
// writes the support document's header. The option list (help, hulp, H, ?)
// and the compilation date (C) end the program. extra_options holds the
// program's own option lines as name and text pairs, ended by a null.
void gamelib_init(int argc, char** argv, const char* compile_date, const char* description,
                  const char* support_doc, const char* const* extra_options, const char* info_doc,
                  const char* viewer, const char* drive_variable, const char* viewer_wildcard);
// The option list on the text screen, then a key and the fatal exit.
[[noreturn]] void gamelib_usage(const char* compile_date, const char* description,
                                const char* support_doc, const char* const* extra_options);
// Frees the description, the document paths and the program path.
void gamelib_cleanup();
// Forgets every start-up setting, the program name and the edition, so
// that a test can run the start-up once more in the same process.
void gamelib_reset();

// The text screen for a message: exit handlers run (video mode, interrupts
// and timers back), screen cleared with attribute 7, cursor at the top left.
void gamelib_textscreen();
// "Druk op een toets." and a key; the second then ends with exit code 1.
void gamelib_waitkey();
[[noreturn]] void gamelib_waitkey_exit();

// The series settings at a program's start: the settings file path, made
// absolute on the drive that drive_variable names (gamelib_fullpath), read or
// asked for with gamelib_soundconfig_cd under the program's text. The two
// devices keep the caller's start values unless the settings set them; the
// CD-ROM drive letter goes to letter when that is not null. The dialog's
// result, or UL_NOMEM when the path could not be made.
int16_t gamelib_read_sound_settings(const char* path, const char* drive_variable, const char* program, int argc,
                                    char** argv, int16_t* sample_device, int16_t* music_device,
                                    char* letter = nullptr);

// CD-ROM: 0 no CD-ROM extension, 1 not a usable CD-ROM drive, 2 a CD-ROM drive.
enum : int16_t { GAMELIB_CDROM_NOEXTENSION = 0, GAMELIB_CDROM_NODRIVE = 1, GAMELIB_CDROM_OK = 2 };
int16_t gamelib_cdromcheck(char letter);
void gamelib_mscdex_version(int16_t* major, int16_t* minor);
// 0 for a CD-ROM drive; any other result prints why and ends the program.
int16_t gamelib_cdromerror(char letter, int16_t check_result);

// The hand-over at the end of a run: the return program, else in report
// mode the viewer (or the pager). UL_NOTAVAIL when nothing was started.
int16_t gamelib_handover();
// Starts a program in place of this one; returns UL_UNKNOWNERROR only when
// that failed and exit_on_failure is off.
int16_t gamelib_startprogram(const char* path, const char* argument, bool pass_on, bool show_error,
                             bool exit_on_failure);
const char* gamelib_exec_error_text(int error);
// The series title of a program ("FEZEL" "Grommel Kloppen"), else the name.
const char* gamelib_program_title(const char* name);
