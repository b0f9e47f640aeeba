// Reading of the dairy program's parameter files from tables of their items
// (the shared reader of common/items.h on this program's record).
#pragma once

#include "../common/items.h"
#include "item_numbers.h"
#include "run.h"

namespace kalmi {

using Item = common::Item<Record>;
using Gate = Item::Gate;
using Count = Item::Count;
using Items = std::vector<Item>;

// Name and place of a quantity of the record, for one row of a table:
// real(V(mcwd)), integer(V(DD)), ...
#define V(x) #x, [](Record& r) -> auto& { return r.x; }
// Name and element g of a per-group array (pair items): pair(G(bwf))
#define G(x) #x, cb_of, [](Record& r, int g) -> float& { return r.x[g]; }
// Name and element CC*g+k of a per-category array (pair items): pair(GK(age, 8))
#define GK(x, k) #x "[" #k "]", cb_of, [](Record& r, int g) -> float& { return r.x[r.CC * g + (k)]; }

// The breed groups of a pair item: cb of the run.
inline int cb_of(const Record& r) { return r.cb; }

// Builders on this program's record.
inline Item real(const char* name, std::function<float&(Record&)> ref, Gate when = {})
{
    return common::real<Record>(name, std::move(ref), std::move(when));
}
// An integer given as "%d" or a whole-number real, truncated (readint); lo..hi is checked.
inline Item integer(const char* name, std::function<int&(Record&)> ref, Count lo = {}, Count hi = {}, Gate when = {})
{
    return common::integer_in<Record>(name, std::move(ref), std::move(lo), std::move(hi), std::move(when));
}
inline Item vec(const char* name, Count count, std::function<float&(Record&, int)> elem, const char* fmt,
                Gate when = {})
{
    return common::vec<Record>(name, std::move(count), std::move(elem), fmt, std::move(when));
}
inline Item comment() { return common::comment<Record>(); }
inline Item pair(const char* name, Count cb, std::function<float&(Record&, int)> elem, Gate when = {},
                 std::function<void(Record&)> after = {})
{
    return common::pair<Record>(name, std::move(cb), std::move(elem), std::move(when), std::move(after));
}
inline Item flagged(const char* name, Count cb, Count gp, Count gc, std::function<float&(Record&, int)> elem,
                    Gate when = {})
{
    return common::flagged<Record>(name, std::move(cb), std::move(gp), std::move(gc), std::move(elem),
                                   std::move(when));
}
inline Item custom(const char* name, std::function<void(Record&, common::InFile&, FILE*)> fn, Gate when = {})
{
    return common::custom<Record>(name, std::move(fn), std::move(when));
}

// An item whose values are shares, proportions, rates or probabilities (0 to 1),
// or percentages (0 to 100): a value outside stops the run when it is read.
inline Item share(Item it) { return common::share<Record>(std::move(it)); }
inline Item percent(Item it) { return common::percent<Record>(std::move(it)); }

// A parameter file being read: the section number raised, the heading, the
// progress line, the file opened and its leading comment skipped.
common::InFile open_section(Run& run, int nn);
// Closes the file and ends the section with its ending ("\n\n" as a rule),
// after the warning when more than white space follows its last item.
void close_section(Run& run, common::InFile& f, const char* ending = "\n\n");

inline void read_items(Run& run, common::InFile& f, const Items& items) { common::read_items(run.r, run.out, f, items); }
inline void read_item(Run& run, common::InFile& f, const Item& it) { common::read_item(run.r, run.out, f, it); }

using common::fail_range;

// The tables of the parameter files, one row per item in the file's order.
extern const Items input15, input11, input23, input22, input21, input12, input07;
extern const Items input24, input25, input27, input28, input29, input37, input31;

} // namespace kalmi
