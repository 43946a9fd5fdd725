// The series sound settings every program reads at its start.
#include "foundation/errors.h"
#include "foundation/memory.h"
#include "screen/gamelib.h"
#include "screen/settings.h"

// The full path belongs to this function, which frees it after the read; without one the result is
// UL_NOMEM. A caller with no use for the drive letter passes null, and own_letter takes its place.
int16_t gamelib_read_sound_settings(const char* path, const char* drive_variable, const char* program, int argc,
                                    char** argv, int16_t* sample_device, int16_t* music_device, char* letter) {
  char* full = gamelib_fullpath(path, drive_variable);
  if (!full) return UL_NOMEM;
  char own_letter = 0;
  const int16_t result = gamelib_soundconfig_cd(full, argc, argv, sample_device, music_device, program,
                                                letter ? letter : &own_letter);
  nq_freeptr(full);
  return result;
}
