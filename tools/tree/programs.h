// The program folders of the data tree, one build function a program, and
// the whole tree.
#pragma once
#include <string>
#include <vector>

#include "tools/tree/data_tree.h"

struct ProgramData {
  const char* name;                // the program's folder and executable
  void (*build)(ProgramDir& dir);  // its fonts, library entries and files
};

void build_fezel(ProgramDir& dir);
void build_wobran(ProgramDir& dir);
void build_snorke(ProgramDir& dir);
void build_malvo(ProgramDir& dir);
void build_tronsel(ProgramDir& dir);
void build_kstub(ProgramDir& dir);

const std::vector<ProgramData>& program_table();

// Writes the whole tree under root; returns it for a look at its files.
DataTree build_data_tree(const std::string& root);
