// What the sound kit was asked to play, read from its call log, and the
// sizes of the samples in a screen's resource library to compare with (a
// sample's size tells it apart from the others).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/snd.h"
#include "screen/clibfile.h"
#include "screen/cscr.h"

// The sizes of the samples played on the Sound Blaster since the log was
// cleared, in order.
inline std::vector<uint32_t> played_sample_sizes() {
  std::vector<uint32_t> sizes;
  std::istringstream log(snd_call_log());
  for (std::string line; std::getline(log, line);) {
    const size_t at = line.find("snd_play_voc_sb ");
    if (at != std::string::npos) sizes.push_back(static_cast<uint32_t>(std::stoul(line.substr(at + 16))));
  }
  return sizes;
}

// The size of the named entry of the screen's resource library; a missing
// entry fails the test.
inline uint32_t library_entry_size(CScr& scr, const char* name) {
  CLibFile* library = scr.get_libfile();
  int16_t position = -1;
  EXPECT_TRUE(library && library->find(name, &position) == 0) << name;
  return library && position >= 0 ? library->record(static_cast<uint16_t>(position))->size : 0;
}
