// The variable dumps CHECKDhelp (after the base run) and CHECKD (end of run).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "run.h"

namespace kalmi {

// Writes CHECKDhelp when evrun is 1 and CHECKD when evrun is 252; any other
// run counter writes nothing. The file appears under its name only when it is
// complete: a dump that cannot be written stops the run and leaves no part of it.
void variable_dump(Run& run);
// Writes the dump of the record to an open file.
void write_dump(const Record& r, FILE* f);
// The names of the dump's rows, in the order they are written.
std::vector<std::string> dump_row_names();

} // namespace kalmi
