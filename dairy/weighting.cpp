#include "weighting.h"

#include <cmath>
#include <cstring>

#include "../common/weights.h"
#include "categories.h"

namespace kalmi {

namespace {

// Sums the discounted expressions of every class into the direct and the
// maternal weight of each trait that has that component.
void economic_weights(Record& r)
{
    for (int t = 0; t < NT; ++t)
        r.ew_d[t] = r.ew_m[t] = 0.0f;
    for (int t = 1; t < NT; ++t)
        for (int j = 1; j <= r.acm; ++j) {
            if (r.delta_d[t] == 1)
                r.ew_d[t] = r.ew_d[t] + r.m_sum[j] * (r.hd[j] * r.ewwd[t][j]);
            if (r.delta_m[t] == 1)
                r.ew_m[t] = r.ew_m[t] + r.m_sum[j] * (r.hm[j] * r.ewwm[t][j]);
        }
}

// The ±1 % estimate against the ±0.5 % one, in per cent of the latter, for the
// dairy columns; a value of 0 has no such difference.
void estimate_differences(Record& r)
{
    std::memset(r.ewdiff, 0, sizeof r.ewdiff);
    for (int t = 1; t < NT; ++t)
        for (int g = 0; g <= r.cb; ++g)
            if (r.ew[t][g] != 0.0f)
                r.ewdiff[t][g] = (r.ew0[t][g] - r.ew[t][g]) * 100.0f / r.ew[t][g];
}

// Weights in genetic standard deviations and each one's share of their sum:
// with gstd 2 the economic weights of both components, with gstd 3 the
// marginal values of the traits in the breeding goal (pure-bred, cross-bred or
// both, as the options evaluate them).
void standardised_weights(Record& r)
{
    if (r.gstd == 2) {
        common::standardised_by_component(r);
    } else if (r.gstd == 3 && (r.cb == 0 || (r.cb == 1 && r.utifemcr != 3 && r.ewopt > 0))) {
        common::standardised_by_trait(r, [&r](int t) {
            double v = r.ew[t][0];
            if (r.cb == 1 && r.ewopt == 2)
                v = r.ew[t][0] + 0.5 * r.ew[t][1];
            else if (r.cb == 1 && r.ewopt == 1)
                v = r.ew[t][1];
            return v;
        });
    } else {
        common::clear_standardised(r);
    }
}

// The marginal values of every column, the discounted genes and the weights
// per class of the gene flow, and the weights formed from them.
void require_finite_results(const Record& r)
{
    const int last = NT - 1;
    common::require_finite("ew", r.ew, 1, last, 3);
    common::require_finite("ew0", r.ew0, 1, last, 3);
    common::require_finite("ewdiff", r.ewdiff, 1, last, 2);
    common::require_finite("m_sum", r.m_sum, 1, r.acm);
    common::require_finite("pc", r.pc);
    common::require_finite("hd", r.hd, 1, r.acm);
    common::require_finite("hm", r.hm, 1, r.acm);
    common::require_finite_weights(r);
}

} // namespace

void class_weights(Record& r)
{
    const int acm = r.acm, acsb = r.acsb, acdd = r.acdd, acdc = r.acdc;

    // Marginal value per calving of each evaluated group; a group without
    // calvings has none.
    std::memset(r.ewc, 0, sizeof r.ewc);
    for (int t = 0; t < NT; ++t)
        for (int g = r.ja; g <= r.jb; ++g)
            if (r.Ncal[g] > 0.0f)
                r.ewc[t][g] = r.ew[t][g] / r.Ncal[g];

    // The beef system's first-cycle calvings per cow, its replacement rate, back
    // from the rescaled row; 0 without FROM1_3.TXT.
    const float f = 2.0f * static_cast<float>(r.PM[acm][acm - 2 - r.L3]) * r.sumcal3;
    const float heifers = r.l1[r.CC + cat::breeding_heifers_sold];
    r.pc = 0.0f;
    if (heifers > 1e-6 && f > 0.0f)
        r.pc = r.tconh3 * heifers / f;

    std::memset(r.hd, 0, sizeof r.hd);
    std::memset(r.hm, 0, sizeof r.hm);
    std::memset(r.ewwd, 0, sizeof r.ewwd);
    std::memset(r.ewwm, 0, sizeof r.ewwm);
    for (int t = 0; t < NT; ++t) {
        r.ewwd[t][acm - 2] = r.ewc[t][0];
        r.ewwd[t][acm - 1] = r.ewc[t][1];
        r.ewwd[t][acm] = r.ew[t][2];
        for (int j = acsb + 1; j <= acsb + acdd; ++j)
            r.ewwm[t][j] = r.ew[t][0] + r.ew[t][1];
        for (int j = acm - acdc - 2; j <= acm - 3; ++j)
            r.ewwm[t][j] = r.ew[t][2];
    }
    r.hd[acm - 2] = r.Ncal[0];
    r.hd[acm - 1] = r.Ncal[1];
    r.hd[acm] = r.pc;
    // A dam class weighs its maternal expressions by its share of the calvings:
    // the dairy dams of the pure-bred ones, the cross-bred dams of the beef system's.
    for (int j = acsb + 1; j <= acsb + acdd; ++j)
        r.hm[j] = 2.0f * static_cast<float>(r.PM[acsb + 1][j]);
    for (int j = acm - acdc - 2; j <= acm - 3; ++j)
        r.hm[j] = static_cast<float>(2 * r.PM[acm][j] * r.pc);
}

void weighting(Record& r)
{
    economic_weights(r);
    estimate_differences(r);
    standardised_weights(r);
    // Nothing that is not a finite number reaches the report or CHECKD.
    require_finite_results(r);
}

} // namespace kalmi
