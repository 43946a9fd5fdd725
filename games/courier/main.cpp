// TRONSEL, the courier atlas game: the library's settings, the start-up that
// hands the screen to the series launcher, and the hand-over to the next
// program.
#include "foundation/fatal.h"
#include "games/courier/tronsel.h"
#include "platform/host.h"
#include "screen/gamelib.h"

int main(int argc, char** argv) {
  host_startup(argc, argv);
  prepare_library();
  startup(argc, argv);
  gamelib_handover();
  gamelib_cleanup();
  // The exit handlers still registered run; the program then ends with
  // exit code 0 (the fatal exit's code 1 is for failures).
  fatal_run(false);
  return 0;
}
