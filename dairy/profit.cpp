/*
 * Sums revenues and costs per reproductive cycle in float, adds the dot terms, scales everything
 * to a year and stores the results in the record. The double-precision variant repeats only the
 * revenue and cost sums and reads the stored yearly dot, so it must run after profit on the same
 * record.
 */
#include "profit.h"

#include "categories.h"
#include "model_pass.h"

namespace kalmi {

void profit(Record& r)
{
    const int CC = r.CC;
    float trev = 0.0f, tcost = 0.0f;
    for (int k = 1; k < r.i4; ++k) {
        trev = trev + r.rev[k] * r.NDEr[k];
        tcost = tcost + r.cost[k] * r.NDEc[k];
    }

    // Milk, fat and protein per cow and cycle.
    float milk = 0.0f, fat = 0.0f, prot = 0.0f;
    for (int k = cat::first_cow_state; k <= CC; ++k) {
        const double l2 = r.l2[cat::matrix_state(k)], m = r.milksum[k];
        milk = static_cast<float>(milk + l2 * m);
        // The contents are percentages: 5000 of milk at fat 4 gives 5000 * 0.01 * 4 = 200, before
        // weighting by l2.
        fat = static_cast<float>(fat + r.fat * (m * 0.01 * l2));
        prot = static_cast<float>(prot + r.prot * (m * 0.01 * l2));
    }
    r.milktot = milk;
    r.fatkg = fat;
    r.protkg = prot;

    float dot = r.dotmilk * r.milktot + r.dotcowo + r.dotcowh * r.herdbook +
        (r.l1[cat::male_calves_sold] + r.l1[CC + cat::male_calves_sold]) * r.dotexpm;
    dot = dot +
        (r.l1[cat::fattened_heifers_slaughtered] + r.l1[cat::fattened_bulls_slaughtered] +
         r.l1[cat::fattened_castrates_slaughtered] + r.l1[CC + cat::fattened_heifers_slaughtered] +
         r.l1[CC + cat::fattened_bulls_slaughtered] + r.l1[CC + cat::fattened_castrates_slaughtered]) *
            r.dotfati;

    tcost = tcost + r.costdys * r.NDEdys;

    // From one reproductive cycle to one year.
    const float year = 365.0f / r.ciav;
    r.Tcost = tcost * year;
    r.Trev = trev * year;
    r.dot = dot * year;

    r.Tprof = r.Trev - r.Tcost + r.dot;
    // A herd without costs has no profitability ratio: it is given as 0.
    r.profitab = r.Tcost != 0.0f ? 100.0f * (r.Trev - r.Tcost) / r.Tcost : 0.0f;
    // Unlike profitab, this ratio includes dot: Trev 120, Tcost 100 and dot 10 give 20 there and
    // 30 here.
    r.profitabd = r.Tcost != 0.0f ? 100.0f * r.Tprof / r.Tcost : 0.0f;
}

double profit_in_double(const Record& r)
{
    double rev = 0.0, cost = 0.0;
    for (int k = 1; k < r.i4; ++k) {
        rev += static_cast<double>(r.rev[k]) * r.NDEr[k];
        cost += static_cast<double>(r.cost[k]) * r.NDEc[k];
    }
    cost += static_cast<double>(r.costdys) * r.NDEdys;
    // r.dot is already yearly, so it stays outside the factor; its own rounding does not show in
    // the comparison with Tprof.
    return (rev - cost) * (365.0 / r.ciav) + r.dot;
}

} // namespace kalmi
