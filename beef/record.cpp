/*
 * Puts a record in its start state by zeroing all its bytes and then writing the nonzero defaults,
 * so the memset has to come first.
 */
#include "record.h"

#include <cstring>
#include <initializer_list>
#include <type_traits>

#include "traits.h"

namespace kaldu {

// The memset below relies on this; a member such as std::string would be corrupted by it.
static_assert(std::is_trivially_copyable_v<Record>, "the record must stay a plain block of numbers");

void init_record(Record& r)
{
    std::memset(&r, 0, sizeof r);
    for (int i = 0; i < NTRAIT; ++i)
        r.to[i] = 2;
    // Traits in neither list keep 0 from the memset, the code for a direct component.
    for (int i : {traits::calving_difficulty, traits::calf_losses_48h, traits::calf_losses_weaning,
                  traits::birth_weight, traits::calf_daily_gain_1, traits::calf_daily_gain_2, traits::calf_daily_gain_3,
                  traits::calving_difficulty_female, traits::calving_difficulty_male, traits::calf_weight_1,
                  traits::calf_weight_2, traits::calf_weight_3})
        r.tt[i] = 2;
    for (int i : {traits::mature_cow_weight, traits::cow_losses, traits::cow_conception_rate, traits::productive_life,
                  traits::rfi_cows})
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
