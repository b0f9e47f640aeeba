// The variable dump CHECK.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "../common/dump_table.h"
#include "record.h"

namespace kaldu {

// The dump's table: its rows with their kinds, the rules of its codes, and
// what is done with it (common/dump_table.h): writing it, the names of its
// rows, and the checks of every value by its row's kind.
const common::DumpTable<Record>& dump_table();

} // namespace kaldu
