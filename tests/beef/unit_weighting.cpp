/*
 * Runs the weighting stage on a small record filled by hand and holds its results against figures
 * worked out on paper. A helper gives each case a fresh record whose economic values equal the
 * trait numbers, so an expected result can be read off the index. A case then sets its own
 * switches or herd figures, calls weighting once, and reads the results from the same record. The
 * cases go from differences and component weights to standardised and relative values, then to
 * cost figures.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "beef/run.h"
#include "beef/weighting.h"

using namespace kaldu;

namespace {

std::unique_ptr<Run> weighted(int gstd)
{
    auto run = std::make_unique<Run>();
    Record& r = run->r;
    init_record(r);
    r.LL = 4;
    r.CC = 46;
    r.gstd = gstd;
    r.NDEd = 1.5;
    r.NDEm = 0.5;
    for (int k = 1; k <= 33; ++k) {
        r.ew[k] = static_cast<float>(k);
        // A tenth above ew, so the difference is 10 per cent: for trait 5, (5.5 - 5) / 5 x 100.
        r.ew0[k] = static_cast<float>(k) * 1.1f;
        // The direct and maternal deviations differ, so a mix-up of the two changes the sums.
        r.gstd_d[k] = 2.0f;
        r.gstd_m[k] = 4.0f;
    }
    r.ew[7] = 0.0f; // no value: its difference stays 0
    return run;
}

} // namespace

TEST(Weighting, DifferencesAndWeightsByComponent)
{
    auto run = weighted(1);
    weighting(run->r);
    const Record& r = run->r;
    EXPECT_NEAR(r.ewdiff[5], 10.0f, 1e-4);
    EXPECT_EQ(r.ewdiff[7], 0.0f);
    // trait 4 maternal only, trait 9 direct only, trait 1 both
    EXPECT_EQ(r.ew_d[4], 0.0f);
    EXPECT_FLOAT_EQ(r.ew_m[4], 2.0f);
    // The value times the number of expressions: 9 x 1.5 direct here, 4 x 0.5 maternal for trait
    // 4.
    EXPECT_FLOAT_EQ(r.ew_d[9], 13.5f);
    EXPECT_EQ(r.ew_m[9], 0.0f);
    EXPECT_FLOAT_EQ(r.ew_d[1], 1.5f);
    EXPECT_FLOAT_EQ(r.ew_m[1], 0.5f);
    // partial traits get no weights
    for (int k : {14, 17, 19, 22, 24, 25})
        EXPECT_EQ(r.ew_d[k] + r.ew_m[k], 0.0f) << k;
    // no standard deviations: nothing standardised
    EXPECT_EQ(r.ewst_d[1], 0.0f);
    EXPECT_EQ(r.ewsum, 0.0f);
}

TEST(Weighting, StandardisedAndRelativeValues)
{
    {
        auto run = weighted(2);
        Record& r = run->r;
        r.delta_d[9] = 1;  // direct weight 13.5, sd 2 -> 27
        r.delta_d[1] = 1;  // 1.5 x 2 = 3
        r.delta_m[4] = 1;  // 2 x 4 = 8
        weighting(run->r);
        EXPECT_FLOAT_EQ(r.ewsum_d, 30.0f);
        EXPECT_FLOAT_EQ(r.ewsum_m, 8.0f);
        EXPECT_FLOAT_EQ(r.ewsum, 38.0f);
        EXPECT_FLOAT_EQ(r.ewr_dd[9], 90.0f);
        // The share in the overall sum, 27 of 38, where ewr_dd takes 27 of the direct sum 30.
        EXPECT_FLOAT_EQ(r.ewr_da[9], static_cast<float>(2700.0 / 38.0));
        EXPECT_FLOAT_EQ(r.ewr_mm[4], 100.0f);
        EXPECT_FLOAT_EQ(r.ewr_ma[4], static_cast<float>(800.0 / 38.0));
    }
    {
        // no maternal component in the goal: no maternal relative values
        auto run = weighted(2);
        Record& r = run->r;
        r.delta_d[9] = 1;
        weighting(run->r);
        EXPECT_EQ(r.ewsum_m, 0.0f);
        EXPECT_EQ(r.ewsum, r.ewsum_d);
        // With a maternal sum of 0 the value must be a plain 0; a division by that sum would give
        // NaN and fail here.
        EXPECT_EQ(r.ewr_mm[4], 0.0f);
    }
    {
        // one deviation per trait: the marginal value, not the weight, for status 2
        auto run = weighted(3);
        Record& r = run->r;
        // Status 2 alone brings traits 3 and 5 in, as no delta is set: 3 x 2 + 5 x 2 = 16, of
        // which trait 5 has 62.5 per cent.
        for (int k = 1; k <= 33; ++k)
            r.to[k] = (k == 3 || k == 5) ? 2 : 1;
        weighting(run->r);
        EXPECT_FLOAT_EQ(r.ewst_d[3], 6.0f);
        EXPECT_FLOAT_EQ(r.ewst_d[5], 10.0f);
        EXPECT_FLOAT_EQ(r.ewsum, 16.0f);
        EXPECT_FLOAT_EQ(r.ewr_dd[5], 62.5f);
        EXPECT_EQ(r.ewst_d[4], 0.0f);
        EXPECT_EQ(r.ewr_ma[5], 0.0f);
    }
}

TEST(Weighting, CostFigures)
{
    auto run = weighted(1);
    Record& r = run->r;
    r.feedlot = 1;
    // cow herd: a cow state and calves dead at calving
    r.l1[25] = 0.5f, r.cost[25] = 900.0f, r.rev[25] = 100.0f;
    r.l1[1] = 0.05f, r.cost[1] = 20.0f;
    r.l1[10] = 0.5f, r.cost[10] = 1000.0f; // not of the cow herd
    r.costdys = 10.0f;
    r.Nmcw = 0.45f, r.Nfcw = 0.45f, r.Nfrp = 0.2f;
    r.cost[8] = 300.0f, r.cost[9] = 320.0f, r.wwf = 240.0f, r.wwm = 260.0f;
    r.l1[14] = 0.4f, r.cost[14] = 1200.0f, r.l1[4] = 0.01f, r.cost[4] = 500.0f;
    // Revenue above cost, so this state lowers the cost of the fattened bulls.
    r.l1[15] = 0.02f, r.cost[15] = 800.0f, r.rev[15] = 900.0f;
    r.wbfat = 700.0f, r.dresb = 0.58f;
    weighting(run->r);
    EXPECT_FLOAT_EQ(r.costcowy, 0.5f * 800.0f + 0.05f * 20.0f + 10.0f);
    // The herd's 400 + 1 + 10 = 411 is spread over 0.45 + 0.45 - 0.2 = 0.7 weaned calves, those
    // left after replacement.
    EXPECT_FLOAT_EQ(r.costcw, 411.0f / 0.7f);
    EXPECT_FLOAT_EQ(r.costcwf, 300.0f + 411.0f / 0.7f);
    EXPECT_FLOAT_EQ(r.costcwmkg, (320.0f + 411.0f / 0.7f) / 260.0f);
    // (480 + 5 - 2) / 0.4 = 1207.5 per fattened bull, less the 320 of cost[9], gives 887.5.
    float fatb = (1200.0f * 0.4f + 0.01f * 500.0f + 0.02f * -100.0f) / 0.4f - 320.0f;
    EXPECT_FLOAT_EQ(r.costfatb, fatb);
    EXPECT_FLOAT_EQ(r.costfatbkg, fatb / (700.0f * 0.58f));
    EXPECT_EQ(r.costfath, 0.0f); // no fattened heifers
    EXPECT_EQ(r.costhpr, 0.0f);
}
