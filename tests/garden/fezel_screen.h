// A headless screen set up as FEZEL sets it up for its game: the program's
// library, fonts and map from the generated data on C:, one player, a game
// to play.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "games/garden/garden_globals.h"
#include "support/screen_harness.h"

class FezelScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    for (const char* name : {"FEZEL.FGI", "FEZEL.FGF", "SPELDISK.FGF", "FEZEL.MAP"}) {
      std::ifstream in(std::string(KELVORA_BINARY_DIR) + "/data/P/FEZEL/" + name, std::ios::binary);
      const std::string bytes(std::istreambuf_iterator<char>(in), {});
      ASSERT_FALSE(bytes.empty()) << name;
      platform_.drives().write(std::string("C/") + name, bytes);
    }
    scr().set_resourcefilepath("fezel.fgi");
    scr().set_defaultfont("fezel.fgf");
    play_again = 1;
    players_choice = 0;
  }
};
