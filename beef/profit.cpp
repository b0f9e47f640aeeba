/*
 * Weights each category's revenue and cost per head by its discounted expressions, sums them over
 * categories 1 to CC, and adds subsidies to get the profit. The earlier stages must already have
 * filled the per-head values, discounted expressions, animal numbers and herd shares. The
 * double-precision variant repeats only the two sums and takes dot from the record, so profit must
 * run first.
 */
#include "profit.h"

#include "categories.h"
#include "run.h"

namespace kaldu {

namespace {

// A ratio of the base run whose denominator is 0 is taken as 0.
float ratio_or_0(float num, float den)
{
    return den != 0.0f ? num / den : 0.0f;
}

} // namespace

void profit(Record& r)
{
    r.Trev = r.Tcost = r.Tprof = 0.0f;
    for (int k = 1; k <= r.CC; ++k) {
        r.Trev = r.Trev + r.rev[k] * r.NDEr[k];
        r.Tcost = r.Tcost + r.cost[k] * r.NDEc[k];
    }
    r.Tcost = r.Tcost + r.costdys * r.NDEdys;

    // Must precede the subsidy sum, which multiplies ncows by dotcows.
    float ncows = 0.0f;
    for (int c = 0; c < r.LL; ++c)
        ncows = static_cast<float>(ncows + r.l2[cat::matrix_state(cat::cow_state(c, cat::fate::culled_open))]);
    r.ncows = ncows;

    float dotfat = r.feedlot == 1 ? r.dotfati : r.feedlot == 2 ? r.dotfatx : 0.0f;
    r.dot = r.l1[cat::male_calves_sold] * r.dotexpm + (r.herdbook * r.dotcowh + (r.Nfcw + r.Nmcw) * r.dotcalf) +
            r.dotcowo;
    r.dot = r.dot + ((r.l1[cat::test_bulls_rejected] + r.l1[cat::test_bulls_selected]) * r.dt * r.dottest +
                     r.dotcows * r.ncows +
                     (r.l1[cat::fattened_bulls_culled] + r.l1[cat::fattened_bulls_slaughtered]) * r.dotfatib +
                     dotfat * (r.l1[cat::fattened_heifers_slaughtered] + r.l1[cat::fattened_heifers_culled] +
                               r.l1[cat::fattened_castrates_culled] + r.l1[cat::fattened_castrates_slaughtered]));
    // The subsidies enter without a discount factor.
    r.Tprof = (r.Trev - r.Tcost) + r.dot;

    // With Trev 1200, Tcost 1000 and dot 100, profitab is 20 and profitabd is 30.
    r.profitab = ratio_or_0(100 * (r.Trev - r.Tcost), r.Tcost);
    r.profitabd = ratio_or_0(100 * r.Tprof, r.Tcost);

    if (base_run(r)) {
        r.kp21 = ratio_or_0(r.l1[cat::calves_dead_48h], r.l1[cat::calves_dead_calving]);
        r.kpm1 = ratio_or_0(r.pm[cat::calves_dead_calving], r.pf[cat::calves_dead_calving]);
        // At or below this threshold kpm2 keeps its earlier value, unlike the two ratios above,
        // which become 0 on a zero denominator.
        if (static_cast<double>(r.pf[cat::calves_dead_48h]) > 1e-8)
            r.kpm2 = r.pm[cat::calves_dead_48h] / r.pf[cat::calves_dead_48h];
    }
}

double profit_in_double(const Record& r)
{
    double rev = 0.0, cost = 0.0;
    for (int k = 1; k <= r.CC; ++k) {
        rev += static_cast<double>(r.rev[k]) * r.NDEr[k];
        cost += static_cast<double>(r.cost[k]) * r.NDEc[k];
    }
    cost += static_cast<double>(r.costdys) * r.NDEdys;
    return rev - cost + r.dot;
}

} // namespace kaldu
