// Minimal forms used until the sound object exists (weak, so the full ones
// take their place): without it the screen has no sound device, so these
// are never reached.
#include "screen/csoundkeys.h"

__attribute__((weak)) void CSoundKeys::toggle_music() {}
__attribute__((weak)) void CSoundKeys::toggle_effects() {}
