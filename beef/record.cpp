#include "record.h"

#include <cstring>
#include <initializer_list>
#include <type_traits>

namespace kaldu {

static_assert(std::is_trivially_copyable_v<Record>, "the record must stay a plain block of numbers");

void init_record(Record& r)
{
    std::memset(&r, 0, sizeof r);
    for (int i = 0; i <= 33; ++i)
        r.to[i] = 2;
    for (int i : {1, 2, 3, 5, 6, 7, 8, 24, 25, 26, 27, 28})
        r.tt[i] = 2;
    for (int i : {4, 11, 13, 29, 33})
        r.tt[i] = 1;
    r.k2 = 6.0f;
    r.k3 = 8.25f;
    r.k4 = 9.25f;
    r.km = 10.0f;
    r.lghrcyc = 365.0f;
    r.trait = 0;
    r.evrun = 1;
}

} // namespace kaldu
