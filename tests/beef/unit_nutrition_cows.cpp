// Requirements of the purchased females, the cow states and the bulls, on a
// small hand-filled herd of four cycles, checked against hand calculations
// (closed forms of the sums, direct double-precision sums over day ranges).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "beef/categories.h"
#include "beef/nutrition_cows.h"
#include "beef/run.h"
#include "common/textio.h"
#include "beef/beef_testutil.h"
#include "testutil.h"

using namespace kaldu;

namespace {

constexpr int LL4 = 4, CC4 = 6 * LL4 - 2 + 24;

// Category of fate m in cycle i.
int st(int i, int m)
{
    return 6 * i + 18 + m;
}

double e_curve(double t)
{
    return std::exp(t * (0.03233 - 2.75e-5 * t)) * (0.4504 - 0.000766 * t);
}

double p_curve(double t)
{
    return std::exp(t * (0.0278 - 1.76e-5 * t)) * (0.00167 - 2.11e-6 * t);
}

// Sum of a curve over the whole days a .. b, in double.
double range_sum(double (*c)(double), int a, int b)
{
    double s = 0.0;
    for (int t = a; t <= b; ++t)
        s += c(t);
    return s;
}

// Daysum of W^0.75 in double, for the checks.
double daysum_d(double W0, double g, double D)
{
    int n = static_cast<int>(D);
    double s = 0.0;
    for (int i = 1; i <= n; ++i)
        s += std::pow(W0 + g * i, 0.75);
    return s + (D - n) * std::pow(W0 + g * D, 0.75);
}

// A beef herd of four cycles: calving on day 60, mating on day 140, pasture
// from day 120 to day 290, weaning on day 250; production system 2 with the
// own heifers sufficing unless a test says otherwise.
struct Herd {
    std::unique_ptr<Run> run = std::make_unique<Run>();
    Record& r = run->r;

    Herd(int prodsys = 2)
    {
        init_record(r);
        set(prodsys);
    }

    void set(int prodsys)
    {
        r.LL = LL4;
        r.TT = 6 * LL4 - 2;
        r.CC = CC4;
        r.GG = CC4 + 10;
        r.prodsys = prodsys;
        r.tech1 = 2;
        r.dbpas = 120;
        r.depas = 290;
        r.dw0 = 250;
        r.lgpre = 285.0f;
        r.davmatc = 140.0f;
        r.davcalc = 60.0f;
        r.agew = 190.0f;
        r.ndaydys = 40.0f;
        r.kbd = 1.0f;
        r.kbl = 1.1f;
        r.ktf = 1.0f;
        r.ktp = 1.2f;
        r.ktb = 0.9f;
        r.fat = 4.0f;
        r.mcw = 600.0f;
        r.wcacal[0] = 480.0f;
        r.wcacal[1] = 540.0f;
        r.wcacal[2] = r.wcacal[3] = 600.0f;
        r.agecal = 820.0f;
        r.a2 = 10.0f, r.b2 = 0.2f, r.c2 = 0.004f;
        r.a3 = 12.0f, r.b3 = 0.2f, r.c3 = 0.004f;
        r.a4 = 13.0f, r.b4 = 0.2f, r.c4 = 0.004f;
        r.am = 14.0f, r.bm = 0.2f, r.cm = 0.004f;
        r.bw[3] = 40.0f;
        const float days[7] = {0, 182.5f, r.ndaydys, 182.5f, r.agew, 365.0f, 365.0f};
        for (int i = 1; i <= LL4; ++i) {
            const float gain = i == 1 ? (r.wcacal[1] - r.wcacal[0]) / 365.0f
                             : i == 2 ? (r.wcacal[2] - r.wcacal[1]) / 365.0f
                                      : 0.0f;
            for (int m = 1; m <= (i < LL4 ? 6 : 4); ++m) {
                const int k = st(i, m);
                r.d[k] = days[m];
                r.adg[k] = m == 2 ? 0.0f : gain;
                r.pcalc[k] = m == 2 ? 1.0f : 0.9f;
                r.pncalc[k] = m == 2 ? 0.0f : 0.1f;
            }
        }
        // heifers and purchases
        r.Nfrp = 0.2f;
        r.Nfcw = 0.3f;
        r.whcal = 480.0f;
        r.wphse = 420.0f;
        r.wnphse = 380.0f;
        r.agefrep = 540.0f;
        r.dprfrep = 0.0f;
        r.dayshc = 60.0f;
        // bulls
        r.agebbse = 450.0f;
        r.wbbse = 500.0f;
        r.agebbm = 900.0f;
        r.mwb = 1000.0f;
        r.lifebb = 3.0f;
        r.adgtm = 0.0f;
    }

    void run_it() { nutrition_cows(run->r); }
};

// Runs f and returns what it printed when it stopped the run, or "" when it did not stop.
std::string stop_output(const std::function<void()>& f)
{
    testing::internal::CaptureStdout();
    bool stopped = false;
    try {
        f();
    } catch (const common::Stop&) {
        stopped = true;
    }
    std::string out = testing::internal::GetCapturedStdout();
    return stopped ? out : std::string();
}

} // namespace

TEST(NutritionCows, SeasonDaysByFate)
{
    // P 120, Q 290, half a cycle 182.5, culled for calving difficulty after 40 days.
    struct Case {
        float F;
        int W;
        int fate;
        float dwl, dsl, dwd, dsd, ds;
    } cases[] = {
        // calving before pasture (F 60, weaning on pasture at 250)
        {60, 250, 1, 60, 122.5f, 0, 0, 122.5f},
        {60, 250, 2, 40, 0, 0, 0, 0},
        {60, 250, 3, 60, 122.5f, 0, 0, 122.5f},
        {60, 250, 4, 60, 130, 0, 0, 130},
        {60, 250, 5, 60, 130, 135, 40, 170},
        {60, 250, 6, 60, 130, 135, 40, 170},
        // calving after pasture (F 330), weaning on pasture next year (200)
        {330, 200, 1, 155, 27.5f, 0, 0, 27.5f},
        {330, 200, 4, 155, 80, 0, 0, 80},
        {330, 200, 6, 155, 80, 40, 90, 170},
        // weaning before the next pasture opens (100): the lactation all in the
        // stable, up to weaning; the dry time from weaning 20 days in the
        // stable, the pasture, 40 days in the stable to calving
        {330, 100, 4, 135, 0, 0, 0, 0},
        {330, 100, 5, 135, 0, 60, 170, 170},
        // weaning after the cows are housed (310): 20 more stable days of
        // lactation after pasture, and a dry time all in the stable
        {60, 310, 4, 80, 170, 0, 0, 170},
        {60, 310, 6, 80, 170, 115, 0, 170},
        // a late calving (F 300) leaves more stable days than half a cycle: capped at 182.5
        {300, 200, 3, 182.5f, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Herd h;
        h.r.davcalc = c.F;
        h.r.dw0 = c.W;
        h.run_it();
        for (int i : {1, 3}) {
            const int k = st(i, c.fate);
            SCOPED_TRACE("F " + std::to_string(c.F) + " W " + std::to_string(c.W) + " fate " +
                         std::to_string(c.fate) + " cycle " + std::to_string(i));
            EXPECT_FLOAT_EQ(h.r.dwl[k], c.dwl);
            EXPECT_FLOAT_EQ(h.r.dsl[k], c.dsl);
            EXPECT_FLOAT_EQ(h.r.dwd[k], c.dwd);
            EXPECT_FLOAT_EQ(h.r.dsd[k], c.dsd);
            EXPECT_FLOAT_EQ(h.r.ds[k], c.ds);
            EXPECT_EQ(h.r.dw1[k], h.r.dwl[k]);
            EXPECT_EQ(h.r.dw2[k], h.r.dwd[k]);
        }
    }
    // The last cycle has the first four fates only, and its states are filled.
    Herd h;
    h.run_it();
    EXPECT_FLOAT_EQ(h.r.dsl[st(LL4, 4)], 130.0f);
    EXPECT_EQ(h.r.dwl[CC4 + 1], 0.0f);
}

TEST(NutritionCows, LactationSumsMatchClosedForms)
{
    // Curve of cycle 1: y = t + 14 (b 1, c 0), an arithmetic series; cycle 2:
    // y = exp(-0.01 (t + 14)), a geometric one. A calving on day 59.5 gives
    // 60.5 stable days in lactation, and the lost cow 122 pasture days (to 182.5).
    Herd h;
    h.r.agecal = 700.0f; // cycle 1 uses (a2, b2, c2), cycle 2 (a3, b3, c3)
    h.r.davcalc = 59.5f;
    h.r.a2 = 10.0f, h.r.b2 = 1.0f, h.r.c2 = 0.0f;
    h.r.a3 = 12.0f, h.r.b3 = 0.0f, h.r.c3 = 0.01f;
    h.run_it();

    auto arith = [](int a, int b) { return (b - a + 1) * (a + b) / 2.0 + 14.0 * (b - a + 1); };
    const double q = std::exp(-0.01);
    auto geom = [q](int a, int b) { return std::pow(q, a + 14) * (1 - std::pow(q, b - a + 1)) / (1 - q); };

    // stable: whole days 1..60, then half of day 60.5
    const double stable1 = arith(1, 60) + 0.5 * (60.5 + 14);
    const double stable2 = geom(1, 60) + 0.5 * std::pow(q, 74.5);
    // pasture: days 60..182 (day 60 counted again), less half of day 60.5, plus half of day 182.5
    const double pasture1 = arith(60, 182) - 0.5 * (60.5 + 14) + 0.5 * (182.5 + 14);
    const double pasture2 = geom(60, 182) - 0.5 * std::pow(q, 74.5) + 0.5 * std::pow(q, 196.5);

    const int k1 = st(1, 1), k2 = st(2, 1);
    ASSERT_FLOAT_EQ(h.r.dwl[k1], 60.5f);
    ASSERT_FLOAT_EQ(h.r.dsl[k1], 122.0f);
    EXPECT_NEAR(h.r.newl[k1], 10 * 4 * 0.7825 * stable1, 2e-5 * 10 * 4 * 0.7825 * stable1);
    EXPECT_NEAR(h.r.pdiwl[k1], 10 * 4 * 20.5 * stable1, 2e-5 * 10 * 4 * 20.5 * stable1);
    EXPECT_NEAR(h.r.nesl[k1], 10 * 4 * 0.7825 * pasture1, 2e-5 * 10 * 4 * 0.7825 * pasture1);
    EXPECT_NEAR(h.r.pdisl[k1], 10 * 4 * 20.5 * pasture1, 2e-5 * 10 * 4 * 20.5 * pasture1);
    EXPECT_NEAR(h.r.newl[k2], 12 * 4 * 0.7825 * stable2, 2e-5 * 12 * 4 * 0.7825 * stable2);
    EXPECT_NEAR(h.r.nesl[k2], 12 * 4 * 0.7825 * pasture2, 2e-5 * 12 * 4 * 0.7825 * pasture2);

    // No pasture days in lactation: no pasture milk (culled for calving difficulty).
    EXPECT_EQ(h.r.nesl[st(1, 2)], 0.0f);
    EXPECT_EQ(h.r.pdisl[st(1, 2)], 0.0f);
    EXPECT_GT(h.r.newl[st(1, 2)], 0.0f);
}

TEST(NutritionCows, CurveByCycleAndAgeAtFirstCalving)
{
    // With b = c = 0 the daily milk is a, so newl / (fat 0.7825 dwl) is the curve's a.
    struct Case {
        float agecal;
        float a1, a2, a3;
    } cases[] = {{799.0f, 1, 2, 4}, {800.0f, 2, 3, 4}};
    for (const Case& c : cases) {
        Herd h;
        h.r.agecal = c.agecal;
        h.r.a2 = 1, h.r.a3 = 2, h.r.a4 = 3, h.r.am = 4;
        h.r.b2 = h.r.b3 = h.r.b4 = h.r.bm = 0;
        h.r.c2 = h.r.c3 = h.r.c4 = h.r.cm = 0;
        h.run_it();
        const float per_a = 4.0f * 0.7825f * 60.0f;
        EXPECT_FLOAT_EQ(h.r.newl[st(1, 6)] / per_a, c.a1) << c.agecal;
        EXPECT_FLOAT_EQ(h.r.newl[st(2, 6)] / per_a, c.a2) << c.agecal;
        EXPECT_FLOAT_EQ(h.r.newl[st(3, 6)] / per_a, c.a3) << c.agecal;
        EXPECT_FLOAT_EQ(h.r.newl[st(4, 1)] / per_a, c.a3) << c.agecal;
    }
}

TEST(NutritionCows, PregnancyDaysByCase)
{
    // P 120, Q 290.
    struct Case {
        float c, F;
        float dwp1, dsp, dwp2;
    } cases[] = {
        {140, 60, 0, 150, 135},  // conceived on pasture, calving before the next one
        {300, 220, 185, 100, 0}, // conceived after pasture, calving on pasture
        {20, 305, 100, 170, 15}, // conceived before pasture, calving after it
        {100, 20, 20, 170, 95},  // conceived before pasture, calving in the next stable season
        {120, 40, 0, 170, 115},  // conceived on the first pasture day: still before pasture
        {290, 210, 195, 90, 0},  // conceived on the last pasture day, the first in the stable
        {20, 200, 100, 80, 0},   // calving inside the pasture season: its pasture days up to calving
        {150, 200, 0, 50, 0},    // conception and calving in one pasture season: all on pasture
    };
    for (const Case& c : cases) {
        Herd h;
        h.r.davmatc = c.c;
        h.r.davcalc = c.F;
        h.run_it();
        for (int i = 1; i < LL4; ++i) {
            const int k = st(i, 6);
            SCOPED_TRACE("c " + std::to_string(c.c) + " F " + std::to_string(c.F));
            EXPECT_FLOAT_EQ(h.r.dwp1[k], c.dwp1);
            EXPECT_FLOAT_EQ(h.r.dsp[k], c.dsp);
            EXPECT_FLOAT_EQ(h.r.dwp2[k], c.dwp2);
        }
    }
}

TEST(NutritionCows, PregnancySplitIntoStableAndPasture)
{
    // Conception before pasture on day 20, calving after it on day 305:
    // stable days 1..100 and 271..285, pasture days 101..270.
    Herd h;
    h.r.davmatc = 20.0f;
    h.r.davcalc = 305.0f;
    h.run_it();
    const int k = st(2, 6);
    const double fe = 0.0024192 * 40, fp = 10.25 * 40;
    const double e_stable = fe * (range_sum(e_curve, 1, 100) + range_sum(e_curve, 271, 285));
    const double e_pasture = fe * range_sum(e_curve, 101, 270);
    const double p_stable = fp * (range_sum(p_curve, 1, 100) + range_sum(p_curve, 271, 285));
    const double p_pasture = fp * range_sum(p_curve, 101, 270);
    EXPECT_NEAR(h.r.newp1[k], fe * range_sum(e_curve, 1, 100), 1e-4);
    EXPECT_NEAR(h.r.newp[k], e_stable, 1e-5 * e_stable);
    EXPECT_NEAR(h.r.nesp[k], e_pasture, 1e-5 * e_pasture);
    EXPECT_NEAR(h.r.nepc[k], e_stable + e_pasture, 1e-5 * (e_stable + e_pasture));
    EXPECT_NEAR(h.r.pdiwp[k], p_stable, 1e-5 * p_stable);
    EXPECT_NEAR(h.r.pdisp[k], p_pasture, 1e-5 * p_pasture);

    // Conception on pasture (day 140): nothing before pasture, the stable part is days 151..285.
    Herd g;
    g.run_it();
    const int j = st(1, 6);
    EXPECT_EQ(g.r.newp1[j], 0.0f);
    EXPECT_EQ(g.r.pdiwp1[j], 0.0f);
    EXPECT_NEAR(g.r.newp[j], fe * range_sum(e_curve, 151, 285), 1e-5 * fe * range_sum(e_curve, 151, 285));
    EXPECT_NEAR(g.r.nesp[j], fe * range_sum(e_curve, 1, 150), 1e-5 * fe * range_sum(e_curve, 1, 150));

    // Conception and calving in one pasture season: no case sets any pregnancy
    // days, and the whole requirement counts as pasture.
    Herd n;
    n.r.davmatc = 150.0f;
    n.r.davcalc = 200.0f;
    n.run_it();
    EXPECT_EQ(n.r.newp[j], 0.0f);
    EXPECT_FLOAT_EQ(n.r.nesp[j], n.r.nepc[j]);
}

TEST(NutritionCows, PregnancyOfTheOtherStates)
{
    Herd h;
    h.run_it();
    for (int i = 1; i <= LL4; ++i) {
        const float third = i < LL4 ? h.r.newp[st(i, 6)] / 3.0f : 0.0f;
        const float third_pdi = i < LL4 ? h.r.pdiwp[st(i, 6)] / 3.0f : 0.0f;
        for (int m : {1, 3}) {
            const int k = st(i, m);
            EXPECT_FLOAT_EQ(h.r.newp[k], third) << k;
            EXPECT_FLOAT_EQ(h.r.pdiwp[k], third_pdi) << k;
            EXPECT_EQ(h.r.nesp[k], 0.0f);
            EXPECT_EQ(h.r.nepc[k], 0.0f);
            EXPECT_EQ(h.r.pdisp[k], 0.0f);
        }
        for (int m : {2, 4, 5}) {
            if (m == 5 && i == LL4)
                continue;
            const int k = st(i, m);
            EXPECT_EQ(h.r.newp[k] + h.r.nesp[k] + h.r.nepc[k] + h.r.pdiwp[k] + h.r.pdisp[k] + h.r.pdipc[k], 0.0f)
                << k;
        }
    }
    EXPECT_GT(h.r.newp[st(1, 6)], 0.0f);
}

TEST(NutritionCows, MaintenanceGrowthAndTheCowStateRequirement)
{
    // Pregnant cow of cycle 1: mean weight 480 + 0.5 x 365 x 60/365 = 510 kg;
    // 60 + 135 stable days (lactating, dry), 130 + 40 pasture days.
    Herd h;
    h.run_it();
    const int k = st(1, 6);
    const double w75 = std::pow(510.0, 0.75), adg = 60.0 / 365.0;
    EXPECT_FLOAT_EQ(h.r.ww[k], 510.0f);
    EXPECT_NEAR(h.r.nemw[k], (135 * 1.0 + 60 * 1.1) * 0.293 * 1.0 * w75, 1e-3);
    EXPECT_NEAR(h.r.nems[k], (40 * 1.0 + 130 * 1.1) * 0.293 * 1.2 * w75, 1e-3);
    EXPECT_NEAR(h.r.negw[k], 195 * 22 * adg, 1e-3);
    EXPECT_NEAR(h.r.negs[k], 170 * 22 * adg, 1e-3);
    EXPECT_NEAR(h.r.pdimw[k], 195 * 3.25 * w75, 1e-2);
    EXPECT_NEAR(h.r.pdims[k], 170 * 3.25 * w75, 1e-2);
    EXPECT_NEAR(h.r.pdigw[k], 195 * 230 * adg, 1e-2);
    EXPECT_NEAR(h.r.pdigs[k], 170 * 230 * adg, 1e-2);

    // 90 % of the cows calved and carry the milk, all carry maintenance, growth and pregnancy.
    const double stable = h.r.newp[k] + h.r.nemw[k] + h.r.negw[k];
    EXPECT_NEAR(h.r.new_[k], stable + 0.9 * h.r.newl[k], 1e-3);
    const double pasture = h.r.nesp[k] + h.r.nems[k] + h.r.negs[k];
    EXPECT_NEAR(h.r.nes[k], pasture + 0.9 * h.r.nesl[k], 1e-3);
    EXPECT_NEAR(h.r.pdiw[k], h.r.pdiwp[k] + h.r.pdimw[k] + h.r.pdigw[k] + 0.9 * h.r.pdiwl[k], 1e-1);

    // Mature cows weigh mcw; the requirements are never negative in any state.
    EXPECT_EQ(h.r.ww[st(3, 1)], 600.0f);
    for (int s = 25; s <= CC4; ++s) {
        EXPECT_GE(h.r.new_[s], 0.0f) << s;
        EXPECT_GE(h.r.nes[s], 0.0f) << s;
        EXPECT_GE(h.r.pdiw[s], 0.0f) << s;
        EXPECT_GE(h.r.pdis[s], 0.0f) << s;
    }
}

TEST(NutritionCows, PurchasedFemalesOfProductionSystem3)
{
    // Bought open at 430 days and 380 kg, calving at 730 days with 530 kg: 300 days at 0.5 kg.
    Herd h(3);
    h.r.agefrep = 430.0f;
    h.r.wfrep = 380.0f;
    h.r.agecal = 730.0f;
    h.r.wcacal[0] = 530.0f;
    h.run_it();
    ASSERT_FLOAT_EQ(h.r.d[20], 300.0f);
    ASSERT_FLOAT_EQ(h.r.adgfrep, 0.5f);
    const double S = daysum_d(380, 0.5, 300);
    const double ne = (0.261 * 0.5 + 0.311 * 1.0) * S;
    const double pdi = 220.5 * 0.5 * 300 + (0.98 * 0.5 + 3.25) * S;
    // an open female carries her whole pregnancy, day 0 included
    const double nepc = 0.0024192 * 40 * range_sum(e_curve, 0, 285);
    const double pdipc = 6.25 * 40 * range_sum(p_curve, 0, 285);
    EXPECT_NEAR(h.r.nepc[20], nepc, 1e-5 * nepc);
    EXPECT_NEAR(h.r.pdipc[20], pdipc, 1e-5 * pdipc);
    EXPECT_NEAR(h.r.ne[20], ne + nepc, 1e-5 * (ne + nepc));
    EXPECT_NEAR(h.r.pdi[20], pdi + pdipc, 1e-5 * (pdi + pdipc));
    EXPECT_EQ(h.r.new_[20], h.r.nes[20]);
    EXPECT_EQ(h.r.pdiw[20], h.r.pdis[20]);
    EXPECT_NEAR(h.r.new_[20], (ne + nepc) / 2, 1e-5 * ne);

    // Failing to conceive: culled 60 days after the mating at 445 days, 75 days after purchase.
    ASSERT_FLOAT_EQ(h.r.d[19], 75.0f);
    EXPECT_FLOAT_EQ(h.r.whcmat, 417.5f);
    const double S19 = daysum_d(380, 0.5, 75);
    EXPECT_NEAR(h.r.ne[19], (0.261 * 0.5 + 0.311) * S19, 1e-5 * S19);
    EXPECT_NEAR(h.r.pdi[19], 220.5 * 0.5 * 75 + (0.98 * 0.5 + 3.25) * S19, 1e-5 * S19 * 4);
    EXPECT_EQ(h.r.new_[19], h.r.ne[19] / 2);
    EXPECT_EQ(h.r.nes[19], h.r.new_[19]);
    EXPECT_EQ(h.r.pdiw[19], h.r.pdis[19]);

    // Bought open at 450 days, the first calving at 730 days would need a mating at
    // 445, before the purchase: she is mated on the day of purchase and calves 285
    // days later; those failing are culled 60 days after purchase.
    Herd o(3);
    o.r.agefrep = 450.0f;
    o.r.wfrep = 380.0f;
    o.r.agecal = 730.0f;
    o.r.wcacal[0] = 520.0f;
    o.run_it();
    ASSERT_FLOAT_EQ(o.r.d[20], 285.0f);
    EXPECT_FLOAT_EQ(o.r.adgfrep, 140.0f / 285.0f);
    EXPECT_NEAR(o.r.nepc[20], nepc, 1e-5 * nepc);
    ASSERT_FLOAT_EQ(o.r.d[19], 60.0f);
    EXPECT_NEAR(o.r.whcmat, 380.0 + 60.0 * 140.0 / 285.0, 1e-4);
    const double g19 = 140.0 / 285.0, So = daysum_d(380, g19, 60);
    EXPECT_NEAR(o.r.pdi[19], 220.5 * g19 * 60 + (0.98 * g19 + 3.25) * So, 1e-5 * So * 4);
    // culled before the purchase: the days from mating to culling are named
    Herd c(3);
    c.r.agefrep = 450.0f;
    c.r.wfrep = 380.0f;
    c.r.agecal = 730.0f;
    c.r.wcacal[0] = 520.0f;
    c.r.dayshc = -10.0f;
    const std::string out = stop_output([&] { c.run_it(); });
    EXPECT_NE(out.find("INPUT14.TXT, item " + testutil::beef_item("INPUT14.TXT", "dayshc")), std::string::npos) << out;
    EXPECT_NE(out.find("would be culled before their purchase"), std::string::npos) << out;

    // Bought 100 days pregnant: 185 days to calving, the pregnancy from day 100; no category 19.
    Herd p(3);
    p.r.wfrep = 430.0f;
    p.r.wcacal[0] = 520.0f;
    p.r.dprfrep = 100.0f;
    p.run_it();
    ASSERT_FLOAT_EQ(p.r.d[20], 185.0f);
    const double nepc_p = 0.0024192 * 40 * range_sum(e_curve, 100, 285);
    EXPECT_NEAR(p.r.nepc[20], nepc_p, 1e-5 * nepc_p);
    EXPECT_EQ(p.r.new_[19] + p.r.nes[19] + p.r.pdiw[19] + p.r.pdis[19] + p.r.d[19], 0.0f);
}

TEST(NutritionCows, PurchasedFemalesOfTheOwnHeiferSystems)
{
    // Production system 2 short of own heifers: bought open at the weight of open heifers.
    Herd h(2);
    h.r.Nfrp = 0.3f;
    h.r.Nfcw = 0.25f;
    h.r.agecal = 820.0f;
    h.r.agefrep = 540.0f;
    h.run_it();
    ASSERT_FLOAT_EQ(h.r.d[20], 280.0f);
    EXPECT_EQ(h.r.wfrep, 380.0f);
    EXPECT_FLOAT_EQ(h.r.adgfrep, 100.0f / 280.0f);
    const double g = 100.0 / 280.0, S = daysum_d(380, g, 280);
    const double ne = (0.228 * g + 0.302 * 1.0) * S;
    EXPECT_NEAR(h.r.ne[20] - h.r.nepc[20], ne, 1e-5 * ne);
    // bought pregnant: the weight of pregnant heifers
    Herd p(2);
    p.r.Nfrp = 0.3f;
    p.r.Nfcw = 0.25f;
    p.r.dprfrep = 150.0f;
    p.run_it();
    EXPECT_EQ(p.r.wfrep, 420.0f);
    EXPECT_FLOAT_EQ(p.r.d[20], 135.0f);
}

TEST(NutritionCows, StopsOnThePurchasedFemalesAndTheBreedingBull)
{
    const std::string n6 = "- Weight of female for replacement at purchase";
    const std::string n2 = " greater than length of pregnancy)";
    struct Case {
        const char* what;
        std::function<void(Record&)> set;
        std::string message; // "" when the run goes on
    } cases[] = {
        {"gain of exactly 1 kg", [](Record& r) { r.wfrep = 240.0f; }, ""},
        {"gain above 1 kg", [](Record& r) { r.wfrep = 230.0f; }, n6},
        {"gain not a number", [](Record& r) { r.wcacal[0] = std::nanf(""); }, n6},
        {"pregnancy beyond its length", [](Record& r) { r.dprfrep = 300.0f; }, n2},
        {"both: the gain is tested first",
         [](Record& r) {
             r.dprfrep = 300.0f;
             r.wfrep = 600.0f;
         },
         n6},
        {"bought on the day of calving", [](Record& r) { r.dprfrep = 285.0f; }, "no days are left"},
        {"bought open at the age of first calving", [](Record& r) { r.agefrep = 730.0f; }, "Age at first calving"},
        {"bull bought at maturity", [](Record& r) { r.agebbse = 900.0f; }, "start of use"},
    };
    for (const Case& c : cases) {
        Herd h(3);
        h.r.agefrep = 450.0f;
        h.r.agecal = 730.0f;
        h.r.wcacal[0] = 520.0f; // with wfrep 240 a gain of exactly 1 kg over 280 days
        h.r.wfrep = 380.0f;
        c.set(h.r);
        const std::string out = stop_output([&] { h.run_it(); });
        if (c.message.empty()) {
            EXPECT_EQ(out, "") << c.what;
        } else {
            EXPECT_NE(out.find(c.message), std::string::npos) << c.what << ":\n" << out;
        }
        if (c.message == n6) {
            EXPECT_EQ(out.find(n2), std::string::npos) << c.what;
        }
    }
}

// In production systems 1 and 2 the purchased female is bought at the heifers' sale
// weight and calves at their calving weight: the stop on her gain names the heifer
// inputs of INPUT13.TXT these weights follow from, not INPUT14.TXT, which the run
// does not read; a female bought open also the ages at sale of the open heifers.
TEST(NutritionCows, TheGainStopOfProductionSystems1And2NamesTheHeiferFile)
{
    common::forget_descriptions(); // the items are named by their table names
    const std::string head = "\nSomething is going wrong.\nAt least one of these input parameters is wrong:\n"
                             "- item " +
                             testutil::beef_item("INPUT13.TXT", "adgh1s") + " (adgh1s) to item " +
                             testutil::beef_item("INPUT13.TXT", "adgh4w") + " (adgh4w)\n- item " +
                             testutil::beef_item("INPUT13.TXT", "dprfrep") + " (dprfrep)\n";
    const std::string tail = "Correct these input parameters in input file INPUT13.TXT.\n  and restart the program\n\n";
    struct Case {
        const char* what;
        float dprfrep;
        std::string message;
    } cases[] = {
        // (480 - 200) / 135 days
        {"bought pregnant", 150.0f, head + tail},
        // (480 - 100) / 280 days
        {"bought open", 0.0f,
         head + "- item " + testutil::beef_item("INPUT13.TXT", "anphse1") + " (anphse1) and item " +
             testutil::beef_item("INPUT13.TXT", "anphse2") + " (anphse2)\n" + tail},
    };
    for (const Case& c : cases) {
        for (int prodsys : {1, 2}) {
            Herd h(prodsys);
            h.r.Nfrp = 0.3f;
            h.r.Nfcw = 0.25f;
            h.r.dprfrep = c.dprfrep;
            h.r.wphse = 200.0f;
            h.r.wnphse = 100.0f;
            EXPECT_EQ(stop_output([&] { h.run_it(); }), c.message) << c.what << ", production system " << prodsys;
        }
    }
}

TEST(NutritionCows, BullsOfTheTestAndBreedingBulls)
{
    // Breeding bull of production system 2: 450 days from 500 kg to 1000 kg, then
    // three years of use less those days.
    Herd h(2);
    h.run_it();
    const double g = 500.0 / 450.0, S = daysum_d(500, g, 450);
    EXPECT_FLOAT_EQ(h.r.dm, 450.0f);
    EXPECT_FLOAT_EQ(h.r.dslg, 645.0f);
    EXPECT_FLOAT_EQ(h.r.dbb, 1095.0f);
    EXPECT_FLOAT_EQ(h.r.agebbcull, 1545.0f);
    EXPECT_FLOAT_EQ(h.r.adgtm, static_cast<float>(g));
    const double nebbm = (0.13 * g + 0.34 * 1.2) * S + 3.0 * g * 450;
    const double nebbsl = (14.35 + 0.044 * 1000) * 645;
    EXPECT_NEAR(h.r.nebbm, nebbm, 1e-5 * nebbm);
    EXPECT_NEAR(h.r.nebbsl, nebbsl, 1e-5 * nebbsl);
    EXPECT_NEAR(h.r.nebbw, 0.5 * (nebbm + nebbsl), 1e-5 * nebbsl);
    EXPECT_EQ(h.r.nebbs, h.r.nebbw);
    const double pdibbm = (3.25 + 0.975 * g) * S + 220 * g * 450;
    EXPECT_NEAR(h.r.pdibbm, pdibbm, 1e-5 * pdibbm);
    EXPECT_NEAR(h.r.pdibbsl, (153 + 0.511 * 1000) * 645, 1.0);
    EXPECT_EQ(h.r.nebt + h.r.net + h.r.netse + h.r.dt, 0.0f);

    // Production system 1: the test from 220 to 365 days, sale 30 days later;
    // the gain to maturity comes from the growth stage.
    Herd t(1);
    Record& r = t.r;
    r.agebbst = 220.0f, r.agebbt = 365.0f, r.dtse = 30.0f, r.agebbse = 395.0f;
    r.wwm = 260.0f, r.wbbst = 290.0f, r.wbbt = 500.0f, r.wbbse = 530.0f;
    r.adgbbt = 1.45f, r.adgcon3f = 1.0f, r.kgcon3mf = 1.1f, r.adgtm = 1.0f;
    r.tech1 = 1;
    t.run_it();
    EXPECT_FLOAT_EQ(r.dst, 30.0f);
    EXPECT_FLOAT_EQ(r.dt, 145.0f);
    EXPECT_FLOAT_EQ(r.kt, 0.9f);
    const double Sb = daysum_d(260, 1.1, 30), St = daysum_d(290, 1.45, 145), Se = daysum_d(500, 1.0, 30);
    EXPECT_NEAR(r.nebt, (0.13 * 1.1 + 0.34 * 1.0) * Sb + 3.0 * 1.1 * 30, 1e-3);
    EXPECT_NEAR(r.net, (0.13 * 1.45 + 0.34 * 0.9) * St + 3.0 * 1.45 * 145, 1e-2);
    EXPECT_NEAR(r.netse, (0.13 * 1.0 + 0.34 * 0.9) * Se + 3.0 * 30, 1e-3);
    EXPECT_NEAR(r.pdit, (3.25 + 0.975 * 1.45) * St + 220 * 1.45 * 145, 0.5);
    EXPECT_FLOAT_EQ(r.adgtm, 1.0f);
    EXPECT_FLOAT_EQ(r.dm, 505.0f);
}

TEST(NutritionCows, SecondPassLeavesNoTraceOfTheFirst)
{
    // First pass: short of own heifers, a conception before pasture and a
    // calving after it. Second pass: enough heifers, a conception and calving
    // in one stable season (no pasture days of the pregnancy). The record must
    // equal that of a fresh run.
    auto second = [](Record& r) {
        r.Nfrp = 0.2f;
        r.Nfcw = 0.3f;
        r.davmatc = 300.0f;
        r.davcalc = 350.0f;
        r.dw0 = 100;
    };
    Herd twice;
    twice.r.Nfrp = 0.4f;
    twice.r.davmatc = 20.0f;
    twice.r.davcalc = 305.0f;
    twice.run_it();
    ASSERT_GT(twice.r.d[20], 0.0f);
    ASSERT_GT(twice.r.dsp[st(1, 6)], 0.0f);
    second(twice.r);
    twice.run_it();

    Herd fresh;
    second(fresh.r);
    fresh.run_it();
    EXPECT_EQ(twice.r.d[20], 0.0f);
    EXPECT_EQ(twice.r.ne[20], 0.0f);
    EXPECT_EQ(twice.r.wfrep, 0.0f);
    EXPECT_EQ(twice.r.dsp[st(1, 6)], 0.0f);
    EXPECT_EQ(std::memcmp(&twice.r, &fresh.r, sizeof(Record)), 0);
}

// A lactation curve whose rise is out of all proportion carries the cows' milk
// past single precision: the stop names the milk of the first state that holds
// it and the items of the curve it follows from, those of the mature cows
// (from the third cycle) in INPUT20.TXT, or the yield of INPUT19.TXT.
TEST(NutritionCows, MilkBeyondSinglePrecisionNamesItsCurve)
{
    using testutil::beef_item;
    const std::string fat = " and INPUT03.TXT item " + beef_item("INPUT03.TXT", "fat");
    const std::string curve = "INPUT20.TXT items " + beef_item("INPUT20.TXT", "am") + ", " +
                              beef_item("INPUT20.TXT", "bm") + " and " + beef_item("INPUT20.TXT", "cm") + fat;
    const std::string yield = "INPUT19.TXT items " + beef_item("INPUT19.TXT", "mpm0") + " and " +
                              beef_item("INPUT19.TXT", "pl") + fat;
    for (int lactcur : {1, 2}) {
        SCOPED_TRACE(lactcur);
        Herd h(1);
        h.r.lactcur = lactcur;
        h.r.bm = 590.0f;
        const std::string out = stop_output([&] { h.run_it(); });
        EXPECT_NE(out.find(" not a finite number: it follows from " + (lactcur == 1 ? curve : yield) +
                           ", and one of them is out of all proportion."),
                  std::string::npos)
            << out;
        EXPECT_NE(out.find("\nError: newl[" + std::to_string(kaldu::cat::cow_state(2, 1))), std::string::npos) << out;
    }
}
