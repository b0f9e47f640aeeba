// The variable dumps CHECKDhelp (after the base run) and CHECKD (end of run).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "record.h"

namespace kalmi {

// Writes the dump under the name file (CHECKDhelp after the base run, CHECKD at
// the end), whole or not at all: a dump that cannot be written stops the run
// and leaves no part of it.
void variable_dump(const Record& r, const char* file);
// Every value the dump writes of the base run is a finite number, in every
// build; else a stop naming the first that is not.
void require_finite_base_dump(const Record& r);
// Writes the dump of the record to an open file.
void write_dump(const Record& r, FILE* f);
// The same rows with every real value to its last bit ("%.17g"), for the tests
// that hold two records against each other row by row.
void write_exact_dump(const Record& r, FILE* f);
// The names of the dump's rows, in the order they are written.
std::vector<std::string> dump_row_names();

} // namespace kalmi
