// dos_internal.h: the count and log of the calls that change files, and the
// kill at one of them, for the tests of what a program leaves on its disk
// when it is killed.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/dos/dos_internal.h"

namespace {

struct FileCalls {
  unsigned long count = 0;
  unsigned long kill_at = 0;   // 0: never
  FILE* log = nullptr;
};

FileCalls from_environment() {
  FileCalls c;
  if (const char* at = std::getenv("KELVORA_KILL_AT_FILE_CALL")) c.kill_at = std::strtoul(at, nullptr, 10);
  if (const char* log = std::getenv("KELVORA_FILE_CALLS"); log && *log) c.log = std::fopen(log, "a");
  return c;
}

FileCalls& file_calls() {
  static FileCalls calls = from_environment();
  return calls;
}

}   // namespace

namespace dos {

void before_change(const char* call, const char* path, const char* other) {
  FileCalls& calls = file_calls();
  ++calls.count;
  if (calls.log) {
    std::fprintf(calls.log, "%lu %s %s%s%s\n", calls.count, call, path ? path : "", other ? " " : "",
                 other ? other : "");
    std::fflush(calls.log);
  }
  if (calls.count == calls.kill_at) kill(getpid(), SIGKILL);
}

void reset_file_calls() {
  FileCalls& calls = file_calls();
  if (calls.log) std::fclose(calls.log);
  calls = from_environment();
}

}   // namespace dos
