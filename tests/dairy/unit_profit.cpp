// Revenues, discounting and profit of the dairy model: small hand-filled herds,
// and the model's invariants on the example sets and variants of them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/textio.h"
#include "dairy/costs.h"
#include "dairy/discounting.h"
#include "dairy/input.h"
#include "dairy/model_pass.h"
#include "dairy/profit.h"
#include "dairy/revenues.h"
#include "dairy/run.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

using namespace kalmi;

namespace {

// A herd of three cycles (cow states 25..40); with cb 1 a cross-bred group.
std::unique_ptr<Run> herd(int cb = 0)
{
    auto run = std::make_unique<Run>();
    Record& r = run->r;
    init_record(r);
    r.cb = cb;
    r.LL = 3, r.TT = 16, r.CC = 40, r.CT = 64;
    r.i4 = cb ? r.CT + 1 : r.CC + 1;
    r.ciav = 365.0f;
    double total = 0.0;
    for (int k = 25; k <= r.CC; ++k) {
        const int m = (k - 25) % 6 + 1;
        r.l2[k - 24] = m == 5 ? 0.0 : 1.0 + (k % 3);
        total += r.l2[k - 24];
        r.d[k] = m == 5 ? 0.0f : 100.0f + k;
        r.milksum[k] = m == 5 ? 0.0f : 60.0f * k;
    }
    for (int s = 1; s <= r.TT; ++s)
        r.l2[s] /= total;
    return run;
}

} // namespace

// Animals sold alive are paid per kg where a price per kg is given, else per head.
TEST(DairyRevenues, SoldAlivePerKgOrPerHead)
{
    auto run = herd(1);
    Record& r = run->r;
    r.ww[10] = 60.0f, r.pr[10] = 4.0f, r.pranim[10] = 0.0f;
    r.ww[9] = 55.0f, r.pr[9] = 0.0f, r.pranim[9] = 180.0f;
    r.ww[r.CC + 8] = 50.0f, r.pr[r.CC + 8] = 3.5f;
    r.ww[24] = 600.0f, r.pranim[24] = 1500.0f;
    revenues(run->r);
    EXPECT_EQ(r.rev[10], 240.0f);
    EXPECT_EQ(r.rev[9], 180.0f);
    EXPECT_EQ(r.rev[r.CC + 8], 175.0f);
    EXPECT_EQ(r.rev[24], 1500.0f);
    EXPECT_EQ(r.pr[10], 4.0f); // input prices stay as read
}

// Carcass prices from the grids: the same price grid for both groups, each
// with its own class shares, then the base price in per cent.
TEST(DairyRevenues, CarcassPricesAndSlaughteredAnimals)
{
    auto run = herd(1);
    Record& r = run->r;
    r.p1 = 2, r.p2 = 2;
    const float Prh[2][2] = {{4.0f, 4.5f}, {3.5f, 3.0f}};
    const float Ph0[2][2] = {{0.25f, 0.25f}, {0.5f, 0.0f}}, Ph1[2][2] = {{0.0f, 0.5f}, {0.5f, 0.0f}};
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            r.Prh[i][j] = r.Prb[i][j] = r.Prc[i][j] = Prh[i][j];
            r.Ph[i][j][0] = Ph0[i][j], r.Ph[i][j][1] = Ph1[i][j];
            r.Pb[i][j][1] = Ph1[i][j];
            r.Pc[i][j][0] = Ph0[i][j];
        }
    r.prh = 50.0f, r.prb = 200.0f, r.prc = 100.0f;
    r.pff[0] = r.pff[1] = 1, r.pbf[1] = 1;
    r.whfat[0] = 500.0f, r.whfat[1] = 520.0f, r.wcwsf[0] = 400.0f, r.wbfat[1] = 600.0f, r.wcwsm[1] = 450.0f;
    r.dresh[0] = 0.5f, r.dresh[1] = 0.55f, r.kdresbh[1] = 1.1f;
    r.kpr[12] = 0.8f, r.kdresh = 0.9f, r.kpr[14] = 0.75f, r.kdresb = 0.95f;
    r.l1[18] = 0.1f, r.whmat1[0] = 380.0f;
    r.l1[19] = 1e-7f, r.whcmat = 420.0f; // too few to count
    r.pr[30] = 99.0f;                     // a price of an earlier pass
    revenues(run->r);
    const float pr12 = (0.25f * 4.0f + 0.25f * 4.5f + 0.5f * 3.5f) * 0.5f; // 1.9375
    EXPECT_EQ(r.pr[12], pr12);
    EXPECT_EQ(r.pr[r.CC + 12], (0.5f * 4.5f + 0.5f * 3.5f) * 0.5f);
    EXPECT_EQ(r.pr[14], 0.0f); // no pure-bred bulls
    EXPECT_EQ(r.pr[r.CC + 14], (0.5f * 4.5f + 0.5f * 3.5f) * 2.0f);
    EXPECT_EQ(r.pr[30], 3.875f);
    EXPECT_EQ(r.rev[12], pr12 * (500.0f * 0.5f));
    EXPECT_FLOAT_EQ(r.rev[13], 0.8f * 0.5f * 400.0f * 0.9f * pr12);
    EXPECT_FLOAT_EQ(r.rev[r.CC + 14], 8.0f * 600.0f * 0.55f * 1.1f);
    EXPECT_FLOAT_EQ(r.rev[r.CC + 15], 0.75f * 1.1f * 450.0f * 0.55f * 0.95f * 8.0f);
    EXPECT_EQ(r.rev[14], 0.0f);
    EXPECT_EQ(r.rev[18], pr12 * (380.0f * 0.5f));
    EXPECT_EQ(r.rev[19], 0.0f);
}

// Cows: milk revenue, and the carcass of a culled cow with the culling factor
// for difficult calving and health, the full price for open ones.
TEST(DairyRevenues, CowsByFate)
{
    for (int mast : {0, 1}) {
        auto run = herd();
        Record& r = run->r;
        r.mast_inc = mast;
        r.prmilk = 0.4f;
        r.dresh[0] = 0.5f, r.kdrescwh = 1.0f, r.kpr[30] = 0.6f;
        r.prc = 100.0f, r.p1 = r.p2 = 1, r.Pc[0][0][0] = 1.0f, r.Prc[0][0] = 3.0f;
        for (int c = 0; c < 3; ++c)
            r.wcdys[c] = 600.0f, r.wcc[c] = 620.0f, r.wccw[c] = 640.0f;
        for (int k = 25; k <= r.CC; ++k)
            r.discow[k] = 100.0f; // counts only with mastitis modelled
        revenues(run->r);
        for (int i = 1; i <= 3; ++i) {
            const int k = 6 * i + 18;
            const float milk = (r.milksum[k + 1] - (mast ? 100.0f : 0.0f)) * 0.4f;
            EXPECT_EQ(r.revmilk[k + 1], milk);
            EXPECT_EQ(r.rev[k + 1], milk);
            EXPECT_FLOAT_EQ(r.rev[k + 2] - r.revmilk[k + 2], 0.5f * 600 * 3 * 0.6f);
            EXPECT_FLOAT_EQ(r.rev[k + 3] - r.revmilk[k + 3], 0.5f * 620 * 3 * 0.6f);
            EXPECT_FLOAT_EQ(r.rev[k + 4] - r.revmilk[k + 4], 0.5f * 640 * 3);
            if (i < 3) {
                EXPECT_EQ(r.rev[k + 5], 0.0f);
                EXPECT_EQ(r.revmilk[k + 5], 0.0f);
                EXPECT_EQ(r.rev[k + 6], r.revmilk[k + 6]);
            }
        }
        double all = 0.0, milk = 0.0;
        for (int k = 25; k <= r.CC; ++k) {
            all += r.rev[k] * r.l2[k - 24];
            milk += r.revmilk[k] * r.l2[k - 24];
        }
        EXPECT_NEAR(r.revc, all, 1e-5 * all);
        EXPECT_NEAR(r.revmilkc, milk, 1e-5 * milk);
        EXPECT_EQ(r.revcullc, r.revc - r.revmilkc);
    }
}

// Discount times and factors; with interest 0 every factor is 1 and the
// discounted expressions are the numbers of animals.
TEST(DairyDiscounting, TimesAndFactors)
{
    auto run = herd(1);
    Record& r = run->r;
    r.u = 0.05f;
    r.rev[9] = 150.0f, r.cost[9] = 80.0f, r.age[9] = 73.0f, r.l1[9] = 0.4f;
    r.rev[r.CC + 12] = 900.0f, r.cost[r.CC + 12] = 700.0f, r.agesf[1] = 500.0f, r.l1[r.CC + 12] = 0.3f;
    r.cost[22] = 1200.0f, r.ageh1cal[0] = 800.0f, r.l1[22] = 0.35f;
    r.cost[r.CC + 22] = 10.0f; // no age at first calving in the cross-bred group
    r.cost[7] = 300.0f, r.agedmh[0] = 438.0f, r.l1[7] = 0.02f;
    for (int k = 25; k <= r.CC; ++k)
        r.rev[k] = r.cost[k] = (k - 25) % 6 == 4 ? 0.0f : 1000.0f;
    discounting(run->r);
    EXPECT_EQ(r.tr[9], 73.0f / 365.0f);
    EXPECT_EQ(r.tc[9], 73.0f / 730.0f);
    EXPECT_EQ(r.tr[r.CC + 12], 500.0f / 365.0f);
    EXPECT_EQ(r.tc[r.CC + 12], 500.0f / 730.0f);
    EXPECT_EQ(r.tc[22], 800.0f / 730.0f);
    EXPECT_EQ(r.tc[r.CC + 22], 0.0f);
    EXPECT_EQ(r.tc[7], 438.0f / 730.0f);
    EXPECT_EQ(r.tr[30], r.d[30] / 730.0f);
    EXPECT_EQ(r.tc[40], r.d[40] / 730.0f);
    EXPECT_NEAR(r.qr[9], std::pow(1 / 1.05, 0.2), 1e-6);
    EXPECT_NEAR(r.NDEc[22], std::pow(1 / 1.05, 800.0 / 730) * 0.35, 1e-6);
    for (int k = 25; k <= r.CC; ++k)
        EXPECT_EQ(r.l1[k], static_cast<float>(r.l2[k - 24]));
    EXPECT_EQ(r.NDEdys, 1.0f);

    r.u = 0.0f;
    discounting(run->r);
    for (int k = 1; k < r.i4; ++k) {
        if (r.rev[k] > 0.0f) {
            EXPECT_EQ(r.NDEr[k], r.l1[k]) << k;
        }
        if (r.cost[k] > 0.0f) {
            EXPECT_EQ(r.NDEc[k], r.l1[k]) << k;
        }
    }
}

// Calves dead before weaning: the mean time of the sub-groups that die.
TEST(DairyDiscounting, CalvesDeadBeforeWeaning)
{
    auto run = herd();
    Record& r = run->r;
    r.agew[0] = 56.0f, r.mxmc[0] = 0.5f, r.mtest[0] = 0.1f;
    r.age[9] = 28.0f, r.age[10] = 84.0f;
    r.cost[9] = r.cost[10] = r.cost[3] = 10.0f;
    r.Nmc48a[0] = 0.45f, r.dcw[0] = 0.04f, r.losfw[0] = 0.018f, r.l1[3] = 0.03f;
    discounting(run->r);
    const double tc9 = 28.0 / 730, tc10 = 84.0 / 730;
    const double expect =
        (56 * 0.018 / 730 + 0.45 * 0.04 * (56 * 0.4 / 730 + tc9 * 0.5 * 28 / 56 + tc10 * 0.1 * 84 / 56)) / (4 * 0.03);
    EXPECT_NEAR(r.tc[3], expect, 1e-6);
}

// A negative cost (a dung credit above the straw cost) counts in the total,
// with this pass's factor, not one an earlier pass left behind. Only a
// positive cost has a time: the credit keeps time 0 and factor 1.
TEST(DairyProfit, NegativeCostCounts)
{
    auto run = herd();
    Record& r = run->r;
    r.u = 0.05f;
    r.ageh1cal[0] = 800.0f;
    r.cost[22] = 100.0f, r.l1[22] = 0.5f;
    discounting(run->r);
    profit(run->r);
    EXPECT_EQ(r.tc[22], 800.0f / 730.0f);
    const double q = std::pow(static_cast<double>(1.0f / 1.05f), static_cast<double>(800.0f / 730.0f));
    EXPECT_NEAR(r.Tcost, 100 * 0.5 * q, 1e-4);
    r.cost[22] = -40.0f, r.l1[22] = 0.25f;
    discounting(run->r);
    profit(run->r);
    EXPECT_EQ(r.tc[22], 0.0f);
    EXPECT_EQ(r.qc[22], 1.0f);
    EXPECT_EQ(r.NDEc[22], 0.25f);
    EXPECT_EQ(r.Tcost, -10.0f);
}

// A herd without costs gives both profitability ratios as 0, not a division by 0.
TEST(DairyProfit, NoCostNoRatio)
{
    auto run = herd();
    Record& r = run->r;
    r.rev[25] = 500.0f;
    discounting(run->r);
    profit(run->r);
    EXPECT_EQ(r.Tcost, 0.0f);
    EXPECT_GT(r.Tprof, 0.0f);
    EXPECT_EQ(r.profitab, 0.0f);
    EXPECT_EQ(r.profitabd, 0.0f);
}

// The profit and its ratios; subsidies; milk per cow and cycle; the per-year scaling.
TEST(DairyProfit, TotalsAndRatios)
{
    for (int cb : {0, 1}) {
        auto run = herd(cb);
        Record& r = run->r;
        r.ciav = 400.0f;
        r.fat = 4.0f, r.prot = 3.5f;
        r.dotmilk = 0.01f, r.dotcowo = 100.0f, r.dotcowh = 50.0f, r.herdbook = 0.6f;
        r.dotexpm = 20.0f, r.dotfati = 30.0f;
        r.l1[9] = 0.3f, r.l1[12] = 0.1f, r.l1[14] = 0.2f, r.l1[17] = 0.05f;
        if (cb == 1)
            r.l1[r.CC + 9] = 0.25f, r.l1[r.CC + 14] = 0.15f;
        r.rev[9] = 200.0f, r.cost[9] = 90.0f;
        r.costdys = 12.0f;
        for (int k = 25; k <= r.CC; ++k) {
            r.rev[k] = 0.4f * r.milksum[k];
            r.cost[k] = 0.5f * r.rev[k];
        }
        discounting(run->r);
        profit(run->r);
        double milk = 0.0, rev = 0.0, cost = 12.0;
        for (int k = 25; k <= r.CC; ++k) {
            milk += r.l2[k - 24] * r.milksum[k];
            rev += r.rev[k] * r.l2[k - 24];
            cost += r.cost[k] * r.l2[k - 24];
        }
        rev += 200 * 0.3, cost += 90 * 0.3;
        EXPECT_NEAR(r.milktot, milk, 1e-5 * milk);
        EXPECT_NEAR(r.fatkg, milk * 0.04, 1e-5 * milk);
        EXPECT_NEAR(r.protkg, milk * 0.035, 1e-5 * milk);
        const double s = 365.0 / 400;
        const double dot =
            (0.01 * milk + 100 + 30 + (0.3 + (cb ? 0.25 : 0)) * 20 + (0.35 + (cb ? 0.15 : 0)) * 30) * s;
        EXPECT_NEAR(r.Trev, rev * s, 1e-5 * rev);
        EXPECT_NEAR(r.Tcost, cost * s, 1e-5 * cost);
        EXPECT_NEAR(r.dot, dot, 1e-5 * dot);
        EXPECT_EQ(r.Tprof, r.Trev - r.Tcost + r.dot);
        EXPECT_EQ(r.profitab, 100.0f * (r.Trev - r.Tcost) / r.Tcost);
        EXPECT_EQ(r.profitabd, 100.0f * r.Tprof / r.Tcost);

        // a mean calving interval of a year leaves the totals as they are per cycle
        r.ciav = 365.0f;
        profit(run->r);
        EXPECT_NEAR(r.Tcost, cost, 1e-5 * cost);
        EXPECT_NEAR(r.Trev, rev, 1e-5 * rev);
    }
}

// A profit that is not a number is left as it is, in the base run as in a
// perturbation pass: the model loop stops on it after the base pass.
TEST(DairyProfit, NonFiniteProfitLeftForTheModelLoop)
{
    auto run = herd();
    Record& r = run->r;
    r.ciav = 0.0f;
    r.cost[25] = 10.0f, r.rev[25] = 20.0f;
    discounting(run->r);
    for (int trait : {0, 4}) {
        r.trait = trait;
        EXPECT_NO_THROW(profit(run->r));
        EXPECT_FALSE(std::isfinite(r.Tprof));
    }
}

// ---- the example sets ------------------------------------------------------

namespace {

struct Variant {
    std::string example;
    int option, value; // option 0: the set as it is
};

// Reads a whole example set and runs the base pass; the console output and
// the results file are dropped.
std::unique_ptr<Run> base_pass(const Variant& v)
{
    testutil::ScratchDir dir(v.example);
    if (v.option > 0)
        testutil::set_dairy_option(dir, v.option, v.value);
    auto run = std::make_unique<Run>();
    std::string out;
    const bool stopped = !testutil::run_dairy_in(
        dir, *run,
        [](Run& r) {
            testutil::dairy_inputs(r);
            model_pass(r.r);
        },
        &out);
    EXPECT_FALSE(stopped) << out;
    if (stopped)
        return nullptr;
    return run;
}

// Every example set as it is, then the milk payment schemes and the health
// blocks switched off.
std::vector<Variant> all_variants()
{
    std::vector<Variant> v;
    for (const std::string& set : testutil::example_sets(testutil::dairy_program))
        v.push_back({set, 0, 0});
    const int price = testutil::dairy_option("milkprice"), mastitis = testutil::dairy_option("mast_inc"),
              claw = testutil::dairy_option("claw_inc");
    const Variant options[] = {{"dairy-pure", price, 1},     {"dairy-pure", price, 2},     {"dairy-pure", price, 3},
                               {"dairy-pure", price, 4},     {"dairy-cross", price, 5},    {"dairy-pure", mastitis, 0},
                               {"dairy-pure", claw, 0},      {"dairy-cross", mastitis, 0}, {"dairy-cross", claw, 0}};
    v.insert(v.end(), std::begin(options), std::end(options));
    return v;
}

std::string label(const Variant& v)
{
    return v.example + " option " + std::to_string(v.option) + " = " + std::to_string(v.value);
}

} // namespace

TEST(DairyProfitExamples, Invariants)
{
    for (const Variant& v : all_variants()) {
        SCOPED_TRACE(label(v));
        auto run = base_pass(v);
        if (!run)
            continue;
        Record& r = run->r;
        ASSERT_TRUE(std::isfinite(r.Tprof));
        EXPECT_EQ(r.Tprof, r.Trev - r.Tcost + r.dot);
        EXPECT_EQ(r.profitab, 100.0f * (r.Trev - r.Tcost) / r.Tcost);
        EXPECT_EQ(r.profitabd, 100.0f * r.Tprof / r.Tcost);
        EXPECT_EQ(r.revcullc, r.revc - r.revmilkc);
        EXPECT_NEAR(r.revc, r.revmilkc + r.revcullc, 1e-6 * std::fabs(r.revc));

        double milk = 0.0, rev = 0.0, cost = r.costdys;
        for (int k = 25; k <= r.CC; ++k) {
            EXPECT_EQ(r.l1[k], static_cast<float>(r.l2[k - 24])) << k;
            milk += r.l2[k - 24] * r.milksum[k];
            EXPECT_EQ(r.cost[k], r.costfix[k] + r.costf[k] + r.costh[k] + r.costvet[k] + r.costo[k]) << k;
            const float paid = r.mast_inc == 1 ? r.milksum[k] - r.discow[k] : r.milksum[k];
            EXPECT_EQ(r.revmilk[k], (k - 24) % 6 == 5 ? 0.0f : paid * r.prmilk) << k;
        }
        EXPECT_NEAR(r.milktot, milk, 1e-5 * milk);
        for (int k = 1; k < r.i4; ++k) {
            rev += static_cast<double>(r.rev[k]) * r.NDEr[k];
            cost += static_cast<double>(r.cost[k]) * r.NDEc[k];
        }
        const double s = 365.0 / r.ciav;
        EXPECT_NEAR(r.Trev, rev * s, 1e-4 * std::fabs(rev * s));
        EXPECT_NEAR(r.Tcost, cost * s, 1e-4 * std::fabs(cost * s));
        EXPECT_GT(r.prmilk, 0.0f);
        if (r.mast_inc == 1) {
            EXPECT_GT(r.losstotal, 0.0f);
        }
        if (r.claw_inc == 1) {
            EXPECT_GT(r.losstcd, 0.0f);
        }

        EXPECT_NEAR(r.costc, r.costvetc + r.costhc + r.costoc + r.costfixc + r.costfc, 1e-4 * std::fabs(r.costc));
        // young stock: the components, and the pre-weaning cost of the animals raised in the herd
        for (int g = 0; g <= r.cb; ++g)
            for (int k = 4; k <= 24; ++k) {
                if (k == 11 || k == 20 || k == 21)
                    continue;
                const int e = r.CC * g + k;
                const bool bulls = k == 4 || k == 14 || k == 15, castrates = k == 5 || k == 16 || k == 17;
                const bool heifers = k == 6 || k == 12 || k == 13;
                const bool rearing = k == 7 || k == 18 || k == 19 || k == 22 || k == 23 || k == 24;
                float expect = r.costfix[e] + r.costf[e] + r.costh[e] + r.costvet[e] + r.costo[e];
                if ((bulls && !r.pbf[g]) || (castrates && !r.cast[g]) || (heifers && !r.pff[g]) ||
                    (g == 1 && rearing && r.utifemcr != 3))
                    expect = 0.0f;
                else if (k == 23 && std::fabs(r.age[e] - r.agew[g]) < 1e-6f)
                    expect = r.costvetwf[g] + r.costfwf[g] + r.costhwf[g] + r.costfixwf[g];
                else if (bulls || castrates)
                    expect = expect + r.costwm[g];
                else if (heifers || (rearing && (k != 23 || r.age[e] > r.agew[g])))
                    expect = expect + r.costwf[g];
                EXPECT_EQ(r.cost[e], expect) << "group " << g << " category " << k;
            }

        // A second pass with nothing moved gives the same profit: no pass
        // leaves a trace on the next one.
        const float base = r.Tprof;
        r.trait = 4; // not the base run: nothing is kept
        r.evrun = 2;
        model_pass(run->r);
        EXPECT_EQ(r.Tprof, base);

        // the same pass without interest: every factor is 1
        r.u = 0.0f;
        model_pass(run->r);
        for (int k = 1; k < r.i4; ++k) {
            if (r.rev[k] != 0.0f) {
                EXPECT_EQ(r.NDEr[k], r.l1[k]) << k;
            }
            if (r.cost[k] != 0.0f) {
                EXPECT_EQ(r.NDEc[k], r.l1[k]) << k;
            }
        }
    }
}
