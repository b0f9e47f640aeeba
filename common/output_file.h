// Files a run writes for a later run or the other program to read (the dumps
// and the transfer files): written whole or not at all.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace common {

// Writes the file name through write, which fills a fresh file beside it
// ("name.N.tmp"); that file takes the name only when every write and its close
// went through, so a stop never leaves a part of it under the name. A file that
// cannot be created, written or put in place prints a message naming it and
// stops the run; whatever stood under the name before is then left as it was,
// and the fresh file is gone.
// An interrupt while the file is written stops the run in the same way.
void write_output_file(const std::string& name, const std::function<void(FILE*)>& write);

// For a failure that cannot unwind (the process is ending): removes the fresh
// file being written, if any.
void remove_output_in_progress();

} // namespace common
