// The profit stage on a small hand-filled herd.
#include <gtest/gtest.h>

#include <cmath>

#include "beef/profit.h"
#include "herd_fixture.h"

using namespace kaldu;

// The expected totals are rebuilt in single precision from the same inputs; each group adds 5 to
// revenue and 1 to cost.
TEST(Profit, TotalsSubsidiesAndBaseRatios)
{
    auto run = herd();
    Record& r = run->r;
    for (int k = 1; k <= r.CC; ++k) {
        r.rev[k] = 10.0f;
        r.NDEr[k] = 0.5f;
        r.cost[k] = 4.0f;
        r.NDEc[k] = 0.25f;
    }
    // A loop running one group too far would add 1000 to Trev.
    r.rev[r.CC + 1] = 1000.0f; // sub-groups never enter
    r.NDEr[r.CC + 1] = 1.0f;
    r.costdys = 3.0f, r.NDEdys = 1.0f;
    r.l1[9] = 0.4f, r.dotexpm = 10.0f, r.herdbook = 1.0f, r.dotcowh = 20.0f;
    r.Nfcw = 0.45f, r.Nmcw = 0.45f, r.dotcalf = 5.0f, r.dotcowo = 100.0f;
    r.l1[12] = 0.1f, r.dotfati = 30.0f;
    // Fills entries 4, 10, 16 and so on; over four cycles 0.01 + 0.02 + 0.03 + 0.04 gives the 0.1
    // expected in ncows.
    for (int i = 1; i <= r.LL; ++i)
        r.l2[6 * i - 2] = 0.01 * i;
    r.dotcows = 50.0f;
    r.l1[1] = 0.02f, r.l1[2] = 0.01f, r.pf[1] = 0.01f, r.pm[1] = 0.01f, r.pf[2] = 0.0f;
    profit(run->r);
    float trev = 0, tcost = 0;
    for (int k = 1; k <= r.CC; ++k) {
        trev += 10.0f * 0.5f;
        tcost += 4.0f * 0.25f;
    }
    tcost += 3.0f;
    EXPECT_FLOAT_EQ(r.Trev, trev);
    EXPECT_FLOAT_EQ(r.Tcost, tcost);
    EXPECT_FLOAT_EQ(r.ncows, 0.1f);
    // 4 + 24.5 + 100 + 8 = 136.5, where 0.9 is Nfcw + Nmcw.
    float dot = 0.4f * 10 + (20 + 0.9f * 5) + 100 + (50 * 0.1f + 30 * 0.1f);
    EXPECT_FLOAT_EQ(r.dot, dot);
    // Compared exactly, so the grouping matters: another order of additions could round
    // differently.
    EXPECT_EQ(r.Tprof, (r.Trev - r.Tcost) + r.dot);
    EXPECT_FLOAT_EQ(r.kp21, 0.5f);
    EXPECT_FLOAT_EQ(r.kpm1, 1.0f);
    EXPECT_EQ(r.kpm2, 0.0f); // no females dead within 48 hours
    // no calves dead at calving: the ratios are 0, not undefined
    r.l1[1] = 0.0f, r.pf[1] = 0.0f;
    // l1[2] and pm[1] still hold 0.01 here, and the earlier nonzero ratios must be overwritten.
    profit(run->r);
    EXPECT_EQ(r.kp21, 0.0f);
    EXPECT_EQ(r.kpm1, 0.0f);
}
