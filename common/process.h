// The whole of a program's process around its run: the signals set up, and a
// failure that escapes the run, or comes before it, ended as a stop.
#pragma once

#include <functional>

namespace common {

// A program's main: sets up the signals and runs body, which returns the exit
// status. A failure that escapes body (memory that runs out before the run
// begins), or that cannot unwind at all, prints its message and gives status 1,
// the run under way ended as after a stop; after an interrupt the process ends
// by that signal instead.
int guarded_main(const std::function<int()>& body);

} // namespace common
