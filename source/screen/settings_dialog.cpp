// The settings dialog on the text screen: sound device, music device and,
// in edition 3, the CD-ROM drive; then a confirmation and the settings file.
#include <initializer_list>

#include "foundation/errors.h"
#include "foundation/files.h"
#include "foundation/keyboard.h"
#include "foundation/strings.h"
#include "platform/ascii.h"
#include "platform/console.h"
#include "screen/gamelib.h"
#include "screen/settings.h"
#include "screen/sound_device.h"

namespace {

// Each question counts afresh: three wrong keys each bring a reminder, the fourth ends the dialog.
constexpr int kMaxWrongKeys = 3;   // the next wrong key ends the dialog

// Blanked arguments point here: argv needs writable text, and it must outlive the call.
char s_blank[1] = "";

struct Choice {
  char key;   // upper case; the lower-case letter counts too
  int16_t value;
};

// The entry with key 0 ends the table. W, the answer for not knowing, selects the same device as
// S.
const Choice kSoundChoices[] = {{'S', SOUND_BLASTER}, {'W', SOUND_BLASTER}, {'P', SOUND_SPEAKER},
                                {'G', SOUND_NONE},    {0, 0}};
const Choice kMusicChoices[] = {{'S', SOUND_BLASTER}, {'W', SOUND_BLASTER}, {'A', SOUND_ADLIB},
                                {'R', SOUND_ROLAND},  {'G', SOUND_NONE},    {0, 0}};
const Choice kConfirmChoices[] = {{'J', 1}, {'N', 0}, {0, 0}};

void clear_screen() {
  txt_clear_screen(7);
  txt_set_cursor(0, 0);
}

void print_lines(std::initializer_list<const char*> lines) {
  for (const char* line : lines) con_printf("%s", line);
}

int16_t read_key() {
  // Keys typed ahead are dropped, so that a key meant for one question cannot answer the next.
  kbd_flush();
  return kbd_getkey();
}

bool is_abort_key(int16_t key) { return key == KEY_ESC || key == KEY_ALT_X; }

const Choice* find_choice(const Choice* choices, int16_t key) {
  for (; choices->key; ++choices)
    if (choices->key == ascii_upper(key)) return choices;
  return nullptr;
}

// Counts a wrong key: false when that was one too many, else the reminder.
bool wrong_key(int& wrong, const char* reminder) {
  if (++wrong > kMaxWrongKeys) return false;
  con_printf("%s", reminder);
  return true;
}

// Waits for one of the choices; false when the dialog is aborted. With a
// path, Alt-P shows the settings file's name (and counts as a wrong key).
bool ask(const Choice* choices, const char* reminder, const char* path, int16_t& value) {
  for (int wrong = 0;;) {
    const int16_t key = read_key();
    if (is_abort_key(key)) return false;
    if (const Choice* choice = find_choice(choices, key)) {
      value = choice->value;
      return true;
    }
    // Alt-P raises the count without comparing it, so it never ends the question itself but leaves
    // fewer reminders for real mistakes.
    if (path && key == KEY_ALT_P) {
      con_printf("\nFilename: %s\n\n", path);
      ++wrong;
    } else if (!wrong_key(wrong, reminder)) {
      return false;
    }
  }
}

bool ask_sound(const char* path, int16_t& sound) {
  clear_screen();
  print_lines({"\n", "\nJe moet nu even zeggen of je geluid en muziek wilt.", "\n",
               "\nWat voor geluiden wil je?", "\n", "\n S- SoundBlaster", "\n P- PC Speaker",
               "\n W- Weet niet", "\n G- Geen geluiden", "\n", "\nJe keuze (S, P, W of G) ? "});
  return ask(kSoundChoices, "\nJe moet kiezen uit S, P, W of G..", path, sound);
}

bool ask_music(int16_t& music) {
  clear_screen();
  print_lines({"\nWat voor muziek wil je?", "\n", "\n S- SoundBlaster", "\n A- Adlib", "\n R- Roland",
               "\n W- Weet niet", "\n G- Geen muziek", "\n", "\nJe keuze (S, A, R, W of G) ?"});
  return ask(kMusicChoices, "\nJe moet kiezen uit S, A, R, W of G...", nullptr, music);
}

bool ask_cdrom_drive(char& letter) {
  clear_screen();
  con_printf("\nWat is de letter van je CD-ROM drive (bijvoorbeeld D of E) ?");
  for (int wrong = 0;;) {
    const int16_t key = read_key();
    if (is_abort_key(key)) return false;
    const char typed = char(ascii_upper(key));
    if (key > 0 && key < 256 && gamelib_cdromcheck(typed) == GAMELIB_CDROM_OK) {
      letter = typed;
      return true;
    }
    if (++wrong > kMaxWrongKeys) return false;
    con_printf("\nDrive %c is geen CD-ROM drive. Probeer het nog eens...\n", typed);
  }
}

// The result tells whether the question was answered, agreed what the answer was. N returns true
// with agreed false, which makes ask_all start over; an abort returns false and leaves agreed
// alone.
bool confirm(int16_t sound, int16_t music, char letter, bool& agreed) {
  clear_screen();
  print_lines({"\n", "\nJe hebt gekozen:", "\n"});
  con_printf("\nGeluid      : %s", sound_devicename(sound));
  con_printf("\nMuziek      : %s", sound_devicename(music));
  if (gamelib_isversion(3)) con_printf("\nCD-ROM drive: %c", letter);
  print_lines({"\n", "\nKlopt dit (J/N) ?"});
  int16_t answer = 0;
  if (!ask(kConfirmChoices, "\nJe moet kiezen uit J of N...", nullptr, answer)) return false;
  agreed = answer != 0;
  return true;
}

void explain_later_change(const char* program, int16_t sound, int16_t music) {
  clear_screen();
  print_lines({"\n", "\nJe kunt het later nog veranderen, door:", "\n"});
  con_printf("\n      %s /CONFIG", program ? program : "");
  print_lines({"\n", "\nop te starten.", "\n", "\nDan krijg je de vragen opnieuw.", "\n"});
  // With sound and music both off there are no keys to explain, so the whole block is left out;
  // otherwise each line depends on its own device.
  if (sound != SOUND_NONE || music != SOUND_NONE) {
    print_lines({"\nTijdens het programma kun je met", "\n"});
    if (sound != SOUND_NONE) con_printf("\n   [Alt-G] geluidseffecten aan/uit zetten");
    if (music != SOUND_NONE) con_printf("\n   [Alt-M] muziek aan/uit zetten");
    con_printf("\n");
  }
  con_printf("\nDruk op [Enter] om snel te beginnen!\n");
  // Only waits: any key goes on, and its value is not used.
  read_key();
}

void report_write_failure(const char* path) {
  clear_screen();
  print_lines({"\n", "\aHelaas pindakaas!\n", "\n", "De antwoorden die je gegeven hebt konden niet\n"});
  con_printf("bewaard worden in: %s\n", path);
  print_lines({"\n", "\nDruk op [Enter]!\n"});
  read_key();
}

// The questions until they are confirmed; false when aborted.
bool ask_all(const char* path, int16_t& sound, int16_t& music, char& letter) {
  // A refused confirmation repeats all the questions from the first, and the new answers overwrite
  // the old ones.
  for (bool agreed = false; !agreed;) {
    if (!ask_sound(path, sound) || !ask_music(music)) return false;
    if (gamelib_isversion(3) && !ask_cdrom_drive(letter)) return false;
    if (!confirm(sound, music, letter, agreed)) return false;
  }
  return true;
}

}  // namespace

int16_t gamelib_configdialog(const char* path, int argc, char** argv, int16_t* sound, int16_t* music,
                             const char* program, char* letter) {
  // Starts at 1, past the program name. This has to come before the read below: with the file
  // deleted that read fails, and so the questions are asked.
  for (int i = 1; i < argc; ++i) {
    if (argv[i] && strieq(argv[i], "/config")) {
      argv[i] = s_blank;
      file_delete(path);
    }
  }
  if (gamelib_readconfig(path, sound, music, letter) == UL_OKAY) return UL_OKAY;
  // The answers go into copies, so an aborted dialog leaves the caller's values as the failed read
  // left them.
  int16_t new_sound = *sound, new_music = *music;
  char new_letter = *letter;
  if (!ask_all(path, new_sound, new_music, new_letter)) return UL_ABORTED;
  *sound = new_sound;
  *music = new_music;
  *letter = new_letter;
  explain_later_change(program, new_sound, new_music);
  // A failed write is only reported. The answers are already in the caller's variables, so this
  // run can use them and the result stays UL_OKAY; without a file, the questions come back at the
  // next start.
  if (gamelib_writeconfig(path, new_sound, new_music, new_letter) != UL_OKAY) report_write_failure(path);
  return UL_OKAY;
}
