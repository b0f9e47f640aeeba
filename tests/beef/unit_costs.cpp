// The costs stage on small hand-filled herds.
#include <gtest/gtest.h>

#include <cmath>

#include "beef/costs.h"
#include "herd_fixture.h"

using namespace kaldu;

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
    costs(run->r);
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
    costs(run->r);
    EXPECT_FLOAT_EQ(r.costh[12], 112 * 0.125f);
    EXPECT_FLOAT_EQ(r.costfix[17], 117.0f);
    EXPECT_FLOAT_EQ(r.costvet[13], 20.0f);

    // groups that are not fattened, and a category whose animals fall to the
    // presence bound (here a negative share), are not costed and have no cost
    // in the pass, although the pass before costed them
    ASSERT_GT(r.cost[17], 0.0f);
    ASSERT_GT(r.cost[14], 0.0f);
    ASSERT_GT(r.cost[12], 0.0f);
    r.pcmf = 0.0f, r.pbf = 0;
    r.l1[12] = -0.0002f;
    costs(run->r);
    EXPECT_EQ(r.costh[17], 0.0f);
    EXPECT_EQ(r.costo[5], 0.0f);
    EXPECT_EQ(r.costfix[14], 0.0f);
    EXPECT_EQ(r.cost[17], 0.0f);
    EXPECT_EQ(r.cost[14], 0.0f);
    EXPECT_EQ(r.cost[12], 0.0f);
    EXPECT_GT(r.cost[13], 0.0f); // the other heifers are still costed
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
    costs(run->r);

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
    costs(run->r);
    EXPECT_FLOAT_EQ(r.dysscoreav, 1.3f);
    EXPECT_FLOAT_EQ(r.costdys, 21.0f);

    // a breeding-bull housing cost counts however small it is (in any unit of money)
    r.strawbb = 2, r.dungbb = 2, r.lifebb = 1; // 0.125 per day
    r.dwx = 4e-6f;
    costs(run->r);
    EXPECT_FLOAT_EQ(r.costhbb, 5e-7f);
    r.dwx = 1e-5f;
    costs(run->r);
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
    costs(run->r);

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
    // a pass in which they do suffice has no purchased females to cost: none
    // of their stable days or costs is left from the pass before
    r.l1[20] = 0.2f;
    costs(run->r);
    ASSERT_GT(r.cost[20], 0.0f);
    r.Nfcw = 0.36f;
    r.l1[20] = 0.0f;
    costs(run->r);
    EXPECT_EQ(r.dcostw[20], 0.0f);
    EXPECT_EQ(r.costfix[20], 0.0f);
    EXPECT_EQ(r.cost[20], 0.0f);
    r.Nfcw = 0.3f;

    // production system 3, females bought open: mated, and category 19 costed alike
    r.prodsys = 3;
    r.dprfrep = 0;
    costs(run->r);
    EXPECT_FLOAT_EQ(r.dcostw[20], 132.5f);
    EXPECT_FLOAT_EQ(r.costvet[20], 265 * 60 / 530.0f);
    EXPECT_FLOAT_EQ(r.costo[20], mating);
    EXPECT_FLOAT_EQ(r.costo[19], mating);
    EXPECT_FLOAT_EQ(r.costvet[19], 300 * 60 / 530.0f);
    EXPECT_FLOAT_EQ(r.costfix[19], 800 + 300 * 0.5f);
    EXPECT_EQ(r.costo[22], 0.0f); // no rearing in this system
    // females bought pregnant: no mating cost, category 19 not costed
    r.dprfrep = 90;
    costs(run->r);
    EXPECT_EQ(r.costo[20], 0.0f);
    EXPECT_EQ(r.costh[19] + r.costvet[19] + r.costfix[19] + r.costo[19], 0.0f);
}
