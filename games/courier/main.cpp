// TRONSEL, the courier atlas game: the library's settings, the start-up that
// hands the screen to the series launcher, and the hand-over to the next
// program. The exit handlers still registered run after the clean-up; the
// program then ends with exit code 0 (the fatal exit's code 1 is for
// failures).
#include "foundation/fatal.h"
#include "games/courier/startup.h"
#include "screen/series_start.h"

int main(int argc, char** argv) {
  return series_main(argc, argv, {prepare_library, startup, nullptr, [] { fatal_run(false); }});
}
