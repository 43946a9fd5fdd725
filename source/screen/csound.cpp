/*
 * Plays one sample and one piece of music at a time through the sound kit. The constructor starts
 * the kit and settles the devices; play then sorts a name by its extension into the sample or the
 * music half. Both halves check the priority, fetch the data from their pool and start it. The kit
 * is handed pointers into pool memory, so a sound is stopped before its pool is refilled or read
 * into. A playing mark is cleared only by update or a stop, so update has to be polled.
 */
#include "screen/csound.h"

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "foundation/memory.h"
#include "foundation/messages.h"
#include "platform/snd.h"
#include "screen/helpdesk_pager.h"
#include "screen/sound_device.h"

uint8_t CSound::m_instances = 0;

namespace {

constexpr const char* kSampleLabel = "Geluidskaart";
constexpr const char* kMusicLabel = "Muziekkaart";

// Plain functions, so that the pointer given to fatal_register can be given again to
// fatal_unregister.
void close_kit_at_exit() { snd_close(); }
void close_blaster_at_exit() { snd_sb_close(); }

void log_device(const char* label, const char* verb, int16_t device) {
  support_log("%-25.25s: %s %s", label, verb, sound_devicename(device));
}

// A sound the kit would not play (damaged data) goes to the error document.
void report_refused(const char* name, int result) {
  if (result != SND_OK) msg_printf(__FILE__, __LINE__, "Geluid %s kan niet afgespeeld worden (%d)", name, result);
}

// The old copy is freed before the new one is made, so name must not point into that old copy.
void replace_name(char*& copy, const char* name) {
  nq_freeptr(copy);
  copy = nq_strdup(name);
}

}  // namespace

CSound::CSound(int16_t sample_device, int16_t music_device, uint8_t sb_option)
    : m_sample_device(sample_device), m_music_device(music_device), m_sb_option(sb_option) {
  if (m_instances != 0) assert_fail(__FILE__, __LINE__, "m_instances==0");
  ++m_instances;
  // The kit has to run before the devices are chosen, since choosing them already calls it.
  start_kit();
  choose_devices();
}

CSound::~CSound() {
  // The pools are members and are destroyed after this body, so the kit is closed while their
  // memory still exists.
  shut_down();
  --m_instances;
  nq_freeptr(m_sample_name);
  nq_freeptr(m_music_name);
}

void CSound::start_kit() {
  m_started = 1;
  fatal_register(close_kit_at_exit, __FILE__, __LINE__);
  snd_start();
}

// Harmless when called again, as m_started is cleared first. Sounds stop and their pointers are
// dropped before the devices close, and the Sound Blaster closes before the kit itself.
void CSound::shut_down() {
  if (!m_started) return;
  m_started = 0;
  stop_sample();
  forget_sample();
  stop_music();
  forget_music();
  close_blaster();
  fatal_unregister(close_kit_at_exit);
  snd_close();
}

// ---- Devices ----

void CSound::choose_devices() {
  // Each device is logged before and after the choice, because a failed start can change it to
  // SOUND_NONE. Samples come first: choose_music_device reads the outcome of init_blaster.
  log_device(kSampleLabel, "probeer", m_sample_device);
  if (m_sample_device == SOUND_BLASTER) init_blaster();
  log_device(kSampleLabel, "gebruik", m_sample_device);
  log_device(kMusicLabel, "probeer", m_music_device);
  choose_music_device();
  log_device(kMusicLabel, "gebruik", m_music_device);
}

void CSound::init_blaster() {
  close_blaster();
  snd_set_sb_option(m_sb_option);
  m_sb_attempted = 1;
  // Registered before the initialisation is tried, so an exit in the middle of it still closes the
  // device.
  fatal_register(close_blaster_at_exit, __FILE__, __LINE__);
  m_sb_result = int16_t(snd_sb_init());
  if (m_sb_result >= 0) {
    m_sb_port = int16_t(snd_sb_base_port());
    return;
  }
  // Any negative result is stored as -1, and samples are switched off for the life of this object.
  m_sb_result = -1;
  m_sb_port = -1;
  m_sample_device = SOUND_NONE;
}

// The exit handler goes whenever it was registered, also after a failed
// initialisation; only a Sound Blaster that answered is closed.
void CSound::close_blaster() {
  if (!m_sb_attempted) return;
  m_sb_attempted = 0;
  fatal_unregister(close_blaster_at_exit);
  if (m_sb_result >= 0) snd_sb_close();
}

void CSound::choose_music_device() {
  switch (m_music_device) {
    case SOUND_SPEAKER:
      snd_set_music_device(SND_MUSIC_SPEAKER);
      break;
    case SOUND_BLASTER:
      // The Sound Blaster is not tried here. An attempt that failed for samples rules it out for
      // music as well; without an attempt the choice stands.
      if (m_sb_attempted && m_sb_result < 0) m_music_device = SOUND_NONE;
      break;
    case SOUND_ADLIB:
      if (!snd_detect_adlib()) m_music_device = SOUND_NONE;
      break;
    case SOUND_ROLAND:
      // Here 0 means success, unlike snd_sb_init, where any result from 0 up does.
      if (snd_init_mpu401() != 0) m_music_device = SOUND_NONE;
      else snd_set_music_device(SND_MUSIC_MPU401);
      break;
    default:
      break;
  }
}

// ---- Playing ----

int16_t CSound::play(const char* name, CLibFile* library, int16_t priority, int16_t option) {
  if (!m_started) return UL_NOTAVAIL;
  if (sound_is_sample(name)) return play_sample(name, library, priority);
  if (sound_is_music(name)) return play_music(name, library, priority, option);
  return UL_INVALIDEXTENSION;
}

int16_t CSound::play_sample(const char* name, CLibFile* library, int16_t priority) {
  if (!m_started) return UL_NOTAVAIL;
  // With a sample of priority 5 playing, a request of 3 is turned away and one of 5 replaces it.
  // The priority of an ended sample stays stored but no longer counts.
  if (priority < m_sample_priority && sample_playing()) return UL_TOOMUCH;
  // With the effects off the sample is not even fetched, and the caller still gets UL_OKAY.
  if (!m_effects_on) return UL_OKAY;
  if (m_sample_device != SOUND_SPEAKER && m_sample_device != SOUND_BLASTER) return UL_OKAY;
  fetch_sample(name, library);
  start_sample(priority);
  return UL_OKAY;
}

void CSound::fetch_sample(const char* name, CLibFile* library) {
  if (!sound_is_sample(name)) return;
  // Must come before get, which may read the new file over the swap area that the playing sample
  // came from.
  stop_sample();
  m_sample_data = m_samples.get(name, library, &m_sample_size);
  m_sample_kind = sound_kind(name);
  replace_name(m_sample_name, name);
}

void CSound::start_sample(int16_t priority) {
  // Null when the pool could not supply the sample; then nothing starts and the old priority
  // stays.
  if (!m_sample_data) return;
  if (m_sample_kind != SOUNDKIND_WAV && m_sample_kind != SOUNDKIND_VOC) {
    assert_fail(__FILE__, __LINE__, "kind==SOUNDKIND_WAV || kind==SOUNDKIND_VOC");
    return;
  }
  stop_sample();
  const bool wav = m_sample_kind == SOUNDKIND_WAV;
  int result = SND_OK;
  if (m_sample_device == SOUND_SPEAKER) {
    m_speaker_playing = 1;
    result = wav ? snd_play_wav_speaker(m_sample_data, m_sample_size)
                 : snd_play_voc_speaker(m_sample_data, m_sample_size);
  } else {
    m_sb_playing = 1;
    result = wav ? snd_play_wav_sb(m_sample_data, m_sample_size) : snd_play_voc_sb(m_sample_data, m_sample_size);
  }
  report_refused(m_sample_name, result);
  // Polls at once, so the mark set above does not outlast a sound that the kit is not playing.
  update();
  m_sample_priority = priority;
}

int16_t CSound::play_music(const char* name, CLibFile* library, int16_t priority, int16_t option) {
  if (!m_started) return UL_NOTAVAIL;
  if (priority < m_music_priority && music_playing()) return UL_TOOMUCH;
  if (m_music_device < SOUND_SPEAKER || m_music_device > SOUND_ROLAND) return UL_OKAY;
  // Cleared first, so that a piece that cannot be fetched leaves nothing to start later.
  m_remembered_name.clear();
  fetch_music(name, library);
  m_remembered_priority = priority;
  m_remembered_option = uint8_t(option);
  // With the music off the piece is still fetched and remembered, unlike a sample, and set_music
  // starts it later.
  if (m_music_on) start_music(priority, option);
  return UL_OKAY;
}

void CSound::fetch_music(const char* name, CLibFile* library) {
  if (!sound_is_music(name)) return;
  stop_music();
  m_music_data = m_musics.get(name, library, &m_music_size);
  m_music_kind = sound_kind(name);
  replace_name(m_music_name, name);
  if (m_music_data) m_remembered_name.set(name);
}

void CSound::start_music(int16_t priority, int16_t option) {
  if (!m_started || !m_music_data) return;
  if (m_music_kind != SOUNDKIND_CMF && m_music_kind != SOUNDKIND_MID) {
    assert_fail(__FILE__, __LINE__, "kind==SOUNDKIND_CMF || kind==SOUNDKIND_MID");
    return;
  }
  // Set ahead of the play call, so that it is in force when the piece begins.
  snd_set_music_option(uint8_t(option));
  const int result = m_music_kind == SOUNDKIND_CMF ? snd_play_cmf(m_music_data, m_music_size)
                                                   : snd_play_midi(m_music_data, m_music_size);
  m_music_playing = 1;
  report_refused(m_music_name, result);
  update();
  m_music_priority = priority;
}

// ---- Polling and stopping ----

void CSound::update() {
  if (m_sb_playing) {
    // With option 0 playback moves on only by this call, so it comes before the question whether
    // the sample still plays.
    if (m_sb_option == 0) snd_service_sample();
    if (!snd_sample_playing_sb()) m_sb_playing = 0;
  }
  if (m_speaker_playing && !snd_sample_playing_speaker()) m_speaker_playing = 0;
  if (m_music_playing && !snd_music_playing()) stop_music();
}

bool CSound::sample_playing() {
  if (!m_sample_data) return false;
  if (m_sb_playing) {
    // A caller that only waits on this method must keep option 0 playback moving too, or the
    // sample would never end.
    if (m_sb_option == 0) snd_service_sample();
    return snd_sample_playing_sb() != 0;
  }
  if (m_speaker_playing) return snd_sample_playing_speaker() != 0;
  return false;
}

bool CSound::music_playing() { return m_music_data && snd_music_playing() != 0; }

void CSound::stop_sample() {
  if (m_speaker_playing) {
    if (snd_sample_playing_speaker()) snd_stop_sample_speaker();
    m_speaker_playing = 0;
  }
  if (m_sb_playing) {
    if (snd_sample_playing_sb()) snd_stop_sample_sb();
    m_sb_playing = 0;
  }
}

void CSound::stop_music() {
  if (m_music_playing) snd_stop_music();
  m_music_playing = 0;
}

// Drops the pointers into the pool, which would dangle once load or set_block frees its memory.
void CSound::forget_sample() {
  m_sample_data = nullptr;
  m_sample_size = 0;
  m_sample_kind = SOUNDKIND_OTHER;
  nq_freeptr(m_sample_name);
}

// The remembered piece lived in the pool too.
void CSound::forget_music() {
  m_music_data = nullptr;
  m_music_size = 0;
  m_music_kind = SOUNDKIND_OTHER;
  nq_freeptr(m_music_name);
  m_remembered_name.clear();
}

// ---- Pools ----

int16_t CSound::load_samples(const char* const* names, CLibFile* library, int32_t size) {
  if (!m_started) return UL_NOTAVAIL;
  if (m_sample_device == SOUND_NONE) return UL_OKAY;
  // Stop, forget, then refill: the order matters, because set_block and load both give up the
  // memory that the current sample lies in.
  stop_sample();
  forget_sample();
  // When no block of this size is free, load takes one of its own.
  if (size > 0) m_samples.set_block(uint32_t(size));
  return m_samples.load(names, library, SOUNDCLASS_SAMPLE);
}

int16_t CSound::load_music(const char* const* names, CLibFile* library, int32_t size) {
  if (!m_started) return UL_NOTAVAIL;
  if (m_music_device == SOUND_NONE) return UL_OKAY;
  stop_music();
  forget_music();
  if (size > 0) m_musics.set_block(uint32_t(size));
  return m_musics.load(names, library, SOUNDCLASS_MUSIC);
}

// ---- Switches ----

void CSound::set_effects(bool on) {
  m_effects_on = on ? 1 : 0;
  // A sample cut off here is not remembered, so switching the effects on again stays silent until
  // the next play.
  if (!on) stop_sample();
}

void CSound::set_music(bool on) {
  if (on) {
    m_music_on = 1;
    // The data is still held from fetch_music, so nothing is read from the library again.
    if (m_remembered_name.text) start_music(m_remembered_priority, m_remembered_option);
    return;
  }
  // Has to be asked before stop_music. A piece still playing is remembered and starts again when
  // the music is switched on; one that had ended is forgotten, and switching on stays silent.
  if (music_playing()) m_remembered_name.set(m_music_name);
  else m_remembered_name.clear();
  stop_music();
  m_music_on = 0;
}
