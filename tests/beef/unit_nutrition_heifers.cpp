// Energy and PDI requirements of the farm's own heifers: the heifer calendar,
// its stretches, the pregnancy split, the sub-groups and the heifer categories.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>

#include "beef/nutrition_heifers.h"
#include "beef/nutrition_helpers.h"
#include "beef/run.h"

using namespace kaldu;

namespace {

double p75(double w)
{
    return std::pow(w, 0.75);
}

constexpr int P = 100, Q = 280;

// A herd calving on day 60, pasture from day 100 to day 280, weaning on day
// 260 (20 days before the end of pasture). Heifers are mated on day 150,
// calve on day 68, and a failed heifer leaves 60 days after its mating.
void spring_heifers(Record& r)
{
    r.prodsys = 1;
    r.LL = 6;
    r.TT = 34;
    r.CC = 58;
    r.GG = 68;
    r.dbpas = P;
    r.depas = Q;
    r.dw0 = 260;
    r.davcal = 60.0f;
    r.agew = 200.0f;
    r.ktf = 1.1f;
    r.ktp = 1.2f;
    r.wwf = 230.0f;
    r.adgcon3f = 0.9f;
    r.adgh1s = 0.7f;
    r.adgh2w = 0.4f;
    r.adgh2s = 0.8f;
    r.adgh3w = 0.3f;
    r.adgh3s = 0.6f;
    r.adgh4w = 0.2f;
    r.agedmh = 480.0f;
    r.adghcal = 0.6f;
    r.agehmat1 = 455.0f;
    r.agehcmat1 = 515.0f; // end day 575: 110 days into the second pasture
    r.agehcmat2 = 880.0f; // end day 940: 110 days into the third pasture
    r.agehcmat3 = 1245.0f;
    r.ageh1cal = 738.0f; // end day 798: 153 days into the second stable season
    r.phc1 = 0.5f, r.phc2 = 0.3f, r.phc3 = 0.2f;
    r.php1 = 0.7f, r.php2 = 0.2f, r.php3 = 0.1f;
    r.davmath = 150.0f;
    r.davcalh = 68.0f;
    r.lgpre = 283.0f;
    r.bw[3] = 41.0f;
    r.anphse1 = 400.0f; // end day 460, in the first stable season
    r.anphse2 = 700.0f; // end day 760, in the second stable season
    r.nphsold1 = 0.6f, r.nphsold2 = 0.4f;
    r.dprfrep = 150.0f;
    r.aphse1 = 605.0f; // end day 665, 20 days into the second stable season
    r.phmat1 = 0.8, r.phmat2 = 0.2;
}

// Weaning on day 300, after the end of pasture.
void autumn_weaning(Record& r)
{
    r.dw0 = 300;
    r.agew = 240.0f;
}

struct Fixture {
    std::unique_ptr<Run> run = std::make_unique<Run>();
    Record& r = run->r;
    Fixture()
    {
        init_record(r);
        spring_heifers(r);
    }
    void run_both()
    {
        nutrition_heifers(run->r);
        nutrition_sold_heifers(run->r);
    }
};

float total_days(const Record& r, int k)
{
    return r.ds0[k] + r.dw1[k] + r.ds1[k] + r.dw2[k] + r.ds2[k] + r.dw3[k] + r.ds3[k] + r.dw4[k];
}

// Sum of the daily pregnancy curve over the days a .. b, in double.
double curve_sum(double (*f)(double), int a, int b)
{
    double s = 0.0;
    for (int t = a; t <= b; ++t)
        s += f(t);
    return s;
}

} // namespace

// The calendar is that of the year of birth for a calving on or before the
// first day of pasture, of the next year for one from its last day on; weaning
// and the end days follow the same rule.
TEST(HeiferCalendar, StartAndEndDays)
{
    struct Case {
        float davcal, B, E; // weaning at 200 days, leaving at 515
    } cases[] = {
        {60.0f, 260.0f, 575.0f},
        {100.0f, 300.0f, 615.0f}, // on the first day of pasture: still the year of birth
        {280.0f, 115.0f, 430.0f}, // on the last: the next year
        {300.0f, 135.0f, 450.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(heifer_start_day(c.davcal, 200.0f, P, Q), c.B) << c.davcal;
        EXPECT_FLOAT_EQ(heifer_end_day(515.0f, c.davcal, P, Q), c.E) << c.davcal;
    }
}

TEST(HeiferCalendar, StretchesUpToTheEndDay)
{
    struct Case {
        float B, E;
        Stretches s;
    } cases[] = {
        {200, 250, {50, 0, 0, 0, 0, 0, 0, 0}},
        {200, 280, {80, 0, 0, 0, 0, 0, 0, 0}}, // end on Q: the stable stretch is 0
        {200, 400, {80, 120, 0, 0, 0, 0, 0, 0}},
        {200, 465, {80, 185, 0, 0, 0, 0, 0, 0}}, // end on P+365: no second pasture
        {200, 600, {80, 185, 135, 0, 0, 0, 0, 0}},
        {200, 645, {80, 185, 180, 0, 0, 0, 0, 0}},
        {200, 700.5f, {80, 185, 180, 55.5f, 0, 0, 0, 0}},
        {200, 1500, {80, 185, 180, 185, 180, 185, 180, 125}},
        {280, 400, {0, 120, 0, 0, 0, 0, 0, 0}}, // weaned on Q
        {300, 400, {0, 100, 0, 0, 0, 0, 0, 0}}, // weaned after pasture
        {300, 500, {0, 165, 35, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const Stretches s = season_stretches(c.B, c.E, P, Q);
        const float got[8] = {s.ds0, s.dw1, s.ds1, s.dw2, s.ds2, s.dw3, s.ds3, s.dw4};
        const float want[8] = {c.s.ds0, c.s.dw1, c.s.ds1, c.s.dw2, c.s.ds2, c.s.dw3, c.s.ds3, c.s.dw4};
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(got[i], want[i]) << "B " << c.B << " E " << c.E << " stretch " << i;
    }
}

TEST(HeiferCalendar, StretchesCoverTheSpanFromWeaningToTheEnd)
{
    const float full[8] = {180, 185, 180, 185, 180, 185, 180, 1e9f};
    for (float B : {120.0f, 260.0f, 280.0f, 300.25f}) {
        for (float E = B; E < B + 1600.0f; E += 7.75f) {
            const Stretches s = season_stretches(B, E, P, Q);
            const float parts[8] = {s.ds0, s.dw1, s.ds1, s.dw2, s.ds2, s.dw3, s.ds3, s.dw4};
            float sum = 0.0f;
            for (int i = 0; i < 8; ++i) {
                EXPECT_GE(parts[i], 0.0f) << B << " " << E << " " << i;
                EXPECT_LE(parts[i], full[i]) << B << " " << E << " " << i;
                sum += parts[i];
            }
            EXPECT_NEAR(sum, E - B, 1e-3) << B << " " << E;
        }
    }
}

// The heifers culled before mating, from weaning B to the end day E on the
// year's circle (pasture from day 100 to day 280): each season holds the
// days the heifer spends in it, from the season she is weaned in.
TEST(HeiferCalendar, CulledBeforeMatingLieOnTheCircle)
{
    struct Case {
        float B, E;
        Stretches s;
    } cases[] = {
        {260, 400, {20, 120, 0, 0, 0, 0, 0, 0}},
        {260, 515, {20, 185, 50, 0, 0, 0, 0, 0}},
        {260, 700, {20, 185, 180, 55, 0, 0, 0, 0}},
        {300, 400, {0, 100, 0, 0, 0, 0, 0, 0}},
        {300, 515, {0, 165, 50, 0, 0, 0, 0, 0}}, // weaned after Q: her stable season from weaning
        {300, 700, {0, 165, 180, 55, 0, 0, 0, 0}},
        {265.44f, 280, {14.56f, 0, 0, 0, 0, 0, 0, 0}}, // mated, and so culled, before pasture ends
        {100, 380, {180, 100, 0, 0, 0, 0, 0, 0}},        // weaned on the first day of pasture
    };
    for (const Case& c : cases) {
        const Stretches s = season_stretches(c.B, c.E, P, Q);
        const float got[8] = {s.ds0, s.dw1, s.ds1, s.dw2, s.ds2, s.dw3, s.ds3, s.dw4};
        const float want[8] = {c.s.ds0, c.s.dw1, c.s.ds1, c.s.dw2, c.s.ds2, c.s.dw3, c.s.ds3, c.s.dw4};
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(got[i], want[i], 1e-4) << "B " << c.B << " E " << c.E << " stretch " << i;
    }
}

TEST(StretchNeed, ByHand)
{
    // No gain: every day at the start weight.
    const Need n = stretch_need(30.0f, 400.0f, 0.0f, 1.2f);
    EXPECT_NEAR(n.ne, 0.302 * 1.2 * 30 * p75(400), 1e-3);
    EXPECT_NEAR(n.pdi, 3.25 * 30 * p75(400), 1e-2);
    // A fraction of a day: 0.4 days at the weight reached after 0.4 days.
    const Need f = stretch_need(0.4f, 300.0f, 1.0f, 1.0f);
    const double S = 0.4 * p75(300.4);
    EXPECT_NEAR(f.ne, (0.302 + 0.228) * S, 1e-5);
    EXPECT_NEAR(f.pdi, 220.5 * 0.4 + 4.23 * S, 1e-4);
    const Need z = stretch_need(0.0f, 300.0f, 1.0f, 1.0f);
    EXPECT_EQ(z.ne, 0.0f);
    EXPECT_EQ(z.pdi, 0.0f);
}

TEST(PregnancyCurve, WholePregnancyAgreesWithAnIndependentSum)
{
    // Sums over 283 days computed separately in double precision:
    // energy 14598.5374, PDI 38.6234911 before their factors.
    for (float L : {283.0f, 283.4f, 282.9995f}) {
        const PregnancyParts e = pregnancy_split(pregnancy_energy_day, 0.0024192f * 42.0f, L, 0, 0, 0);
        const PregnancyParts p = pregnancy_split(pregnancy_pdi_day, 10.25f * 42.0f, L, 0, 0, 0);
        EXPECT_NEAR(e.whole, 14598.5374 * 0.0024192 * 42, 2e-5 * 1483.3) << L;
        EXPECT_NEAR(p.whole, 38.6234911 * 10.25 * 42, 2e-5 * 16627.4) << L;
        // No stretch set: all of it counts as pasture.
        EXPECT_EQ(e.stable, 0.0f);
        EXPECT_EQ(e.pasture, e.whole);
    }
}

TEST(PregnancyCurve, DaysAreAddedIntoASinglePrecisionSum)
{
    // Each day's value in double, the running sum rounded to single precision
    // after every day, then the factor. Over 282 days a sum kept in double
    // gives another value for both curves.
    struct Case {
        double (*f)(double);
        float factor;
    } cases[] = {{pregnancy_energy_day, 0.0024192f * 41.0f}, {pregnancy_pdi_day, 10.25f * 41.0f}};
    for (const Case& c : cases) {
        float single = 0.0f;
        double whole = 0.0;
        for (int t = 1; t <= 282; ++t) {
            single = static_cast<float>(single + c.f(t));
            whole += c.f(t);
        }
        ASSERT_NE(single, static_cast<float>(whole));
        EXPECT_EQ(pregnancy_split(c.f, c.factor, 282.0f, 0, 0, 0).whole, single * c.factor);
    }
}

TEST(PregnancySplit, WorkedCasesOfHeifersAtFirstCalvingAndSoldPregnant)
{
    struct Case {
        bool sold;
        float c, end, L;
        PregnancyDays days;
        float stable_to, pasture_to, last; // where the pieces end, from conception
    } cases[] = {
        // first calving: conceived on pasture, calving in the stable next year
        {false, 150, 68, 283, {0, 130, 153}, 0, 130, 283},
        // conceived after pasture, calving on pasture: stable part = days 1 .. 165
        {false, 300, 218, 283, {165, 118, 0}, 165, 283, 283},
        // conceived before pasture, calving after it
        {false, 50, 333, 283, {50, 180, 53}, 50, 230, 283},
        // conceived before pasture, calving before the next one
        {false, 90, 8, 283, {10, 180, 93}, 10, 190, 283},
        // conceived after pasture, calving after the next one
        {false, 364, 282, 283, {101, 180, 2}, 101, 281, 283},
        // conceived on Q, the first day in the stable, calving on pasture
        {false, 280, 198, 283, {185, 98, 0}, 185, 283, 283},
        // conceived on pasture, calving on the day pasture opens: the stable up to it
        {false, 182, 100, 283, {0, 98, 185}, 0, 98, 283},
        // sold pregnant after 90 days, all of them on pasture
        {true, 150, 90, 90, {0, 90, 0}, 0, 90, 90},
        // sold pregnant after 200 days, 70 of them in the stable
        {true, 150, 200, 200, {0, 130, 70}, 0, 130, 200},
        // mated before pasture and sold before it opens: all in the stable
        {true, 20, 60, 60, {60, 0, 0}, 60, 60, 60},
        // mated after pasture, sold 280 days later in the stable after the next pasture
        {true, 320, 280, 280, {145, 135, 0}, 145, 280, 280},
        // the day the stable part ends in is half stable, half pasture
        {true, 300.5f, 280, 280, {164.5f, 115.5f, 0}, 164.5f, 280, 280},
        // mated on pasture, sold in the next pasture after a stable season:
        // the days after the stable count as pasture
        {true, 250, 300, 300, {0, 30, 185}, 0, 30, 215},
    };
    const float fe = 0.0024192f * 41.0f;
    for (const Case& c : cases) {
        // a sold heifer's end is the days of pregnancy at sale
        const PregnancyDays d = c.sold ? sold_pregnant_days(c.c, c.end, P, Q) : first_calving_days(c.c, c.end, P, Q);
        EXPECT_FLOAT_EQ(d.dwp1, c.days.dwp1) << c.c << " " << c.end;
        EXPECT_FLOAT_EQ(d.dsp, c.days.dsp) << c.c << " " << c.end;
        EXPECT_FLOAT_EQ(d.dwp2, c.days.dwp2) << c.c << " " << c.end;

        const PregnancyParts e = pregnancy_split(pregnancy_energy_day, fe, c.L, d.dwp1, d.dsp, d.dwp2);
        const int N = static_cast<int>(c.L);
        // the requirement from conception up to t days: its whole days, then
        // the share of the next day up to t
        auto partial = [N](double t) {
            if (t >= N)
                return curve_sum(pregnancy_energy_day, 1, N);
            const int m = static_cast<int>(t);
            return curve_sum(pregnancy_energy_day, 1, m) + (t - m) * pregnancy_energy_day(m + 1);
        };
        const double whole = curve_sum(pregnancy_energy_day, 1, N) * fe;
        const double first = partial(c.stable_to) * fe;
        const double second = (partial(c.last) - partial(c.pasture_to)) * fe;
        const double tol = 2e-5 * whole;
        EXPECT_NEAR(e.whole, whole, tol) << c.c << " " << c.end;
        EXPECT_NEAR(e.first, first, tol) << c.c << " " << c.end;
        EXPECT_NEAR(e.second, second, tol) << c.c << " " << c.end;
        EXPECT_NEAR(e.pasture, whole - first - second, tol) << c.c << " " << c.end;
        // The parts make up the whole.
        EXPECT_FLOAT_EQ(e.stable, e.first + e.second);
        EXPECT_NEAR(e.stable + e.pasture, e.whole, 2e-6 * e.whole);
        EXPECT_GE(e.pasture, 0.0f);
        const PregnancyParts p = pregnancy_split(pregnancy_pdi_day, 10.25f * 41.0f, c.L, d.dwp1, d.dsp, d.dwp2);
        EXPECT_NEAR(p.stable + p.pasture, p.whole, 2e-6 * p.whole);
        EXPECT_GE(p.pasture, 0.0f);
    }
}

// A pregnancy of 150.5 days wholly in the stable before pasture (a heifer
// sold pregnant before it opens): no part after it takes the fraction of the
// last day, so the stable part is the whole of its whole days and the
// pasture part 0, not below.
TEST(PregnancySplit, WhollyInTheStableBeforePastureTheFractionStaysOut)
{
    const float f = 0.0024192f * 41.0f;
    const double whole = curve_sum(pregnancy_energy_day, 1, 150) * f;
    const PregnancyParts p = pregnancy_split(pregnancy_energy_day, f, 150.5f, 150.5f, 0.0f, 0.0f);
    EXPECT_NEAR(p.whole, whole, 2e-5 * whole);
    EXPECT_NEAR(p.stable, whole, 2e-5 * whole);
    EXPECT_GE(p.pasture, 0.0f);
    EXPECT_LT(p.pasture, 1e-6 * whole);
}

// A day a piece ends within goes to the pieces by the share of it each
// holds: 0 + 130 + 152.5 days of a pregnancy of 283 days leave day 283 half
// in the stable after pasture and half on the pasture after it.
TEST(PregnancySplit, TheDayAPieceEndsInIsShared)
{
    const float f = 0.0024192f * 41.0f;
    const PregnancyParts e = pregnancy_split(pregnancy_energy_day, f, 283.0f, 0.0f, 130.0f, 152.5f);
    const double second = (curve_sum(pregnancy_energy_day, 131, 282) + 0.5 * pregnancy_energy_day(283)) * f;
    const double pasture = (curve_sum(pregnancy_energy_day, 1, 130) + 0.5 * pregnancy_energy_day(283)) * f;
    EXPECT_NEAR(e.second, second, 2e-6 * e.whole);
    EXPECT_NEAR(e.pasture, pasture, 2e-6 * e.whole);
    EXPECT_EQ(e.first, 0.0f);
}

// Pieces of whole days formed as differences of fractional days, a little
// below or above their whole days, are their whole days: no day's energy
// moves with the rounding.
TEST(PregnancySplit, PiecesOfWholeDaysFromFractionalEnds)
{
    const float f = 0.0024192f * 41.0f;
    const PregnancyParts exact = pregnancy_split(pregnancy_energy_day, f, 150.0f, 40.0f, 110.0f, 0.0f);
    for (float below : {39.99997f, 40.00003f}) {
        const PregnancyParts e = pregnancy_split(pregnancy_energy_day, f, 150.0f, below, 150.0f - below, 0.0f);
        EXPECT_EQ(e.first, exact.first) << below;
        EXPECT_EQ(e.pasture, exact.pasture) << below;
        EXPECT_EQ(e.second, 0.0f) << below;
    }
}

TEST(NutritionHeifers, RearingHeifersLostSplitOneThirdStable)
{
    Fixture f;
    Record& r = f.r;
    f.run_both();
    EXPECT_FLOAT_EQ(r.d[7], 280.0f);
    EXPECT_EQ(r.new_[7], r.ne[7] / 3.0f);
    EXPECT_EQ(r.pdiw[7], r.pdi[7] / 3.0f);
    EXPECT_EQ(r.nes[7], r.ne[7] - r.new_[7]);
    EXPECT_EQ(r.pdis[7], r.pdi[7] - r.pdiw[7]);
    // Without gain: the pasture factor on every day at the weaning weight.
    Fixture g;
    g.r.adghcal = 0.0f;
    g.run_both();
    EXPECT_NEAR(g.r.ne[7], 0.302 * 1.2 * 280 * p75(230), 1e-5 * g.r.ne[7]);
    EXPECT_NEAR(g.r.pdi[7], 3.25 * 280 * p75(230), 1e-5 * g.r.pdi[7]);
}

TEST(NutritionHeifers, SubGroupStretchDaysOnTheCalendar)
{
    Fixture f;
    Record& r = f.r;
    f.run_both();
    const int CC = r.CC;
    struct Case {
        int k;
        Stretches s;
    } cases[] = {
        {CC + 1, {20, 185, 110, 0, 0, 0, 0, 0}},
        {CC + 2, {20, 185, 180, 185, 110, 0, 0, 0}},
        {CC + 3, {20, 185, 180, 185, 180, 185, 110, 0}},
        {CC + 4, {20, 185, 180, 153, 0, 0, 0, 0}},
        {CC + 5, {20, 185, 180, 185, 180, 153, 0, 0}},   // calves a year after CC+4
        {CC + 6, {20, 185, 180, 185, 180, 185, 180, 153}}, // and two years after
        {CC + 7, {20, 180, 0, 0, 0, 0, 0, 0}},
        {CC + 8, {20, 185, 180, 115, 0, 0, 0, 0}},
        {CC + 9, {20, 185, 180, 20, 0, 0, 0, 0}},
        {CC + 10, {20, 185, 180, 185, 180, 20, 0, 0}},
        {18, {20, 185, 50, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const float got[8] = {r.ds0[c.k], r.dw1[c.k], r.ds1[c.k], r.dw2[c.k], r.ds2[c.k], r.dw3[c.k], r.ds3[c.k], r.dw4[c.k]};
        const float want[8] = {c.s.ds0, c.s.dw1, c.s.ds1, c.s.dw2, c.s.ds2, c.s.dw3, c.s.ds3, c.s.dw4};
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(got[i], want[i]) << "sub-group " << c.k << " stretch " << i;
    }
    EXPECT_FLOAT_EQ(total_days(r, CC + 5), total_days(r, CC + 4) + 365.0f);
    EXPECT_FLOAT_EQ(total_days(r, CC + 6), total_days(r, CC + 4) + 730.0f);
    EXPECT_FLOAT_EQ(total_days(r, CC + 10), total_days(r, CC + 9) + 365.0f);
    EXPECT_FLOAT_EQ(r.dw[18], 185.0f);
    // Calving inside the second stable stretch: CC+5 has no third pasture.
    EXPECT_EQ(r.nes3[CC + 5], 0.0f);
    EXPECT_EQ(r.pdis3[CC + 5], 0.0f);
}

TEST(NutritionHeifers, CalvingOnSecondPastureGivesTheLastGroupAFullStableStretch)
{
    Fixture f;
    Record& r = f.r;
    r.ageh1cal = 840.0f; // end day 900, 70 days into the second pasture
    f.run_both();
    const int CC = r.CC;
    EXPECT_FLOAT_EQ(r.ds2[CC + 4], 70.0f);
    EXPECT_FLOAT_EQ(r.dw4[CC + 6], 185.0f);
    EXPECT_FLOAT_EQ(r.ds3[CC + 5], 70.0f);
    EXPECT_GT(r.nes2[CC + 4], 0.0f);
    EXPECT_GT(r.nes3[CC + 5], 0.0f);
}

TEST(NutritionHeifers, RequirementsFollowTheSeasonOfEachStretch)
{
    // Without gain every stretch is at the weaning weight, so each sub-group's
    // requirements follow from its days: the stable factor on the first pasture
    // and the stable stretches, the pasture factor on the later pastures.
    Fixture f;
    Record& r = f.r;
    r.adgcon3f = r.adgh1s = r.adgh2w = r.adgh2s = r.adgh3w = r.adgh3s = r.adgh4w = 0.0f;
    f.run_both();
    const double m = p75(230.0);
    const int CC = r.CC;
    for (int k : {CC + 1, CC + 2, CC + 3, CC + 4, CC + 5, CC + 6, CC + 7, CC + 8, CC + 9, CC + 10, 18}) {
        const double stable = r.dw1[k] + r.dw2[k] + r.dw3[k] + r.dw4[k];
        const double later_pasture = r.ds1[k] + r.ds2[k] + r.ds3[k];
        const float newp = (k == CC + 9 || k == CC + 10) ? r.newp[CC + 9] : 0.0f;
        const float nesp = (k == CC + 9 || k == CC + 10) ? r.nesp[CC + 9] : 0.0f;
        const float pdip = (k == CC + 9 || k == CC + 10) ? r.pdiwp[CC + 9] + r.pdisp[CC + 9] : 0.0f;
        const double new_ = 0.302 * 1.1 * stable * m;
        const double nes = 0.302 * (1.1 * r.ds0[k] + 1.2 * later_pasture) * m;
        EXPECT_NEAR(r.new_[k] - newp, new_, 1e-4 * new_) << k;
        EXPECT_NEAR(r.nes[k] - nesp, nes, 1e-4 * nes) << k;
        const double pdi = 3.25 * total_days(r, k) * m;
        EXPECT_NEAR(r.pdiw[k] + r.pdis[k] - pdip, pdi, 1e-4 * pdi) << k;
    }
}

TEST(NutritionHeifers, WeightsCarryOverFromStretchToStretch)
{
    Fixture f;
    Record& r = f.r;
    f.run_both();
    const int c3 = r.CC + 3;
    // 20 + 185 days at the calf gain, then first pasture, second stable and pasture.
    const float ws2 = 230.0f + 0.9f * 205.0f + 0.7f * 180.0f + 0.4f * 185.0f + 0.8f * 180.0f;
    EXPECT_NEAR(r.ws2[c3], ws2, 1e-3);
    EXPECT_NEAR(r.ww3[c3], ws2 + 0.3f * 185.0f, 1e-3);
    EXPECT_NEAR(r.ws3, ws2 + 0.3f * 185.0f + 0.6f * 180.0f, 1e-3);
    EXPECT_NEAR(r.ws2[r.CC + 10], ws2, 1e-3);
    // The fourth stable stretch of CC+6 starts where its third pasture ended.
    const Need dw4 = stretch_need(153.0f, r.ws3, 0.2f, 1.1f);
    EXPECT_FLOAT_EQ(r.new4, dw4.ne);
    EXPECT_FLOAT_EQ(r.pdiw4, dw4.pdi);
}

TEST(NutritionHeifers, WeanedAfterPastureStartAtTheWeaningWeightInTheStable)
{
    // weaned on Q, the first day in the stable, as after it: no first pasture
    // and no weight at its end, for every sub-group and category 18 alike
    {
        Fixture f;
        Record& r = f.r;
        r.dw0 = Q;
        r.agew = 220.0f;
        f.run_both();
        for (int k : {r.CC + 1, r.CC + 2, r.CC + 7, r.CC + 8, 18}) {
            EXPECT_EQ(r.ds0[k], 0.0f) << k;
            EXPECT_EQ(r.nes0[k], 0.0f) << k;
            EXPECT_EQ(r.ws0[k], 0.0f) << k;
            EXPECT_FLOAT_EQ(r.ww1[k], 230.0f + 0.9f * r.dw1[k]) << k;
        }
    }
    Fixture f;
    Record& r = f.r;
    autumn_weaning(r);
    f.run_both();
    for (int k : {r.CC + 1, r.CC + 2, r.CC + 7, r.CC + 8, 18}) {
        EXPECT_EQ(r.ds0[k], 0.0f) << k;
        EXPECT_EQ(r.nes0[k], 0.0f) << k;
        EXPECT_EQ(r.pdis0[k], 0.0f) << k;
        EXPECT_EQ(r.ws0[k], 0.0f) << k;
    }
    // CC+1 leaves on day 515 + 60 = 575: 165 stable days from weaning on day 300.
    const int c1 = r.CC + 1;
    EXPECT_FLOAT_EQ(r.dw1[c1], 165.0f);
    EXPECT_FLOAT_EQ(r.new_[c1], stretch_need(165.0f, 230.0f, 0.9f, 1.1f).ne);
    EXPECT_FLOAT_EQ(r.ww1[c1], 230.0f + 0.9f * 165.0f);
    // So has category 18: her first stable season begins at weaning.
    EXPECT_FLOAT_EQ(r.dw1[18], 165.0f);
    EXPECT_FLOAT_EQ(r.new1[18], stretch_need(165.0f, 230.0f, 0.9f, 1.1f).ne);
}

TEST(NutritionHeifers, HeiferCategoriesFromTheirSubGroups)
{
    Fixture f;
    Record& r = f.r;
    f.run_both();
    const int CC = r.CC;
    // First calving: the pregnancy plus the weighted sub-groups, season by season.
    EXPECT_FLOAT_EQ(r.dwp1[22], 0.0f);
    EXPECT_FLOAT_EQ(r.dsp[22], 130.0f);
    EXPECT_FLOAT_EQ(r.dwp2[22], 153.0f);
    double rest = 0.0;
    for (int i = 0; i < 3; ++i) {
        const float w[3] = {0.7f, 0.2f, 0.1f};
        rest += w[i] * (r.new_[CC + 4 + i] + r.nes[CC + 4 + i]);
    }
    EXPECT_NEAR(r.new_[22] + r.nes[22], r.nepc[22] + rest, 1e-5 * (r.nepc[22] + rest));
    EXPECT_NEAR(r.nepc[22], 14598.5374 * 0.0024192 * 41, 0.05);

    // Sold pregnant: CC+10 carries the same pregnancy a year later.
    const int c9 = CC + 9, c10 = CC + 10;
    EXPECT_FLOAT_EQ(r.dsp[c9], 130.0f);
    EXPECT_FLOAT_EQ(r.dwp2[c9], 20.0f);
    EXPECT_NEAR(r.new_[c10] - (r.new1[c10] + r.new2[c10] + r.new3[c10]), r.newp[c9], 1e-6 * r.new_[c10]);
    EXPECT_NEAR(r.nes[c10] - (r.nes0[c10] + r.nes1[c10] + r.nes2[c10] + r.nes3[c10]), r.nesp[c9], 1e-6 * r.nes[c10]);
    EXPECT_NEAR(r.new_[24], 0.8 * r.new_[c9] + 0.2 * r.new_[c10], 1e-6 * r.new_[24]);

    // Failed heifers by mating season.
    EXPECT_NEAR(r.pdis[19], 0.5 * r.pdis[CC + 1] + 0.3 * r.pdis[CC + 2] + 0.2 * r.pdis[CC + 3], 1e-6 * r.pdis[19]);

    // No open heifers sold: category 23 is empty, its sub-groups are not.
    Fixture g;
    g.r.nphsold1 = g.r.nphsold2 = 0.0f;
    g.run_both();
    for (float v : {g.r.new_[23], g.r.nes[23], g.r.pdiw[23], g.r.pdis[23]})
        EXPECT_EQ(v, 0.0f);
    EXPECT_GT(g.r.new_[CC + 7], 0.0f);
    EXPECT_GT(g.r.nes[CC + 8], 0.0f);
}

// A sale of open heifers that takes none, written for an age at or before
// weaning (200 days): the group holds no heifer and has no days and no
// requirement, where it would have a stretch that ends before it begins. A
// sale of none at an age after weaning keeps its stretches, as the model has
// them; one that takes a share is held by the age checks before this stage.
TEST(NutritionHeifers, AnOpenSaleOfNoneBeforeWeaningHasNoDays)
{
    struct Case {
        float nphs, nphsold1, nphsold2, anphse1, anphse2;
        bool first_empty, second_empty;
    } cases[] = {
        {0.0f, 0.6f, 0.4f, 150.0f, 700.0f, true, false}, // no open heifers sold at all
        {0.1f, 0.0f, 1.0f, 150.0f, 700.0f, true, false}, // the first sale takes none
        {0.0f, 0.6f, 0.4f, 400.0f, 200.0f, false, true}, // the second sale on the weaning day
        {0.1f, 0.6f, 0.0f, 400.0f, 30.0f, false, true},
    };
    for (const Case& c : cases) {
        Fixture f;
        Record& r = f.r;
        r.nphs = c.nphs;
        r.nphsold1 = c.nphsold1;
        r.nphsold2 = c.nphsold2;
        r.anphse1 = c.anphse1;
        r.anphse2 = c.anphse2;
        f.run_both();
        for (auto [k, empty] : {std::pair{r.CC + 7, c.first_empty}, {r.CC + 8, c.second_empty}}) {
            SCOPED_TRACE("sub-group " + std::to_string(k) + ", ages " + std::to_string(c.anphse1) + " " +
                         std::to_string(c.anphse2));
            EXPECT_EQ(open_sale_age(r, k - r.CC - 6), empty ? r.agew : (k == r.CC + 7 ? c.anphse1 : c.anphse2));
            if (empty) {
                EXPECT_EQ(total_days(r, k), 0.0f);
                for (const float* a : {r.ds0, r.dw1, r.ds1, r.dw2, r.ds2, r.nes0, r.nes1, r.nes2, r.new1, r.new2,
                                       r.pdis0, r.pdis1, r.pdis2, r.pdiw1, r.pdiw2, r.new_, r.nes, r.pdiw, r.pdis})
                    EXPECT_EQ(a[k], 0.0f);
            } else {
                EXPECT_NEAR(total_days(r, k), (k == r.CC + 7 ? c.anphse1 : c.anphse2) - r.agew, 1e-3);
                EXPECT_GT(r.new_[k], 0.0f);
                EXPECT_GT(r.nes[k], 0.0f);
            }
        }
    }
}

TEST(NutritionHeifers, CulledBeforeMatingInTheFirstStableSeason)
{
    Fixture f;
    Record& r = f.r;
    r.agehmat1 = 380.0f; // end day 440
    f.run_both();
    EXPECT_EQ(r.ds1[18], 0.0f);
    EXPECT_EQ(r.dw2[18], 0.0f);
    EXPECT_EQ(r.new_[18], r.new1[18]);
    EXPECT_EQ(r.nes[18], r.nes0[18]);
    EXPECT_FLOAT_EQ(r.dw[18], 160.0f);
}

namespace {

// Every result of the heifer stages, for the checks that they are all 0.
void expect_all_heifer_results_zero(const Record& r)
{
    const int CC = r.CC;
    const float* arrays[] = {r.ds0, r.dw1, r.ds1, r.dw2, r.ds2, r.dw3, r.ds3, r.dw4, r.adgs0, r.adgs1, r.adgs2,
                             r.adgs3, r.adgw1, r.adgw2, r.adgw3, r.ws0, r.ws1, r.ws2, r.ww1, r.ww2, r.ww3, r.nes0,
                             r.nes1, r.nes2, r.nes3, r.new1, r.new2, r.new3, r.pdis0, r.pdis1, r.pdis2, r.pdis3,
                             r.pdiw1, r.pdiw2, r.pdiw3, r.dwp1, r.dsp, r.dwp2, r.nepc, r.pdipc, r.newp1, r.newp2,
                             r.pdiwp1, r.pdiwp2, r.newp, r.nesp, r.pdiwp, r.pdisp, r.new_, r.nes, r.pdiw, r.pdis};
    for (int k : {7, 18, 19, 22, 23, 24, CC + 1, CC + 2, CC + 3, CC + 4, CC + 5, CC + 6, CC + 7, CC + 8, CC + 9,
                  CC + 10})
        for (const float* a : arrays)
            EXPECT_EQ(a[k], 0.0f) << "category " << k << ", array " << (a - r.ds0);
    EXPECT_EQ(r.d[7], 0.0f);
    EXPECT_EQ(r.ne[7], 0.0f);
    EXPECT_EQ(r.pdi[7], 0.0f);
    EXPECT_EQ(r.dw[18], 0.0f);
    for (float v : {r.adgw4, r.ws3, r.new4, r.pdiw4})
        EXPECT_EQ(v, 0.0f);
}

} // namespace

TEST(NutritionHeifers, ProductionSystemThreeLeavesEverythingAtZero)
{
    Fixture f;
    Record& r = f.r;
    f.run_both(); // a pass of a rearing herd first
    ASSERT_GT(r.new_[r.CC + 6], 0.0f);
    r.prodsys = 3;
    f.run_both();
    expect_all_heifer_results_zero(r);
}

TEST(NutritionHeifers, SecondPassLeavesNoTraceOfTheFirst)
{
    // First pass: weaning on pasture, first calving on the second pasture.
    // Second pass: weaning after pasture and calving in the stable, so that
    // the first pasture stretch, its weights and the CC+5 pasture are absent.
    Fixture reused, fresh;
    reused.r.ageh1cal = 840.0f;
    reused.run_both();
    ASSERT_GT(reused.r.nes0[reused.r.CC + 1], 0.0f);
    ASSERT_GT(reused.r.nes3[reused.r.CC + 5], 0.0f);
    for (Fixture* f : {&reused, &fresh}) {
        spring_heifers(f->r);
        autumn_weaning(f->r);
        f->run_both();
    }
    EXPECT_EQ(std::memcmp(&reused.r, &fresh.r, sizeof(Record)), 0);
    EXPECT_EQ(reused.r.ws0[reused.r.CC + 1], 0.0f);
    EXPECT_EQ(reused.r.nes3[reused.r.CC + 5], 0.0f);
}
