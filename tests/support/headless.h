// Starts a headless run afresh, whatever the environment says, so that a
// test run by hand cannot open a window or wait on the real clock.
#pragma once
#include <cstdlib>

#include "platform/host.h"

inline void headless_reset() {
  setenv("KELVORA_BACKEND", "headless", 1);
  host_reset();
}
