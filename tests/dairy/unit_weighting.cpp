// The dairy weighting stage: economic weights from the gene flow of stand-in
// herds against their sums over the calf and dam classes, the difference of
// the two estimates of a marginal value, and the standardised and relative
// weights.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "dairy/run.h"
#include "dairy/weighting.h"
#include "gene_flow_fixture.h"

using kalmi::NT;
using kalmi::Record;
using namespace gene_flow_test;

namespace {

// Marginal values of every trait and column that differ from trait to trait,
// and components that differ too: both, direct only, maternal only, none.
void values(Record& r, int columns)
{
    for (int t = 1; t < NT; ++t) {
        for (int g = 0; g < columns; ++g)
            r.ew[t][g] = (t % 5 - 2) * 3.5f + 0.25f * t * (g + 1);
        r.delta_d[t] = t % 4 != 2 && t % 4 != 3;
        r.delta_m[t] = t % 4 == 0 || t % 4 == 2;
    }
}

void expect_relative(float got, double want)
{
    EXPECT_NEAR(got, want, 2e-5 * (1.0 + std::fabs(want)));
}

TEST(DairyWeighting, PureBredHerd)
{
    auto run = make(Layout{});
    Record& r = run->r;
    values(r, 1);
    run_stage(*run);
    kalmi::weighting(run->r);
    const int acm = r.acm;

    EXPECT_EQ(r.hd[acm - 1], 0.0f);
    EXPECT_EQ(r.pc, 0.0f);
    // the calving dams' shares of the pure-bred calvings
    double hm = 0.0, dams = 0.0;
    for (int j = 1; j <= r.acdd; ++j) {
        hm += r.hm[j];
        int c = j - (r.acdd - r.LL) - 1;
        if (c >= 0)
            dams += r.m_sum[j] * r.l3[c] * r.cal[0][c] / r.Ncal[0];
    }
    EXPECT_NEAR(hm, 1.0, 1e-6);
    for (int t = 1; t < NT; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(r.ewc[t][1], 0.0f);
        expect_relative(r.ew_d[t], r.delta_d[t] ? r.m_sum[acm - 2] * static_cast<double>(r.ew[t][0]) : 0.0);
        expect_relative(r.ew_m[t], r.delta_m[t] ? (r.ew[t][0] + r.ew[t][1]) * dams : 0.0);
    }
    EXPECT_NE(r.ew_d[1], 0.0f);
    EXPECT_NE(r.ew_m[4], 0.0f);
}

// The beef-system herd: direct weights from three calf classes, the beef
// system's counted in its cows per dairy cow; maternal weights from the dairy
// dams and the cross-bred dams of the beef system.
TEST(DairyWeighting, BeefSystemHerd)
{
    auto run = make(Layout{4, 5, 2, 2, 6, 1, 3, 2});
    Record& r = run->r;
    values(r, 2);
    r.l1[r.CC + 23] = 0.3f;
    run_stage(*run, from1_3(4, 0.9f, {0.25, 0.35, 0.25, 0.15}, -20.0f));
    kalmi::weighting(run->r);
    const int acm = r.acm, dams_end = r.acsb + r.acdd;
    EXPECT_NEAR(r.pc, 1.08f, 2e-6);

    double hm_dairy = 0.0, hm_cross = 0.0, m_dairy = 0.0, m_cross = 0.0;
    for (int j = r.acsb + 1; j <= dams_end; ++j) {
        hm_dairy += r.hm[j];
        m_dairy += r.m_sum[j] * r.hm[j];
    }
    for (int j = acm - r.acdc - 2; j <= acm - 3; ++j) {
        hm_cross += r.hm[j];
        m_cross += r.m_sum[j] * r.hm[j];
    }
    EXPECT_NEAR(hm_dairy, 1.0, 1e-6);
    EXPECT_NEAR(hm_cross, r.pc, 1e-6);
    EXPECT_GT(m_cross, 0.0);
    EXPECT_EQ(r.hd[acm], r.pc);
    for (int t = 1; t < NT; ++t) {
        SCOPED_TRACE(t);
        const double d = r.m_sum[acm - 2] * static_cast<double>(r.ew[t][0]) +
                         r.m_sum[acm - 1] * static_cast<double>(r.ew[t][1]) +
                         r.m_sum[acm] * static_cast<double>(r.pc) * r.ew[t][2];
        const double m = (r.ew[t][0] + r.ew[t][1]) * m_dairy + r.ew[t][2] * m_cross;
        expect_relative(r.ew_d[t], r.delta_d[t] ? d : 0.0);
        expect_relative(r.ew_m[t], r.delta_m[t] ? m : 0.0);
    }
}

// A breed group evaluated without calvings, and heifers sent to a beef system
// whose values were not read: no weight is formed from them, and nothing
// becomes a number that is not finite.
TEST(DairyWeighting, GroupWithoutCalvingsCountsNothing)
{
    auto run = make(Layout{4, 5, 2, 2, 0, 1, 1, 2});
    Record& r = run->r;
    values(r, 2);
    for (int c = 0; c < r.LL; ++c)
        r.cal[1][c] = 0.0f;
    r.Ncal[1] = 0.0f;
    r.l1[r.CC + 23] = 0.3f;
    run_stage(*run);
    kalmi::weighting(run->r);
    EXPECT_EQ(r.pc, 0.0f);
    for (int t = 1; t < NT; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(r.ewc[t][1], 0.0f);
        EXPECT_EQ(r.ewc[t][0], r.ew[t][0] / r.Ncal[0]);
        EXPECT_TRUE(std::isfinite(r.ew_d[t]));
        expect_relative(r.ew_d[t], r.delta_d[t] ? r.m_sum[r.acm - 2] * static_cast<double>(r.ew[t][0]) : 0.0);
    }
}

// Economic weights equal to given values: one class with one discounted
// expression, one calf and one dam.
void weights(Record& r, const float* d, const float* m)
{
    r.acm = 1;
    r.m_sum[1] = 1.0f;
    r.hd[1] = r.hm[1] = 1.0f;
    for (int t = 1; t < NT; ++t) {
        r.ewwd[t][1] = d[t];
        r.ewwm[t][1] = m[t];
        r.delta_d[t] = r.delta_m[t] = 1;
    }
}

TEST(DairyWeighting, DifferenceOfTheTwoEstimates)
{
    struct Case {
        float ew0, ew;
        float want;
    } cases[] = {
        {2.0f, 1.9f, 5.2631579f}, {-1.1f, -1.0f, 10.0f}, {3 * 0x1p-23f, 0x1p-23f, 200.0f}, {-3 * 0x1p-23f, -0x1p-23f, 200.0f},
        {3.0f, 0.0f, 0.0f},      {0.0f, 4.0f, -100.0f},
    };
    for (int cb : {0, 1}) {
        auto run = std::make_unique<kalmi::Run>();
        Record& r = run->r;
        kalmi::init_record(r);
        r.cb = cb;
        for (int t = 1; t < NT; ++t) {
            const Case& c = cases[t % 6];
            for (int g = 0; g < 3; ++g) {
                r.ew0[t][g] = c.ew0;
                r.ew[t][g] = c.ew;
            }
        }
        kalmi::weighting(run->r);
        for (int t = 1; t < NT; ++t) {
            SCOPED_TRACE(testing::Message() << "cb " << cb << ", trait " << t);
            const Case& c = cases[t % 6];
            EXPECT_NEAR(r.ewdiff[t][0], c.want, 1e-5);
            EXPECT_NEAR(r.ewdiff[t][1], cb == 1 ? c.want : 0.0f, 1e-5);
            if (r.ew[t][0] != 0.0f) {
                EXPECT_NEAR(r.ewdiff[t][0], 100.0 * (r.ew0[t][0] - r.ew[t][0]) / r.ew[t][0], 1e-4);
            }
        }
    }
}

// With direct and maternal deviations: the standardised weights and their
// shares, which sum to 100 within each component and over both.
TEST(DairyWeighting, StandardisedDirectAndMaternal)
{
    struct Case {
        const char* name;
        float d_scale, m_scale;
    } cases[] = {{"both components", 1.0f, 1.0f},
                 {"no maternal weight", 1.0f, 0.0f},
                 {"no direct weight", 0.0f, 1.0f},
                 {"no weight at all", 0.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto run = std::make_unique<kalmi::Run>();
        Record& r = run->r;
        kalmi::init_record(r);
        r.gstd = 2;
        float d[NT] = {}, m[NT] = {};
        for (int t = 1; t < NT; ++t) {
            d[t] = c.d_scale * ((t % 7) - 3) * 12.5f;
            m[t] = c.m_scale * ((t % 3) - 1) * 4.0f;
            r.gstd_d[t] = 0.1f * t;
            r.gstd_m[t] = 0.05f * t;
        }
        weights(r, d, m);
        r.delta_d[5] = 0;
        r.delta_m[6] = 0;
        kalmi::weighting(run->r);

        double sum_d = 0.0, sum_m = 0.0, dd = 0.0, mm = 0.0, all = 0.0;
        for (int t = 1; t < NT; ++t) {
            SCOPED_TRACE(t);
            EXPECT_EQ(r.ewst_d[t], t == 5 ? 0.0f : r.gstd_d[t] * d[t]);
            EXPECT_EQ(r.ewst_m[t], t == 6 ? 0.0f : r.gstd_m[t] * m[t]);
            EXPECT_TRUE(std::isfinite(r.ewr_dd[t]) && std::isfinite(r.ewr_da[t]));
            sum_d += std::fabs(r.ewst_d[t]);
            sum_m += std::fabs(r.ewst_m[t]);
            dd += r.ewr_dd[t];
            mm += r.ewr_mm[t];
            all += r.ewr_da[t] + r.ewr_ma[t];
        }
        EXPECT_NEAR(r.ewsum_d, sum_d, 1e-3);
        EXPECT_NEAR(r.ewsum_m, sum_m, 1e-3);
        EXPECT_EQ(r.ewsum, r.ewsum_d + r.ewsum_m);
        EXPECT_EQ(r.ewr_dd[5], 0.0f);
        EXPECT_EQ(r.ewr_mm[6], 0.0f);
        EXPECT_NEAR(dd, c.d_scale > 0 ? 100.0 : 0.0, 1e-3);
        EXPECT_NEAR(mm, c.m_scale > 0 ? 100.0 : 0.0, 1e-3);
        EXPECT_NEAR(all, c.d_scale > 0 || c.m_scale > 0 ? 100.0 : 0.0, 1e-3);
        if (c.m_scale == 0.0f) {
            for (int t = 1; t < NT; ++t)
                EXPECT_EQ(r.ewr_da[t], r.ewr_dd[t]) << t;
        }
    }
}

// With one deviation per trait: the marginal value of the evaluated groups,
// scaled by the deviation, for the traits in the breeding goal.
TEST(DairyWeighting, StandardisedPerTrait)
{
    struct Case {
        int cb, ewopt, utifemcr;
        float want; // for ew 10 and 4 in the two columns and deviation 2
    } cases[] = {
        {1, 2, 1, 24.0f}, {0, 0, 1, 20.0f}, {1, 1, 1, 8.0f}, {1, 1, 4, 8.0f}, {1, 2, 3, 0.0f}, {1, 0, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cb " << c.cb << ", ewopt " << c.ewopt << ", utifemcr " << c.utifemcr);
        auto run = std::make_unique<kalmi::Run>();
        Record& r = run->r;
        kalmi::init_record(r);
        r.gstd = 3;
        r.cb = c.cb;
        r.ewopt = c.ewopt;
        r.utifemcr = c.utifemcr;
        for (int t = 1; t < NT; ++t) {
            r.ew[t][0] = t == 7 ? 10.0f : -1.5f * t;
            r.ew[t][1] = t == 7 ? 4.0f : 0.5f * t;
            r.gstd_d[t] = t == 7 ? 2.0f : 0.2f;
            r.to[t] = t % 3 == 1 ? 2 : 1;
        }
        kalmi::weighting(run->r);
        EXPECT_EQ(r.ewst_d[7], c.want);
        double sum = 0.0, shares = 0.0;
        for (int t = 1; t < NT; ++t) {
            if (r.to[t] != 2) {
                EXPECT_EQ(r.ewst_d[t], 0.0f) << t;
                EXPECT_EQ(r.ewr_dd[t], 0.0f) << t;
            }
            sum += std::fabs(r.ewst_d[t]);
            shares += r.ewr_dd[t];
        }
        EXPECT_NEAR(r.ewsum, sum, 1e-3);
        EXPECT_NEAR(shares, c.want != 0.0f ? 100.0 : 0.0, 1e-3);
    }
}

TEST(DairyWeighting, NoDeviationsNoStandardisedWeights)
{
    auto run = std::make_unique<kalmi::Run>();
    Record& r = run->r;
    kalmi::init_record(r);
    r.gstd = 1;
    float d[NT], m[NT];
    for (int t = 0; t < NT; ++t) {
        d[t] = m[t] = 3.0f + t;
        r.gstd_d[t] = r.gstd_m[t] = 1.0f;
        r.to[t] = 2;
    }
    weights(r, d, m);
    kalmi::weighting(run->r);
    for (int t = 1; t < NT; ++t) {
        EXPECT_EQ(r.ew_d[t], d[t]);
        EXPECT_EQ(r.ew_m[t], m[t]);
        EXPECT_EQ(r.ewst_d[t], 0.0f);
        EXPECT_EQ(r.ewst_m[t], 0.0f);
        EXPECT_EQ(r.ewr_dd[t] + r.ewr_da[t] + r.ewr_mm[t] + r.ewr_ma[t], 0.0f);
    }
    EXPECT_EQ(r.ewsum, 0.0f);
}

} // namespace
