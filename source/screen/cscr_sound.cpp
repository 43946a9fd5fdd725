// The screen's sound object: its installer, and the forwarders that pass
// the screen's resource library file on to it.
#include <cstdlib>
#include <new>

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/strings.h"
#include "screen/cscr.h"
#include "screen/csound.h"
#include "screen/csoundkeys.h"
#include "screen/gamelib.h"
#include "screen/sound_device.h"

namespace {

// Answers the settings' device unless the variable holds one of the three known words, so a
// misspelt value changes nothing.
int16_t device_from_variable(const char* variable, int16_t device) {
  const char* value = std::getenv(variable);
  if (strieq(value, "SPEAKER")) return SOUND_SPEAKER;
  if (strieq(value, "SOUNDBLASTER")) return SOUND_BLASTER;
  if (strieq(value, "NONE")) return SOUND_NONE;
  return device;
}

}  // namespace

// With both switches set it answers false before setup is filled in. Otherwise each device is
// settled on its own, and a switch wins over its variable: with gamelib_opt_nosample set, VOC is
// not even read. One device other than SOUND_NONE is enough for true.
bool sound_setup(int16_t sample_device, int16_t music_device, SOUNDSETUP* setup) {
  if (gamelib_opt_nosample && gamelib_opt_nomusic) return false;
  setup->sample_device = gamelib_opt_nosample ? int16_t(SOUND_NONE) : device_from_variable("VOC", sample_device);
  setup->music_device = gamelib_opt_nomusic ? int16_t(SOUND_NONE) : device_from_variable("CMF", music_device);
  setup->sb_option = (gamelib_opt_noclock || gamelib_opt_notimer) ? 0 : 1;
  return setup->sample_device != SOUND_NONE || setup->music_device != SOUND_NONE;
}

// UL_OKAY does not prove that a sound object exists: when sound_setup wants none, m_sounddevice
// stays null and the forwarders below answer UL_NOTAVAIL. A second installation is an assertion,
// since the first object would be lost.
int16_t CScr::install_sounddevice(int16_t sample_device, int16_t music_device) {
  if (m_sounddevice) assert_fail("((m_sounddevice)==0)", __FILE__, __LINE__, "%s", ul_errtext(UL_DUPLICATE));
  SOUNDSETUP setup{};
  if (!sound_setup(sample_device, music_device, &setup)) return UL_OKAY;
  CSound* sound = new (std::nothrow) CSound(setup.sample_device, setup.music_device, setup.sb_option);
  if (!sound) return UL_NOMEM;
  m_sounddevice = sound;
  return add_devicehandler(sound);
}

// The second limit of the load calls has no use in this sound object.
int16_t CScr::load_music(const char* const* names, int32_t size, int32_t /*limit*/) {
  if (!m_sounddevice) return UL_NOTAVAIL;
  return m_sounddevice->load_music(names, get_libfile(), size);
}

int16_t CScr::load_samples(const char* const* names, int32_t size, int32_t /*limit*/) {
  if (!m_sounddevice) return UL_NOTAVAIL;
  return m_sounddevice->load_samples(names, get_libfile(), size);
}

// The library file is passed along with the name because the sound object may have to read a sound
// that is not in its pool yet.
int16_t CScr::play_sound(const char* name, int16_t priority, int16_t option) {
  if (!m_sounddevice) return UL_NOTAVAIL;
  return m_sounddevice->play(name, get_libfile(), priority, option);
}

// Must be called regularly, as the marks of ended sounds are cleared here.
int16_t CScr::update_sound() {
  if (!m_sounddevice) return UL_NOTAVAIL;
  m_sounddevice->update();
  return UL_OKAY;
}

int16_t CScr::stop_sample() {
  if (!m_sounddevice) return UL_NOTAVAIL;
  m_sounddevice->stop_sample();
  return UL_OKAY;
}

int16_t CScr::stop_music() {
  if (!m_sounddevice) return UL_NOTAVAIL;
  m_sounddevice->stop_music();
  return UL_OKAY;
}

// The sound keys reach these only while the screen has a sound object.
void CSoundKeys::toggle_music() { m_scr->m_sounddevice->toggle_music(); }
void CSoundKeys::toggle_effects() { m_scr->m_sounddevice->toggle_effects(); }
