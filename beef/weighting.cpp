#include "weighting.h"

#include <cmath>

#include "../common/weights.h"
#include "categories.h"
#include "traits.h"

namespace kaldu {

namespace {

using traits::partial_trait;

// The marginal value times the discounted expressions of each component the
// trait has, formed in double and stored in single precision. The partial
// traits, and the component a trait does not have, keep the 0 of the machine's entry.
void economic_weights(Record& r)
{
    for (int k = 1; k < NTRAIT; ++k) {
        if (partial_trait(k))
            continue;
        if (r.tt[k] == 0 || r.tt[k] == 2)
            r.ew_d[k] = static_cast<float>(r.ew[k] * r.NDEd);
        if (r.tt[k] == 1 || r.tt[k] == 2)
            r.ew_m[k] = static_cast<float>(r.ew[k] * r.NDEm);
    }
}

// The first estimate against the second, in per cent of the latter; a value
// of 0 has no such difference.
void estimate_differences(Record& r)
{
    for (int k = 1; k < NTRAIT; ++k)
        r.ewdiff[k] = 0.0f;
    for (int k = 1; k < NTRAIT; ++k)
        if (r.ew[k] != 0.0f)
            r.ewdiff[k] = (r.ew0[k] - r.ew[k]) * 100 / r.ew[k];
}

// Weights in genetic standard deviations and each one's share of their sum:
// with gstd 2 the economic weights of both components, with gstd 3 the
// marginal values of the traits in the breeding goal; without deviations
// none, all 0.
void standardised_weights(Record& r)
{
    if (r.gstd == 2)
        common::standardised_by_component(r);
    else if (r.gstd == 3)
        common::standardised_by_trait(r, [&r](int k) { return r.ew[k]; });
    else
        common::clear_standardised(r);
}

// A per-head or per-kilogram figure is formed only where its divisor is not 0.
void quotient(float& out, float num, float den)
{
    if (den != 0.0f)
        out = num / den;
}

// Cost figures of the cow herd and of the fattening groups, from the last
// pass of the model loop.
void cost_figures(Record& r)
{
    r.costcowy = 0.0f;
    for (int k = 1; k <= r.CC; ++k) {
        bool herd = k <= cat::calves_dead_weaning || k == cat::rearing_heifers_lost ||
                    (k >= cat::heifers_culled_before_mating && k <= cat::heifers_first_calving) ||
                    k > cat::last_young_stock;
        if (herd)
            r.costcowy = r.costcowy + r.l1[k] * (r.cost[k] - r.rev[k]);
    }
    r.costcowy = r.costcowy + r.costdys;
    quotient(r.costcw, r.costcowy, (r.Nmcw + r.Nfcw) - r.Nfrp);
    r.costcwf = r.cost[cat::female_calves_sold] + r.costcw;
    r.costcwm = r.cost[cat::male_calves_sold] + r.costcw;
    quotient(r.costcwfkg, r.costcwf, r.wwf);
    quotient(r.costcwmkg, r.costcwm, r.wwm);
    if (r.l1[cat::fattened_bulls_slaughtered] > 1e-6) {
        r.costfatb = (r.cost[cat::fattened_bulls_slaughtered] * r.l1[cat::fattened_bulls_slaughtered] +
                      r.l1[cat::fattened_bulls_died] * r.cost[cat::fattened_bulls_died] +
                      r.l1[cat::fattened_bulls_culled] *
                          (r.cost[cat::fattened_bulls_culled] - r.rev[cat::fattened_bulls_culled])) /
                         r.l1[cat::fattened_bulls_slaughtered] -
                     r.cost[cat::male_calves_sold];
        quotient(r.costfatbkg, r.costfatb, r.wbfat * r.dresb);
    }
    if (r.l1[cat::fattened_heifers_slaughtered] > 1e-6) {
        r.costfath = (r.cost[cat::fattened_heifers_slaughtered] * r.l1[cat::fattened_heifers_slaughtered] +
                      r.l1[cat::fattened_heifers_died] * r.cost[cat::fattened_heifers_died] +
                      r.l1[cat::fattened_heifers_culled] *
                          (r.cost[cat::fattened_heifers_culled] - r.rev[cat::fattened_heifers_culled])) /
                         r.l1[cat::fattened_heifers_slaughtered] -
                     r.cost[cat::female_calves_sold];
        if (r.feedlot == 1)
            quotient(r.costfathkg, r.costfath, r.whfat * r.dresh);
        else if (r.feedlot == 2)
            quotient(r.costfathkg, r.costfath, r.whxfat * r.dresh);
    }
    if (r.l1[cat::fattened_castrates_slaughtered] > 1e-6) {
        r.costfatc = (r.cost[cat::fattened_castrates_slaughtered] * r.l1[cat::fattened_castrates_slaughtered] +
                      r.l1[cat::fattened_castrates_died] * r.cost[cat::fattened_castrates_died] +
                      r.l1[cat::fattened_castrates_culled] *
                          (r.cost[cat::fattened_castrates_culled] - r.rev[cat::fattened_castrates_culled])) /
                         r.l1[cat::fattened_castrates_slaughtered] -
                     r.cost[cat::male_calves_sold];
        if (r.feedlot == 1)
            quotient(r.costfatckg, r.costfatc, r.wcfat * r.dresc);
        else if (r.feedlot == 2)
            quotient(r.costfatckg, r.costfatc, r.wcxfat * r.dresc);
    }
    if (r.l1[cat::breeding_heifers_sold] > 1e-6) {
        r.costhnpr = r.cost[cat::breeding_heifers_sold] + r.costcw;
        quotient(r.costhnprkg, r.costhnpr, r.wnphse);
    }
    if (r.l1[cat::pregnant_heifers_sold] > 1e-6) {
        r.costhpr = r.cost[cat::pregnant_heifers_sold] + r.costcw;
        quotient(r.costhprkg, r.costhpr, r.wpreg / 2 + r.wphse);
    }
}

// The marginal values, the discounted expressions of the gene flow and the
// weights formed from them.
void require_finite_results(const Record& r)
{
    const int last = NTRAIT - 1;
    common::require_finite("ew", r.ew, 1, last);
    common::require_finite("ew0", r.ew0, 1, last);
    common::require_finite("ewdiff", r.ewdiff, 1, last);
    const int P = r.acs + r.acd + 1;
    common::require_finite("m_sum", r.m_sum, 1, P);
    common::require_finite("hd", r.hd, 1, P);
    common::require_finite("hm", r.hm, 1, P);
    common::require_finite("NDEd", r.NDEd);
    common::require_finite("NDEm", r.NDEm);
    common::require_finite_weights(r);
}

} // namespace

void weighting(Record& r)
{
    economic_weights(r);
    estimate_differences(r);
    standardised_weights(r);
    cost_figures(r);
    // Nothing that is not a finite number reaches the report or CHECK.
    require_finite_results(r);
}

} // namespace kaldu
