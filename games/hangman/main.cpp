// SNORKE, hangman: the library's settings first, then the start-up with the
// game screen, and the hand-over to the next program.
#include "games/hangman/startup.h"
#include "screen/series_start.h"

int main(int argc, char** argv) { return series_main(argc, argv, {prepare_library, startup}); }
