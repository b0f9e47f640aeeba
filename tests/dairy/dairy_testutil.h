// Helpers of the tests of the dairy program: its stages run in a scratch
// directory, its options set and the numbers of its items.
#pragma once

#include <functional>
#include <string>

#include "dairy/run.h"
#include "testutil.h"

namespace testutil {

// The number of the item called name in a parameter file of the dairy program,
// from the file's table, as text for a message; throws when there is none.
std::string dairy_item(const std::string& file, const char* name);
// The same as a number, for the tests that write an item of a file by its place.
int dairy_place(const std::string& file, const char* name);
// The number (from 1) of the option called name in PARAD.TXT, from the program's
// option table; throws when there is none.
int dairy_option(const char* name);

// Starts the dairy program in dir as a user would (the results file "results.txt",
// PARAD.TXT and its checks), then runs stages there, with the console captured into
// console. The results and label files are closed after. False when a stop ended it.
bool run_dairy_in(const ScratchDir& dir, kalmi::Run& run, const std::function<void(kalmi::Run&)>& stages,
                  std::string* console = nullptr);
// The stages of the inputs: every parameter file, then the coefficient stage.
void dairy_inputs(kalmi::Run& run);
// Sets option k (1 .. 24) of PARAD.TXT in dir: the title, then each value on a line
// of its own and its description on the next.
void set_dairy_option(const ScratchDir& dir, int k, const std::string& value);
inline void set_dairy_option(const ScratchDir& dir, int k, int value) { set_dairy_option(dir, k, std::to_string(value)); }

} // namespace testutil
