// Reading of the dairy program's parameter files from tables of their items
// (the shared reader of common/items.h on this program's record).
#pragma once

#include "../common/item_rows.h"
#include "item_numbers.h"
#include "run.h"

namespace kalmi {

using Item = common::Item<Record>;
using Gate = Item::Gate;
using Count = Item::Count;
using Items = std::vector<Item>;

// The row builders and the field macros of common/item_rows.h.
using namespace common::rows;

// The breed groups of a pair item: cb of the run.
inline int cb_of(const Record& r) { return r.cb; }

// A parameter file being read: the section number raised, the heading, the
// progress line, the file opened and its leading comment skipped.
common::InFile open_section(Run& run, int nn);
// Closes the file and ends the section with its ending ("\n\n" as a rule).
void close_section(Run& run, common::InFile& f, const char* ending = "\n\n");

inline void read_items(Run& run, common::InFile& f, const Items& items) { common::read_items(run.r, run.out, f, items); }
inline void read_item(Run& run, common::InFile& f, const Item& it) { common::read_item(run.r, run.out, f, it); }

using common::fail_range;

// The tables of the parameter files, one row per item in the file's order.
extern const Items input15, input11, input23, input22, input21, input12, input07;
extern const Items input24, input25, input27, input28, input29, input37, input31;

} // namespace kalmi
