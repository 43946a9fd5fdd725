// TRONSEL, the courier atlas game: the library's settings, the start-up that
// hands the screen to the series launcher, and the hand-over to the next
// program.
#include "games/courier/tronsel.h"
#include "platform/host.h"
#include "screen/gamelib.h"

int main(int argc, char** argv) {
  host_startup(argc, argv);
  prepare_library();
  startup(argc, argv);
  gamelib_handover();
  gamelib_cleanup();
  return 0;
}
