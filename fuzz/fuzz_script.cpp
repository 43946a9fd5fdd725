// Scripted input from any text: it is taken or refused with a message,
// never a crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/host.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string error;
  host_script(std::string(reinterpret_cast<const char*>(data), size), &error);
  return 0;
}
