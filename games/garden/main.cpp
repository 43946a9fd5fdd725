// FEZEL, the garden arcade game: the library's settings first, then the
// start-up with the title screen and the games, the hand-over to the next
// program, and the turn count for developers.
#include "games/garden/startup.h"
#include "platform/host.h"
#include "screen/gamelib.h"

int main(int argc, char** argv) {
  host_startup(argc, argv);
  prepare_library();
  startup(argc, argv);
  gamelib_handover();
  report_turns();
  gamelib_cleanup();
  return 0;
}
