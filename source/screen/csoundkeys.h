// CSoundKeys, an invisible object with two hot keys: one switches the music
// on and off, the other the sound effects. Keys from the BIOS buffer match
// by character (letter case ignored); with the keyboard-interrupt device the
// scan codes (with an optional modifier held) are read from the key table.
#pragma once
#include <cstdint>

#include "screen/cscrobj.h"

class CSoundKeys : public CScrObj {
 public:
  CSoundKeys(int16_t music_key, int16_t music_scan, int16_t effects_key, int16_t effects_scan, const char* name,
             int32_t id);
  int16_t handle_message(CMessage* msg) override;

  int16_t m_effects_modifier = 0;   // scan codes, 0 = none
  int16_t m_music_modifier = 0;
  int16_t m_musickey;
  int16_t m_musicscan;
  int16_t m_effectskey;
  int16_t m_effectsscan;

 private:
  void handle_key(CMessage* msg);
  // Switch the screen's sound object; defined with the sound object.
  void toggle_music();
  void toggle_effects();
};
