// The text screen for the start-up's messages and its key waits.
#include <cstdlib>

#include "foundation/fatal.h"
#include "foundation/keyboard.h"
#include "platform/console.h"
#include "screen/gamelib.h"

void gamelib_textscreen() {
  fatal_run(false);
  txt_clear_screen(7);
  txt_set_cursor(0, 0);
}

void gamelib_waitkey() {
  con_printf("Druk op een toets.\n");
  kbd_flush();
  kbd_getkey();
}

void gamelib_waitkey_exit() {
  gamelib_waitkey();
  fatal_exit();
  std::exit(1);   // reached only when called from a running exit handler
}
