// The items of a file of genetic standard deviations, as both programs read
// them: one item per trait that is not a partial trait, in trait order.
// Generic over the program's model-state record R (its to, tt, gstd_d and
// gstd_m carry the same names in both programs).
#pragma once

#include <iterator>
#include <vector>

#include "item_rows.h"

namespace common {

// An item of a trait outside the breeding goal (to 1) is skipped whole; a
// partial trait (to 0) has none. With one deviation for each component (both)
// a trait of both types gives the direct value, a blank and the maternal one,
// and a maternal trait (tt 1) its maternal value; with one deviation per trait
// the one value always is the direct one. Each value is echoed with "%12.4f"
// and must be at least 0.
template <class R> std::vector<Item<R>> deviation_items(const R& r, bool both)
{
    std::vector<Item<R>> items;
    const int last = static_cast<int>(std::size(r.to)) - 1;
    auto one = [](const R&) { return 1; };
    for (int t = 1; t <= last; ++t) {
        if (r.to[t] == 0)
            continue;
        typename Item<R>::Gate in_goal = [t](const R& s) { return s.to[t] == 2; };
        Item<R> it;
        if (both && r.tt[t] == 2) {
            it = rows::vec("gstd_d, gstd_m", [](const R&) { return 2; },
                           [t](R& s, int k) -> float& { return k == 0 ? s.gstd_d[t] : s.gstd_m[t]; }, "%12.4f",
                           in_goal);
            it.sep = " ";
        } else if (both && r.tt[t] == 1) {
            it = rows::vec("gstd_m", one, [t](R& s, int) -> float& { return s.gstd_m[t]; }, "%12.4f", in_goal);
        } else {
            it = rows::vec("gstd_d", one, [t](R& s, int) -> float& { return s.gstd_d[t]; }, "%12.4f", in_goal);
        }
        items.push_back(rows::at_least_zero(it));
    }
    return items;
}

} // namespace common
