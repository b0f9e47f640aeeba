#include "discounting.h"

#include <cmath>

#include "categories.h"

namespace kaldu {

void discounting(Record& r)
{
    const int CC = r.CC;
    const bool castrates = static_cast<double>(r.pcmf) > 1e-6;

    // Revenue and cost times of the young stock and sales; a revenue time is
    // given only where there is a revenue, a cost time only where there is a cost.
    struct Times {
        int k;
        float tr, tc;
        bool needs_castrates;
    };
    const bool ps3 = r.prodsys == 3;
    const Times young[] = {
        {cat::calves_dead_weaning, 0, r.agedcw / 730, false},
        {cat::fattened_bulls_died, 0, r.agedwsm / 730, false},
        {cat::fattened_castrates_died, 0, r.agedwsc / 730, true},
        {cat::fattened_heifers_died, 0, r.agedwsf / 730, false},
        {cat::rearing_heifers_lost, 0, r.agedmh / 730, false},
        {cat::female_calves_sold, r.agew / 365, r.agew / 730, false},
        {cat::male_calves_sold, r.agew / 365, r.agew / 730, false},
        {cat::test_bulls_selected, r.agebbse / 365, r.agebbse / 730, false},
        {cat::test_bulls_rejected, r.agebbt / 365, r.agebbt / 730, false},
        {cat::fattened_heifers_slaughtered, r.agesf / 365, r.agesf / 730, false},
        {cat::fattened_heifers_culled, r.agecwsf / 365, r.agecwsf / 730, false},
        {cat::fattened_bulls_slaughtered, r.agesm / 365, r.agesm / 730, false},
        {cat::fattened_bulls_culled, r.agecwsm / 365, r.agecwsm / 730, false},
        {cat::fattened_castrates_culled, r.agecwsc / 365, r.agecwsc / 730, true},
        {cat::fattened_castrates_slaughtered, r.agesc / 365, r.agesc / 730, true},
        {cat::heifers_culled_before_mating, r.agehmat1 / 365, r.agehmat1 / 730, false},
        {cat::heifers_not_conceiving, ps3 ? (r.dayshc - r.lgpre) / 365 : r.agehcmat / 365,
         ps3 ? -r.d[cat::heifers_not_conceiving] / 365 : r.agehcmat / 730, false},
        {cat::purchased_females, 0, -r.d[cat::purchased_females] / 365, false},
        {cat::heifers_first_calving, 0, r.agecal / 730, false},
        {cat::breeding_heifers_sold, r.anphse / 365, r.anphse / 730, false},
        {cat::pregnant_heifers_sold, r.aphse / 365, r.aphse / 730, false},
    };
    for (int k = 1; k <= CC; ++k)
        r.tr[k] = r.tc[k] = 0.0f;
    auto set_times = [&r, castrates](int k, float tr, float tc, bool needs_castrates) {
        if (r.rev[k] > 0.0f)
            r.tr[k] = tr;
        if (r.cost[k] > 0.0f && (!needs_castrates || castrates))
            r.tc[k] = tc;
    };
    for (const Times& t : young)
        set_times(t.k, t.tr, t.tc, t.needs_castrates);
    for (int i = 1; i <= r.LL; ++i) {
        set_times(cat::cow_state(i - 1, cat::fate::lost), 0, r.ndaycd / 730, false);
        set_times(cat::cow_state(i - 1, cat::fate::culled_difficult_calving), r.ndaydys / 365, r.ndaydys / 730, false);
        set_times(cat::cow_state(i - 1, cat::fate::culled), r.ndaycc / 365, r.ndaycc / 730, false);
        set_times(cat::cow_state(i - 1, cat::fate::culled_open), r.ndaycw / 365, r.ndaycw / 730, false);
        if (i < r.LL) {
            set_times(cat::cow_state(i - 1, cat::fate::kept_open), 0, r.lghrcyc / 730, false);
            set_times(cat::cow_state(i - 1, cat::fate::pregnant), 0, r.lghrcyc / 730, false);
        }
    }

    // Discount factors and discounted expressions. They are formed wherever
    // the category has a revenue or a cost in this pass, a negative cost
    // included, and are 0 elsewhere, so that no value of an earlier pass
    // enters the profit, the report or the dump.
    const float b = 1 / (r.u + 1);
    for (int k = 1; k <= CC; ++k) {
        r.qr[k] = static_cast<float>(std::pow(static_cast<double>(b), static_cast<double>(r.tr[k])));
        r.NDEr[k] = r.rev[k] != 0.0f ? r.qr[k] * r.l1[k] : 0.0f;
    }
    for (int k = 1; k <= CC; ++k) {
        r.qc[k] = static_cast<float>(std::pow(static_cast<double>(b), static_cast<double>(r.tc[k])));
        r.NDEc[k] = r.cost[k] != 0.0f ? r.qc[k] * r.l1[k] : 0.0f;
    }
    r.NDEdys = 1.0f;
}

} // namespace kaldu
