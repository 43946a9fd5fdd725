// KSTUB, the return program of the hand-over tests: writes the arguments it
// was started with, one a line (its own DOS path first), to the host file
// that KSTUB_OUT names, or else to the text screen.
#include <cstdio>
#include <cstdlib>

#include "platform/console.h"
#include "platform/host.h"

int main(int argc, char** argv) {
  host_startup(argc, argv);
  const char* out_name = std::getenv("KSTUB_OUT");
  FILE* out = out_name && *out_name ? std::fopen(out_name, "w") : con_stdout();
  if (!out) {
    con_eprintf("KSTUB: cannot write %s\n", out_name);
    return 1;
  }
  for (int i = 0; i < argc; ++i) std::fprintf(out, "%s\n", argv[i]);
  if (out != con_stdout()) std::fclose(out);
  else std::fflush(out);
  return 0;
}
