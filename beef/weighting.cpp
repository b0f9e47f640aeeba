#include "weighting.h"

#include <cmath>

#include "../common/weights.h"

namespace kaldu {

namespace {

bool partial_trait(int k)
{
    return (k >= 14 && k <= 17) || (k >= 19 && k <= 22) || k == 24 || k == 25;
}

// A per-head or per-kilogram figure is formed only where its divisor is not 0.
void quotient(float& out, float num, float den)
{
    if (den != 0.0f)
        out = num / den;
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

void weighting(Run& run)
{
    Record& r = run.r;
    for (int k = 1; k <= 33; ++k)
        r.ewdiff[k] = 0.0f;
    for (int k = 1; k <= 33; ++k)
        if (std::fabs(r.ew[k]) > 1e-6)
            r.ewdiff[k] = (r.ew0[k] - r.ew[k]) * 100 / r.ew[k];

    for (int k = 1; k <= 33; ++k) {
        if (partial_trait(k))
            continue;
        if (r.tt[k] == 0 || r.tt[k] == 2)
            r.ew_d[k] = static_cast<float>(r.ew[k] * r.NDEd);
        if (r.tt[k] == 1 || r.tt[k] == 2)
            r.ew_m[k] = static_cast<float>(r.ew[k] * r.NDEm);
    }

    if (r.gstd == 2)
        common::standardised_by_component(r);
    else if (r.gstd == 3)
        common::standardised_by_trait(r, [&r](int k) { return r.ew[k]; });

    // Cost figures of the cow herd and of the fattening groups.
    r.costcowy = 0.0f;
    for (int k = 1; k <= r.CC; ++k) {
        bool herd = k <= 3 || k == 7 || (k >= 18 && k <= 22) || k >= 25;
        if (herd)
            r.costcowy = r.costcowy + r.l1[k] * (r.cost[k] - r.rev[k]);
    }
    r.costcowy = r.costcowy + r.costdys;
    quotient(r.costcw, r.costcowy, (r.Nmcw + r.Nfcw) - r.Nfrp);
    r.costcwf = r.cost[8] + r.costcw;
    r.costcwm = r.cost[9] + r.costcw;
    quotient(r.costcwfkg, r.costcwf, r.wwf);
    quotient(r.costcwmkg, r.costcwm, r.wwm);
    if (r.l1[14] > 1e-6) {
        r.costfatb = (r.cost[14] * r.l1[14] + r.l1[4] * r.cost[4] + r.l1[15] * (r.cost[15] - r.rev[15])) / r.l1[14] -
                     r.cost[9];
        quotient(r.costfatbkg, r.costfatb, r.wbfat * r.dresb);
    }
    if (r.l1[12] > 1e-6) {
        r.costfath = (r.cost[12] * r.l1[12] + r.l1[6] * r.cost[6] + r.l1[13] * (r.cost[13] - r.rev[13])) / r.l1[12] -
                     r.cost[8];
        if (r.feedlot == 1)
            quotient(r.costfathkg, r.costfath, r.whfat * r.dresh);
        else if (r.feedlot == 2)
            quotient(r.costfathkg, r.costfath, r.whxfat * r.dresh);
    }
    if (r.l1[17] > 1e-6) {
        r.costfatc = (r.cost[17] * r.l1[17] + r.l1[5] * r.cost[5] + r.l1[16] * (r.cost[16] - r.rev[16])) / r.l1[17] -
                     r.cost[9];
        if (r.feedlot == 1)
            quotient(r.costfatckg, r.costfatc, r.wcfat * r.dresc);
        else if (r.feedlot == 2)
            quotient(r.costfatckg, r.costfatc, r.wcxfat * r.dresc);
    }
    if (r.l1[23] > 1e-6) {
        r.costhnpr = r.cost[23] + r.costcw;
        quotient(r.costhnprkg, r.costhnpr, r.wnphse);
    }
    if (r.l1[24] > 1e-6) {
        r.costhpr = r.cost[24] + r.costcw;
        quotient(r.costhprkg, r.costhpr, r.wpreg / 2 + r.wphse);
    }

    // Nothing that is not a finite number reaches the report or CHECK.
    require_finite_results(r);
}

} // namespace kaldu
