/*
 * Steps a unit start in one sire or dam class through the matrix PM, sums the discounted shares
 * per class and weights them into NDEd and NDEm.
 */
#include "gene_flow.h"

#include <cmath>

namespace kaldu {

void gene_flow(Record& r)
{
    const int acs = r.acs, acd = r.acd, LL = r.LL;
    const int P = acs + acd + 1;

    for (int i = 2; i <= acs; ++i)
        r.PM[i][i - 1] = 1.0;
    for (int c = 1; c <= acs; ++c)
        r.PM[P][c] = r.PM[acs + 1][c];
    // With acs 3, acd 8 and LL 6, P is 12 and c runs from 6 to 11; these entries sum to one half.
    for (int c = P - LL; c <= P - 1; ++c) {
        int j = c - (P - LL);
        double v = r.l3[j] / (r.Ncal + r.Ncal);
        r.PM[P][c] = v;
        r.PM[acs + 1][c] = v;
    }
    // Cleared only after row P is filled, so the progeny keep their shares.
    if (r.prodsys == 3)
        for (int c = 1; c <= acs + acd; ++c)
            r.PM[acs + 1][c] = 0.0;
    for (int i = acs + 2; i <= acs + acd; ++i)
        r.PM[i][i - 1] = 1.0;

    for (int i = 0; i <= P; ++i)
        r.m_sum[i] = r.m_gf[i] = r.m_gf0[i] = 0.0;
    if (r.gene_flow == 1)
        r.m_gf0[r.n_sac] = 1.0;
    else if (r.gene_flow == 2)
        r.m_gf0[acs + r.n_sac] = 1.0;

    const float growth = 1 + r.u;
    for (int t = 1; t <= r.l_inv; ++t) {
        // Every row reads the old m_gf0, so it is replaced only after this loop.
        for (int i = 1; i <= P; ++i) {
            double s = 0.0;
            for (int c = 1; c <= P; ++c)
                s += r.PM[i][c] * r.m_gf0[c];
            r.m_gf[i] = s;
        }
        double disc = std::pow(static_cast<double>(growth), t);
        for (int i = 1; i <= P; ++i) {
            r.m_gf0[i] = r.m_gf[i];
            r.m_sum[i] = r.m_sum[i] + r.m_gf0[i] / disc;
            r.m_gf[i] = 0.0;
        }
    }

    for (int i = 0; i <= P; ++i)
        r.hd[i] = r.hm[i] = 0.0;
    r.hd[P] = 1.0;
    // These weights sum to 1, making NDEm a calving-weighted mean, while NDEd equals m_sum[P].
    for (int c = P - LL; c <= P - 1; ++c)
        r.hm[c] = r.l3[c - (P - LL)] / r.Ncal;
    r.NDEd = 0.0;
    r.NDEm = 0.0;
    for (int i = 1; i <= P; ++i) {
        r.NDEd += r.hd[i] * r.m_sum[i];
        r.NDEm += r.hm[i] * r.m_sum[i];
    }
}

} // namespace kaldu
