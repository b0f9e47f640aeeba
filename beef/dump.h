// The variable dump CHECK.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "record.h"

namespace kaldu {

// Writes the dump under the name file ("CHECK"), whole or not at all: one that
// cannot be written stops the run and leaves no part of it.
void variable_dump(const Record& r, const char* file);
// Every value the dump writes of the base run is a finite number, in every
// build; else a stop naming the first that is not.
void require_finite_base_dump(const Record& r);
// Writes the dump of the record to an open file.
void write_dump(const Record& r, FILE* f);
// The same rows with every real value to its last bit ("%.17g"), for the tests
// that hold two records against each other row by row.
void write_exact_dump(const Record& r, FILE* f);
// The first name of each paragraph that the dump writes for this record.
std::vector<std::string> dump_paragraph_names(const Record& r);
// The names of the dump's rows, in the order they are written.
std::vector<std::string> dump_row_names();

} // namespace kaldu
