// The settings file (sound device, music device and, in edition 3, the
// CD-ROM drive) and the text-mode dialog that writes it.
#pragma once
#include <cstdint>

constexpr const char* SETTINGS_SOUND_SECTION = "Geluid & Muziek";
constexpr const char* SETTINGS_CDROM_SECTION = "CD-ROM drive";

// Writes the file; UL_COULDNOTCREATE when it cannot be made, UL_WRITERR on
// a write error (the file is then deleted). In edition 3 the drive is
// checked and the series CD-ROM path set.
int16_t gamelib_writeconfig(const char* path, int16_t sound, int16_t music, char letter);
// Reads the file; 0 when every section was read, else the section reader's
// error (UL_INCOMPLETE or UL_TOOMUCH for a wrong number of lines).
int16_t gamelib_readconfig(const char* path, int16_t* sound, int16_t* music, char* letter);
// Deletes the file when "/config" is among the arguments (blanking them),
// reads it, and asks the questions when that fails: 0, or UL_ABORTED.
int16_t gamelib_configdialog(const char* path, int argc, char** argv, int16_t* sound, int16_t* music,
                             const char* program, char* letter);
// The dialog's settings; in edition 3 the drive must then be a CD-ROM drive.
int16_t gamelib_soundconfig_cd(const char* path, int argc, char** argv, int16_t* sound, int16_t* music,
                               const char* program, char* letter);
int16_t gamelib_soundconfig(const char* path, int argc, char** argv, int16_t* sound, int16_t* music,
                            const char* program);
