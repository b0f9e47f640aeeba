// Energy and PDI requirements of the calves and of the animals in fattening.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "beef/nutrition_helpers.h"
#include "beef/nutrition_young.h"
#include "beef/run.h"
#include "common/daysum.h"

using namespace kaldu;

namespace {

double p75(double w)
{
    return std::pow(w, 0.75);
}

// A herd calving on day 60 with pasture from day 100 to day 280 and weaning
// on day 260, as the earlier stages of a pass leave it.
void spring_herd(Record& r)
{
    r.prodsys = 1;
    r.LL = 6;
    r.TT = 34;
    r.CC = 58;
    r.GG = 68;
    r.tech1 = 1;
    r.maturity = 2;
    r.feedlot = 1;
    r.losff = 5.0f;
    r.losfpa = 20.0f;
    r.loswf = 10.0f;
    r.ktb = 1.0f;
    r.ktf = 1.1f;
    r.ktp = 1.2f;
    r.dbpas = 100;
    r.depas = 280;
    r.dw0 = 260;
    r.davcal = 60.0f;
    r.agew = 200.0f;
    r.agedcw = 100.0f;
    r.dwx = 185.0f;
    r.dsx = 180.0f;
    r.bwf = 40.0f;
    r.kbwmf = 1.05f;
    r.wwf = 230.0f;
    r.wwm = 250.0f;
    r.wdcwf = 130.0f;
    r.wdcwm = 140.0f;
    r.fat = 4.0f;
    r.l3[0] = 0.2;
    r.l3[1] = 0.18;
    r.Ncal = 0.9;
    r.ageh1cal = 700.0f;
    r.a2 = 6.0f, r.b2 = 0.2f, r.c2 = 0.005f;
    r.a3 = 7.0f, r.b3 = 0.2f, r.c3 = 0.005f;
    r.a4 = 7.5f, r.b4 = 0.2f, r.c4 = 0.005f;
    r.am = 8.0f, r.bm = 0.2f, r.cm = 0.005f;
}

// Every group in fattening, with pasture: bulls, castrates and heifers.
void fattening_with_pasture(Record& r)
{
    r.feedlot = 2;
    r.pbf = 1;
    r.pcmf = 0.5f;
    r.pff = 0.4f;
    r.adgwsm = 1.3f;
    r.agesm = 560.0f;
    r.agedwsm = 380.0f;
    r.agecwsm = 380.0f;
    r.agesc = 620.0f;
    r.agedwsc = 385.0f;
    r.agecwsc = 385.0f;
    r.dgcxw = 0.8f;
    r.dgcxs = 0.9f;
    r.dgcxas = 1.1f;
    r.wcxw = 398.0f;
    r.wcxs = 560.0f;
    r.wcxfat = 600.0f;
    r.dasc = 36.4f;
    r.agesf = 600.0f;
    r.agedwsf = 385.0f;
    r.agecwsf = 385.0f;
    r.dgfxw = 0.7f;
    r.dgfxs = 0.8f;
    r.dgfxas = 0.9f;
    r.wfxw = 359.5f;
    r.wfxs = 503.5f;
    r.whxfat = 520.0f;
    r.dasf = 18.3f;
}

struct Fixture {
    std::unique_ptr<Run> run = std::make_unique<Run>();
    Record& r = run->r;
    Fixture()
    {
        init_record(r);
        spring_herd(r);
    }
};

} // namespace

TEST(CalfSeasons, StableUntilThePastureNextOpens)
{
    // pasture from day 100 to day 280
    struct Case {
        float davcal, life;
        float dw, ds, after = 0.0f;
    } cases[] = {
        {60.0f, 200.0f, 40.0f, 160.0f},  // calved before pasture, weaned on pasture
        {60.0f, 30.0f, 30.0f, 0.0f},     // weaned before the pasture opens
        {60.0f, 40.0f, 40.0f, 0.0f},     // leaves on the opening day: still a stable calf
        {300.0f, 100.0f, 100.0f, 0.0f},  // calved after pasture, gone before it reopens
        {300.0f, 200.0f, 165.0f, 35.0f}, // calved after pasture, out next year on day 100
        {100.0f, 50.0f, 0.0f, 50.0f},    // calved on the opening day
        {60.0f, 220.0f, 40.0f, 180.0f},  // weaned on the last day of pasture
        // weaned 30.5 days after the cows are housed: those days are stable days
        {60.0f, 250.5f, 70.5f, 180.0f, 30.5f},
        {300.0f, 350.0f, 170.0f, 180.0f, 5.0f},
    };
    for (const Case& c : cases) {
        const CalfSeasons s = calf_seasons(c.davcal, 100, 280, c.life);
        EXPECT_FLOAT_EQ(s.dw, c.dw) << c.davcal << " " << c.life;
        EXPECT_FLOAT_EQ(s.ds, c.ds) << c.davcal << " " << c.life;
        EXPECT_FLOAT_EQ(s.dw_after, c.after) << c.davcal << " " << c.life;
        EXPECT_FLOAT_EQ(s.dw + s.ds, c.life) << c.davcal << " " << c.life;
    }
}

TEST(CalfMilk, StableMilkAgreesWithGeometricSeries)
{
    // b = 0: the daily milk is a * exp(-c (i + 14)), a geometric series.
    const MilkCurve m{10.0f, 0.0f, 0.01f};
    const int n = 40;
    const double q = std::exp(-0.01f * 1.0);
    const double whole = std::exp(-0.01f * 15.0) * (1.0 - std::pow(q, n)) / (1.0 - q);
    EXPECT_NEAR(milk_sum(m, 40.0f), 10.0 * whole, 1e-3);
    const double frac = 0.5 * std::exp(-0.01f * 54.5);
    EXPECT_NEAR(milk_sum(m, 40.5f), 10.0 * (whole + frac), 1e-3);
    EXPECT_EQ(milk_sum(m, 0.0f), 0.0f);
}

TEST(CalfMilk, PastureMilkCountsTheLastStableDayAgain)
{
    // A flat curve of 5 kg a day: days 40 .. 200 are 161 days, not 160.
    const MilkCurve flat{5.0f, 0.0f, 0.0f};
    EXPECT_FLOAT_EQ(milk_between(flat, 40.0f, 200.0f), 5.0f * 161.0f);
    // Fractions: the part of day 40 already passed comes off, the part of day 200 is added.
    EXPECT_FLOAT_EQ(milk_between(flat, 40.5f, 200.25f), 5.0f * (161.0f - 0.5f + 0.25f));
}

TEST(CalfMilk, FractionalDaysOnTheSinglePrecisionDayAxis)
{
    // y(t) = t (b 1, c 0): the whole days are an exact arithmetic series, and
    // the fractional days take the curve at the single-precision day D + 14.
    // These D make t + 14 round in single precision, so that a day axis in
    // double would move the sums' last bit.
    const MilkCurve line{1.0f, 1.0f, 0.0f};
    auto series = [](int a, int b) { return (b - a + 1) * (a + b) / 2.0 + 14.0 * (b - a + 1); };
    for (float D : {50.0135307f, 54.129734f}) {
        SCOPED_TRACE(D);
        const int n = static_cast<int>(D);
        const double frac = D - static_cast<float>(n);
        const float whole = static_cast<float>(series(1, n));
        const float by_hand = static_cast<float>(whole + frac * static_cast<double>(D + 14.0f));
        ASSERT_NE(by_hand, static_cast<float>(whole + frac * (static_cast<double>(D) + 14.0)));
        EXPECT_EQ(milk_sum(line, D), by_hand);

        const float M = D + 100.25f;
        const int m = static_cast<int>(M);
        float between = static_cast<float>(series(n, m));
        between = static_cast<float>(between - frac * static_cast<double>(D + 14.0f));
        between = static_cast<float>(between + (M - static_cast<float>(m)) * static_cast<double>(M + 14.0f));
        EXPECT_EQ(milk_between(line, D, M), between);
    }
}

TEST(NutritionCalves, GrossRequirementsByHandForCalvesThatDoNotGrow)
{
    Fixture f;
    Record& r = f.r;
    r.wwf = r.bwf; // female calves weaned at birth weight: no gain
    r.fat = 0.0f;  // milk without energy
    nutrition_calves(f.run->r);
    EXPECT_FLOAT_EQ(r.adg[8], 0.0f);
    EXPECT_FLOAT_EQ(r.dw[8], 40.0f);
    EXPECT_FLOAT_EQ(r.ds[8], 160.0f);
    EXPECT_FLOAT_EQ(r.ww[8], 40.0f);
    const double m = p75(40.0);
    EXPECT_NEAR(r.new_[8], 40 * (0.42 * m - 2.67), 1e-3);
    EXPECT_NEAR(r.pdiw[8], 40 * (3.25 * m - 8.88), 1e-2);
    EXPECT_NEAR(r.nes[8], 160 * 0.302 * m, 1e-3);
    EXPECT_NEAR(r.pdis[8], 160 * 3.25 * m, 1e-2);
    EXPECT_NEAR(r.kff, 100.0 / 95.0, 1e-6);
    EXPECT_NEAR(r.kfpa, 1.25, 1e-6);
    EXPECT_NEAR(r.kfw, 100.0 / 90.0, 1e-6);
    // Male calves are born heavier and do grow.
    EXPECT_FLOAT_EQ(r.bw[9], 42.0f);
    EXPECT_FLOAT_EQ(r.bw[3], 41.0f);
    EXPECT_FLOAT_EQ(r.adg[9], (250.0f - 42.0f) / 200.0f);
}

TEST(NutritionCalves, MilkCurvesByLactationAndTheirWeights)
{
    // Flat curves, a different daily amount per curve: the milk of each is a * days.
    struct Case {
        float ageh1cal;
        float first, second;
    } cases[] = {{700.0f, 2.0f, 3.0f}, {900.0f, 3.0f, 4.0f}, {0.0f, 2.0f, 3.0f}};
    for (const Case& c : cases) {
        Fixture f;
        Record& r = f.r;
        r.ageh1cal = c.ageh1cal;
        r.a2 = 2.0f, r.a3 = 3.0f, r.a4 = 4.0f, r.am = 5.0f;
        r.b2 = r.b3 = r.b4 = r.bm = 0.0f;
        r.c2 = r.c3 = r.c4 = r.cm = 0.0f;
        nutrition_calves(f.run->r);
        EXPECT_FLOAT_EQ(r.wl_1[8], c.first * 40.0f) << c.ageh1cal;
        EXPECT_FLOAT_EQ(r.wl_2[8], c.second * 40.0f) << c.ageh1cal;
        EXPECT_FLOAT_EQ(r.wl_3[8], 5.0f * 40.0f) << c.ageh1cal;
        EXPECT_FLOAT_EQ(r.sl_3[9], 5.0f * 161.0f) << c.ageh1cal;
    }
    // With one curve for all dams the weights add up to the calvings Ncal.
    Fixture f;
    Record& r = f.r;
    r.a3 = r.a4 = r.am = r.a2;
    nutrition_calves(f.run->r);
    for (int k : {3, 8, 9}) {
        EXPECT_NEAR(r.wl[k], 0.9 * r.wl_1[k], 1e-4 * r.wl[k]) << k;
        EXPECT_NEAR(r.sl[k], 0.9 * r.sl_1[k], 1e-4 * r.sl[k] + 1e-6) << k;
    }
}

TEST(NutritionCalves, MilkCoversRequirementsButNeverBelowZero)
{
    Fixture dry;
    dry.r.fat = 0.0f;
    nutrition_calves(dry.run->r);
    for (float fat : {1.0f, 4.0f, 12.0f}) {
        Fixture f;
        Record& r = f.r;
        r.fat = fat;
        nutrition_calves(f.run->r);
        for (int k : {3, 8, 9}) {
            const Record& g = dry.r; // requirements before the milk
            EXPECT_FLOAT_EQ(r.new_[k], std::max(0.0f, g.new_[k] - r.newl[k])) << fat << " " << k;
            EXPECT_FLOAT_EQ(r.pdiw[k], std::max(0.0f, g.pdiw[k] - r.pdiwl[k])) << fat << " " << k;
            EXPECT_FLOAT_EQ(r.nes[k], std::max(0.0f, g.nes[k] - r.nesl[k])) << fat << " " << k;
            EXPECT_FLOAT_EQ(r.pdis[k], std::max(0.0f, g.pdis[k] - r.pdisl[k])) << fat << " " << k;
            EXPECT_NEAR(r.newl[k], fat / 4 * r.wl[k] * 1.94, 1e-4 * r.newl[k]);
            EXPECT_NEAR(r.pdisl[k], fat / 4 * r.sl[k] * 20.5, 1e-4 * r.pdisl[k] + 1e-6);
        }
    }
    // Young calves in the stable live on milk: at a normal fat content the
    // milk's energy is more than they need there.
    Fixture f;
    nutrition_calves(f.run->r);
    EXPECT_GT(f.r.newl[8], dry.r.new_[8]);
    EXPECT_EQ(f.r.new_[8], 0.0f);
}

TEST(NutritionCalves, WeanedBeforePastureHaveNoPastureRequirement)
{
    Fixture f;
    Record& r = f.r;
    r.agew = 30.0f; // weaned on day 90, pasture from day 100
    r.agedcw = 15.0f;
    r.wwf = 70.0f;
    r.wwm = 74.0f;
    r.wdcwf = 55.0f;
    r.wdcwm = 57.0f;
    nutrition_calves(f.run->r);
    for (int k : {3, 8, 9}) {
        EXPECT_EQ(r.ds[k], 0.0f) << k;
        EXPECT_EQ(r.dsl[k], 0.0f) << k;
        EXPECT_EQ(r.nes[k], 0.0f) << k;
        EXPECT_EQ(r.pdis[k], 0.0f) << k;
        EXPECT_EQ(r.sl[k], 0.0f) << k;
        EXPECT_GT(r.wl[k], 0.0f) << k;
    }
    EXPECT_FLOAT_EQ(r.dw[8], 30.0f);
    EXPECT_FLOAT_EQ(r.dw[3], 15.0f);
}

TEST(NutritionFattening, BullsByHandWithTheConstantsOfTheSystem)
{
    struct Case {
        int prodsys, tech1;
        double kt, e, g, p;
    } cases[] = {{1, 1, 1.0, 0.13, 3.0, 0.975}, {2, 2, 1.1, 0.13, 3.0, 0.975}, {3, 1, 1.0, 0.16, 2.5, 0.85}};
    for (const Case& c : cases) {
        Fixture f;
        Record& r = f.r;
        r.prodsys = c.prodsys;
        r.tech1 = c.tech1;
        r.pbf = 1;
        r.adgwsm = 1.0f;
        r.agesm = r.agew + 2.0f;    // two days: 251 and 252 kg
        r.agedwsm = r.agew + 0.5f;  // half a day at 250.5 kg
        r.agecwsm = r.agew;         // no days at all
        nutrition_calves(f.run->r);
        const double S14 = p75(251) + p75(252);
        EXPECT_NEAR(r.ne[14], (0.34 * c.kt + c.e) * S14 + c.g * 2, 1e-3) << c.prodsys;
        EXPECT_NEAR(r.pdi[14], (3.25 + c.p) * S14 + 440, 1e-2) << c.prodsys;
        const double S4 = 0.5 * p75(250.5);
        EXPECT_NEAR(r.ne[4], (0.34 * c.kt + c.e) * S4 + c.g * 0.5, 1e-3) << c.prodsys;
        EXPECT_EQ(r.ne[15], 0.0f);
        EXPECT_EQ(r.pdi[15], 0.0f);
        EXPECT_FLOAT_EQ(r.kt, static_cast<float>(c.kt));
    }
}

TEST(NutritionFattening, IntensiveCastratesAndHeifersByMaturity)
{
    struct Case {
        int maturity;
        double kce, kcp, khe, khp;
    } cases[] = {{1, 1.15, 0.9, 1.3, 0.8}, {2, 1.0, 1.0, 1.15, 0.9}, {3, 0.85, 1.1, 1.0, 1.0}};
    for (const Case& c : cases) {
        Fixture f;
        Record& r = f.r;
        r.maturity = c.maturity;
        r.tech1 = 2; // kt = ktf = 1.1
        r.pcmf = 0.5f;
        r.pff = 0.3f;
        r.adgwsf = 0.0f; // no gain: every day at the weaning weight
        r.kgaincf = 1.1f;
        r.agesc = r.agedwsc = r.agecwsc = r.agew + 10.0f;
        r.agesf = r.agedwsf = r.agecwsf = r.agew + 10.0f;
        nutrition_calves(f.run->r);
        const double wm = 250.0, wf = 230.0, kt = 1.1f;
        EXPECT_NEAR(r.ne[17], c.kce * 0.34 * kt * 10 * p75(wm), 1e-3) << c.maturity;
        EXPECT_NEAR(r.pdi[17], c.kcp * 3.25 * 10 * p75(wm), 1e-2) << c.maturity;
        const double E = 0.348 * kt * p75(wf) + 0.004 * std::pow(wf, 1.3);
        const double P = 3.25 * p75(wf) + 0.147 * wf;
        EXPECT_NEAR(r.ne[12], c.khe * 10 * E, 1e-3) << c.maturity;
        EXPECT_NEAR(r.pdi[12], c.khp * (10 * P - 50), 1e-2) << c.maturity;
        EXPECT_FLOAT_EQ(r.ne[5], r.ne[17]);
        EXPECT_FLOAT_EQ(r.ne[6], r.ne[12]);
    }
}

TEST(NutritionFattening, EachGroupSetsOnlyItsOwnMaturityFactors)
{
    // Castrates alone leave the heifers' factors at their start value 0, and
    // fattened heifers alone leave those of the castrates.
    Fixture castrates;
    castrates.r.pcmf = 0.5f;
    castrates.r.pff = 0.0f;
    nutrition_calves(castrates.run->r);
    EXPECT_FLOAT_EQ(castrates.r.kce, 1.0f);
    EXPECT_FLOAT_EQ(castrates.r.kcp, 1.0f);
    EXPECT_EQ(castrates.r.khe, 0.0f);
    EXPECT_EQ(castrates.r.khp, 0.0f);

    Fixture heifers;
    heifers.r.pcmf = 0.0f;
    heifers.r.pff = 0.4f;
    nutrition_calves(heifers.run->r);
    EXPECT_FLOAT_EQ(heifers.r.khe, 1.15f);
    EXPECT_FLOAT_EQ(heifers.r.khp, 0.9f);
    EXPECT_EQ(heifers.r.kce, 0.0f);
    EXPECT_EQ(heifers.r.kcp, 0.0f);
}

TEST(NutritionFattening, WithPastureBySeason)
{
    Fixture f;
    Record& r = f.r;
    fattening_with_pasture(r);
    r.dgfxs = 0.0f; // heifers and castrates at pasture without gain, for a hand check
    r.dgcxs = 0.0f;
    nutrition_calves(f.run->r);
    // Castrates: all in the stable first; 5 and 16 leave at its end.
    EXPECT_GT(r.new_[5], 0.0f);
    EXPECT_EQ(r.new_[5], r.new_[17]);
    EXPECT_EQ(r.pdiw[16], r.pdiw[17]);
    for (int k : {5, 16, 6, 13}) {
        EXPECT_EQ(r.nes[k], 0.0f) << k;
        EXPECT_EQ(r.pdis[k], 0.0f) << k;
        EXPECT_EQ(r.neas[k], 0.0f) << k;
        EXPECT_EQ(r.pdias[k], 0.0f) << k;
    }
    // Castrates on pasture take the pasture factor ktp.
    const double Ec = 1.0 * 0.34 * 1.2 * 180 * p75(398.0);
    EXPECT_NEAR(r.nes[17], Ec, 2e-6 * Ec);
    EXPECT_GT(r.neas[17], 0.0f); // 600 kg is reached after pasture
    EXPECT_GT(r.neas[12], 0.0f);
    // Heifers keep the housing factor on pasture (kt = ktb = 1.0, not ktp).
    const double W = 359.5;
    const double E = 0.348 * 1.0 * p75(W) + 0.004 * std::pow(W, 1.3);
    EXPECT_NEAR(r.nes[12], 1.15 * 180 * E, 2e-6 * 1.15 * 180 * E);
    EXPECT_EQ(r.ne[12], 0.0f);
    EXPECT_EQ(r.ne[17], 0.0f);

    // Slaughter weight reached by the end of pasture: nothing after it.
    Fixture g;
    fattening_with_pasture(g.r);
    g.r.wcxfat = g.r.wcxs;
    g.r.whxfat = g.r.wfxs;
    nutrition_calves(g.run->r);
    EXPECT_EQ(g.r.neas[17], 0.0f);
    EXPECT_EQ(g.r.pdias[17], 0.0f);
    EXPECT_EQ(g.r.neas[12], 0.0f);
    EXPECT_EQ(g.r.pdias[12], 0.0f);
}

TEST(NutritionCalves, SecondPassLeavesNoTraceOfTheFirst)
{
    // First pass: calves on pasture, fattening finishing after pasture.
    // Second pass: calves weaned before pasture, slaughter weights reached on pasture.
    auto second = [](Record& r) {
        spring_herd(r);
        fattening_with_pasture(r);
        r.agew = 30.0f;
        r.agedcw = 15.0f;
        r.wwf = 70.0f;
        r.wwm = 74.0f;
        r.wcxfat = r.wcxs;
        r.whxfat = r.wfxs;
    };
    Fixture reused, fresh;
    fattening_with_pasture(reused.r);
    nutrition_calves(reused.run->r);
    ASSERT_GT(reused.r.sl[8], 0.0f);
    ASSERT_GT(reused.r.neas[17], 0.0f);
    second(reused.r);
    nutrition_calves(reused.run->r);
    second(fresh.r);
    nutrition_calves(fresh.run->r);
    EXPECT_EQ(std::memcmp(&reused.r, &fresh.r, sizeof(Record)), 0);
    EXPECT_EQ(reused.r.sl_1[8], 0.0f);
    EXPECT_EQ(reused.r.neas[17], 0.0f);
}
