#include "gene_flow.h"

#include <cmath>
#include <cstdio>

#include "../common/transfer.h"
#include "messages.h"
#include "traits.h"
#include "weighting.h"

namespace kalmi {

namespace {

// Share of a group-g calf's genes that comes from the dams calving in cycle c
// (1..LL). Over the cycles the shares of a group sum to 0.5; a group without
// calvings gets none.
double calving_share(const Record& r, int g, int c)
{
    const float twice = 2.0f * r.Ncal[g];
    if (!(twice > 0.0f))
        return 0.0;
    return r.l3[c - 1] * static_cast<double>(r.cal[g][c - 1]) / twice;
}

// Fills the rows of PM that the input paths leave open: the ageing of every
// block, the dam halves of the calves and of the heifers entering the herds,
// and the sire halves of the calf classes.
void complete_matrix(Record& r)
{
    const int acsb = r.acsb, acdd = r.acdd, acsd = r.acsd, LL = r.LL;
    r.acm = acdd + acsb + acsd + r.acdc + 3;
    const int acm = r.acm;
    const int first_dam = acsb + 1, first_sire = acsb + acdd + 1, after_sires = acsb + acdd + acsd + 1;
    const bool crossed = r.Ncal[1] > 1e-6;
    const bool beef_system = r.Ncal[1] >= 1e-6 && r.utifemcr == 3;

    if (crossed)
        for (int i = 2; i <= acsb; ++i)
            r.PM[i][i - 1] = 1.0;
    // The cross-bred calves take the beef-sire half of path 4; outside the beef
    // system that path leaves the row it was read into.
    if (crossed)
        for (int j = 1; j <= acsb; ++j)
            r.PM[acm - 1][j] = r.PM[after_sires][j];
    if (!beef_system)
        for (int j = 1; j <= acsb; ++j)
            r.PM[after_sires][j] = 0.0;

    for (int c = 1; c <= LL; ++c) {
        const int j = acsb + acdd - LL + c;
        const double w = calving_share(r, 0, c);
        r.PM[acm - 2][j] = w;
        r.PM[first_dam][j] = w;
    }
    for (int i = acsb + 2; i <= acsb + acdd; ++i)
        r.PM[i][i - 1] = 1.0;
    if (r.Ncal[1] > 0.0f)
        for (int c = 1; c <= LL; ++c)
            r.PM[acm - 1][acsb + acdd - LL + c] = calving_share(r, 1, c);
    for (int i = acsb + acdd + 2; i <= acsb + acdd + acsd; ++i)
        r.PM[i][i - 1] = 1.0;
    if (r.Ncal[1] > 0.0f && r.utifemcr == 3)
        for (int c = 1; c <= LL; ++c)
            r.PM[after_sires][acsb + acdd - LL + c] = calving_share(r, 1, c);
    // The pure-bred calves get the dairy-sire half of the heifers' path.
    for (int j = first_sire; j < first_sire + acsd; ++j)
        r.PM[acm - 2][j] = r.PM[first_dam][j];
    if (r.Ncal[1] > 0.0f && r.utifemcr == 3)
        for (int i = after_sires + 1; i <= acm - 3; ++i)
            r.PM[i][i - 1] = 1.0;
}

// The beef system's calvings per cycle go onto the last L3 cross-bred dam
// classes of the row of its calves, rescaled to sum to 0.5; its marginal
// values fill column 2 of ew. They come from FROM1_3.TXT as the input stage
// read it. Without the file all of that stays 0.
void beef_system_values(Record& r)
{
    const int acm = r.acm;
    r.prodsys2 = 0;
    r.L3 = 0;
    r.tconh3 = 0.0f;
    r.sumcal3 = 0.0f;
    for (int j = 0; j < ACM; ++j)
        r.PM[acm][j] = 0.0;
    for (int t = 0; t < NT; ++t)
        r.ew[t][2] = 0.0f;
    if (!(r.Ncal[1] > 1e-6 && r.utifemcr == 3))
        return;

    if (!r.from1_3_read)
        stop_from1_3_not_read();
    const common::BeefValuesTransfer& v = r.from1_3;
    r.prodsys2 = v.prodsys2;
    r.L3 = v.L3;
    r.tconh3 = v.tconh3;
    // The reader has checked that the cycles fit the cross-bred dam classes and
    // that their calvings sum, as here, to a finite value above 0.
    const int first = acm - 2 - r.L3;
    float F = 0.0f;
    for (int k = 0; k < r.L3; ++k) {
        r.PM[acm][first + k] = v.calvings[k];
        F = static_cast<float>(F + v.calvings[k]);
    }
    r.sumcal3 = F;
    const double scale = 0.5 / F;
    for (int k = 0; k < r.L3; ++k)
        r.PM[acm][first + k] = r.PM[acm][first + k] * scale;

    // The beef traits 1 to 29 mean the same here; its traits 30 to 33 are the
    // dairy traits of residual feed intake.
    for (int t = 1; t <= traits::last_shared_trait; ++t)
        r.ew[t][2] = v.ew[t];
    r.ew[traits::rfi_heifers][2] = v.ew[common::beef_rfi_heifers];
    r.ew[traits::rfi_fattening][2] = v.ew[common::beef_rfi_fattening];
    r.ew[traits::rfi_extensive_fattening][2] = v.ew[common::beef_rfi_extensive_fattening];
    r.ew[traits::rfi_cows][2] = v.ew[common::beef_rfi_cows];
}

// Follows the selected genes year by year over the investment period and sums
// them per class, discounted to the start; the start vector itself is not counted.
void iterate(Record& r)
{
    const int acm = r.acm;
    for (int i = 0; i < ACM; ++i)
        r.m_sum[i] = r.m_gf[i] = r.m_gf0[i] = 0.0f;
    if (r.gene_flow == 1)
        r.m_gf0[r.acsb + r.acdd + r.n_sac] = 1.0f;
    else if (r.gene_flow == 2)
        r.m_gf0[r.acsb + r.n_sac] = 1.0f;
    else if (r.gene_flow == 3)
        r.m_gf0[r.n_sac] = 1.0f;

    const float growth = 1.0f + r.u;
    for (int t = 1; static_cast<float>(t) <= r.l_inv; ++t) {
        for (int i = 1; i <= acm; ++i) {
            float s = 0.0f;
            for (int j = 1; j <= acm; ++j)
                s = static_cast<float>(s + r.PM[i][j] * r.m_gf0[j]);
            r.m_gf[i] = s;
        }
        const double disc = std::pow(static_cast<double>(growth), t);
        for (int i = 1; i <= acm; ++i) {
            r.m_gf0[i] = r.m_gf[i];
            r.m_sum[i] = static_cast<float>(r.m_sum[i] + r.m_gf0[i] / disc);
            r.m_gf[i] = 0.0f;
        }
    }
}

} // namespace

void gene_flow(Record& r)
{
    std::printf("Calculating gene flow\n");
    complete_matrix(r);
    beef_system_values(r);
    class_weights(r);
    iterate(r);
}

} // namespace kalmi
