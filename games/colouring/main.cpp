// MALVO, the colouring book: the library's settings, the start-up that hands
// the screen to the series launcher, and the hand-over to the next program.
#include "games/colouring/startup.h"
#include "screen/series_start.h"

int main(int argc, char** argv) { return series_main(argc, argv, {prepare_library, startup}); }
