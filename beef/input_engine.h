// Reading of a parameter file from a table of its items: one row per item
// with its reader, the condition under which it is read, where the value
// goes and, for a vector, how many values and their echo format.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../common/item_rows.h"
#include "item_numbers.h"
#include "run.h"

namespace kaldu {

using Item = common::Item<Record>;
using Kind = common::Kind;
using Gate = Item::Gate;
using Count = Item::Count;

// The row builders and the field macros of common/item_rows.h.
using namespace common::rows;

// A file's section of the results file, and the reading of its table on the run.
using common::close_section;
using common::open_section;
using common::read_item;
using common::read_items;

using common::fail_range;

// The tables of the parameter files, one row per item in the file's order
// (INPUT17.TXT and INPUT18.TXT share one).
extern const std::vector<Item> input01, input02, input03, input06;
extern const std::vector<Item> input13, input08, input09, input10, input05, input04, input14, input19, input20;
extern const std::vector<Item> input16, input17, input26, input34;
// The start of the bull test, the item after INPUT01.TXT's table, read in
// production system 1 alone.
extern const Item input01_startbt;

} // namespace kaldu

// The record of the largest sizes, on which every item's counts give the most
// values it can take (common/items.h).
template <> struct common::SizeLimits<kaldu::Record> {
    static const kaldu::Record& largest();
};

