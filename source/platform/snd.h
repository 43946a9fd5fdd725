// The sound kit: a Sound Blaster voice, a PC-speaker voice and one music
// voice, mixed into the host's audio device. Samples are VOC or PCM WAV data,
// music is CMF (always on the FM music device) or a standard MIDI file (on
// the selected music device: FM, General MIDI or the PC speaker).
//
// Every play call takes the caller's buffer and its size in bytes; the
// buffer must stay unchanged while it plays. Stopping a sound (and every new
// play) lets go of the buffer before the call returns.
//
// Results: SND_OK (0) or a negative SND_ERR_ code. The playing tests answer
// non-zero while the sound plays, 0 otherwise (also before snd_start).
#pragma once
#include <cstdint>
#include <string>

constexpr int SND_OK = 0;
constexpr int SND_ERR_NULL = -1;          // null data pointer
constexpr int SND_ERR_NOT_STARTED = -2;   // snd_start was not called
constexpr int SND_ERR_DAMAGED = -3;       // the data failed the format checks
constexpr int SND_ERR_NO_DEVICE = -4;     // the device was not initialised

// Music devices of snd_set_music_device; any other value selects FM.
constexpr uint8_t SND_MUSIC_SPEAKER = 0;
constexpr uint8_t SND_MUSIC_FM = 1;
constexpr uint8_t SND_MUSIC_MPU401 = 2;

constexpr uint8_t SND_MUSIC_LOOP = 0x01;  // music option bit: repeat the piece
constexpr uint16_t SND_SB_PORT = 0x220;

// The resident core.
int snd_start();
int snd_close();    // stops all sound and closes the audio device

// Sound Blaster voice. Option 0 (set before snd_sb_init): playback moves on
// only while snd_service_sample is called; option 1 (the default): by itself.
int snd_set_sb_option(int option);
int snd_sb_init();                  // >= 0: present
int snd_sb_close();
int snd_sb_base_port();             // SND_SB_PORT once snd_sb_init succeeded
int snd_play_voc_sb(const void* data, uint32_t size);
int snd_play_wav_sb(const void* data, uint32_t size);
int snd_stop_sample_sb();
int snd_sample_playing_sb();
int snd_service_sample();

// PC-speaker voice (coarser: low sample resolution).
int snd_play_voc_speaker(const void* data, uint32_t size);
int snd_play_wav_speaker(const void* data, uint32_t size);
int snd_stop_sample_speaker();
int snd_sample_playing_speaker();

// Music.
int snd_detect_adlib();             // non-zero: the FM device is there
// 0: General MIDI ready: the soundfont in KELVORA_SOUNDFONT, else
// /usr/share/sounds/sf2/TimGM6mb.sf2, exists.
int snd_init_mpu401();
int snd_set_music_device(uint8_t device);
int snd_set_music_option(uint8_t option);   // for the music started next
int snd_play_midi(const void* data, uint32_t size);
int snd_play_cmf(const void* data, uint32_t size);
int snd_stop_music();
int snd_music_playing();

// Test hooks. The call log holds one line per kit call made in a headless
// run: "<virtual micros> <call>[ <argument>] = <result>".
std::string snd_call_log();
void snd_clear_log();
// Makes the kit use the SDL audio device even in a headless run (set before
// the first play), so a test can run the real mixer through SDL's dummy or
// disk audio driver.
void snd_use_audio_device(bool on);
