#include "record.h"

#include <cstring>
#include <initializer_list>
#include <type_traits>

namespace kalmi {

static_assert(std::is_trivially_copyable_v<Record>, "the record must stay a plain block of numbers");

void init_record(Record& r)
{
    std::memset(&r, 0, sizeof r);
    // Every trait starts in the breeding goal; the trait-choice step applies its rules later.
    for (int t = 0; t < NT; ++t) {
        r.to[t] = 2;
        r.to3[t] = 1;
    }
    // Component type: 2 direct and maternal, 1 maternal, 0 direct (all others).
    for (int t : {1, 2, 3, 5, 6, 7, 8, 24, 25, 26, 27, 28, 30})
        r.tt[t] = 2;
    for (int t : {4, 11, 13, 29, 31, 32, 33, 34, 35, 36, 37, 38, 39, 41, 45, 46})
        r.tt[t] = 1;
    r.trait = 0;
    r.evrun = 1;
}

} // namespace kalmi
