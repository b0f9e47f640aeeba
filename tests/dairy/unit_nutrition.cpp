// The dairy nutrition stage: requirements of young stock, fattened animals
// and cows, the lactation day sum, dry matter and feed cost, on small
// hand-built herds checked against direct sums and the model's identities.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "common/textio.h"
#include "dairy/growth.h"
#include "dairy/herd_structure.h"
#include "dairy/input.h"
#include "dairy/nutrition.h"
#include "dairy/progeny.h"
#include "dairy/run.h"
#include "dairy/item_numbers.h"
#include "dairy/dairy_testutil.h"
#include "testutil.h"

using namespace kalmi;

namespace {

// The inputs the stage reads, as the earlier stages of a pass leave them.
void herd(Record& r, int LL = 4, int cb = 1)
{
    init_record(r);
    r.cb = cb;
    r.tech1 = 1;
    r.tech2 = 3;
    r.matpur = 2;
    r.matcross = 1;
    r.utifemcr = 3;
    r.cast[0] = 1;
    r.cast[1] = cb;
    r.feedcost = 1;
    r.LL = LL;
    r.TT = 6 * LL - 2;
    r.CC = r.TT + 24;
    r.CT = r.TT + 48;
    r.i4 = cb == 1 ? r.CT + 1 : r.CC + 1;
    const int o = r.CC;

    for (int g = 0; g <= cb; ++g) {
        r.bwf[g] = 40.0f + 5.0f * g;
        r.kbwmf[g] = 1.08f;
        r.agec1[g] = 60.5f;
        r.agew[g] = 120.0f - 20.0f * g;
        r.adgcf[g] = 0.7f + 0.1f * g;
        r.kgcmf[g] = 1.05f;
        r.kgainmf[g] = 1.2f;
        r.kgaincf[g] = 1.1f;
        r.adgwsf[g] = 0.9f + 0.05f * g;
        r.agedwsm[g] = 300.0f;
        r.agesm[g] = 520.5f;
        r.agecwsm[g] = 410.0f;
        r.agedwsc[g] = 320.0f;
        r.agecwsc[g] = 430.0f;
        r.agesc[g] = 560.25f;
        r.agedwsf[g] = 310.0f;
        r.agecwsf[g] = 420.0f;
        r.agesf[g] = 540.75f;
        r.wwm[g] = 130.0f + 10.0f * g;
        r.wwf[g] = 120.0f + 10.0f * g;
        r.pbf[g] = r.pff[g] = r.paf[g] = 1;
        r.agehmat1[g] = 450.0f - 20.0f * g;
        r.agedmh[g] = 330.0f;
        r.dayshc[g] = 95.0f;
        r.adghm[g] = 0.8f;
        r.adghmc[g] = 0.72f;
        r.age[o * g + 8] = 75.0f + 10.0f * g;
        r.age[o * g + 9] = 42.0f;
        r.age[o * g + 23] = 400.0f;
        r.age[o * g + 24] = 610.0f;
    }
    r.age[10] = 100.4f;
    r.adg10 = 1.1f;
    r.ageh1cal[0] = 745.0f;
    r.wh1cal = 560.0f;
    r.lgpre = 281.9995f;

    r.ktb = 1.0f;
    r.ktf = 1.1f;
    r.ktp = 1.25f;

    // Cows.
    for (int c = 0; c < LL; ++c) {
        r.ci[c] = 400.0f;
        r.dayslac[c] = 300.0f;
        r.intconc[c] = 40.0f;
        r.l3[c] = 1.0 / LL;
    }
    for (int s = 1; s <= r.TT; ++s)
        r.l2[s] = 1.0 / r.TT;
    r.intcm = 60.0f;
    r.dd = 60.0f;
    r.ndaydys = 30.0f;
    r.wcacal[0] = 540.0f;
    r.wcacal[1] = 600.0f;
    r.wcacal[2] = 640.0f;
    r.mcwd = 680.0f;
    r.adg1cow = 0.3f;
    r.adg2cow = 0.15f;
    r.kbd = 1.0f;
    r.kbl = 1.2f;
    r.fat = 4.1f;
    r.prot = 3.4f;
    r.milk = 8000.0f;
    r.b1 = 0.21f;
    r.b2 = 0.25f;
    r.b3 = 0.27f;
    r.c1 = -0.0028f;
    r.c2 = -0.0035f;
    r.c3 = -0.0038f;
    r.d1 = -0.0011f;
    r.d2 = -0.0014f;
    r.d3 = -0.0016f;

    // Rations: slots 14, 17, 12, 22 of each group and 30 of the cows.
    int n = 0;
    for (int g = 0; g <= cb; ++g)
        for (int slot : {14, 17, 12, 22}) {
            const int k = o * g + slot;
            ++n;
            r.wat[k] = 30.0f + n;
            r.dryf[k] = 0.35f + 0.02f * n;
            r.edf[k] = 6.5f + 0.1f * n;
            r.pdid[k] = 60.0f + 5.0f * n; // lean in protein for the larger animals
            r.prf[k] = 0.05f + 0.002f * n;
            r.rfi[k] = 0.1f * n;
        }
    r.wat[30] = 80.0f;
    r.dryf[30] = 0.45f;
    r.edf[30] = 6.9f;
    r.pdid[30] = 95.0f;
    r.prf[30] = 0.08f;
    r.rfi[30] = 0.3f;
    for (int g = 0; g <= cb; ++g) {
        r.watwf[g] = 8.0f;
        r.dryfwf[g] = 0.9f;
        r.edfwf[g] = 10.5f;
        r.pdidwf[g] = 160.0f;
        r.prfwf[g] = 0.6f;
        r.dryfwf2[g] = 0.6f;
        r.edfwf2[g] = 7.2f;
        r.pdidwf2[g] = 100.0f;
        r.prfwf2[g] = 0.25f;
        r.rfifc1[g] = 0.01f;
        r.rfimc1[g] = 0.02f;
        r.rfifc2[g] = 0.03f;
        r.rfimc2[g] = 0.04f;
    }
    r.wat10 = 20.0f;
    r.dryf10 = 0.5f;
    r.edf10 = 7.0f;
    r.pdid10 = 90.0f;
    r.prf10 = 0.15f;
    r.rfi10 = 0.05f;
    r.prwt = 0.002f;
    r.losff = 10.0f;
    r.loswf = 5.0f;
}

struct Stage : ::testing::Test {
    std::unique_ptr<kalmi::Run> run = std::make_unique<kalmi::Run>();
    Record& r = run->r;
    void SetUp() override { herd(r); }
};

// Direct sums in long double, for the independent checks.
long double sum_pow(double W0, double g, int from, int to, double p)
{
    long double s = 0;
    for (int t = from; t <= to; ++t)
        s += std::pow(static_cast<long double>(W0 + g * t), static_cast<long double>(p));
    return s;
}

long double y(const LactationCurve& lc, double t)
{
    return lc.a * std::pow(static_cast<long double>(t), static_cast<long double>(lc.b)) *
           std::exp(static_cast<long double>(lc.c) * t);
}

// The lactation day sum written out day by day for whole s and L: the days to
// conception, the conception day once more in pregnancy, then the days after it.
long double milk_by_days(const LactationCurve& lc, int s, int L)
{
    long double m = 0;
    for (int t = 1; t <= s; ++t)
        m += y(lc, t);
    if (s > 0)
        m += y(lc, s) * std::exp(static_cast<long double>(lc.dpar));
    for (int t = s + 1; t <= L; ++t)
        m += y(lc, t) * std::exp(static_cast<long double>(lc.dpar) * (t - s));
    return m;
}

void expect_rel(double got, long double want, double tol, const std::string& what)
{
    EXPECT_NEAR(got, static_cast<double>(want), tol * std::fabs(static_cast<double>(want))) << what;
}

} // namespace

// ---- lactation day sum -----------------------------------------------------

TEST(LactationDaySum, CountsTheDayValuesOfEachKindOfState)
{
    // A flat curve of 1 kg counts the day-values the sum takes.
    const LactationCurve flat{1.0f, 1e-30f, 0.0f, 0.0f};
    struct Case {
        float s, L, values;
        const char* what;
    } cases[] = {
        {100.0f, 300.0f, 301.0f, "pregnant, conception on day 100"},
        {30.0f, 30.0f, 31.0f, "culled for difficult calving after 30 days"},
        {0.0f, 250.5f, 250.5f, "culled open, with the fractional last day"},
        {100.5f, 300.0f, 301.0f, "conception within a day"},
        {320.0f, 300.0f, 321.0f, "conception after the last day in milk"},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(lactation_daysum(flat, c.s, c.L), c.values) << c.what;
}

TEST(LactationDaySum, MatchesTheDayByDaySum)
{
    const LactationCurve lc{24.0f, 0.21f, -0.0028f, -0.0011f};
    expect_rel(lactation_daysum(lc, 100.0f, 300.0f), milk_by_days(lc, 100, 300), 2e-6, "s 100, L 300");
    const LactationCurve dys{24.0f, 0.21f, -0.0028f, 0.0f};
    expect_rel(lactation_daysum(dys, 30.0f, 30.0f), milk_by_days(dys, 30, 30), 2e-6, "s 30, L 30");
    // The 305-day yield has no fractional last day, whatever the state's days in milk.
    expect_rel(lactation_305(lc, 100.0f), milk_by_days(lc, 100, 305), 2e-6, "305 days");
}

TEST(LactationDaySum, WeightsEachTermByItsTablePosition)
{
    const LactationCurve lc{24.0f, 0.21f, -0.0028f, -0.0011f};
    const float s = 100.25f, L = 300.5f;
    std::unique_ptr<float[]> w(new float[DL]);

    // A table of ones gives the unweighted sum.
    for (int i = 0; i < DL; ++i)
        w[i] = 1.0f;
    EXPECT_FLOAT_EQ(lactation_daysum(lc, s, L, w.get(), DL), lactation_daysum(lc, s, L));

    // Only position (int)s + 1: the fraction of the conception day and the rest of it.
    std::memset(w.get(), 0, DL * sizeof(float));
    w[101] = 1.0f;
    // Day 101 also opens the days in pregnancy.
    const long double part = 0.25L * y(lc, s) + 0.75L * y(lc, s) * std::exp(0.75L * lc.dpar) +
                             y(lc, 101) * std::exp(static_cast<long double>(lc.dpar * (101.0f - s)));
    expect_rel(lactation_daysum(lc, s, L, w.get(), DL), part, 2e-6, "conception day");

    // Only position max((int)L, (int)s) + 1: the fractional last day.
    w[101] = 0.0f;
    w[301] = 1.0f;
    EXPECT_EQ(lactation_last_position(s, L), 301);
    const long double last = 0.5L * y(lc, L) * std::exp(static_cast<long double>(lc.dpar) * (L - s));
    expect_rel(lactation_daysum(lc, s, L, w.get(), DL), last, 2e-6, "last day");

    // A table shorter than the days it would weight reads nothing past its end.
    EXPECT_EQ(lactation_daysum(lc, s, L, w.get(), 301), 0.0f);
}

// ---- pregnancy curve -------------------------------------------------------

TEST(PregnancyCurve, SumsWholeDaysAndTheFractionAndNothingBeforeConception)
{
    long double e = 0, p = 0;
    for (int t = 1; t <= 280; ++t) {
        e += std::exp(t * (0.03233L - 0.0000275L * t)) * (0.4504L - 0.000766L * t);
        p += std::exp(t * (0.0278L - 0.0000176L * t)) * (0.00167L - 0.00000211L * t);
    }
    const PregnancySums whole = pregnancy_sums(280.0f, false);
    expect_rel(whole.e, e, 1e-5, "energy");
    expect_rel(whole.p, p, 1e-5, "protein");
    const PregnancySums half = pregnancy_sums(280.5f, true);
    EXPECT_NEAR(half.e - whole.e, 0.5 * std::exp(280.5 * (0.03233 - 0.0000275 * 280.5)) * (0.4504 - 0.000766 * 280.5), 1e-3);
    EXPECT_EQ(pregnancy_sums(280.5f, false).e, whole.e);
    // Days pregnant below 0 (conception after the cow left): no requirement, never a negative one.
    for (float x : {-0.5f, -12.25f, 0.0f}) {
        EXPECT_EQ(pregnancy_sums(x, true).e, 0.0f) << x;
        EXPECT_EQ(pregnancy_sums(x, true).p, 0.0f) << x;
    }
}

// ---- young stock -----------------------------------------------------------

TEST_F(Stage, FirstCalfPeriodOfSixtyAndAHalfDaysSumsDaysOneToSixty)
{
    nutrition(run->r);
    // Calf 8 of group 0 is sold at 75 days.
    const double bw = r.bw[8], g = r.adg[8];
    ASSERT_FLOAT_EQ(r.dc1[8], 60.5f);
    const long double S1 = sum_pow(bw, g, 1, 60, 0.75);
    expect_rel(r.ne[8], (5.69 * g + 1.75 * g * g - 2.67) * 60.5 + 0.42 * S1, 1e-6, "ne");
    expect_rel(r.pdi[8], (274.48 * g - 16.53 * g * g - 8.88) * 60.5 + 3.25 * S1, 1e-6, "pdi");

    // Its second period holds days 61 to 75 and the days 75 - 60 in the growth term.
    const long double S2 = sum_pow(bw, g, 61, 75, 0.75);
    expect_rel(r.ne2[8], (0.319 + 0.2581 * g) * S2, 1e-6, "ne2");
    expect_rel(r.pdi2[8], 220.5 * g * 15 + (3.25 + 0.98 * g) * S2, 1e-6, "pdi2");
    EXPECT_FLOAT_EQ(r.dc2[8], 75.0f - 60.5f);

    // Calf 9 is sold at 42 days, before the period ends: no second period.
    for (int k : {9, r.CC + 9}) {
        EXPECT_FLOAT_EQ(r.dc1[k], 42.0f) << k;
        const double g9 = r.adg[k];
        const long double S = sum_pow(r.bw[k], g9, 1, 42, 0.75);
        expect_rel(r.ne[k], (5.69 * g9 + 1.75 * g9 * g9 - 2.67) * 42 + 0.42 * S, 1e-6, "ne[9]");
        EXPECT_EQ(r.ne2[k], 0.0f) << k;
        EXPECT_EQ(r.pdi2[k], 0.0f) << k;
        EXPECT_EQ(r.f2[k], 0.0f) << k;
    }
}

TEST_F(Stage, BreedingMaleLeavingBeforeWeaning)
{
    nutrition(run->r); // leaves at 100.4 days, weaned at 120
    const double g = r.adg[10], bw = r.bw[10];
    const long double S = sum_pow(bw, g, 61, 100, 0.75) +
                          0.4L * std::pow(static_cast<long double>(static_cast<float>(bw + g * 100.4f)), 0.75L);
    expect_rel(r.ne2[10], (0.302 + 0.228 * g) * S, 1e-6, "ne2[10]");
    expect_rel(r.pdi2[10], 220.5 * g * 40 + (3.25 + 0.98 * g) * S, 1e-6, "pdi2[10]");
    EXPECT_EQ(r.ne10, 0.0f);
    EXPECT_EQ(r.pdi10, 0.0f);
    EXPECT_EQ(r.f10, 0.0f);
    // Its second feeding period runs to weaning all the same.
    EXPECT_FLOAT_EQ(r.dc2[10], 120.0f - 60.5f);
}

TEST_F(Stage, BreedingMaleStayingPastWeaningHasThreeFeedParts)
{
    r.age[10] = 200.0f;
    nutrition(run->r);
    const float a = 80.0f;
    const double W0 = static_cast<float>(r.bw[10] + r.adg[10] * 120.0f), g = r.adg10;
    long double S = sum_pow(W0, g, 1, 80, 0.75);
    expect_rel(r.ne10, (0.25 * g + 0.34 * 1.0) * S, 1e-6, "ne10");
    expect_rel(r.pdi10, 220.0 * a * g + (3.25 + 0.7 * g) * S, 1e-6, "pdi10");
    // Water at the calf rate to weaning and at wat10 after it.
    EXPECT_FLOAT_EQ(r.costwt[10], a * r.wat10 * r.prwt + r.wat[10] * r.prwt * 120.0f);
    const double first = r.f[10] * r.prf[10] * r.kfw, second = r.f2[10] * r.prf2[10] * r.kfw,
                 after = r.prf10 * r.f10 * r.kfw;
    EXPECT_GT(first, 0.0);
    EXPECT_GT(second, 0.0);
    EXPECT_GT(after, 0.0);
    expect_rel(r.costf[10], r.costwt[10] + first + second + after, 1e-6, "costf[10]");
    // Its second period ends at weaning: whole days 61 to 120, no fractional day,
    // and 120 - 60 growth days.
    const double g2 = r.adg[10];
    const long double S2 = sum_pow(r.bw[10], g2, 61, 120, 0.75);
    expect_rel(r.ne2[10], (0.302 + 0.228 * g2) * S2, 1e-6, "ne2[10]");
    expect_rel(r.pdi2[10], 220.5 * g2 * 60 + (3.25 + 0.98 * g2) * S2, 1e-6, "pdi2[10]");
    EXPECT_FLOAT_EQ(r.dc2[10], 120.0f - 60.5f);
    // The post-weaning dry matter is the larger of energy and protein, per day, plus rfi10.
    EXPECT_FLOAT_EQ(r.tdry10, std::max(r.ne10 / r.edf10, r.pdi10 / r.pdid10));
    expect_rel(r.f10, (r.tdry10 / a + r.rfi10) * a / r.dryf10, 1e-6, "f10");
}

// A first feeding period that outlasts weaning (130.5 days, weaned at 120): the
// breeding male is fed as a calf until weaning, as the calves raised to weaning
// are, has no second period (not one of -10 growth days, which would make its
// protein need negative), and its days after weaning are those of any calf
// that stays.
TEST_F(Stage, BreedingMaleWithAFirstPeriodBeyondWeaning)
{
    r.age[10] = 200.0f;
    r.agec1[0] = 130.5f;
    nutrition(run->r);
    const double g = r.adg[10], bw = r.bw[10];
    EXPECT_FLOAT_EQ(r.dc1[10], 120.0f);
    const long double S1 = sum_pow(bw, g, 1, 120, 0.75);
    expect_rel(r.ne[10], (5.69 * g + 1.75 * g * g - 2.67) * 120.0 + 0.42 * S1, 1e-6, "ne[10]");
    expect_rel(r.pdi[10], (274.48 * g - 16.53 * g * g - 8.88) * 120.0 + 3.25 * S1, 1e-6, "pdi[10]");
    EXPECT_EQ(r.ne2[10], 0.0f);
    EXPECT_EQ(r.pdi2[10], 0.0f);
    EXPECT_EQ(r.dc2[10], 0.0f);
    // A period of no days eats nothing but its residual intake.
    EXPECT_EQ(r.ddry2[10], r.rfi2[10]);
    EXPECT_EQ(r.f2[10], 0.0f);
    const double W0 = static_cast<float>(r.bw[10] + r.adg[10] * 120.0f), g10 = r.adg10;
    const long double S = sum_pow(W0, g10, 1, 80, 0.75);
    expect_rel(r.ne10, (0.25 * g10 + 0.34 * 1.0) * S, 1e-6, "ne10");
    EXPECT_TRUE(std::isfinite(r.costf[10]));
}

TEST_F(Stage, CastratesOfMaturityTypeOneNeedMoreEnergyAndLessProtein)
{
    // Group 1 is of type 1 and group 0 of type 2; give them the same inputs.
    r.bwf[1] = r.bwf[0];
    r.agew[1] = r.agew[0];
    r.adgwsf[1] = r.adgwsf[0];
    r.wwm[1] = r.wwm[0];
    nutrition(run->r);
    EXPECT_FLOAT_EQ(r.kce[1], 1.15f);
    EXPECT_FLOAT_EQ(r.kcp[1], 0.9f);
    for (int m : {5, 16, 17}) {
        EXPECT_NEAR(r.ne[r.CC + m] / r.ne[m], 1.15, 1e-6) << m;
        EXPECT_NEAR(r.pdi[r.CC + m] / r.pdi[m], 0.9, 1e-6) << m;
    }
}

TEST_F(Stage, FattenedAndRearingFamiliesAgainstDirectSums)
{
    nutrition(run->r);
    const double kt = r.ktb; // tech1 1
    // Fattened heifer of group 0, slaughtered at 540.75 days.
    {
        const int k = 12;
        const double g = r.adg[k], D = 540.75 - 120, W0 = r.wwf[0];
        auto sum = [&](auto f) {
            long double s = 0;
            for (int t = 1; t <= 420; ++t)
                s += f(static_cast<float>(W0 + static_cast<float>(g) * static_cast<float>(t)));
            return s + 0.75L * f(static_cast<float>(W0 + static_cast<float>(g) * static_cast<float>(D)));
        };
        const long double S14 = sum([](double w) { return std::pow(w, 1.4); });
        const long double S = sum([](double w) { return std::pow(w, 0.75); });
        const long double Sp = sum([](double w) { return 0.147 * w + 3.25 * std::pow(w, 0.75); });
        expect_rel(r.ne[k], 0.0022 * S14 + 0.348 * kt * S + 7.254 * D * std::pow(g, 1.7), 1e-6, "ne[12]");
        expect_rel(r.pdi[k], Sp + D * (216.3 * g - 5.0), 1e-6, "pdi[12]");
    }
    // Fattened bull of group 1, culled at 410 days.
    {
        const int k = r.CC + 15;
        const double g = r.adg[k], D = 410 - 100;
        EXPECT_FLOAT_EQ(r.adg[k], 1.2f * 0.95f);
        const long double S = sum_pow(r.wwm[1], g, 1, 310, 0.75);
        expect_rel(r.ne[k], 2.5 * g * D + (0.34 * kt + 0.16 * g) * S, 1e-6, "ne bull group 1");
        expect_rel(r.pdi[k], 220 * g * D + (3.25 + 0.85 * g) * S, 1e-6, "pdi bull group 1");
    }
    // Rearing heifer at first calving: gain from weaning to first calving.
    {
        const double g = (560.0 - 120.0) / (745.0 - 120.0);
        EXPECT_FLOAT_EQ(r.adg[22], static_cast<float>(g));
        const long double S = sum_pow(r.wwf[0], r.adg[22], 1, 625, 0.75);
        long double e = 0;
        for (int t = 1; t <= 282; ++t) // lgpre 281.9995 counts 282 days
            e += std::exp(t * (0.03233L - 0.0000275L * t)) * (0.4504L - 0.000766L * t);
        const long double nepc = 0.0024192L * r.bw[3] * e;
        expect_rel(r.nepc[22], nepc, 1e-5, "nepc[22]");
        expect_rel(r.ne[22], (0.311 * kt + 0.261 * r.adg[22]) * S + nepc, 1e-5, "ne[22]");
    }
    // Pregnant heifer sold 160 days after first mating, and the group-1 one 180 days after.
    EXPECT_FLOAT_EQ(r.dp[24], 160.0f);
    EXPECT_FLOAT_EQ(r.nepc[24], static_cast<float>(0.0024192 * r.bw[3] * pregnancy_sums(160.0f, false).e));
    EXPECT_FLOAT_EQ(r.nepc[r.CC + 24],
                    static_cast<float>(0.0024192 * r.bw[r.CC + 3] * pregnancy_sums(180.0f, false).e));
    EXPECT_FLOAT_EQ(r.adg[r.CC + 24], (0.8f * 330.0f + 180.0f * 0.72f) / 510.0f);
}

// The families not checked above, each against its formula over a direct day
// sum of the growth line (whole days, then the fractional day).
TEST_F(Stage, RemainingFamiliesAgainstDirectSums)
{
    nutrition(run->r);
    const double kt = r.ktb; // tech1 1
    const int o = r.CC;
    auto line = [](double W0, double g, double D, auto f) {
        const float w0 = static_cast<float>(W0), gf = static_cast<float>(g), Df = static_cast<float>(D);
        const int n = static_cast<int>(Df);
        long double s = 0;
        for (int t = 1; t <= n; ++t)
            s += f(static_cast<double>(w0 + gf * static_cast<float>(t)));
        return s + (Df - n) * f(static_cast<double>(w0 + gf * Df));
    };
    auto p75 = [](double w) { return std::pow(w, 0.75); };
    struct Case {
        int k;
        double D, W0, g;
        long double ne, pdi;
        const char* what;
    };
    std::vector<Case> cases;
    { // fattened bull of group 0, slaughtered at 520.5 days
        const double D = 520.5 - 120, g = static_cast<float>(1.2f * 0.9f), S = static_cast<double>(line(130, g, D, p75));
        cases.push_back({14, D, 130, g, (0.34 * kt + 0.25 * g) * S, 220 * g * D + (3.25 + 0.7 * g) * S, "bull 14"});
    }
    { // castrate of group 0 (maturity type 2), slaughtered at 560.25 days
        const double D = 560.25 - 120, g = static_cast<float>(1.1f * 0.9f), S = static_cast<double>(line(130, g, D, p75));
        cases.push_back({17, D, 130, g, (0.34 * kt + 0.275 * g) * S, 220 * g * D + (3.25 + 1.05 * g) * S,
                         "castrate 17"});
    }
    { // fattened heifer of group 1, culled at 420 days
        const double D = 420 - 100, g = 0.95f, S = static_cast<double>(line(130, g, D, p75));
        const long double S13 = line(130, g, D, [](double w) { return std::pow(w, 1.3); });
        const long double Sp = line(130, g, D, [](double w) { return 0.147 * w + 3.25 * std::pow(w, 0.75); });
        cases.push_back({o + 13, D, 130, g, 0.004 * S13 + 0.348 * kt * S + 5.584 * D * g * g,
                         Sp + D * (216.3 * g - 5.0), "heifer group 1"});
    }
    { // rearing heifer of group 0 failing to conceive: to first mating and the mating period
        const double D = 450 - 120 + 95, g = 0.8f, S = static_cast<double>(line(120, g, D, p75));
        cases.push_back({19, D, 120, g, (0.311 * kt + 0.261 * g) * S, 220.5 * g * D + (3.25 + 0.98 * g) * S,
                         "rearing 19"});
    }
    { // cross-bred heifer culled before mating
        const double D = 430 - 100, g = 0.8f, S = static_cast<double>(line(130, g, D, p75));
        cases.push_back({o + 18, D, 130, g, (0.311 * kt + 0.261 * g) * S, 220.5 * g * D + (3.25 + 0.98 * g) * S,
                         "rearing group 1"});
    }
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(r.d[c.k], static_cast<float>(c.D)) << c.what;
        EXPECT_FLOAT_EQ(r.adg[c.k], static_cast<float>(c.g)) << c.what;
        expect_rel(r.ne[c.k], c.ne, 1e-6, std::string("ne ") + c.what);
        expect_rel(r.pdi[c.k], c.pdi, 1e-6, std::string("pdi ") + c.what);
    }
}

TEST_F(Stage, HeifersBeyondPregnancyOrSoldAtWeaningGetNoShare)
{
    r.age[24] = 450.0f + 283.0f; // 283 days after first mating, pregnancy counts 282
    r.age[23] = 110.0f;          // sold before weaning at 120
    nutrition(run->r);
    EXPECT_EQ(r.nepc[24], 0.0f);
    EXPECT_EQ(r.pdipc[24], 0.0f);
    EXPECT_EQ(r.ne[23], 0.0f);
    EXPECT_EQ(r.d[23], 0.0f);
    // Its period has no days: the daily dry matter is the residual intake alone, and no feed is bought.
    EXPECT_FLOAT_EQ(r.ddry[23], r.rfi[22]);
    EXPECT_EQ(r.f[23], 0.0f);
    EXPECT_EQ(r.costf[23], 0.0f);
}

TEST_F(Stage, CalvesRaisedToWeaning)
{
    nutrition(run->r);
    // Group 0: first period 60.5 days, second to weaning at 120.
    const double gm = r.kgcmf[0] * r.adgcf[0];
    const float W0 = r.bwf[0] * r.kbwmf[0];
    EXPECT_FLOAT_EQ(r.adgcm[0], static_cast<float>(gm));
    const long double S1 = sum_pow(W0, r.adgcm[0], 1, 60, 0.75);
    const long double S2 = sum_pow(W0, r.adgcm[0], 61, 120, 0.75);
    expect_rel(r.newm[0], (5.69 * gm + 1.75 * gm * gm - 2.67) * 60.5 + 0.42 * S1, 1e-6, "newm");
    expect_rel(r.newm2[0], (0.302 + 0.228 * gm) * S2, 1e-6, "newm2");
    expect_rel(r.pdiwm2[0], 220.5 * gm * 60 + (3.25 + 0.98 * gm) * S2, 1e-6, "pdiwm2");
    // Water over the whole time to weaning; feed of both periods with the loss factor kfw.
    const float kfw = 100.0f / 95.0f;
    EXPECT_FLOAT_EQ(r.kfw, kfw);
    expect_rel(r.costfwf[0],
               120.0 * r.watwf[0] * r.prwt + r.fwf[0] * r.prfwf[0] * kfw + r.fwf2[0] * r.prfwf2[0] * kfw, 1e-6,
               "costfwf");
    expect_rel(r.fwf[0], (r.tdrywf[0] / 60.5 + r.rfifc1[0]) * 60.5 / r.dryfwf[0], 1e-6, "fwf");

    // With weaning before the first period ends there is no second period.
    r.agec1[1] = 120.0f;
    nutrition(run->r);
    EXPECT_FLOAT_EQ(r.d1w[1], 100.0f);
    EXPECT_EQ(r.newf2[1], 0.0f);
    EXPECT_EQ(r.fwf2[1], 0.0f);
    EXPECT_FLOAT_EQ(r.ddrywf2[1], r.rfifc2[1]);
}

// ---- cows ------------------------------------------------------------------

TEST_F(Stage, CowStatesDaysAndMaintenance)
{
    r.ci[0] = 400.0f;
    r.dayslac[0] = 340.0f;
    nutrition(run->r);
    // dd 60 of a 400-day cycle: 0.15 dry, 0.85 in milk; kbd 1 and kbl 1.2 give 1.17.
    EXPECT_FLOAT_EQ(r.nd[0], 0.15f);
    EXPECT_FLOAT_EQ(r.nl[0], 0.85f);
    const double base30 = 400.0 * 0.293 * 1.25 * std::pow(static_cast<double>(r.ww[30]), 0.75);
    EXPECT_NEAR(r.nem[30] / base30, 1.17, 1e-6);
    const double base28 = r.d[28] * 0.293 * 1.25 * std::pow(static_cast<double>(r.ww[28]), 0.75);
    EXPECT_NEAR(r.nem[28] / base28, 1.2, 1e-6);
    EXPECT_FLOAT_EQ(r.kt, r.ktp); // tech2 3

    EXPECT_FLOAT_EQ(r.d[25], 200.0f);
    EXPECT_FLOAT_EQ(r.d[26], 30.0f);
    EXPECT_FLOAT_EQ(r.d[28], 340.0f);
    EXPECT_EQ(r.d[29], 0.0f);
    EXPECT_FLOAT_EQ(r.dl[30], 340.0f);
    EXPECT_FLOAT_EQ(r.dp[25], 100.0f);
    EXPECT_FLOAT_EQ(r.dp[30], r.lgpre);
    EXPECT_FLOAT_EQ(r.sp[30], 100.0f);
    EXPECT_FLOAT_EQ(r.sp[26], 30.0f);
    EXPECT_EQ(r.sp[28], 0.0f);
    EXPECT_FLOAT_EQ(r.ww[26], 540.0f);
    EXPECT_FLOAT_EQ(r.ww[27], 570.0f);
    EXPECT_FLOAT_EQ(r.ww[32], 600.0f);
    EXPECT_FLOAT_EQ(r.ww[37], 680.0f);
    EXPECT_FLOAT_EQ(r.neg[27], 200.0f * 0.3f * 22.0f);
    EXPECT_EQ(r.neg[37], 0.0f);
    EXPECT_EQ(r.nd[3], 0.0f); // the last cycle has no dry period

    // Days per state weighted by l2, in years.
    double days = 0;
    for (int k = 25; k <= r.CC; ++k)
        days += r.d[k] * r.l2[k - 24];
    EXPECT_NEAR(r.cowyear, days / 365, 1e-5);
}

TEST_F(Stage, MilkOfTheCowStates)
{
    nutrition(run->r);
    // Pregnant state of cycle 1: conception on day 100 and 300 days in milk.
    const LactationCurve lc1{r.a1, r.b1, r.c1, r.d1};
    EXPECT_NEAR(r.a1, (80.0 - 9.07184) / 2.96, 1e-4);
    expect_rel(r.milksum[30], milk_by_days(lc1, 100, 300), 2e-6, "milksum[30]");
    // Culled for difficult calving after 30 days: no pregnancy factor.
    const LactationCurve dys{r.a1, r.b1, r.c1, 0.0f};
    expect_rel(r.milksum[26], milk_by_days(dys, 30, 30), 2e-6, "milksum[26]");
    // Culled open: exactly its days in milk. Kept open: nothing.
    expect_rel(r.milksum[28], milk_by_days(dys, 0, 300), 2e-6, "milksum[28]");
    EXPECT_EQ(r.milksum[29], 0.0f);
    // Cycle 3 takes a2 with the shapes of later lactations; the last cycle has no pregnancy factor.
    const LactationCurve lc3{r.a2, r.b3, r.c3, r.d3};
    expect_rel(r.milksum[42], milk_by_days(lc3, 100, 300), 2e-6, "milksum[42]");
    const LactationCurve last{r.a2, r.b3, r.c3, 0.0f};
    expect_rel(r.milksum[43], milk_by_days(last, 0, 200), 2e-6, "milksum[43]");

    // Base run: the milk is kept.
    for (int k = 25; k <= r.CC; ++k)
        EXPECT_EQ(r.zzmilksum[k], r.milksum[k]) << k;

    // 305-day yields and herd means.
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(r.milk305[c], lactation_305(curve_of_state(r, 30 + 6 * c), 100.0f)) << c;
    EXPECT_FLOAT_EQ(r.milk21, r.milk305[1] / r.milk305[0]);
    const double ave = 0.25 * r.milk305[0] + 0.25 * r.milk305[1] + 0.5 * r.milk305[2];
    EXPECT_NEAR(r.milk305ave, ave, 1e-3);
    EXPECT_NEAR(r.fat305ave, 4.1 * ave * 0.01, 1e-3);

    // A later pass keeps the base run's milk even when the milk changes.
    r.trait = 31;
    r.evrun = 2;
    r.milk *= 1.01f;
    const float base26 = r.zzmilksum[26];
    nutrition(run->r);
    EXPECT_GT(r.milksum[26], base26);
    EXPECT_EQ(r.zzmilksum[26], base26);
}

TEST(CowStates, ThreeCyclesHaveNoThirdPregnantState)
{
    auto run = std::make_unique<kalmi::Run>();
    herd(run->r, 3, 0);
    run->r.milk305[2] = 123.0f; // left from elsewhere: cleared
    nutrition(run->r);
    const Record& r = run->r;
    EXPECT_GT(r.milk305[1], 0.0f);
    EXPECT_EQ(r.milk305[2], 0.0f);
    const double ave = r.l3[0] * r.milk305[0] + r.l3[1] * r.milk305[1];
    EXPECT_NEAR(r.milk305ave, ave, 1e-3);
}

TEST(CowStates, FifteenCyclesLeaveTheLastWithoutPregnancy)
{
    auto run = std::make_unique<kalmi::Run>();
    herd(run->r, 15, 1);
    nutrition(run->r);
    const Record& r = run->r;
    ASSERT_EQ(r.CC, 112);
    for (int i = 1; i < 15; ++i) {
        EXPECT_GT(r.nepc[6 * i + 24], 0.0f) << i;
        EXPECT_GT(r.pdipc[6 * i + 24], 0.0f) << i;
        EXPECT_EQ(curve_of_state(r, 6 * i + 24).dpar, i == 1 ? r.d1 : i == 2 ? r.d2 : r.d3) << i;
    }
    for (int k = 6 * 15 + 19; k <= 6 * 15 + 22; ++k) {
        EXPECT_EQ(r.nepc[k], 0.0f) << k;
        EXPECT_EQ(r.pdipc[k], 0.0f) << k;
        EXPECT_EQ(r.dp[k], 0.0f) << k;
        EXPECT_EQ(r.sp[k], 0.0f) << k;
        EXPECT_EQ(curve_of_state(r, k).dpar, 0.0f) << k;
    }
    // The lost state of the last cycle milks its days with no pregnancy factor.
    const LactationCurve last{r.a2, r.b3, r.c3, 0.0f};
    expect_rel(r.milksum[109], milk_by_days(last, 0, 200), 2e-6, "milksum[109]");
}

TEST_F(Stage, LateConceptionGivesNoNegativePregnancy)
{
    // Conception on day 230.5 of a 400-day cycle: the lost and culled states
    // leave at 200 days, 30.5 days before conception.
    r.intconc[1] = 170.5f;
    nutrition(run->r);
    for (int k : {31, 33}) {
        EXPECT_FLOAT_EQ(r.dp[k], -30.5f) << k;
        EXPECT_EQ(r.nepc[k], 0.0f) << k;
        EXPECT_EQ(r.pdipc[k], 0.0f) << k;
    }
}

TEST_F(Stage, RequirementsAreTheSumOfTheirParts)
{
    herd(r, 6, 1);
    nutrition(run->r);
    for (int k = 25; k <= r.CC; ++k) {
        EXPECT_EQ(r.ne[k], r.nel[k] + r.nem[k] + r.neg[k] + r.nepc[k]) << k;
        EXPECT_EQ(r.pdi[k], r.pdil[k] + r.pdim[k] + r.pdig[k] + r.pdipc[k]) << k;
        EXPECT_NEAR(r.nel[k], r.milksum[k] * (0.37 * 4.1 + 0.95 + 0.21 * 3.4 + 0.07), 1e-3 * r.nel[k] + 1e-6) << k;
    }
}

// ---- dry matter and feed cost ---------------------------------------------

// For every category: tdry by the feedcost option, fresh feed from the daily
// dry matter, and the cost as water plus fresh feed times price times loss factor.
void check_feed(const Record& r)
{
    for (int k = 1; k < r.i4; ++k) {
        const int g = k > r.CC ? 1 : 0, m = k - r.CC * g;
        const bool absent = (m == 4 || m == 14 || m == 15) ? r.pbf[g] == 0
                            : (m == 5 || m == 16 || m == 17) ? r.cast[g] == 0
                            : (m == 6 || m == 12 || m == 13) ? r.pff[g] == 0
                                                              : false;
        if (absent) {
            EXPECT_EQ(r.costf[k], 0.0f) << k;
            continue;
        }
        const float e = r.edf[k] > 0 ? r.ne[k] / r.edf[k] : 0.0f;
        const float p = r.pdid[k] > 0 ? r.pdi[k] / r.pdid[k] : 0.0f;
        EXPECT_EQ(r.tdry[k], r.feedcost == 1 ? (p > e ? p : e) : e) << k;
        const bool calf = m == 8 || m == 9 || (m == 10 && g == 0);
        const double D = calf ? r.dc1[k] : r.d[k];
        const double f = r.dryf[k] > 0 ? ((D > 0 ? r.tdry[k] / D : 0.0) + r.rfi[k]) * D / r.dryf[k] : 0.0;
        EXPECT_NEAR(r.f[k], f, 1e-5 * f + 1e-9) << k;
        if (calf)
            continue;
        const bool fat = m == 4 || m == 5 || m == 6 || (m >= 12 && m <= 17);
        const double cost = r.f[k] * r.prf[k] * (fat ? r.kff : r.kfw) + r.d[k] * r.wat[k] * r.prwt;
        EXPECT_NEAR(r.costf[k], cost, 1e-5 * cost + 1e-9) << k;
    }
}

TEST_F(Stage, FeedOfEveryCategory)
{
    for (int feedcost : {1, 2}) {
        SCOPED_TRACE(feedcost);
        r.feedcost = feedcost;
        nutrition(run->r);
        check_feed(r);
    }
    // Slot rations reach the categories that share them.
    EXPECT_EQ(r.edf[15], r.edf[14]);
    EXPECT_EQ(r.rfi[r.CC + 7], r.rfi[r.CC + 22]);
    EXPECT_EQ(r.pdid[37], r.pdid[30]);
    EXPECT_EQ(r.rfi[9], r.rfimc1[0]);
    EXPECT_EQ(r.rfi2[8], r.rfifc2[0]);
    EXPECT_EQ(r.dryf2[r.CC + 9], r.dryfwf2[1]);
}

TEST_F(Stage, ProteinPoorRationTakesTheProteinAmountOnlyWithFeedcostOne)
{
    r.pdid[22] = 20.0f; // poor in PDI, rich in energy
    r.edf[22] = 11.0f;
    nutrition(run->r);
    const float e = r.ne[19] / 11.0f, p = r.pdi[19] / 20.0f;
    ASSERT_GT(p, e);
    EXPECT_EQ(r.tdry[19], p);
    r.feedcost = 2;
    nutrition(run->r);
    EXPECT_EQ(r.tdry[19], e);
}

TEST_F(Stage, FeedLossFactors)
{
    nutrition(run->r);
    EXPECT_FLOAT_EQ(r.kff, 100.0f / 90.0f);
    // A fattened heifer's feed costs 11.1 % more than at its bare price; its water is not multiplied.
    const float bare = r.f[12] * r.prf[12];
    EXPECT_NEAR((r.costf[12] - r.costwt[12]) / bare, 1.0 / 0.9, 1e-6);
    // So does a fattened bull of group 1.
    const int k = r.CC + 14;
    EXPECT_NEAR((r.costf[k] - r.costwt[k]) / (r.f[k] * r.prf[k]), 1.0 / 0.9, 1e-6);

    // Without fattening there is no kff.
    for (int g = 0; g < 2; ++g)
        r.pbf[g] = r.pff[g] = r.paf[g] = r.cast[g] = 0;
    r.losff = 100.0f; // not read then
    nutrition(run->r);
    EXPECT_EQ(r.kff, 0.0f);
    EXPECT_EQ(r.costf[12], 0.0f);
    check_feed(r);
}

TEST_F(Stage, MeaninglessInputsStopTheRun)
{
    struct Case {
        void (*set)(Record&);
        std::string text;
    };
    // the files' items by their places in their tables
    auto item_of = [](const char* file, const char* name) {
        return std::string(file) + ", item " + testutil::dairy_item(file, name) + " (" + name + ")";
    };
    auto cow_item = [&](const char* name) { return item_of("INPUT11.TXT", name); };
    const Case cases[] = {
        {[](Record& r) { r.losff = 100.0f; }, cow_item("losff")},
        {[](Record& r) { r.loswf = 120.0f; }, cow_item("loswf")},
        {[](Record& r) { r.loswf = NAN; }, cow_item("loswf")},
        {[](Record& r) { r.ageh1cal[0] = 120.0f; }, "age at first calving"},
        {[](Record& r) { r.age[r.CC + 24] = 100.0f; }, "INPUT15.TXT, item " + testutil::dairy_item("INPUT15.TXT", "age[24]") + ")"},
        {[](Record& r) { r.b2 = 0.0f; }, item_of("INPUT22.TXT", "b2")},
        {[](Record& r) { r.b3 = -0.05f; }, item_of("INPUT22.TXT", "b3")},
    };
    for (const Case& c : cases) {
        herd(r);
        c.set(r);
        testing::internal::CaptureStdout();
        EXPECT_THROW(nutrition(run->r), common::Stop) << c.text;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find(c.text), std::string::npos) << out;
    }
}

// ---- restore identity ------------------------------------------------------

// A pass with moved inputs between two passes on the base inputs leaves no
// trace: the second pass on the base inputs gives the record of the first.
TEST(NutritionPasses, RestoredInputsGiveTheBaseRecord)
{
    for (int cb : {0, 1}) {
        SCOPED_TRACE(cb);
        auto run = std::make_unique<kalmi::Run>();
        Record& r = run->r;
        herd(r, 5, cb);
        r.age[23] = 100.0f; // a period of no days, with a residual intake
        r.age[10] = 200.0f;
        nutrition(run->r);
        auto base = std::make_unique<Record>(r);

        r.trait = 5;
        r.evrun = 2;
        const float bwf = r.bwf[0], rfi = r.rfi[22], milk = r.milk, ktp = r.ktp;
        r.bwf[0] = bwf * 1.01f;
        r.rfi[22] = rfi * 1.01f;
        r.milk = milk * 0.99f;
        r.ktp = ktp * 1.01f;
        nutrition(run->r);
        EXPECT_NE(r.ne[9], base->ne[9]);

        r.bwf[0] = bwf;
        r.rfi[22] = rfi;
        r.milk = milk;
        r.ktp = ktp;
        r.evrun = 6;
        nutrition(run->r);
        r.trait = base->trait;
        r.evrun = base->evrun;
        EXPECT_EQ(std::memcmp(&r, base.get(), sizeof r), 0);
        // The parts a failure would most likely touch, by name.
        EXPECT_EQ(r.ddry[23], base->ddry[23]);
        EXPECT_EQ(r.ne[7], base->ne[7]);
        EXPECT_EQ(r.costf[30], base->costf[30]);
    }
}

// ---- the example sets ------------------------------------------------------

namespace {

// The stages of a pass up to and with nutrition.
void pass_to_nutrition(kalmi::Run& run)
{
    herd_structure(run.r);
    transition_matrix(run.r);
    progeny_structure(run.r);
    growth(run.r);
    nutrition(run.r);
}

// Reads an example set in-process and runs the base pass up to nutrition.
bool load(kalmi::Run& run, const testutil::ScratchDir& dir, std::string& console)
{
    return testutil::run_dairy_in(
        dir, run,
        [](kalmi::Run& r) {
            testutil::dairy_inputs(r);
            pass_to_nutrition(r);
        },
        &console);
}

} // namespace

TEST(NutritionExamples, InvariantsAndRestoreOfEveryExample)
{
    for (const std::string& set : testutil::example_sets(testutil::dairy_program)) {
        SCOPED_TRACE(set);
        testutil::ScratchDir dir(set);
        auto run = std::make_unique<kalmi::Run>();
        std::string console;
        ASSERT_TRUE(load(*run, dir, console)) << console;
        Record& r = run->r;

        for (int k = 25; k <= r.CC; ++k) {
            EXPECT_EQ(r.ne[k], r.nel[k] + r.nem[k] + r.neg[k] + r.nepc[k]) << k;
            EXPECT_EQ(r.pdi[k], r.pdil[k] + r.pdim[k] + r.pdig[k] + r.pdipc[k]) << k;
            EXPECT_EQ(r.zzmilksum[k], r.milksum[k]) << k;
            if ((k - 25) % 6 != 4) { // every state but the kept-open ones milks
                EXPECT_GT(r.milksum[k], 0.0f) << k;
            }
            EXPECT_GE(r.nepc[k], 0.0f) << k;
        }
        for (int k = 1; k < r.i4; ++k) {
            EXPECT_TRUE(std::isfinite(r.costf[k])) << k;
            EXPECT_GE(r.costf[k], 0.0f) << k;
        }
        check_feed(r);
        EXPECT_GT(r.milk305ave, 0.0f);

        // The next pass on the same inputs gives the same record.
        auto base = std::make_unique<Record>(r);
        r.trait = 4;
        r.evrun = 5;
        r.milk *= 1.01f; // a pass with a moved input in between
        testing::internal::CaptureStdout();
        pass_to_nutrition(*run);
        r.milk = base->milk;
        pass_to_nutrition(*run);
        testing::internal::GetCapturedStdout();
        r.trait = base->trait;
        r.evrun = base->evrun;
        EXPECT_EQ(std::memcmp(&r, base.get(), sizeof r), 0);
        if (run->out)
            std::fclose(run->out);
        run->out = nullptr;
        common::close_input(run->lab);
    }
}
