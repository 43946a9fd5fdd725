// SNORKE, hangman: the library's settings first, then the start-up with the
// game screen, and the hand-over to the next program.
#include "platform/host.h"
#include "screen/gamelib.h"
#include "games/hangman/startup.h"

int main(int argc, char** argv) {
  host_startup(argc, argv);
  prepare_library();
  startup(argc, argv);
  // A failed start of the next program ends with its own report and exit
  // code; a run without one ends with 0.
  gamelib_handover();
  gamelib_cleanup();
  return 0;
}
