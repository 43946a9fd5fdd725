// The end of a run: the return program named on the command line, or in
// report mode the document viewer (the pager when the viewer cannot start).
// A started program replaces this one; coming back means the start failed.
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/files.h"
#include "foundation/keyboard.h"
#include "foundation/memory.h"
#include "foundation/messages.h"
#include "foundation/paths.h"
#include "platform/ascii.h"
#include "platform/console.h"
#include "platform/dos.h"
#include "screen/gamelib.h"
#include "screen/gamelib_options.h"
#include "screen/helpdesk_pager.h"

namespace {

constexpr size_t kTitleNameMax = 19;

struct ProgramTitle {
  const char* name;
  const char* title;
};
const ProgramTitle kProgramTitles[] = {
    {"MALVO", "Juppo's Malvotin"},  {"TRONSEL", "Juppo's Tronselpost"},
    {"PIFT", "Juppo's Piftomat"},   {"GNORL", "Juppo's Gnorlinga"},
    {"SNORKE", "Snorke"},           {"WOBRAN", "Wobran Duwen"},
    {"FEZEL", "Grommel Kloppen"},   {"WUMBEL", "Kelvora Wumbel"},
};

std::string upper_case(std::string text) {
  ascii_upper_in_place(text);
  return text;
}

// The file-name part, at most 19 characters, up to its first '.', upper case.
std::string title_name(const char* path) {
  // The cut to kTitleNameMax comes before the search for the '.', so "C:\SPEL\fezel.exe" gives
  // "FEZEL". A name without a '.' is kept whole, because find then returns npos and substr takes
  // everything.
  std::string name = std::string(fnamep(path)).substr(0, kTitleNameMax);
  return upper_case(name.substr(0, name.find('.')));
}

// The order is fixed: the program's own path first, as programs expect in argv[0], then the single
// argument if there is one, then the options kept by gamelib_read_option.
std::vector<std::string> argument_list(const char* path, const char* argument, bool pass_on) {
  std::vector<std::string> args{path};
  if (argument) args.emplace_back(argument);
  if (pass_on && gamelib_passon_args)
    for (uint16_t i = 0; i < strlist_count(gamelib_passon_args); ++i)
      args.emplace_back(strlist_get(gamelib_passon_args, int16_t(i)));
  return args;
}

// The program's drive and directory become current, so it finds its files.
void enter_program_directory(const char* path) {
  int16_t drive = 0;
  char* directory = nullptr;
  // If the path cannot be split, the current drive and directory stay as they are and the start
  // goes on.
  if (path_split(path, &drive, &directory, nullptr) == UL_OKAY && directory) {
    disk_select_drive(drive);
    dos_chdir(directory);
  }
  nq_freeptr(directory);
}

void clear_text_screen() {
  txt_clear_screen(7);
  txt_set_cursor(0, 0);
}

// Closes what this program has open on the screen before another takes over. Output still waiting
// is flushed before the screen is cleared, so that it cannot appear on the fresh screen.
void leave_program() {
  fatal_run(false);
  msg_close();
  std::fflush(con_stdout());
  clear_text_screen();
}

// A program without a name is not found, as a missing file would be.
int start(const char* path, const char* argument, bool pass_on) {
  // Leaves before anything is closed or cleared, so an empty path costs the running program
  // nothing here.
  if (strempty(path)) return DOS_ENOENT;
  const std::vector<std::string> args = argument_list(path, argument, pass_on);
  enter_program_directory(path);
  leave_program();
  // gamelib_program_title may return the very pointer it was given. The temporary string from
  // title_name lives until the end of this statement, so the result must not be kept for later.
  con_printf("Bezig met opstarten %s\n\nEven wachten...", gamelib_program_title(title_name(path).c_str()));
  // The started program replaces this one, and text still in the buffer would be lost with it.
  std::fflush(con_stdout());
  return dos_exec(path, args);
}

}  // namespace

const char* gamelib_exec_error_text(int error) {
  switch (error) {
    case DOS_ENOENT: return "Niet gevonden";
    case DOS_E2BIG: return "Te veel argumenten";
    case DOS_ENOEXEC: return "Is geen uitvoerbaar programma";
    case DOS_ENOMEM: return "Niet genoeg geheugen";
    case DOS_EINVAL: return "Ongeldige opstartwijze";
    default: return "Onbekende fout";
  }
}

// The name is compared in upper case, so "fezel" gives "Grommel Kloppen". An unknown name is
// returned as the caller's own pointer and lives no longer than the caller's text.
const char* gamelib_program_title(const char* name) {
  if (!name) {
    assert_fail("targetbuf", "gamelib2", 69);
    return "";
  }
  const std::string wanted = upper_case(name);
  for (const ProgramTitle& entry : kProgramTitles)
    if (wanted == entry.name) return entry.title;
  return name;
}

// Coming back from start already means failure, so the result is UL_UNKNOWNERROR in every case;
// the actual cause is seen only on the screen, when show_error is set.
int16_t gamelib_startprogram(const char* path, const char* argument, bool pass_on, bool show_error,
                             bool exit_on_failure) {
  const int error = start(path, argument, pass_on);
  // Repeated here because start returns before leave_program when the path is empty.
  fatal_run(false);
  clear_text_screen();
  if (show_error) {
    con_printf("Het programma %.60s kan niet opgestart worden\n", path ? path : "");
    con_printf("Oorzaak: %.60s\n", gamelib_exec_error_text(error));
    con_printf("Druk op een toets.\n");
    kbd_flush();
    kbd_getkey();
  }
  if (exit_on_failure) fatal_run(true);
  return UL_UNKNOWNERROR;
}

// A return program takes precedence over the viewer, and its result is returned at once. Without
// one, report mode tries the viewer and the function ends with UL_NOTAVAIL.
int16_t gamelib_handover() {
  if (gamelib_returnprog.on) {
    if (gamelib_isversion(3)) dos_chdir("\\");
    return gamelib_startprogram(gamelib_returnprog.path, nullptr, true, true, true);
  }
  if (gamelib_opt_report && gamelib_viewerprog) {
    // The viewer gets the document as its only argument, without the passed-on options. A failure
    // shows no message, since the pager below takes over.
    gamelib_startprogram(gamelib_viewerprog, viewer_wildcard, false, false, false);
    if (gamelib_support_docfilename && path_is_file(gamelib_support_docfilename))
      text_pager(gamelib_support_docfilename);
  }
  return UL_NOTAVAIL;
}
