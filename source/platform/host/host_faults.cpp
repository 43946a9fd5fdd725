// The program's own faults (a bad memory access, a stack overflow, a
// division by zero) go to one handler. It runs on a stack of its own: the
// program's stack may be the very thing that overflowed.
#include <signal.h>

#include "platform/host.h"

namespace {

// Room for the handler and the exit handlers it runs; untouched pages cost
// nothing.
constexpr size_t kFaultStackSize = 1 << 20;
alignas(16) char s_fault_stack[kFaultStackSize];

}  // namespace

void host_install_fault_handler(void (*handler)(int)) {
  stack_t stack{};
  stack.ss_sp = s_fault_stack;
  stack.ss_size = kFaultStackSize;
  sigaltstack(&stack, nullptr);
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // Not deferred: a fault inside the handler reaches it again, and it ends
  // the program at once.
  action.sa_flags = SA_ONSTACK | SA_NODEFER;
  for (int fault : {SIGSEGV, SIGFPE}) sigaction(fault, &action, nullptr);
}
