// The variable dump CHECK.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "run.h"

namespace kaldu {

// Writes CHECK in the working directory.
void variable_dump(Run& run);
// Writes the dump of the record to an open file.
void write_dump(const Record& r, FILE* f);
// The first name of each paragraph that the dump writes for this record.
std::vector<std::string> dump_paragraph_names(const Record& r);

} // namespace kaldu
