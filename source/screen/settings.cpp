// The settings file: a section with the sound and the music device and, in
// edition 3, a section with the series CD-ROM drive.
#include "screen/settings.h"

#include <cstdio>

#include "foundation/errors.h"
#include "foundation/files.h"
#include "foundation/sections.h"
#include "screen/cscr.h"
#include "screen/gamelib.h"
#include "screen/sound_device.h"

namespace {

// Ends the program when the letter is no CD-ROM drive; else the series
// CD-ROM path of the screen takes the letter.
void use_cdrom_drive(char letter) {
  // The path is set only when gamelib_cdromerror returns, and only when there is a screen to hold
  // it.
  gamelib_cdromerror(letter, gamelib_cdromcheck(letter));
  if (CScr* scr = CScr::m_this) scr->set_democdpath(letter);
}

// Reads a section that must hold exactly lines lines.
STRLIST* read_section(const char* path, const char* section, int16_t lines, int16_t* error) {
  STRLIST* list = strlist_read_section(path, section, lines, error);
  // The caller gets either a complete list, which it must free, or null with a code in error. A
  // list with the wrong count or an error is freed here.
  if (list && *error == UL_OKAY && strlist_count(list) == uint16_t(lines)) return list;
  if (*error == UL_OKAY) *error = UL_INCOMPLETE;
  if (list) strlist_free(list);
  return nullptr;
}

// Keeps the first write error and skips every write after it, so the caller can write the whole
// file and ask once at the end. Closing the file is left to the caller.
class SettingsWriter {
 public:
  explicit SettingsWriter(FILE* fp) : fp_(fp) {}
  void text(const char* s) {
    if (error_ == UL_OKAY) error_ = fio_write_string(s, fp_);
  }
  void byte(char c) {
    if (error_ == UL_OKAY) error_ = fio_write(&c, 1, fp_);
  }
  void section(const char* name) {
    text("{");
    text(name);
    text("}\r\n");
  }
  int16_t error() const { return error_; }

 private:
  FILE* fp_;
  int16_t error_ = UL_OKAY;
};

}  // namespace

int16_t gamelib_writeconfig(const char* path, int16_t sound, int16_t music, char letter) {
  FILE* fp = fio_open(path, "wb");
  if (!fp) return UL_COULDNOTCREATE;
  SettingsWriter out(fp);
  out.section(SETTINGS_SOUND_SECTION);
  out.text(sound_devicename(sound));
  out.text("\r\n");
  out.text(sound_devicename(music));
  if (gamelib_isversion(3)) {
    // The music line gets its line end only when a section follows; in other editions the file
    // ends with the device name.
    out.text("\r\n");
    out.section(SETTINGS_CDROM_SECTION);
    out.byte(letter);
    use_cdrom_drive(letter);
  }
  int16_t error = out.error();
  // Closing can fail on data still buffered, so its error counts as well, but an earlier one wins.
  // A partly written file is deleted so that it cannot be read as settings at the next start.
  const int16_t close_error = fio_close(fp);
  if (error == UL_OKAY) error = close_error;
  if (error != UL_OKAY) file_delete(path);
  return error;
}

int16_t gamelib_readconfig(const char* path, int16_t* sound, int16_t* music, char* letter) {
  int16_t error = UL_OKAY;
  STRLIST* devices = read_section(path, SETTINGS_SOUND_SECTION, 2, &error);
  if (!devices) return error;
  *sound = sound_devicenumber(strlist_get(devices, 0));
  *music = sound_devicenumber(strlist_get(devices, 1));
  strlist_free(devices);
  // Outside edition 3 letter is left untouched. In edition 3 sound and music are already set when
  // the drive section turns out to be bad.
  if (!gamelib_isversion(3)) return UL_OKAY;
  STRLIST* drive = read_section(path, SETTINGS_CDROM_SECTION, 1, &error);
  if (!drive) return error;
  *letter = strlist_get(drive, 0)[0];
  strlist_free(drive);
  use_cdrom_drive(*letter);
  return UL_OKAY;
}

int16_t gamelib_soundconfig_cd(const char* path, int argc, char** argv, int16_t* sound, int16_t* music,
                               const char* program, char* letter) {
  *letter = '?';
  const int16_t result = gamelib_configdialog(path, argc, argv, sound, music, program, letter);
  // Runs whatever the dialog returned: after an aborted one the letter is still the '?' set above.
  if (gamelib_isversion(3)) use_cdrom_drive(*letter);
  return result;
}

int16_t gamelib_soundconfig(const char* path, int argc, char** argv, int16_t* sound, int16_t* music,
                            const char* program) {
  char letter = '?';
  // The letter serves the drive check and the series path inside the call and is then dropped.
  return gamelib_soundconfig_cd(path, argc, argv, sound, music, program, &letter);
}
