// Start-up and end pieces that both programs share: the results file's name
// typed on the console, the creation of the results file, the checks of every
// file a run writes, and the end of the results file after a stop.
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace common {

// One whitespace-free token from the console; empty at the end of the input.
std::string read_token(FILE* in);

// Reads the results file's name from in into outname and creates the file.
// A missing name, one longer than 127 characters, or one that names a file
// of own (the program's inputs, labels, transfer files and dumps, links
// followed) prints a message and stops, before anything is written; so does a
// name that cannot be created, or that is a pipe no one reads.
FILE* open_results(FILE* in, char (&outname)[128], const std::vector<std::string>& own);

// Everything written to f so far has reached the file; else a message naming
// the file and a stop.
void check_written(FILE* f, const char* name);
// Closes a file the run has written; a write or the close that failed prints
// a message naming the file and stops. f is null afterwards.
void finish_output(FILE*& f, const char* name);

// Removes an earlier run's copy of each of the files (the file itself, or a
// link in its place), so that a run that stops leaves none of them behind as if
// it were its own.
void remove_stale(std::initializer_list<const char*> files);

// After a stop: ends the results file with a line saying that the run stopped
// and why (the stop's message on one line), reopening it when it was already
// closed, and closes it. False when the file does not hold that line; a write
// that failed is then reported on standard output.
bool end_results_after_stop(FILE*& out, const char* name, const std::string& why);

} // namespace common
