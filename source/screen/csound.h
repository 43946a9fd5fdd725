// CSound, the program's one sound object: it starts the sound kit, chooses
// the sample and the music device, keeps a sample pool and a music pool
// filled from the resource library file, plays one sample and one piece of
// music at a time by priority, polls the kit, and switches the sound effects
// and the music on and off.
//
// Devices are the numbers of screen/sound_device.h. A sample device of 3 or
// 4 is accepted and plays nothing.
#pragma once
#include <cstdint>

#include "foundation/base.h"
#include "screen/csoundpool.h"

class CLibFile;

// What the screen's installer makes its sound object with.
struct SOUNDSETUP {
  int16_t sample_device;
  int16_t music_device;
  uint8_t sb_option;
};
// From the settings' devices: the variables VOC and CMF ("SPEAKER",
// "SOUNDBLASTER" or "NONE", case ignored) override them, the start-up
// switches for effects and music turn them off, and either clock switch
// makes the Sound Blaster option 0. False when no sound object is wanted.
bool sound_setup(int16_t sample_device, int16_t music_device, SOUNDSETUP* setup);

class CSound : public CAny {
 public:
  // sb_option 0: the Sound Blaster's playback moves on only when polled.
  CSound(int16_t sample_device, int16_t music_device, uint8_t sb_option);
  ~CSound() override;
  CSound(const CSound&) = delete;
  CSound& operator=(const CSound&) = delete;

  // A sample (".VOC", ".WAV") or music (".CMF", ".MID") by its name;
  // UL_INVALIDEXTENSION for other names, UL_TOOMUCH when a sound of higher
  // priority still plays, UL_NOTAVAIL when the kit is not started.
  int16_t play(const char* name, CLibFile* library, int16_t priority, int16_t option);
  int16_t play_sample(const char* name, CLibFile* library, int16_t priority);
  int16_t play_music(const char* name, CLibFile* library, int16_t priority, int16_t option);
  void stop_sample();
  void stop_music();
  // Polls the kit and clears the marks of sounds that ended.
  void update();
  bool sample_playing();
  bool music_playing();

  // Fill the pools; a size above 0 gives the pool a block of its own.
  int16_t load_samples(const char* const* names, CLibFile* library, int32_t size);
  int16_t load_music(const char* const* names, CLibFile* library, int32_t size);

  void set_effects(bool on);
  void toggle_effects() { set_effects(!m_effects_on); }
  void set_music(bool on);
  void toggle_music() { set_music(!m_music_on); }

  int16_t sample_device() const { return m_sample_device; }
  int16_t music_device() const { return m_music_device; }
  bool effects_on() const { return m_effects_on != 0; }
  bool music_on() const { return m_music_on != 0; }
  int16_t sample_priority() const { return m_sample_priority; }
  int16_t music_priority() const { return m_music_priority; }
  const char* sample_name() const { return m_sample_name; }
  const char* music_name() const { return m_music_name; }
  int16_t sb_port() const { return m_sb_port; }
  const CSoundPool& samples() const { return m_samples; }
  const CSoundPool& musics() const { return m_musics; }

  static uint8_t m_instances;

 private:
  void start_kit();
  void shut_down();
  void choose_devices();
  void init_blaster();
  void close_blaster();
  void choose_music_device();
  void fetch_sample(const char* name, CLibFile* library);
  void start_sample(int16_t priority);
  void fetch_music(const char* name, CLibFile* library);
  void start_music(int16_t priority, int16_t option);
  void forget_sample();
  void forget_music();

  uint8_t m_started = 0;
  uint8_t m_sb_attempted = 0;
  uint8_t m_sb_playing = 0;
  uint8_t m_speaker_playing = 0;
  uint8_t m_music_playing = 0;
  int16_t m_sample_device;
  int16_t m_music_device;
  int16_t m_sb_port = -1;
  int16_t m_sb_result = -1;

  const uint8_t* m_sample_data = nullptr;   // in the sample pool
  uint32_t m_sample_size = 0;
  int16_t m_sample_kind = SOUNDKIND_OTHER;
  char* m_sample_name = nullptr;
  CSoundPool m_samples;
  int16_t m_sample_priority = -1;

  const uint8_t* m_music_data = nullptr;    // in the music pool
  uint32_t m_music_size = 0;
  int16_t m_music_kind = SOUNDKIND_OTHER;
  char* m_music_name = nullptr;
  CSoundPool m_musics;
  int16_t m_music_priority = -1;

  uint8_t m_sb_option;
  uint8_t m_effects_on = 1;
  uint8_t m_music_on = 1;
  uint8_t m_remembered_option = 0;
  int16_t m_remembered_priority = 0;
  CAStr m_remembered_name;   // the music to start when music is switched on
};
