// The options that every program shares: the table of words, the letter
// forms (M, V, ?, H, C), the option list and the support lines of the
// settings that the options changed.
#include <cstring>

#include "foundation/files.h"
#include "foundation/strings.h"
#include "platform/ascii.h"
#include "platform/console.h"
#include "screen/gamelib_options.h"
#include "screen/helpdesk_pager.h"

namespace {

struct WordOption {
  const char* name;
  // A pointer to the flag, so that several words can set the same one, as "lomem", "lowmem" and
  // "geheugen" do.
  uint8_t* flag;
};

// Every word option is passed on to a started program.
const WordOption kWordOptions[] = {
    {"support", &gamelib_opt_report},     {"helpdesk", &gamelib_opt_report},
    {"noc", &gamelib_opt_noclock},        {"not", &gamelib_opt_notimer},
    {"noj", &gamelib_opt_nojoystick},     {"no9", &gamelib_opt_noint9},
    {"nocrit", &gamelib_opt_nocrit},      {"muis", &gamelib_opt_nomouse},
    {"lomem", &gamelib_opt_lowmem},       {"lowmem", &gamelib_opt_lowmem},
    {"geheugen", &gamelib_opt_lowmem},    {"lospeed", &gamelib_opt_lowspeed},
    {"lowspeed", &gamelib_opt_lowspeed},  {"snelheid", &gamelib_opt_lowspeed},
    {"nomusic", &gamelib_opt_nomusic},    {"muziek", &gamelib_opt_nomusic},
    {"nosample", &gamelib_opt_nosample},  {"geluid", &gamelib_opt_nosample},
};

// The support lines of changed settings, in the order they are written.
struct ReportLine {
  // Read at the moment the lines are written, so the table itself never needs updating.
  const uint8_t* flag;
  const char* label;
  const char* text;
};
const ReportLine kReportLines[] = {
    {&gamelib_opt_lowmem, "Geheugen", "Minimaliseren"},
    {&gamelib_opt_lowspeed, "Snelheid", "Maximaliseren"},
    {&gamelib_opt_nomusic, "Muziek", "Niet gebruiken"},
    {&gamelib_opt_nosample, "Geluidseffekten", "Niet gebruiken"},
    {&gamelib_opt_noclock, "Systeemklok", "Niet gebruiken"},
    {&gamelib_opt_noint9, "Hardware interrupt", "Niet gebruiken"},
    {&gamelib_opt_nocrit, "Hardware fouten", "Niet afvangen"},
    {&gamelib_opt_nojoystick, "Joystick", "Niet gebruiken"},
};

const char* const kUsageLines[] = {
    "/noc           : Systeemklok in het algemeen niet gebruiken\r\n",
    "/not           : Systeemklok niet gebruiken voor geluid & muziek\r\n",
    "/noj           : Joystick(s) niet gebruiken\r\n",
    "/no9           : Hardware interrupt niet gebruiken\r\n",
    "/nocrit        : Hardware fouten niet afvangen\r\n",
    "/geheugen      : Zo min mogelijk geheugen gebruiken\r\n",
    "/snelheid      : Geen vertraging\r\n",
    "/v[getal]      : Vertragingsfactor (1=snel, 200=sloom)\r\n",
    "/muziek        : Geen muziek\r\n",
    "/geluid        : Geen geluidseffekten\r\n",
    "/muis          : Muis niet gebruiken\r\n",
};

// The shared empty text that every accepted argument is pointed at. It is a writable array because
// the elements of argv are not const, and it has room for the terminator alone.
char s_blank[1] = "";
bool s_changed = false;

// The whole word has to match, so "noclock" does not find "noc". Null means that the word is not
// in the table.
const WordOption* find_word(const char* word) {
  for (const WordOption& option : kWordOptions)
    if (strieq(word, option.name)) return &option;
  return nullptr;
}

// Leading digits as a number, capped at the largest delay.
uint16_t read_delay(const char* digits) {
  uint32_t value = 0;
  for (; ascii_is_digit(*digits); ++digits) {
    value = value * 10 + uint32_t(*digits - '0');
    if (value > GAMELIB_MAXDELAY) value = GAMELIB_MAXDELAY;
  }
  return uint16_t(value);
}

void accept(char*& argument, bool pass_on, bool changes_settings) {
  // Has to come before the argument is blanked, or the list would receive the empty text instead
  // of the option.
  if (pass_on) strlist_add(gamelib_passon_args, argument);
  if (changes_settings) s_changed = true;
  argument = s_blank;
}

[[noreturn]] void show_compile_date(const GAMELIB_STARTINFO& info) {
  gamelib_textscreen();
  con_printf("Compilatie datum: %.40s\n", info.compile_date ? info.compile_date : "");
  con_printf("Programma versie: %.40s\n", info.description ? info.description : "");
  gamelib_waitkey_exit();
}

[[noreturn]] void show_usage(const GAMELIB_STARTINFO& info) {
  gamelib_usage(info.compile_date, info.description, gamelib_support_docfilename,
                info.extra_options);
}

// The one-letter forms; false when the argument is none of them.
bool read_letter_option(char*& argument, const GAMELIB_STARTINFO& info) {
  const char* rest = argument + 2;
  switch (ascii_upper(argument[1])) {
    case 'M':
      gamelib_returnprog.on = 1;
      gamelib_returnprog.path = *rest ? rest : nullptr;
      accept(argument, false, true);
      return true;
    case 'V':
      if (*rest && !ascii_is_digit(*rest)) return false;
      gamelib_delay = read_delay(rest);
      accept(argument, true, true);
      return true;
    case '?':
    case 'H':
      if (*rest) return false;
      show_usage(info);
    case 'C':
      if (*rest) return false;
      show_compile_date(info);
    default:
      return false;
  }
}

}  // namespace

void gamelib_read_option(char*& argument, const GAMELIB_STARTINFO& info) {
  // The test for an empty argument has to precede std::strchr, which also finds the terminator of
  // its own string and would let an empty text through. Arguments without one of the three signs
  // are left for the program.
  if (!argument || !argument[0] || !std::strchr("+-/", argument[0])) return;
  const char* word = argument + 1;
  // Whole words go before the letter forms, because some begin with the same letter: read as a
  // letter form, "/muziek" would name a return program "uziek".
  if (const WordOption* option = find_word(word)) {
    *option->flag = 1;
    // The two report words are passed on like the rest but do not count as a changed setting, so
    // they alone do not bring up the settings block in the header.
    accept(argument, true, option->flag != &gamelib_opt_report);
    return;
  }
  if (strieq(word, "help") || strieq(word, "hulp")) show_usage(info);
  // A sign on its own is ignored. The result is not needed here: an argument that is not
  // recognised simply stays as it was in argv.
  if (*word) read_letter_option(argument, info);
}

bool gamelib_options_changed() { return s_changed; }

void gamelib_log_options() {
  for (const ReportLine& line : kReportLines)
    if (*line.flag) support_logtext(line.label, line.text);
  if (gamelib_delay != 0) support_lognumber("Vertraging", gamelib_delay);
}

// Flags that several words share are cleared more than once, which does no harm. The return
// program and the delay have no entry in the table and are reset by hand.
void gamelib_reset_options() {
  for (const WordOption& option : kWordOptions) *option.flag = 0;
  gamelib_delay = 0;
  gamelib_returnprog = {0, nullptr};
  s_changed = false;
}

[[noreturn]] void gamelib_usage(const char* compile_date, const char* description, const char* support_doc,
                                const char* const* extra_options) {
  gamelib_textscreen();
  con_printf("%s opstart argumenten:\r\n", description ? description : "");
  con_printf("/c             : Compilatie datum (%s)\r\n", compile_date ? compile_date : "");
  con_printf("/helpdesk      : Helpdesk rapport maken (%s)\r\n", support_doc ? support_doc : "");
  for (const char* line : kUsageLines) con_printf("%s", line);
  // The list is read two texts at a time and ends at the first null, whether name or text. A null
  // list prints nothing.
  for (const char* const* pair = extra_options; pair && pair[0] && pair[1]; pair += 2)
    con_printf("%-15.15s: %.60s\r\n", pair[0], pair[1]);
  if (gamelib_infodoc && gamelib_viewerprog) {
    con_printf("\r\n");
    con_printf("Meer informatie staat in het document %.60s\r\n", gamelib_infodoc);
    // The document is named whenever both paths are set, but the viewer only when its file is
    // really there.
    if (path_is_file(gamelib_viewerprog))
      con_printf("dat bekeken kan worden met het programma %.60s\r\n", gamelib_viewerprog);
    con_printf("\r\n");
  }
  gamelib_waitkey_exit();
}
