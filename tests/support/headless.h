// Starts a headless run afresh, whatever the environment says, so that a
// test run by hand cannot open a window or wait on the real clock.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/host.h"
#include "support/temp_drives.h"

inline void headless_reset() {
  setenv("KELVORA_BACKEND", "headless", 1);
  host_reset();
}

// A run afresh on the backend named ("headless" or "sdl") with drive C:
// mapped in a new temporary tree, the program running under the given name.
// The sample data tree is an empty one in the same tree, so C: starts empty.
// The tree lives as long as the returned drives.
inline std::unique_ptr<TempDrives> host_start_fresh(const char* program, const char* backend) {
  auto drives = std::make_unique<TempDrives>();
  drives->map('C');
  for (const char* part : {"data/C", "data/D", "data/P"}) drives->make_dir(part);
  setenv("KELVORA_DATA", drives->host("data").c_str(), 1);
  setenv("KELVORA_DRIVES", drives->drive_map().c_str(), 1);
  static char name[64];
  std::snprintf(name, sizeof name, "%s", program);
  char* argv[] = {name, nullptr};
  setenv("KELVORA_BACKEND", backend, 1);
  host_reset();
  host_startup(1, argv);
  return drives;
}

// The start-up of the foundation and screen fixtures.
inline std::unique_ptr<TempDrives> headless_start(const char* program) {
  return host_start_fresh(program, "headless");
}
