#include "screen/critical_error.h"

#include "foundation/errors.h"
#include "foundation/fatal.h"
#include "platform/pc.h"
#include "screen/gamelib.h"

namespace {

bool s_installed = false;
pc_isr s_old_vector = nullptr;
int16_t s_answer = 0;   // the answer of the last critical error, 0 before any

}  // namespace

void criterr_handler() { s_answer = CRITERR_FAIL; }

int16_t criterr_answer() { return s_answer; }

bool criterr_installed() { return s_installed; }

int16_t install_criterrhandler() {
  if (gamelib_opt_nocrit) return UL_OKAY;
  if (!s_installed) {
    s_old_vector = pc_getvect(CRITERR_VECTOR);
    pc_setvect(CRITERR_VECTOR, criterr_handler);
    s_installed = true;
  }
  return fatal_register(remove_criterrhandler, __FILE__, __LINE__);
}

// DOS gives the vector back when the program ends; putting the old one back
// here keeps a later installation in the same process clean.
void remove_criterrhandler() {
  if (gamelib_opt_nocrit) return;
  if (s_installed) pc_setvect(CRITERR_VECTOR, s_old_vector);
  s_installed = false;
  s_old_vector = nullptr;
  fatal_unregister(remove_criterrhandler);
}

CCritErrHandler::CCritErrHandler() { install_criterrhandler(); }

CCritErrHandler::~CCritErrHandler() { remove_criterrhandler(); }
