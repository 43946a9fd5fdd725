// The game library's start-up state, the edition and program name, the
// document paths and the support document's header.
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/paths.h"
#include "platform/ascii.h"
#include "platform/dos.h"
#include "screen/gamelib.h"
#include "screen/gamelib_options.h"
#include "screen/helpdesk_pager.h"

uint8_t gamelib_edition = 0;
char* gamelib_progname = nullptr;

uint8_t gamelib_opt_report = 0;
uint8_t gamelib_opt_noclock = 0;
uint8_t gamelib_opt_notimer = 0;
uint8_t gamelib_opt_nojoystick = 0;
uint8_t gamelib_opt_noint9 = 0;
uint8_t gamelib_opt_nocrit = 0;
uint8_t gamelib_opt_nomouse = 0;
uint8_t gamelib_opt_lowmem = 0;
uint8_t gamelib_opt_lowspeed = 0;
uint8_t gamelib_opt_nomusic = 0;
uint8_t gamelib_opt_nosample = 0;
uint16_t gamelib_delay = 0;
GAMELIB_RETURNPROG gamelib_returnprog = {0, nullptr};

char* prog_description = nullptr;
char* gamelib_support_docfilename = nullptr;
char* gamelib_infodoc = nullptr;
char* viewer_wildcard = nullptr;
char* gamelib_viewerprog = nullptr;
char* gamelib_progpath = nullptr;
STRLIST* gamelib_passon_args = nullptr;

namespace {

// True until gamelib_init has run; gamelib_reset sets it again, so that a new start-up is
// accepted.
bool s_firsttime = true;

constexpr const char* kHelpdeskWildcard = "HELPDESK.DOC";
constexpr const char* kSupportWildcard = "SUP*.DOC";

bool is_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// A digit, a '.' and a digit around the first '.'.
bool has_version_number(const char* description) {
  const char* p = description ? std::strchr(description, '.') : nullptr;
  return p && p > description && ascii_is_digit(p[-1]) && ascii_is_digit(p[1]);
}

void check_description(const char* description) {
  if (!has_version_number(description))
    assert_fail("( p = strchr( prog_description, '.' ) ) && ( (_ctype+1)[p[ 1 ]] & 0x4 ) && "
                "( (_ctype+1)[p[ -1 ]] & 0x4 )",
                "gamelib1", 172, "Versie nummer ontbreekt in \"%s\".", description ? description : "");
}

// Edition 3 has to name a document that matches kHelpdeskWildcard, every other edition one that
// matches kSupportWildcard. A null name fails in both cases. The edition must therefore be set
// before gamelib_init runs.
void check_support_doc(const char* support_doc) {
  if (gamelib_isversion(3)) {
    if (!support_doc || !fnamematch(support_doc, kHelpdeskWildcard, nullptr))
      assert_fail("support_docfilename && fnamematch( support_docfilename, helpdesk_docwildcard, 0 )",
                  "gamelib1", 181);
  } else if (!support_doc || !fnamematch(support_doc, kSupportWildcard, nullptr)) {
    assert_fail("support_docfilename && fnamematch( support_docfilename, support_docwildcard, 0 )",
                "gamelib1", 184);
  }
}

char* fullpath_or_null(const char* path, const char* variable) {
  return path ? gamelib_fullpath(path, variable) : nullptr;
}

// Works only once gamelib_opt_report is set, as support_log writes nothing before that. Its first
// line is also the one that creates the document in a normal start-up.
void log_header(const char* compile_date, const char* description) {
  support_log("%s", "");
  support_logtext("Programma", description);
  support_logtext("Compilatie-datum", compile_date);
  int major = 0, minor = 0;
  dos_version(&major, &minor);
  support_log("%-25.25s: %d.%d", "DOS Versie", major, minor);
  support_logmemory();
  support_log("%s", "");
  if (gamelib_options_changed()) {
    support_log("%s", "Instellingen gewijzigd via opstart-argumenten:");
    support_log("%s", "");
    gamelib_log_options();
    support_log("%s", "");
  }
  support_log("Meldingen van %s", description);
  support_log("%s", "");
}

}  // namespace

void gamelib_setversion(uint8_t edition) { gamelib_edition = edition; }
bool gamelib_isversion(uint8_t edition) { return gamelib_edition == edition; }
uint8_t gamelib_getversion() { return gamelib_edition; }

// Keeps its own copy of the name, cut at the first '.', so "SPEL.EXE" becomes "SPEL". The name can
// be set once per run; gamelib_reset frees it and makes room for another.
void gamelib_setprogname(const char* name) {
  if (gamelib_progname) assert_fail("! gamelib_progname", "gamelib6", 92);
  if (!name) {
    assert_fail("programname", "gamelib6", 93);
    return;
  }
  nq_freeptr(gamelib_progname);
  gamelib_progname = nq_strdup(name);
  if (!gamelib_progname) {
    assert_fail("gamelib_progname", "gamelib6", 95);
    return;
  }
  if (char* dot = std::strchr(gamelib_progname, '.')) *dot = '\0';
}

const char* gamelib_getprogname() {
  if (!gamelib_progname) assert_fail("gamelib_progname", "gamelib6", 87);
  return gamelib_progname;
}

// Makes a path that the caller owns and releases with nq_freeptr. The environment variable can
// replace the drive letter: the second character of its value is used, so "-e" turns
// "C:\DOC\SUP1.DOC" into "E:\DOC\SUP1.DOC".
char* gamelib_fullpath(const char* path, const char* variable) {
  char* full = path_make(path, nullptr, PATH_MAX_DOS, nullptr);
  if (!full) {
    assert_fail("retval", "gamelib1", 121);
    return nullptr;
  }
  const char* value = variable ? std::getenv(variable) : nullptr;
  // The length test guarantees that value[1] is a real character. A path that does not begin with
  // a letter keeps its first character, since there is no drive letter to replace.
  if (value && std::strlen(value) > 1 && is_letter(value[1]) && is_letter(full[0]))
    full[0] = char(std::toupper(static_cast<unsigned char>(value[1])));
  return full;
}

// Runs once per start-up. The list for passed-on options and all the paths are made before the
// arguments are read, because reading an option may add to that list, or print the usage text with
// those paths and end the program.
void gamelib_init(int argc, char** argv, const char* compile_date, const char* description,
                  const char* support_doc, const char* const* extra_options, const char* info_doc,
                  const char* viewer, const char* drive_variable, const char* viewer_document) {
  if (!s_firsttime) assert_fail("firsttime", "gamelib1", 168);
  s_firsttime = false;
  check_description(description);

  gamelib_passon_args = strlist_new();
  if (!gamelib_passon_args) assert_fail("gamelib_passon_args", "gamelib1", 175);
  if (!description) assert_fail("prog_description", "gamelib1", 177);
  prog_description = nq_strdup(description);

  check_support_doc(support_doc);
  gamelib_support_docfilename = gamelib_fullpath(support_doc, drive_variable);
  gamelib_infodoc = fullpath_or_null(info_doc, drive_variable);
  if (!viewer_document) assert_fail("viewer_wildcard", "gamelib1", 192);
  viewer_wildcard = fullpath_or_null(viewer_document, drive_variable);
  gamelib_viewerprog = fullpath_or_null(viewer, drive_variable);
  // argv[0] may be absent or null; gamelib_progpath then keeps the value it had.
  if (argc > 0 && argv[0]) gamelib_progpath = nq_strdup(argv[0]);

  // Holds only the caller's pointers, which have to stay valid while the options are read.
  const GAMELIB_STARTINFO info{compile_date, description, extra_options};
  // Starts at 1 to pass over the program's own name. The element itself is handed over by
  // reference, so an accepted option is blanked in the caller's argv and later readers of the
  // arguments do not see it.
  for (int i = 1; i < argc; ++i) gamelib_read_option(argv[i], info);

  // Waits until every argument has been read, so that the header also lists settings that stand
  // after the report option on the command line.
  if (gamelib_opt_report) log_header(compile_date, description);
}

// Releases the texts made by gamelib_init. The program name and the passed-on options are left
// alone; gamelib_reset releases those. gamelib_handover needs the viewer and document paths, so it
// has to come before this.
void gamelib_cleanup() {
  nq_freeptr(prog_description);
  nq_freeptr(gamelib_support_docfilename);
  nq_freeptr(gamelib_infodoc);
  nq_freeptr(viewer_wildcard);
  nq_freeptr(gamelib_viewerprog);
  nq_freeptr(gamelib_progpath);
}

// Brings the library back to its state before gamelib_init, with flags, delay, edition and support
// document included, so that the start-up can run again in the same process.
void gamelib_reset() {
  gamelib_cleanup();
  nq_freeptr(gamelib_progname);
  if (gamelib_passon_args) strlist_free(gamelib_passon_args);
  gamelib_passon_args = nullptr;
  gamelib_reset_options();
  support_reset();
  gamelib_edition = 0;
  s_firsttime = true;
}
