// Revenues, discounting, profit and gene flow on small hand-filled herds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "beef/discounting.h"
#include "beef/gene_flow.h"
#include "beef/profit.h"
#include "beef/revenues.h"

using namespace kaldu;

namespace {

// Gives each test its own initialized record with sizes that depend on LL: the default of 4 cycles
// gives TT = 22, CC = 46 and GG = 56. Tests loop over groups 1 to CC, so these must be set before
// any calculation is called.
std::unique_ptr<kaldu::Run> herd(int LL = 4)
{
    auto run = std::make_unique<kaldu::Run>();
    Record& r = run->r;
    init_record(r);
    r.LL = LL;
    r.TT = 6 * LL - 2;
    r.CC = r.TT + 24;
    r.GG = r.CC + 10;
    r.prodsys = 1;
    r.feedlot = 1;
    return run;
}

} // namespace

TEST(Revenues, GridOfBaseFactorsGivesTheBasePrice)
{
    auto run = herd();
    Record& r = run->r;
    r.p1 = 3, r.p2 = 2, r.pff = 0.2f, r.pcmf = 0.3f, r.pbf = 1;
    r.prb = 4.2f, r.prc = 3.1f, r.prh = 4.0f, r.prcs = 4.1f;
    // The six shares add up to 100 percent, so with price factors of 1 the weighted price equals
    // the base price. p1 = 3 and p2 = 2 limit the grid to these cells.
    const float share[3][2] = {{10, 15}, {40, 20}, {10, 5}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            r.Pb[i][j] = r.Pc[i][j] = r.Ph[i][j] = r.Pcs[i][j] = share[i][j];
            r.Prb[i][j] = r.Prc[i][j] = r.Prh[i][j] = r.Prcs[i][j] = 1.0f;
        }
    r.Pb[20][20] = 50.0f; // outside the grid in use
    revenues(*run);
    EXPECT_FLOAT_EQ(r.pr[14], 4.2f);
    EXPECT_FLOAT_EQ(r.pr[11], 4.2f);
    EXPECT_FLOAT_EQ(r.pr[29], 3.1f);
    EXPECT_FLOAT_EQ(r.pr[12], 4.0f);
    EXPECT_FLOAT_EQ(r.pr[17], 4.1f);

    // without fattened bulls the rejected test bulls keep the bull price
    r.pbf = 0;
    r.pcmf = 0.0f;
    // The weight of group 14 is set although its revenue must be 0, so the zero cannot come from a
    // missing weight. Group 11 sells 500 * 0.6 = 300 kg at the bull price of 4.2.
    r.wbbt = 500.0f, r.dresb = 0.6f, r.wbfat = 700.0f;
    revenues(*run);
    EXPECT_EQ(r.pr[14], 0.0f);
    EXPECT_EQ(r.rev[14], 0.0f);
    EXPECT_EQ(r.pr[17], 0.0f);
    EXPECT_FLOAT_EQ(r.rev[11], 4.2f * 300.0f);
}

TEST(Discounting, RateZeroAndNegativeTimes)
{
    auto run = herd();
    Record& r = run->r;
    for (int k = 1; k <= r.CC; ++k) {
        r.l1[k] = 0.01f * k;
        r.rev[k] = 100.0f;
        r.cost[k] = 50.0f;
    }
    r.agew = 220.0f, r.agecal = 900.0f, r.d[20] = 200.0f, r.lghrcyc = 365.0f;
    // At rate 0 the discount factor is 1 whatever the time, so the expressions must equal l1
    // exactly.
    r.u = 0.0f;
    discounting(*run);
    for (int k = 1; k <= r.CC; ++k) {
        EXPECT_EQ(r.NDEr[k], r.l1[k]) << k;
        EXPECT_EQ(r.NDEc[k], r.l1[k]) << k;
    }
    r.u = 0.05f;
    discounting(*run);
    for (int k = 1; k <= r.CC; ++k)
        EXPECT_EQ(r.qc[k] > 1.0f, r.tc[k] < 0.0f) << k; // above 1 exactly for negative times
    EXPECT_GT(r.qc[20], 1.0f);
    // Group 8 earns its revenue at agew, 220 days, which gives a factor of about 0.971 at 5
    // percent a year.
    EXPECT_FLOAT_EQ(r.qr[8], static_cast<float>(std::pow(1 / 1.05f, 220.0f / 365)));
    // a negative cost still gets the discounted expressions of this pass
    r.cost[7] = -5.0f;
    // l1[7] moves from 0.07 to 0.3, so a value kept from the previous pass would fail the check.
    r.l1[7] = 0.3f;
    discounting(*run);
    EXPECT_EQ(r.NDEc[7], 0.3f);
}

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
    // CC + 1 is the first index past the main groups; adding it would raise Trev by 1000.
    r.rev[r.CC + 1] = 1000.0f; // sub-groups never enter
    r.NDEr[r.CC + 1] = 1.0f;
    r.costdys = 3.0f, r.NDEdys = 1.0f;
    r.l1[9] = 0.4f, r.dotexpm = 10.0f, r.herdbook = 1.0f, r.dotcowh = 20.0f;
    r.Nfcw = 0.45f, r.Nmcw = 0.45f, r.dotcalf = 5.0f, r.dotcowo = 100.0f;
    r.l1[12] = 0.1f, r.dotfati = 30.0f;
    // The cow numbers sit at every sixth index, here 4, 10, 16 and 22, and add up to ncows = 0.01
    // + 0.02 + 0.03 + 0.04 = 0.1.
    for (int i = 1; i <= r.LL; ++i)
        r.l2[6 * i - 2] = 0.01 * i;
    r.dotcows = 50.0f;
    r.l1[1] = 0.02f, r.l1[2] = 0.01f, r.pf[1] = 0.01f, r.pm[1] = 0.01f, r.pf[2] = 0.0f;
    profit(*run);
    float trev = 0, tcost = 0;
    for (int k = 1; k <= r.CC; ++k) {
        trev += 10.0f * 0.5f;
        tcost += 4.0f * 0.25f;
    }
    tcost += 3.0f;
    EXPECT_FLOAT_EQ(r.Trev, trev);
    EXPECT_FLOAT_EQ(r.Tcost, tcost);
    EXPECT_FLOAT_EQ(r.ncows, 0.1f);
    // The parts are 4 + 24.5 + 100 + 8 = 136.5. With Trev = 46 * 5 = 230 and Tcost = 46 + 3 = 49,
    // the profit is 317.5.
    float dot = 0.4f * 10 + (20 + 0.9f * 5) + 100 + (50 * 0.1f + 30 * 0.1f);
    EXPECT_FLOAT_EQ(r.dot, dot);
    // Exact equality needs the same grouping as in profit, since float sums depend on their order.
    EXPECT_EQ(r.Tprof, (r.Trev - r.Tcost) + r.dot);
    EXPECT_FLOAT_EQ(r.kp21, 0.5f);
    EXPECT_FLOAT_EQ(r.kpm1, 1.0f);
    EXPECT_EQ(r.kpm2, 0.0f); // no females dead within 48 hours
    // no calves dead at calving: the ratios are 0, not undefined
    r.l1[1] = 0.0f, r.pf[1] = 0.0f;
    profit(*run);
    EXPECT_EQ(r.kp21, 0.0f);
    EXPECT_EQ(r.kpm1, 0.0f);
}

TEST(GeneFlow, OneYearAndTheSharesOfTheMatrix)
{
    auto run = herd(4);
    Record& r = run->r;
    r.acs = 3, r.acd = 6, r.n_sac = 1, r.gene_flow = 1, r.u = 0.04f, r.l_inv = 1;
    // These add up to Ncal = 0.9, not 1, so the sums checked below hold only if the shares are
    // taken relative to Ncal.
    const double l3[4] = {0.2, 0.25, 0.25, 0.2};
    r.Ncal = 0;
    for (int j = 0; j < 4; ++j) {
        r.l3[j] = l3[j];
        r.Ncal += l3[j];
    }
    r.PM[4][1] = 0.5; // youngest dams get sire genes from the first sire class
    // Each call copies r as it stands, here after gene_flow has already filled it, and changes
    // only the horizon and the rate. The run for 0 years therefore starts with NDEd at about 0.48
    // and must bring it back to 0.
    auto fresh = [&](int l_inv, float u) {
        Record copy = r;
        copy.l_inv = l_inv;
        copy.u = u;
        auto run2 = std::make_unique<kaldu::Run>();
        run2->r = copy;
        gene_flow(*run2);
        return std::make_pair(run2->r.NDEd, run2->r.NDEm);
    };
    gene_flow(*run);
    const int P = 10;
    double dam_part = 0, hm = 0;
    for (int c = P - 4; c <= P - 1; ++c) {
        dam_part += r.PM[P][c];
        hm += r.hm[c];
    }
    EXPECT_NEAR(dam_part, 0.5, 1e-15);
    EXPECT_NEAR(hm, 1.0, 1e-15);
    EXPECT_EQ(r.PM[P][1], 0.5);
    // one year: m_sum = PM x start / (1 + u)
    for (int i = 1; i <= P; ++i)
        EXPECT_DOUBLE_EQ(r.m_sum[i], r.PM[i][1] / static_cast<double>(1.04f)) << i;
    EXPECT_DOUBLE_EQ(r.NDEd, r.m_sum[P]);
    // more years give more expressions, a higher rate fewer
    auto a = fresh(5, 0.04f), b = fresh(10, 0.04f), c = fresh(10, 0.08f);
    EXPECT_LT(a.first, b.first);
    EXPECT_LT(a.second, b.second);
    EXPECT_GT(b.first, c.first);
    EXPECT_GT(b.second, c.second);
    EXPECT_EQ(fresh(0, 0.04f).first, 0.0);
}
