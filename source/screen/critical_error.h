// The DOS critical-error handler (interrupt 24h): every critical error fails
// the DOS call that met it, so DOS never asks to abort, retry or fail.
#pragma once
#include <cstdint>

#include "foundation/base.h"

constexpr uint8_t CRITERR_VECTOR = 0x24;
constexpr int16_t CRITERR_FAIL = 3;   // the answer "fail the call"

// Installs the handler (once) unless the option nocrit was given; every
// call registers its removal as an exit handler and returns that result.
int16_t install_criterrhandler();
void remove_criterrhandler();
bool criterr_installed();
// The handler in vector 24h; it answers with criterr_answer().
void criterr_handler();
int16_t criterr_answer();

// The handler as a device of the screen, removed when the screen ends.
class CCritErrHandler : public CAny {
 public:
  CCritErrHandler();
  ~CCritErrHandler() override;
  CCritErrHandler(const CCritErrHandler&) = delete;
  CCritErrHandler& operator=(const CCritErrHandler&) = delete;
};
