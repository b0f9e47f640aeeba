#include "record.h"

#include <cstring>
#include <initializer_list>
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
    // Component type: 2 direct and maternal, 1 maternal, 0 direct (all others).
    for (int t : {traits::calving_difficulty, traits::calf_losses_48h, traits::calf_losses_weaning,
                  traits::birth_weight, traits::calf_daily_gain_1, traits::calf_daily_gain_2, traits::calf_daily_gain_3,
                  traits::calving_difficulty_female, traits::calving_difficulty_male, traits::calf_weight_1,
                  traits::calf_weight_2, traits::calf_weight_3, traits::preweaning_daily_gain})
        r.tt[t] = 2;
    for (int t : {traits::mature_cow_weight, traits::cow_losses, traits::cow_conception_rate, traits::productive_life,
                  traits::milk_yield, traits::fat_content, traits::fat_yield, traits::protein_content,
                  traits::protein_yield, traits::somatic_cell_score, traits::mastitis, traits::milk_rct,
                  traits::milk_a30, traits::calving_interval, traits::rfi_cows, traits::claw_disease})
        r.tt[t] = 1;
    r.trait = 0;
    r.evrun = 1;
}

} // namespace kalmi
