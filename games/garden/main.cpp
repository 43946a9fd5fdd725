// FEZEL, the garden arcade game: the library's settings first, then the
// start-up with the title screen and the games, the hand-over to the next
// program, and the turn count for developers.
#include "games/garden/startup.h"
#include "screen/series_start.h"

int main(int argc, char** argv) {
  return series_main(argc, argv, {prepare_library, startup, report_turns});
}
