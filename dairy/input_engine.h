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

// A file's section of the results file, and the reading of its table on the run.
using common::close_section;
using common::open_section;
using common::read_item;
using common::read_items;

using common::fail_range;

// The tables of the parameter files, one row per item in the file's order.
extern const Items input15, input11, input23, input22, input21, input12, input07;
extern const Items input24, input25, input27, input28, input29, input37, input31;

} // namespace kalmi

// The record of the largest sizes, on which every item's counts give the most
// values it can take (common/items.h).
template <> struct common::SizeLimits<kalmi::Record> {
    static const kalmi::Record& largest();
};

