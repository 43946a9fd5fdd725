// The signals that ask a program to end (SIGTERM at shutdown, SIGHUP at
// logout, SIGINT for Ctrl-C): nobody is there to answer a question, so the
// program ends without one. The handler only notes the signal; the program
// ends at its next safe point (host_end_if_signalled), never inside a file
// being written. A second signal before that ends it at once.
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/host.h"
#include "platform/host/host_inner.h"
#include "platform/snd.h"

namespace {

volatile std::sig_atomic_t pending = 0;

[[noreturn]] void end_by(int signal_number) {
  term_restore();
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
  std::_Exit(128 + signal_number);
}

void note(int signal_number) {
  if (pending) end_by(signal_number);
  pending = signal_number;
}

}   // namespace

void signals_install() {
  pending = 0;
  for (int s : {SIGTERM, SIGHUP, SIGINT}) std::signal(s, &note);
}

void host_end_if_signalled() {
  if (!pending) return;
  snd_close();   // what still plays fades out instead of stopping with a click
  std::fflush(nullptr);
  end_by(pending);
}
