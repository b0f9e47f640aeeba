// Costs, revenues, discounting, profit and gene flow on small hand-filled herds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "beef/costs.h"
#include "beef/discounting.h"
#include "beef/gene_flow.h"
#include "beef/profit.h"
#include "beef/revenues.h"

using namespace kaldu;

namespace {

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

// Prices chosen so that every housing cost is exact in single precision:
// straw 0.125 and dung 0.0625 per kg.
void housing_prices(Record& r)
{
    r.prst = 0.125f, r.prdg = 0.0625f;
}

TEST(Costs, FattenedGroupsByOption)
{
    auto run = herd();
    Record& r = run->r;
    housing_prices(r);
    r.pff = 0.5f, r.pcmf = 0.5f, r.pbf = 1;
    r.strawfi = 2, r.dungfi = 2; // 0.125 per day
    r.strawfx = 4, r.dungfx = 2; // 0.375 per day
    r.fixcfi = 1.0f, r.fixcfx = 0.5f, r.costvfi = 20.0f, r.costvfx = 30.0f, r.costdf = 15.0f;
    r.dwx = 200.0f, r.dasf = 40.0f, r.dasc = 60.0f;
    const int groups[] = {4, 5, 6, 12, 13, 14, 15, 16, 17};
    for (int k : groups) {
        r.d[k] = 100.0f + k;
        r.l1[k] = 0.1f;
        r.costf[k] = 100.0f;
    }
    r.lifebb = r.cowb = 1.0f;
    r.feedlot = 2;
    costs(*run);
    // heifers and castrates: housed over the stable season, the slaughtered
    // ones also over their finishing; fixed costs over their days
    struct Row { int k; float costh, costfix, costvet, costo; } rows[] = {
        {12, 240 * 0.375f, 112 * 0.5f, 30, 0},  {13, 200 * 0.375f, 113 * 0.5f, 30, 0},
        {6, 200 * 0.375f, 106 * 0.5f, 30, 15},  {17, 260 * 0.375f, 117 * 0.5f, 30, 0},
        {16, 200 * 0.375f, 116 * 0.5f, 30, 0},  {5, 200 * 0.375f, 105 * 0.5f, 30, 15},
        // bulls keep the intensive items whatever the option
        {14, 114 * 0.125f, 114, 20, 0},         {15, 115 * 0.125f, 115, 20, 0},
        {4, 104 * 0.125f, 104, 20, 15},
    };
    for (const Row& w : rows) {
        EXPECT_FLOAT_EQ(r.costh[w.k], w.costh) << w.k;
        EXPECT_FLOAT_EQ(r.costfix[w.k], w.costfix) << w.k;
        EXPECT_FLOAT_EQ(r.costvet[w.k], w.costvet) << w.k;
        EXPECT_FLOAT_EQ(r.costo[w.k], w.costo) << w.k;
        EXPECT_FLOAT_EQ(r.cost[w.k], w.costfix + (((100 + w.costh) + w.costvet) + w.costo)) << w.k;
    }

    // intensive fattening: housing over the days in the category
    r.feedlot = 1;
    costs(*run);
    EXPECT_FLOAT_EQ(r.costh[12], 112 * 0.125f);
    EXPECT_FLOAT_EQ(r.costfix[17], 117.0f);
    EXPECT_FLOAT_EQ(r.costvet[13], 20.0f);

    // groups that are not fattened are not costed, and keep the cost of the
    // last pass that formed it
    float kept = r.cost[17];
    r.pcmf = 0.0f, r.pbf = 0;
    costs(*run);
    EXPECT_EQ(r.costh[17], 0.0f);
    EXPECT_EQ(r.costo[5], 0.0f);
    EXPECT_EQ(r.costfix[14], 0.0f);
    EXPECT_EQ(r.cost[17], kept);
}

TEST(Costs, CowStatesMatingAndDifficultCalving)
{
    auto run = herd(4); // cow states 25 .. 46; cycle 4 has fates 1 to 4 only
    Record& r = run->r;
    housing_prices(r);
    r.insc = 1;
    for (int i = 0; i < 4; ++i) {
        r.pinmatnd[i] = 0.5f, r.cmat[i] = 0.9f, r.dysmat[i] = 0.1f, r.pinmatd[i] = 0.25f;
        r.l4[i] = 0.25;
    }
    // breeding bull: lifetime costs 500 + 0 + 100 + 365 less 500 carcass, over 25 cows x 2 years
    r.strawbb = 2, r.dungbb = 4, r.lifebb = 2, r.dwx = 200;
    r.costfbb = 500, r.costvbb = 50, r.fixcbb = 0.5f;
    r.mwb = 1000, r.dresb = 0.5f, r.prbbcull = 2, r.prbb = 1535, r.cowb = 25;
    r.nr = 1, r.prair = 10, r.prai = 20;
    r.straw[30] = 4, r.dung[30] = 2; // 0.375 per stable day
    r.costv[30] = 40, r.fixcc = 1, r.agew = 200, r.costdc = 100;
    for (int k = 25; k <= r.CC; ++k) {
        r.dw1[k] = 4.0f * k, r.dw2[k] = 60; // stable days differ from state to state
        r.l1[k] = 0.05f;
        r.costf[k] = 100;
    }
    r.DD = 2;
    for (int c = 0; c < 4; ++c) {
        r.l3[c] = 0.25;
        r.dysmm[0][c] = 0.8f, r.dysff[0][c] = 0.6f;
        r.dysmm[1][c] = 0.2f, r.dysff[1][c] = 0.4f;
    }
    r.Ncal = 1.0;
    r.labdys[1] = 2, r.costlab = 10, r.vetdys[1] = 50;
    r.cost[8] = r.cost[9] = -1.0f; // calves sold are costed even without animals
    costs(*run);

    // served with insemination in cycles 1 to 3: (0.5 x 0.8 + 0.1 x 0.25) x 0.25 each
    EXPECT_FLOAT_EQ(r.aic, 3 * 0.10625f);
    EXPECT_EQ(r.costhbb, 0.0f);
    EXPECT_FLOAT_EQ(r.costbb, 465.0f);
    EXPECT_FLOAT_EQ(r.costi, 40.0f);
    const float mating = (1 - 0.31875f) * 40 + 30 * 0.31875f;
    EXPECT_FLOAT_EQ(r.costimc, mating);

    auto h = [](int k) { return (4.0f * k + 60) * 0.375f; }; // housing of state k's own stable days
    struct State { int k; float costh, costvet, costo, costfix; } states[] = {
        {30, h(30), 40, mating, 365},          // cycle 1 pregnant
        {25, h(25), 20, mating + 100, 182.5f}, // cycle 1 lost
        {27, h(27), 20, mating, 182.5f},       // cycle 1 culled
        {28, h(27), 40, mating, 200},          // cycle 1 culled open: housing of state 27
        {29, h(30), 20, mating, 365},          // cycle 1 kept open: housing and fixed costs of state 30
        {26, 0, 0, 0, 0},                      // culled for calving difficulty: feed only
        {36, h(36), 40, mating, 365},          // cycle 2 pregnant
        {35, h(30), 20, mating, 365},          // cycle 2 kept open
        {43, h(43), 20, mating + 100, 182.5f}, // cycle 4 lost
        {45, h(45), 20, mating, 182.5f},       // cycle 4 culled
        {46, h(27), 40, mating, 200},          // cycle 4 culled open
    };
    for (const State& s : states) {
        EXPECT_FLOAT_EQ(r.costh[s.k], s.costh) << s.k;
        EXPECT_FLOAT_EQ(r.costvet[s.k], s.costvet) << s.k;
        EXPECT_FLOAT_EQ(r.costo[s.k], s.costo) << s.k;
        EXPECT_FLOAT_EQ(r.costfix[s.k], s.costfix) << s.k;
    }
    EXPECT_EQ(r.cost[26], r.costf[26]);
    EXPECT_EQ(r.cost[8], 0.0f);
    EXPECT_EQ(r.cost[9], 0.0f);

    // classes: 0.25 x (0.8 + 0.6) x 0.5 and 0.25 x (0.2 + 0.4) x 0.5 over four cycles
    EXPECT_FLOAT_EQ(r.dysscore[0], 0.7f);
    EXPECT_FLOAT_EQ(r.dysscore[1], 0.3f);
    EXPECT_FLOAT_EQ(r.dysscoreav, 1.3f);
    EXPECT_FLOAT_EQ(r.costdys, (2 * 10 + 50) * 0.3f);
    // the cost per cow is the sum of its parts, difficult calving included
    EXPECT_NEAR(r.costc, r.costvetc + r.costhc + r.costoc + r.costfixc + r.costfc + r.costdys, 1e-3);
    EXPECT_NEAR(r.costfc, 22 * 0.05f * 100, 1e-3);
    // a second pass forms the same sums
    costs(*run);
    EXPECT_FLOAT_EQ(r.dysscoreav, 1.3f);
    EXPECT_FLOAT_EQ(r.costdys, 21.0f);

    // a breeding-bull housing cost below 1e-6 counts as 0
    r.strawbb = 2, r.dungbb = 2, r.lifebb = 1; // 0.125 per day
    r.dwx = 4e-6f;
    costs(*run);
    EXPECT_EQ(r.costhbb, 0.0f);
    r.dwx = 1e-5f;
    costs(*run);
    EXPECT_FLOAT_EQ(r.costhbb, 1.25e-6f);
}

TEST(Costs, HeifersAndPurchasedFemales)
{
    auto run = herd(4);
    Record& r = run->r;
    const int CC = r.CC;
    housing_prices(r);
    r.straw[22] = 2, r.dung[22] = 2; // 0.125 per stable day
    r.costv[22] = 60, r.fixcrh = 0.5f, r.costdf = 15;
    r.lifebb = r.cowb = 1, r.prbb = 40; // mating cost per cow 40
    r.insh = 1, r.aih = 0.5f, r.nr = 1, r.prair = 10, r.prai = 20;
    r.php1 = 0.5f, r.php2 = 0.25f, r.php3 = 0.25f;
    r.dw1[CC + 4] = 100, r.dw2[CC + 4] = 50;
    r.dw1[CC + 5] = 100, r.dw2[CC + 5] = 60, r.dw3[CC + 5] = 10;
    r.dw1[CC + 6] = 100, r.dw2[CC + 6] = 50, r.dw3[CC + 6] = 20, r.dw4[CC + 6] = 10;
    r.phmat1 = 0.75, r.phmat2 = 0.25;
    r.dw1[CC + 7] = 80, r.dw2[CC + 8] = 40, r.dw1[CC + 1] = 120;
    r.agecal = 730, r.agew = 200;
    r.d[18] = 100, r.d[19] = 300, r.d[23] = 400, r.d[24] = 500, r.d[7] = 50, r.d[20] = 265;
    r.prrep = 2, r.wfrep = 400;
    r.Nfcw = 0.3f, r.Nfrp = 0.35f; // own female calves do not suffice
    costs(*run);

    const float mating = 0.5f * 40 + 30 * 0.5f;
    EXPECT_FLOAT_EQ(r.costimh, mating);
    // 0.5 x 150 + 0.25 x 170 + 0.25 x 180 stable days
    EXPECT_FLOAT_EQ(r.dcostw[22], 162.5f);
    EXPECT_FLOAT_EQ(r.d[22], 530.0f);
    EXPECT_FLOAT_EQ(r.costh[22], 162.5f * 0.125f);
    EXPECT_FLOAT_EQ(r.costfix[22], 265.0f);
    EXPECT_FLOAT_EQ(r.costo[22], mating);
    // 0.75 x 80 + 0.25 x (80 + 40), and 0.75 x 120 + 0.25 x (120 + 50)
    EXPECT_FLOAT_EQ(r.dcostw[23], 90.0f);
    EXPECT_FLOAT_EQ(r.dcostw[24], 132.5f);
    EXPECT_FLOAT_EQ(r.costh[19], 132.5f * 0.125f);
    EXPECT_FLOAT_EQ(r.costvet[24], 30.0f);
    EXPECT_EQ(r.costo[23], 0.0f);
    EXPECT_FLOAT_EQ(r.costo[7], 15 + 0.5f * mating);
    EXPECT_FLOAT_EQ(r.costh[7], 81.25f * 0.125f);
    // purchased females when the herd's own calves do not suffice
    EXPECT_FLOAT_EQ(r.dcostw[20], 162.5f);
    EXPECT_FLOAT_EQ(r.costvet[20], 20.0f);
    EXPECT_FLOAT_EQ(r.costfix[20], 800 + 265 * 0.5f);

    // production system 3, females bought open: mated, and category 19 costed alike
    r.prodsys = 3;
    r.dprfrep = 0;
    costs(*run);
    EXPECT_FLOAT_EQ(r.dcostw[20], 132.5f);
    EXPECT_FLOAT_EQ(r.costvet[20], 265 * 60 / 530.0f);
    EXPECT_FLOAT_EQ(r.costo[20], mating);
    EXPECT_FLOAT_EQ(r.costo[19], mating);
    EXPECT_FLOAT_EQ(r.costvet[19], 300 * 60 / 530.0f);
    EXPECT_FLOAT_EQ(r.costfix[19], 800 + 300 * 0.5f);
    EXPECT_EQ(r.costo[22], 0.0f); // no rearing in this system
    // females bought pregnant: no mating cost, category 19 not costed
    r.dprfrep = 90;
    costs(*run);
    EXPECT_EQ(r.costo[20], 0.0f);
    EXPECT_EQ(r.costh[19] + r.costvet[19] + r.costfix[19] + r.costo[19], 0.0f);
}

TEST(Revenues, GridOfBaseFactorsGivesTheBasePrice)
{
    auto run = herd();
    Record& r = run->r;
    r.p1 = 3, r.p2 = 2, r.pff = 0.2f, r.pcmf = 0.3f, r.pbf = 1;
    r.prb = 4.2f, r.prc = 3.1f, r.prh = 4.0f, r.prcs = 4.1f;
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
    EXPECT_FLOAT_EQ(r.qr[8], static_cast<float>(std::pow(1 / 1.05f, 220.0f / 365)));
    // a negative cost still gets the discounted expressions of this pass
    r.cost[7] = -5.0f;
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
    r.rev[r.CC + 1] = 1000.0f; // sub-groups never enter
    r.NDEr[r.CC + 1] = 1.0f;
    r.costdys = 3.0f, r.NDEdys = 1.0f;
    r.l1[9] = 0.4f, r.dotexpm = 10.0f, r.herdbook = 1.0f, r.dotcowh = 20.0f;
    r.Nfcw = 0.45f, r.Nmcw = 0.45f, r.dotcalf = 5.0f, r.dotcowo = 100.0f;
    r.l1[12] = 0.1f, r.dotfati = 30.0f;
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
    float dot = 0.4f * 10 + (20 + 0.9f * 5) + 100 + (50 * 0.1f + 30 * 0.1f);
    EXPECT_FLOAT_EQ(r.dot, dot);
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
    const double l3[4] = {0.2, 0.25, 0.25, 0.2};
    r.Ncal = 0;
    for (int j = 0; j < 4; ++j) {
        r.l3[j] = l3[j];
        r.Ncal += l3[j];
    }
    r.PM[4][1] = 0.5; // youngest dams get sire genes from the first sire class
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
