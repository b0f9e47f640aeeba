// Reading of a parameter file from a table of its items: one row per item
// with its reader, the condition under which it is read, where the value
// goes and, for a vector, how many values and their echo format.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../common/items.h"
#include "item_numbers.h"
#include "run.h"

namespace kaldu {

using Item = common::Item<Record>;
using Kind = common::Kind;
using Gate = Item::Gate;
using Count = Item::Count;

// Row builders.
inline Item real(const char* name, std::function<float&(Record&)> ref, Gate when = {})
{
    return common::real<Record>(name, std::move(ref), std::move(when));
}
inline Item integer(const char* name, std::function<int&(Record&)> ref, Gate when = {})
{
    return common::integer<Record>(name, std::move(ref), std::move(when));
}
inline Item integer_in(const char* name, std::function<int&(Record&)> ref, Count lo, Count hi, Gate when = {})
{
    return common::integer_in<Record>(name, std::move(ref), std::move(lo), std::move(hi), std::move(when));
}
inline Item date(const char* name, std::function<int&(Record&)> ref, Gate when = {})
{
    return common::date<Record>(name, std::move(ref), std::move(when));
}
inline Item date_real(const char* name, std::function<float&(Record&)> ref, Gate when = {})
{
    return common::date_real<Record>(name, std::move(ref), std::move(when));
}
inline Item vec(const char* name, Count count, std::function<float&(Record&, int)> elem, const char* fmt = "%7.3f",
                Gate when = {})
{
    return common::vec<Record>(name, std::move(count), std::move(elem), fmt, std::move(when));
}
inline Item vec_double(const char* name, Count count, std::function<double&(Record&, int)> elem, const char* fmt,
                       Gate when = {})
{
    return common::vec_double<Record>(name, std::move(count), std::move(elem), fmt, std::move(when));
}
inline Item comment() { return common::comment<Record>(); }
inline Item matrix(const char* name, Count rows, Count cols, std::function<float&(Record&, int, int)> cell,
                   const char* fmt, Gate when = {}, bool blank_rows = false)
{
    return common::matrix<Record>(name, std::move(rows), std::move(cols), std::move(cell), fmt, std::move(when),
                                  blank_rows);
}
// A whole number given as a real: read with readfloat, stored truncated. Without a range, a value
// that no integer holds is refused.
inline Item truncated(const char* name, std::function<int&(Record&)> ref, Count lo = {}, Count hi = {},
                      Gate when = {})
{
    return common::truncated<Record>(name, std::move(ref), std::move(lo), std::move(hi), std::move(when));
}

// An item whose values are shares, proportions, rates or probabilities (0 to 1),
// or percentages (0 to 100): a value outside stops the run when it is read.
inline Item share(Item it) { return common::share<Record>(std::move(it)); }
inline Item percent(Item it) { return common::percent<Record>(std::move(it)); }

// A parameter file being read: the section heading, the progress line,
// the file opened and its leading comment skipped.
common::InFile open_section(Run& run, int nn);
// Closes the file and ends the section with "\n\n", after the warning when
// more than white space follows its last item.
void close_section(Run& run, common::InFile& f);

// Reads the items of a table in order; an item whose condition fails is
// skipped whole.
void read_items(Run& run, common::InFile& f, const std::vector<Item>& items);
// Reads one item of a table.
void read_item(Run& run, common::InFile& f, const Item& it);

using common::fail_range;

// The tables of the parameter files, one row per item in the file's order
// (INPUT17.TXT and INPUT18.TXT share one).
extern const std::vector<Item> input01, input02, input03, input06;
extern const std::vector<Item> input13, input08, input09, input10, input05, input04, input14, input19, input20;
extern const std::vector<Item> input16, input17, input26, input34;

} // namespace kaldu
