// The data builder: writes the sample data tree into the folder it is given.
//   kelvora_databuilder <folder> [<stamp file>]
#include <cstdio>
#include <exception>
#include <fstream>

#include "tools/tree/programs.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: %s <data folder> [<stamp file>]\n", argv[0]);
    return 2;
  }
  try {
    DataTree tree = build_data_tree(argv[1]);
    if (argc == 3) {
      std::ofstream stamp(argv[2], std::ios::trunc);
      stamp << tree.files().size() << " files, " << tree.total_bytes() << " bytes\n";
      if (!stamp) throw std::runtime_error(std::string("cannot write ") + argv[2]);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
    return 1;
  }
  return 0;
}
