// A headless screen set up as FEZEL sets it up for its game: the program's
// library, fonts and map from the generated data on C:, one player, a game
// to play.
#pragma once
#include "games/garden/garden_globals.h"
#include "support/screen_harness.h"

class FezelScreenTest : public ProgramScreenTest {
 protected:
  void SetUp() override {
    ProgramScreenTest::SetUp();
    set_up_program("FEZEL", "fezel.fgi", "fezel.fgf", {"SPELDISK.FGF", "FEZEL.MAP"});
    play_again = 1;
    players_choice = 0;
  }
};
