#include "support/screen_harness.h"

#include <cstdlib>

#include "platform/host.h"

HeadlessPlatform::HeadlessPlatform() : drives_(std::make_unique<TempDrives>()) {
  drives_->map('C');
  setenv("KELVORA_BACKEND", "headless", 1);
  setenv("KELVORA_DRIVES", drives_->spec().c_str(), 1);
  static char name[] = "TEST.EXE";
  char* argv[] = {name, nullptr};
  host_reset();
  host_startup(1, argv);
}

void HeadlessPlatform::input(const std::string& script) {
  std::string error;
  EXPECT_TRUE(host_script(script, &error)) << error;
}

void HeadlessPlatform::advance_ms(uint32_t ms) { host_advance(uint64_t(ms) * 1000); }

std::string HeadlessPlatform::capture_page0(const std::string& name) const {
  const std::string path = drives_->host(name);
  return host_capture_png(path) ? path : std::string();
}
