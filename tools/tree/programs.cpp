/*
 * Writes the tree by handing one DataTree to each step in turn: the shared folders, the table's
 * programs, then the test files. Each program fills a ProgramDir of its own, whose finish() comes
 * last because it writes the gathered library.
 */
#include "tools/tree/programs.h"

#include "tools/tree/atlas_fixtures.h"
#include "tools/tree/shared_data.h"

const std::vector<ProgramData>& program_table() {
  static const std::vector<ProgramData> table = {
      {"FEZEL", build_fezel}, {"WOBRAN", build_wobran},   {"SNORKE", build_snorke},
      {"MALVO", build_malvo}, {"TRONSEL", build_tronsel}, {"KSTUB", build_kstub},
  };
  return table;
}

DataTree build_data_tree(const std::string& root) {
  DataTree tree(root);
  build_series_drive(tree);
  build_disc(tree);
  build_gamelib(tree);
  for (const ProgramData& program : program_table()) {
    ProgramDir dir(tree, program.name);
    program.build(dir);
    dir.finish();
  }
  build_test_settings(tree);
  build_damaged_files(tree);
  add_atlas_fixtures(tree);
  return tree;
}
