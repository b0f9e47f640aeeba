// Start-up pieces that both programs share: the results file's name typed on
// the console and the creation of the results file.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace common {

// One whitespace-free token from the console; empty at the end of the input.
std::string read_token(FILE* in);

// Reads the results file's name from in into outname and creates the file.
// A missing name, one longer than 127 characters, or one that names a file
// of own (the program's inputs, labels, transfer files and dumps) prints a
// message and stops, before anything is written.
FILE* open_results(FILE* in, char (&outname)[128], const std::vector<std::string>& own);

} // namespace common
