// Helpers of the tests of the beef program: its inputs loaded into a record and
// the numbers of its items.
#pragma once

#include <string>

#include "beef/run.h"
#include "testutil.h"

namespace testutil {

// The number of the item called name in a parameter file of the beef program,
// from the file's table, as text for a message; throws when there is none.
std::string beef_item(const std::string& file, const char* name);
// The same as a number, for the tests that write an item of a file by its place.
int beef_place(const std::string& file, const char* name);
// The number (from 1) of the option called name in PARA.TXT, from the program's
// option table; throws when there is none.
int beef_option(const char* name);

// Reads the system variables and every input of an example set into run, as
// the program does up to the end of the coefficient stage (console output
// and the results file are discarded).
void load_example(kaldu::Run& run, const std::string& name);
// The same from the files of the folder dir, in place; false when a check of
// the inputs stopped the run (console, when given, gets what it printed).
bool load_dir(kaldu::Run& run, const std::string& dir, std::string* console = nullptr);

} // namespace testutil
