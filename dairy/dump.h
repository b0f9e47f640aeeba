// The variable dumps CHECKDhelp (after the base run) and CHECKD (end of run).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "../common/dump_table.h"
#include "record.h"

namespace kalmi {

// The dump's table: its rows with their kinds, the rules of its codes, and
// what is done with it (common/dump_table.h): writing it (CHECKDhelp after the
// base run, CHECKD at the end), the names of its rows, and the checks of every
// value by its row's kind.
const common::DumpTable<Record>& dump_table();

} // namespace kalmi
