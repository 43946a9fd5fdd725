/*
 * Implements the headless test platform by passing scripted input, clock steps and captures to the
 * host layer.
 */
#include "support/screen_harness.h"

#include <cstdlib>

#include "platform/host.h"
#include "support/headless.h"

HeadlessPlatform::HeadlessPlatform() : drives_(headless_start("TEST.EXE")) {}

void HeadlessPlatform::input(const std::string& script) {
  std::string error;
  EXPECT_TRUE(host_script(script, &error)) << error;
}

// Widened before the multiply: in 32 bits, 4294968 ms would already wrap.
void HeadlessPlatform::advance_ms(uint32_t ms) { host_advance(uint64_t(ms) * 1000); }

std::string HeadlessPlatform::capture_page0(const std::string& name) const {
  const std::string path = drives_->host(name);
  return host_capture_png(path) ? path : std::string();
}
