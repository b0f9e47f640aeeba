#include "record.h"

#include <cstring>
#include <type_traits>

#include "traits.h"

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
    for (int t = traits::first_trait; t <= traits::last_trait; ++t)
        r.tt[t] = traits::trait_row(t).tt;
    r.trait = 0;
    r.evrun = 1;
}

} // namespace kalmi
