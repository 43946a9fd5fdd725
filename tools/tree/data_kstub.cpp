// KSTUB's folder: only its program file (the return program of the
// hand-over tests).
#include "tools/tree/programs.h"

void build_kstub(ProgramDir&) {}
