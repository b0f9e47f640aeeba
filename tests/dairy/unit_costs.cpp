// Costs stage of the dairy model on small hand-filled herds.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "dairy/costs.h"
#include "dairy/discounting.h"
#include "dairy/profit.h"
#include "dairy/run.h"

using namespace kalmi;

namespace {

// A herd of three cycles (cow states 25..40) with a cross-bred group when cb is 1.
// Prices and daily values are chosen so that most costs are exact in single precision.
std::unique_ptr<Run> herd(int cb = 0)
{
    auto run = std::make_unique<Run>();
    Record& r = run->r;
    init_record(r);
    r.cb = cb;
    r.LL = 3;
    r.TT = 16;
    r.CC = 40;
    r.CT = 64;
    r.i4 = cb ? r.CT + 1 : r.CC + 1;
    r.utifemp = 1;
    r.utifemcr = 1;
    r.milkprice = 1;
    r.prst = 0.125f, r.prdg = 0.0625f;
    r.nr = 1.0f, r.praird = 10.0f, r.praid = 5.0f; // dairy insemination 15
    r.prairb = 20.0f, r.praib = 4.0f;              // beef insemination 24
    for (int g = 0; g <= cb; ++g) {
        const int o = r.CC * g;
        r.agew[g] = 56.0f;
        r.costvetwf[g] = 28.0f;
        r.strawwf[g] = 2.0f, r.dungwf[g] = 1.0f; // housing 0.1875 per day
        r.fixwf[g] = 0.5f;
        r.costfwm[g] = 60.0f, r.costfwf[g] = 50.0f;
        r.costdf[g] = 15.0f, r.costdcf[g] = 5.0f;
        // rearing heifers: more dung than straw is worth, a credit of 0.25 per day
        r.costvet[o + 22] = 40.0f, r.straw[o + 22] = 2.0f, r.dung[o + 22] = 8.0f, r.fix[o + 22] = 1.0f;
        r.costvet[o + 12] = 20.0f, r.straw[o + 12] = 3.0f, r.dung[o + 12] = 2.0f, r.fix[o + 12] = 0.75f;
        r.costvet[o + 14] = 30.0f, r.straw[o + 14] = 4.0f, r.dung[o + 14] = 4.0f, r.fix[o + 14] = 1.0f;
        r.costvet[o + 17] = 25.0f, r.straw[o + 17] = 1.0f, r.dung[o + 17] = 0.0f, r.fix[o + 17] = 0.5f;
        for (int k = 1; k <= 24; ++k) {
            r.d[o + k] = 100.0f + k;
            r.costf[o + k] = 10.0f * k;
        }
        r.age[o + 23] = 200.0f;
        r.l1[o + 3] = 0.05f;
    }
    // cows
    const float ci[3] = {400.0f, 390.0f, 330.0f}, dayslac[3] = {340.0f, 330.0f, 330.0f};
    for (int c = 0; c < 3; ++c) {
        r.ci[c] = ci[c];
        r.dayslac[c] = dayslac[c];
    }
    r.dd = 60.0f;
    r.inmax = 2;
    r.cpin[0][0] = 0.5f, r.cpin[0][1] = 0.25f, r.cp[0] = 0.75f;
    r.cpin[1][0] = 0.4f, r.cpin[1][1] = 0.4f, r.cp[1] = 0.8f;
    r.costv[30] = 68.0f, r.fix[30] = 2.0f, r.straw[30] = 4.0f, r.dung[30] = 2.0f;
    r.costd[25] = 80.0f;
    r.varmilk = 0.1f;
    double total = 0.0;
    for (int k = 25; k <= r.CC; ++k) {
        const int m = (k - 24 - 1) % 6 + 1;
        r.d[k] = m == 5 ? 0.0f : 50.0f + k;
        r.costf[k] = 3.0f * k;
        r.milksum[k] = r.zzmilksum[k] = m == 5 ? 0.0f : 20.0f * k;
        r.l2[k - 24] = m == 5 ? 0.0 : 1.0 + (k % 7);
        total += r.l2[k - 24];
    }
    for (int s = 1; s <= r.TT; ++s)
        r.l2[s] /= total;
    r.ciav = 395.0f;
    return run;
}

// The housing cost of d days with the prices of herd().
float housing(float d, float straw, float dung)
{
    return d * (straw * 0.125f - dung * 0.0625f);
}

} // namespace

// Fattened heifers without fattened bulls or castrates: culled and dead heifers
// carry the inputs of the slaughtered ones; bulls and castrates cost nothing.
TEST(DairyCosts, FattenedHeifersOnly)
{
    auto run = herd();
    Record& r = run->r;
    r.pff[0] = 1;
    costs(run->r);
    for (int k : {13, 6}) {
        EXPECT_EQ(r.costvet[k], 20.0f);
        EXPECT_EQ(r.straw[k], 3.0f);
        EXPECT_EQ(r.dung[k], 2.0f);
        EXPECT_EQ(r.fix[k], 0.75f);
    }
    for (int k : {4, 14, 15, 5, 16, 17}) {
        EXPECT_EQ(r.cost[k], 0.0f) << k;
        EXPECT_EQ(r.costh[k], 0.0f) << k;
        EXPECT_EQ(r.costfix[k], 0.0f) << k;
    }
    EXPECT_EQ(r.costd[5], 0.0f);
    EXPECT_EQ(r.costd[4], 0.0f);
    EXPECT_EQ(r.costd[6], 15.0f);
    // a female calf to weaning: 56 days of 0.5 fixed and 0.1875 housing, feed 50, vet 28
    EXPECT_EQ(r.costwf[0], 28.0f + 50.0f + 10.5f + 28.0f);
    EXPECT_EQ(r.costwm[0], 28.0f + 60.0f + 10.5f + 28.0f);
    // culled heifers: 113 days, feed 130, vet 20, and the pre-weaning cost
    EXPECT_EQ(r.cost[13], 113 * 0.75f + 130.0f + 113 * 0.25f + 20.0f + 116.5f);
    // dead heifers add their disposal
    EXPECT_EQ(r.cost[6], 106 * 0.75f + 60.0f + 106 * 0.25f + 20.0f + 15.0f + 116.5f);
}

// The cost of every young-stock category is its five components plus the
// pre-weaning cost of a calf where the animal was raised in the herd.
TEST(DairyCosts, YoungStockTotalsByCategory)
{
    for (int cb : {0, 1}) {
        auto run = herd(cb);
        Record& r = run->r;
        r.utifemcr = 3;
        for (int g = 0; g <= cb; ++g)
            r.pbf[g] = r.cast[g] = r.pff[g] = 1;
        costs(run->r);
        for (int g = 0; g <= cb; ++g) {
            const int o = r.CC * g;
            for (int k = 4; k <= 24; ++k) {
                if (k == 11 || k == 20 || k == 21) {
                    EXPECT_EQ(r.cost[o + k], 0.0f);
                    continue;
                }
                float pre = 0.0f;
                if (k == 4 || k == 5 || k == 14 || k == 15 || k == 16 || k == 17)
                    pre = r.costwm[g];
                else if (k != 8 && k != 9 && k != 10)
                    pre = r.costwf[g]; // 23: sold after weaning in this herd
                const int e = o + k;
                const float sum = r.costfix[e] + r.costf[e] + r.costh[e] + r.costvet[e] + r.costo[e] + pre;
                EXPECT_EQ(r.cost[e], sum) << "group " << g << " category " << k;
                EXPECT_EQ(r.costh[e], housing(r.d[e], r.straw[e], r.dung[e]));
                EXPECT_EQ(r.costfix[e], r.d[e] * r.fix[e]);
            }
            // calves sold bear the share of their days of the veterinary cost to weaning
            EXPECT_FLOAT_EQ(r.costvet[o + 9], 109.0f * 28.0f / 56.0f);
            // the rearing heifers' dung credit makes their housing cost negative
            EXPECT_LT(r.costh[o + 22], 0.0f);
        }
        if (cb == 1) { // inseminations are charged to the pure-bred heifers only
            EXPECT_EQ(r.costo[r.CC + 22], 0.0f);
        }
    }
}

// Male calves for breeding sold before weaning use the calf's values with the
// veterinary cost prorated; kept beyond weaning, day-weighted means.
TEST(DairyCosts, MaleCalvesForBreeding)
{
    auto run = herd();
    Record& r = run->r;
    r.costvet10 = 12.0f, r.straw10 = 4.0f, r.dung10 = 3.0f, r.fix10 = 1.5f, r.dottest = 0.5f;
    r.d[10] = 42.0f;
    costs(run->r);
    EXPECT_EQ(r.costvet[10], 21.0f);
    EXPECT_EQ(r.straw[10], 2.0f);
    EXPECT_EQ(r.dung[10], 1.0f);
    EXPECT_EQ(r.fix[10], 0.5f);
    EXPECT_EQ(r.cost[10], 42 * 0.5f + 100.0f + 42 * 0.1875f + 21.0f); // no pre-weaning cost

    r.d[10] = 112.0f; // 56 days before weaning, 56 after
    costs(run->r);
    EXPECT_EQ(r.costvet[10], 40.0f);
    EXPECT_EQ(r.straw[10], 3.0f);
    EXPECT_EQ(r.dung[10], 2.0f);
    EXPECT_EQ(r.fix[10], 0.75f); // the subsidy lowers the fixed cost after weaning
}

// Breeding heifers sold at the weaning age cost a female calf to weaning, in
// its four components and without other cost; sold later, their own
// components plus that.
TEST(DairyCosts, BreedingHeifersSoldAtWeaning)
{
    auto run = herd();
    Record& r = run->r;
    r.age[23] = 56.0f;
    r.costd[23] = 7.0f; // would show if other cost entered
    costs(run->r);
    EXPECT_EQ(r.cost[23], r.costwf[0]);
    EXPECT_EQ(r.costf[23], 50.0f);
    EXPECT_EQ(r.costh[23], 10.5f);
    EXPECT_EQ(r.costfix[23], 28.0f);
    EXPECT_EQ(r.costvet[23], 28.0f);

    r.age[23] = 200.0f;
    r.costf[23] = 230.0f; // the feed stage's value, which the sale at weaning replaced
    costs(run->r);
    EXPECT_EQ(r.cost[23], 123 * 1.0f + 230.0f + housing(123, 2, 8) + 40.0f + 7.0f + r.costwf[0]);
}

// Cross-bred females not reared for the beef system cost nothing as heifers.
TEST(DairyCosts, CrossBredHeifersOnlyForTheBeefSystem)
{
    for (int use : {1, 3}) {
        auto run = herd(1);
        Record& r = run->r;
        r.utifemcr = use;
        costs(run->r);
        for (int k : {7, 18, 19, 22, 23, 24})
            EXPECT_EQ(r.cost[r.CC + k] == 0.0f, use != 3) << use << " " << k;
        EXPECT_EQ(r.costd[r.CC + 7], use == 3 ? 15.0f : 0.0f);
        EXPECT_EQ(r.costd[7], 15.0f);
    }
}

// Inseminations of heifers and cows, by fate.
TEST(DairyCosts, Inseminations)
{
    auto run = herd(1);
    Record& r = run->r;
    r.inmaxh = 3;
    r.conh[0] = 0.6f, r.conh[1] = 0.24f, r.conh[2] = 0.096f;
    r.tconh = 0.936f;
    r.pcrossh = 0.25f;
    r.pcross[0] = 0.2f, r.pcross[1] = 0.5f;
    for (int use : {1, 4}) {
        r.utifemp = use;
        costs(run->r);
        const double nin22 = (0.6 + 2 * 0.24 + 3 * 0.096) / 0.936;
        EXPECT_NEAR(r.nin[22], nin22, 1e-6);
        EXPECT_EQ(r.nin[24], r.nin[22]);
        EXPECT_EQ(r.nin[19], 3.0f);
        // with heifers mated to beef bulls, one beef insemination and the rest dairy
        EXPECT_EQ(r.costi[19], use == 4 ? 24 * 0.25f + 3 * 15 * 0.75f : 45.0f);
        EXPECT_NEAR(r.costi[22], 15 * nin22, 1e-4);
    }
    // cycle 1: 1.3333 inseminations per conceiving cow; cycle 2: 1.5
    const double n1 = (0.5 + 2 * 0.25) / 0.75, n2 = (0.4 + 2 * 0.4) / 0.8;
    for (int k : {25, 27, 30})
        EXPECT_NEAR(r.nin[k], n1, 1e-6);
    for (int k : {31, 33, 36})
        EXPECT_NEAR(r.nin[k], n2, 1e-6);
    EXPECT_EQ(r.nin[26], 0.0f); // culled for difficult calving
    EXPECT_EQ(r.nin[28], 2.0f); // culled open: every insemination
    EXPECT_EQ(r.nin[34], 2.0f);
    EXPECT_EQ(r.nin[29], 0.0f);
    for (int k = 37; k <= 40; ++k) // no mating in the last cycle
        EXPECT_EQ(r.costi[k], 0.0f);
    EXPECT_NEAR(r.costi[30], n1 * (15 * 0.8 + 0.2 * 24), 1e-4);
    EXPECT_NEAR(r.costi[33], n2 * (15 * 0.5 + 0.5 * 24), 1e-4);
    EXPECT_EQ(r.costi[26], 0.0f);
}

// Veterinary cost per lactation, extra milk against the base run and disposal
// of lost cows; the kept-open states cost nothing of these.
TEST(DairyCosts, CowStates)
{
    auto run = herd();
    Record& r = run->r;
    costs(run->r);
    for (int k = 25; k <= r.CC; ++k)
        EXPECT_EQ(r.costmilkv[k], 0.0f); // base run
    // more milk in cycle 1, less in cycle 2
    r.milksum[30] += 100.0f;
    r.milksum[33] -= 50.0f;
    costs(run->r);
    EXPECT_FLOAT_EQ(r.costmilkv[30], 10.0f);
    EXPECT_FLOAT_EQ(r.costmilkv[33], -5.0f);
    EXPECT_FLOAT_EQ(r.costvet[30], 68.0f * 80.0f / 340.0f);
    EXPECT_FLOAT_EQ(r.costvet[32], 68.0f * 82.0f / 330.0f);
    for (int k : {29, 35}) {
        EXPECT_EQ(r.costvet[k], 0.0f);
        EXPECT_EQ(r.costo[k], 0.0f);
    }
    // every lost cow has the disposal cost of cycle 1's
    EXPECT_EQ(r.costd[31], 80.0f);
    EXPECT_EQ(r.costd[37], 80.0f);
    EXPECT_FLOAT_EQ(r.costo[31], 80.0f + r.costi[31]);
    // cost = fixed + feed + housing + veterinary + other
    for (int k = 25; k <= r.CC; ++k) {
        EXPECT_EQ(r.costh[k], housing(r.d[k], 4, 2));
        EXPECT_EQ(r.cost[k], r.d[k] * 2.0f + r.costf[k] + r.costh[k] + r.costvet[k] + r.costo[k]);
    }
}

// The last cycle's cows have a lactation but no mating: veterinary cost over
// the whole cycle, the extra-milk cost and the disposal of a lost cow.
TEST(DairyCosts, LastCycle)
{
    auto run = herd();
    Record& r = run->r;
    r.milksum[39] += 40.0f;
    costs(run->r);
    for (int k = 37; k <= 40; ++k) {
        EXPECT_EQ(r.nin[k], 0.0f);
        EXPECT_FLOAT_EQ(r.costvet[k], 68.0f * r.d[k] / 330.0f) << k;
    }
    EXPECT_FLOAT_EQ(r.costmilkv[39], 4.0f);
    EXPECT_FLOAT_EQ(r.costo[39], 4.0f);
    EXPECT_FLOAT_EQ(r.costo[37], 80.0f);
}

// Per cow and year: the total is the sum of its components and leaves out
// the cost of difficult calving.
TEST(DairyCosts, PerCowAndYear)
{
    auto run = herd();
    Record& r = run->r;
    r.DD = 2;
    r.vetdys[1] = 50.0f;
    r.dysff[1][0][0] = 0.2f;
    r.l3[0] = 1.0;
    r.cal[0][0] = 1.0f;
    costs(run->r);
    ASSERT_GT(r.costdys, 0.0f);
    const float parts = r.costvetc + r.costhc + r.costoc + r.costfixc + r.costfc;
    EXPECT_NEAR(r.costc, parts, 1e-5 * std::fabs(parts));
    double direct = 0.0;
    for (int k = 25; k <= r.CC; ++k)
        direct += r.cost[k] * r.l2[k - 24];
    EXPECT_NEAR(r.costc, direct * 365 / 395, 1e-5 * direct);
}

// Cost of difficult calving: the classes' shares of female and male calves
// averaged, weighted by the calvings of each cycle and group.
TEST(DairyCosts, CostOfDifficultCalving)
{
    for (int cb : {0, 1}) {
        auto run = herd(cb);
        Record& r = run->r;
        r.DD = 3;
        r.vetdys[0] = 1.0f, r.vetdys[1] = 40.0f, r.vetdys[2] = 150.0f;
        r.labdys[0] = 0.5f, r.labdys[1] = 2.0f, r.labdys[2] = 5.0f;
        r.costlab = 12.0f;
        const double l3[3] = {0.4, 0.35, 0.25};
        for (int c = 0; c < 3; ++c) {
            r.l3[c] = l3[c];
            r.cal[1][c] = cb ? 0.3f : 0.0f;
            r.cal[0][c] = 1.0f - r.cal[1][c];
            for (int g = 0; g <= cb; ++g) {
                r.dysff[1][g][c] = 0.1f + 0.1f * g, r.dysff[2][g][c] = 0.02f;
                r.dysmm[1][g][c] = 0.2f + 0.1f * g, r.dysmm[2][g][c] = 0.05f + 0.01f * c;
                r.dysff[0][g][c] = 1.0f - r.dysff[1][g][c] - r.dysff[2][g][c];
                r.dysmm[0][g][c] = 1.0f - r.dysmm[1][g][c] - r.dysmm[2][g][c];
            }
        }
        costs(run->r);
        double expect = 0.0;
        for (int n = 0; n < 3; ++n) {
            double h = 0.0;
            for (int c = 0; c < 3; ++c)
                for (int g = 0; g <= cb; ++g)
                    h += l3[c] * r.cal[g][c] * 0.5 * (r.dysff[n][g][c] + r.dysmm[n][g][c]);
            EXPECT_NEAR(r.dysavh[n], h, 1e-6);
            expect += h * (r.vetdys[n] + r.labdys[n] * 12.0);
        }
        EXPECT_NEAR(r.costdys, expect, 1e-4);
    }
}

// Calves dead before weaning: half the mean pre-weaning value of the calves
// that die; none dying gives 0 instead of 0/0, and the profit stays finite.
TEST(DairyCosts, CalvesDeadBeforeWeaning)
{
    auto run = herd();
    Record& r = run->r;
    r.mxmc[0] = 0.5f, r.mtest[0] = 0.1f;
    r.age[9] = 28.0f, r.age[10] = 42.0f;
    r.d[10] = 42.0f;
    r.Nmc48a[0] = 0.45f, r.dcw[0] = 0.04f, r.losfw[0] = 0.018f;
    r.l1[3] = 0.05f;
    costs(run->r);
    auto mean = [&](double Xm, double X9, double X10, double Xf) {
        return ((0.4 * Xm + X9 * 0.5 * 28 / 56 + X10 * 0.1 * 42 / 56) * 0.45 * 0.04 + Xf * 0.018) / (2 * 0.05);
    };
    EXPECT_NEAR(r.costf[3], mean(60, 90, 100, 50), 1e-4);
    EXPECT_NEAR(r.costh[3], mean(10.5, r.costh[9], r.costh[10], 10.5), 1e-4);
    EXPECT_NEAR(r.costfix[3], mean(28, r.costfix[9], r.costfix[10], 28), 1e-4);
    EXPECT_NEAR(r.costvet[3], mean(28, r.costvet[9], 21, 28), 1e-4);
    EXPECT_EQ(r.costo[3], 5.0f);
    EXPECT_FLOAT_EQ(r.cost[3], 5.0f + r.costf[3] + r.costh[3] + r.costfix[3] + r.costvet[3]);

    // no calf dies before weaning
    r.dcw[0] = 0.0f, r.losfw[0] = 0.0f, r.l1[3] = 0.0f;
    costs(run->r);
    for (float x : {r.costf[3], r.costh[3], r.costfix[3], r.costvet[3]})
        EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(r.cost[3], 5.0f);
    discounting(run->r);
    EXPECT_EQ(r.tc[3], 0.0f);
    EXPECT_EQ(r.NDEc[3], 0.0f);
}
