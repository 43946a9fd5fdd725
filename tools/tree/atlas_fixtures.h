// The atlas variants for the courier game's tests, in T:\ATLAS\.
#pragma once
#include "tools/tree/data_tree.h"

void add_atlas_fixtures(DataTree& tree);
