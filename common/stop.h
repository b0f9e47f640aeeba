// A stop with a message of several lines.
#pragma once

#include <initializer_list>

namespace common {

// Prints each line with "%s\n" on standard output, then ends the run (Stop).
[[noreturn]] void stop_with(std::initializer_list<const char*> lines);

} // namespace common
