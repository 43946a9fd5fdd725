// Feeds arbitrary DOS paths to the path mapper over a small drive tree with
// links into and out of the drive: a mapped host path must always stay under
// its drive's root, also after changing to the directory the input names.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/dos.h"
#include "platform/dos/dos_internal.h"

namespace {

std::string make_tree() {
  char pattern[] = "/tmp/kelvora-fuzz-XXXXXX";
  if (!mkdtemp(pattern)) __builtin_trap();
  std::string root = pattern;
  for (const char* dir : {"/C", "/C/KELVORA", "/C/KELVORA/wumbel", "/D", "/outside"})
    mkdir((root + dir).c_str(), 0755);
  if (FILE* f = fopen((root + "/C/KELVORA/fout.doc").c_str(), "w")) fclose(f);
  symlink((root + "/outside").c_str(), (root + "/C/OUT").c_str());
  symlink((root + "/C/KELVORA").c_str(), (root + "/C/IN").c_str());
  symlink("../../D", (root + "/C/KELVORA/UP").c_str());
  return root;
}

void check(const char* dospath) {
  std::string host;
  if (!dos_host_path(dospath, host)) return;
  dos::Path path;
  if (dos::normalize(dospath, path) != DOS_OK) __builtin_trap();
  if (!dos::under(host, dos::state().drives[path.drive].canonical)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string root = make_tree();
  dos_reset();
  dos_map_drive(2, DosDrive{root + "/C", false, false});
  dos_map_drive(3, DosDrive{root + "/D", true, true});
  dos_set_drive(2);
  std::string input(reinterpret_cast<const char*>(data), size);
  input = input.substr(0, input.find('\0'));
  check(input.c_str());
  dos_full_path(input.c_str());
  if (dos_chdir(input.c_str()) == DOS_OK) {
    check("x");
    check("..\\..\\x");
  }
  return 0;
}
