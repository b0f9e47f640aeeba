#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "beef/reproductive_cycle.h"
#include "beef/run.h"
#include "common/textio.h"
#include "beef/beef_testutil.h"
#include "testutil.h"

using kaldu::Record;
using KRun = kaldu::Run;

namespace {

// A herd of four cycles on a spring calendar: mating periods 1 to 30 April,
// 1 to 30 May, 31 May to 29 June; pasture from 1 May (121) to 15 October
// (288); weaning on 1 October (274). Cycle 1 conceives 0.6, 0.2, 0.1 in the
// three periods, cycle 2 0.4, 0.4, 0; cycles 0 and 3 carry no weight in the
// cows' mean and are set far apart to show it.
std::unique_ptr<KRun> calendar()
{
    auto run = std::make_unique<KRun>();
    Record& r = run->r;
    kaldu::init_record(r);
    r.prodsys = 1;
    r.LL = 4;
    r.dsmp = 91, r.deai = 120;   // middle 105
    r.dsnm2 = 121, r.denm2 = 150; // middle 135
    r.dsnm3 = 151, r.denm3 = 180; // middle 165
    r.dbpas = 121, r.depas = 288;
    r.dw0 = 274;
    r.lgpre = 285.0f;
    r.cpin[0] = 0.1f, r.cp2nm[0] = 0.0f, r.cp3nm[0] = 0.8f, r.cp[0] = 0.9f;
    r.cpin[1] = 0.6f, r.cp2nm[1] = 0.2f, r.cp3nm[1] = 0.1f, r.cp[1] = 0.9f;
    r.cpin[2] = 0.4f, r.cp2nm[2] = 0.4f, r.cp3nm[2] = 0.0f, r.cp[2] = 0.8f;
    r.l3[0] = 0.25, r.l3[1] = 0.2, r.l3[2] = 0.1, r.l3[3] = 0.05;
    r.Ncal = 0.6;
    // Heifers: 0.6 at first service, then 0.5 and 0.4 of the rest.
    r.crinh = 0.6f;
    r.kcon2h = 0.5f / 0.6f;
    r.kcon3h = 0.4f / 0.6f;
    r.aih = 1.0f;
    return run;
}

// Every cow conceives in the first period; weights that add without rounding
// keep the cows' mean day exact.
void first_period_only(Record& r)
{
    for (int c = 0; c <= 2; ++c)
        r.cpin[c] = r.cp[c] = 0.8f, r.cp2nm[c] = r.cp3nm[c] = 0.0f;
    r.l3[1] = r.l3[2] = 0.25;
}

std::string run_stage(KRun& run)
{
    testing::internal::CaptureStdout();
    try {
        kaldu::reproductive_cycle(run.r);
    } catch (const common::Stop&) {
        return "STOP" + testing::internal::GetCapturedStdout();
    }
    return testing::internal::GetCapturedStdout();
}

} // namespace

TEST(ReproductiveCycle, MiddleDayOfMatingPeriod)
{
    struct Case { int s, e, middle; } cases[] = {
        {100, 150, 125}, {100, 151, 125}, // the halving truncates
        {350, 20, 367},                  // over the turn of the year, left above 365
        {365, 1, 365},
        {60, 60, 60},                    // a period of one day
    };
    for (const Case& c : cases)
        EXPECT_EQ(kaldu::middle_day(c.s, c.e), c.middle) << c.s << "-" << c.e;
}

// Mean mating and calving days worked by hand: each cycle's mean mating day
// weighted by its calvings, then cows and first calvings weighted together.
TEST(ReproductiveCycle, HerdMeansOnSpringCalendar)
{
    auto run = calendar();
    Record& r = run->r;
    EXPECT_EQ(run_stage(*run), "");

    EXPECT_EQ(r.dconai, 105.0f);
    EXPECT_EQ(r.dconnm2, 135.0f);
    EXPECT_EQ(r.dconnm3, 165.0f);
    EXPECT_EQ(r.dcalai, 105.0f + 285.0f - 365.0f);
    EXPECT_EQ(r.dcalnm2, 135.0f + 285.0f - 365.0f);
    EXPECT_EQ(r.dcalnm3, 165.0f + 285.0f - 365.0f);
    EXPECT_NEAR(r.preg3nmc[1], 1.0 / 9.0, 1e-6);
    EXPECT_NEAR(r.preg2nmc[2], 0.5, 1e-6);

    const double cyc1 = (105 * 0.6 + 135 * 0.2 + 165 * 0.1) / 0.9; // 118.33
    const double cyc2 = (105 * 0.4 + 135 * 0.4) / 0.8;             // 120
    const double cows = (0.2 * cyc1 + 0.1 * cyc2) / 0.3;           // 118.89
    const double heif = (105 * 0.6 + 135 * 0.2 + 165 * 0.08) / 0.88; // 117.27
    EXPECT_NEAR(r.crh1mp, 0.88, 1e-6);
    EXPECT_NEAR(r.cr3nmh, 0.4, 1e-6);
    EXPECT_NEAR(r.pregaih + r.preg2nmh + r.preg3nmh, 1.0, 1e-6);
    // The means come from the days before the reduction: the calvings fall
    // after the turn of the year.
    const double mat = (cows * 0.35 + heif * 0.25) / 0.6;
    const double cal = mat + 285;
    EXPECT_NEAR(r.davmatc, cows, 1e-3);
    EXPECT_NEAR(r.davcalc, cows + 285 - 365, 1e-3);
    EXPECT_NEAR(r.davmath, heif, 1e-3);
    EXPECT_NEAR(r.davcalh, heif + 285 - 365, 1e-3);
    EXPECT_NEAR(r.davmat, mat, 1e-3);
    EXPECT_NEAR(r.davcal, cal - 365, 1e-3);
    EXPECT_NEAR(r.intcmc, 365 - 285, 1e-4);
    EXPECT_NEAR(r.agew, 274 - (cal - 365), 1e-3);
    EXPECT_EQ(r.dsx, 167.0f);
    EXPECT_EQ(r.dwx, 198.0f);
}

TEST(ReproductiveCycle, CalendarCases)
{
    // Cows conceiving in the first period only, which runs over the turn of
    // the year: mean mating day 367, calving day 287.
    {
        auto run = calendar();
        Record& r = run->r;
        r.dsmp = 350, r.deai = 20;
        first_period_only(r);
        r.prodsys = 3, r.dprfrep = 90.0f; // the herd calves with the cows
        r.dbpas = 121, r.depas = 280;
        EXPECT_EQ(run_stage(*run), "");
        EXPECT_EQ(r.dconai, 367.0f);
        EXPECT_EQ(r.dcalai, 287.0f);
        EXPECT_EQ(r.davmatc, 2.0f);
        EXPECT_EQ(r.davcalc, 287.0f);
        EXPECT_EQ(r.davcal, 287.0f);
        EXPECT_EQ(r.intcmc, 80.0f);
        EXPECT_EQ(r.agew, 274.0f + 365.0f - 287.0f);
    }
    // Calving on the weaning day gives a weaning age of a whole year.
    {
        auto run = calendar();
        Record& r = run->r;
        r.dsmp = 10, r.deai = 20; // middle 15, calving 300
        first_period_only(r);
        r.prodsys = 3, r.dprfrep = 90.0f;
        r.dw0 = 300;
        EXPECT_EQ(run_stage(*run), "");
        EXPECT_EQ(r.davcal, 300.0f);
        EXPECT_EQ(r.agew, 365.0f);
    }
}

// The calves must be weaned more than 2 days after the herd's mean calving:
// the model lets them die within 48 hours and then up to weaning. Calving on
// day 300 (all in the first period, its middle day 15): weaning on day 302 is
// refused, at exactly 2 days; the same weaning after a calving a float below
// day 300 runs; a pass that moves the calving back stops with the base run's
// numbers.
TEST(ReproductiveCycle, WeaningAgeOfTwoDaysOrLessStops)
{
    auto herd = [] {
        auto run = calendar();
        Record& r = run->r;
        r.dsmp = 10, r.deai = 20;
        first_period_only(r);
        r.prodsys = 3, r.dprfrep = 90.0f;
        r.dw0 = 302;
        return run;
    };
    const std::string refused = "STOP\nError: the weaning day in INPUT01.TXT comes 2 days or less after the herd's "
                                "mean calving day,\n";
    for (int dw0 : {301, 302}) {
        auto run = herd();
        run->r.dw0 = dw0;
        const std::string out = run_stage(*run);
        EXPECT_EQ(run->r.agew, static_cast<float>(dw0 - 300));
        EXPECT_EQ(out.rfind(refused, 0), 0u) << out;
        char named[200];
        std::snprintf(named, sizeof named,
                      "  the weaning day, item %s: 10 %d (month, day), day %d of the year\n"
                      "  the herd's mean calving day: day 300.00 of the year, 10 27 (month, day)\n"
                      "  the weaning age they give: %d.00 days\n",
                      testutil::beef_item("INPUT01.TXT", "dw0").c_str(), dw0 - 273, dw0, dw0 - 300);
        EXPECT_NE(out.find(named), std::string::npos) << out;
        EXPECT_EQ(out.find("This stop comes in a pass"), std::string::npos) << out;
    }
    {
        // a length of pregnancy out of all proportion puts the calving a year
        // after weaning (agew 0): no weaning close to calving, left to the
        // checks of the stretches of days
        auto run = herd();
        run->r.lgpre = 285.0f + 2 * 365.0f + 2.0f;
        EXPECT_EQ(run_stage(*run), "");
        EXPECT_EQ(run->r.agew, 0.0f);
    }
    auto run = herd();
    Record& r = run->r;
    r.lgpre = std::nextafter(285.0f, 0.0f);
    EXPECT_EQ(run_stage(*run), "");
    EXPECT_GT(r.agew, 2.0f);
    EXPECT_LT(r.agew, 2.0001f);
    // The pass of the heifers' conception rate, with the calving back on day 300.
    r.trait = 12;
    r.lgpre = 285.0f;
    const std::string out = run_stage(*run);
    EXPECT_EQ(out.rfind(refused, 0), 0u) << out;
    EXPECT_NE(out.find("  This stop comes in a pass of trait 12, not in the base run, which weans the calves at\n"
                       "  2.00 days after a mean calving on day 300.00 of the year, 10 27 (month, day): the pass\n"
                       "  moves the mean calving day to the one above.\n"),
              std::string::npos)
        << out;
}

// A pass weans the calves the base run weans: where it moves the mean calving
// over the weaning day, their age moves with it by the same days instead of
// jumping a year (beef-ps1 weaning on day 56 at 364.92 days, its calving moved
// to day 55.87 and to day 56.29; a weaning at 3 days, the calving moved 3.5
// days later); where nothing crosses it is the base run's formula to the bit.
// In the herd, calving 3 days before weaning: the pass that moves the calving
// 3.5 days later stops at -0.50 days, naming the trait, where the wrapped age
// of 364.50 days would have run on the calves of another calving; one that
// carries the age beyond a year stops too.
TEST(ReproductiveCycle, APassMovesTheWeaningAgeWithTheCalving)
{
    using kaldu::weaning_age;
    using kaldu::weaning_age_in_pass;
    EXPECT_EQ(weaning_age_in_pass(56, 55.8724f, 364.916f), (56 + 365) - 55.8724f);
    EXPECT_EQ(weaning_age_in_pass(56, 56.2946f, 364.916f), (56 + 365) - 56.2946f);
    EXPECT_EQ(weaning_age_in_pass(57, 57.5f, 3.0f), -0.5f);
    EXPECT_EQ(weaning_age_in_pass(57, 56.5f, 364.0f), 365.5f);
    for (float davcal : {56.3f, 200.25f, 364.9f, 0.6f})
        EXPECT_EQ(weaning_age_in_pass(288, davcal, weaning_age(288, 56.08f)), weaning_age(288, davcal)) << davcal;

    // a herd of production system 3 calving on day 300, weaned on day dw0
    const auto weaned_on = [](int dw0) {
        auto run = calendar();
        Record& r = run->r;
        r.dsmp = 10, r.deai = 20;
        first_period_only(r);
        r.prodsys = 3, r.dprfrep = 90.0f;
        r.dw0 = dw0;
        return run;
    };
    auto run = weaned_on(303);
    Record& r = run->r;
    EXPECT_EQ(run_stage(*run), "");
    EXPECT_EQ(r.agew, 3.0f);
    r.trait = 13;
    r.lgpre = 288.5f;
    const std::string out = run_stage(*run);
    EXPECT_EQ(r.agew, -0.5f);
    EXPECT_EQ(out.rfind("STOP\nError: the weaning day in INPUT01.TXT comes 2 days or less after the herd's mean calving "
                        "day,\n", 0),
              0u)
        << out;
    EXPECT_NE(out.find("  the weaning age they give: -0.50 days\n"), std::string::npos) << out;
    EXPECT_NE(out.find("  This stop comes in a pass of trait 13, not in the base run, which weans the calves at\n"
                       "  3.00 days after a mean calving on day 300.00 of the year"),
              std::string::npos)
        << out;
    // Weaning on the mean calving day itself, at 365 days: the pass that moves
    // the calving half a day earlier stops at 365.50 days, not at 0.50.
    auto year = weaned_on(300);
    Record& y = year->r;
    EXPECT_EQ(run_stage(*year), "");
    EXPECT_EQ(y.agew, 365.0f);
    y.trait = 13;
    y.lgpre = 284.5f;
    const std::string beyond = run_stage(*year);
    EXPECT_EQ(y.agew, 365.5f);
    EXPECT_EQ(beyond.rfind("STOP\nError: the weaning day in INPUT01.TXT comes more than a year after the herd's mean "
                           "calving day,\n  so the calves would be weaned at an age the model cannot hold: after their "
                           "dams calve again:\n",
                           0),
              0u)
        << beyond;
    EXPECT_NE(beyond.find("  the weaning age they give: 365.50 days\n"), std::string::npos) << beyond;
}

// The mean calving day may lie on the first or last day of pasture, not
// between them; a day that is not a number fails as well.
TEST(ReproductiveCycle, CalvingInsidePastureStops)
{
    for (int day : {100, 101, 249, 250}) {
        auto run = calendar();
        Record& r = run->r;
        r.dbpas = 100, r.depas = 250;
        r.prodsys = 3, r.dprfrep = 90.0f;
        r.lgpre = 280.0f;
        // Middle day of the first period day - 280, all cows conceiving in it.
        r.dsmp = day - 281 + 365, r.deai = day - 279 + 365;
        first_period_only(r);
        std::string out = run_stage(*run);
        const bool inside = day > 100 && day < 250;
        EXPECT_EQ(out.rfind("STOP", 0) == 0, inside) << day << out;
        if (inside)
            EXPECT_NE(out.find("The date of calving must be outside the pasture period."), std::string::npos);
        else
            EXPECT_EQ(r.davcal, static_cast<float>(day));
    }
    auto run = calendar();
    run->r.lgpre = NAN;
    EXPECT_NE(run_stage(*run).find("STOP\nSomething is going wrong."), std::string::npos);
}

// A cycle whose cows do not conceive has no mating day and is left out of
// the cows' mean; with no conception in any weighed cycle the first period's
// middle day stands in.
TEST(ReproductiveCycle, CyclesWithoutConceptions)
{
    auto run = calendar();
    Record& r = run->r;
    r.cpin[2] = r.cp2nm[2] = r.cp3nm[2] = r.cp[2] = 0.0f;
    EXPECT_EQ(run_stage(*run), "");
    EXPECT_EQ(r.pregaic[2] + r.preg2nmc[2] + r.preg3nmc[2], 0.0f);
    EXPECT_NEAR(r.davmatc, (105 * 0.6 + 135 * 0.2 + 165 * 0.1) / 0.9, 1e-3);

    r.cpin[1] = r.cp2nm[1] = r.cp3nm[1] = r.cp[1] = 0.0f;
    EXPECT_EQ(run_stage(*run), "");
    EXPECT_EQ(r.davmatc, 105.0f);
    EXPECT_TRUE(std::isfinite(r.davcal));
}

// Inputs without a meaning here are rejected with a message naming them.
TEST(ReproductiveCycle, MeaninglessInputsStop)
{
    {
        auto run = calendar();
        run->r.prodsys = 3;
        run->r.dprfrep = -5.0f;
        std::string out = run_stage(*run);
        EXPECT_EQ(out.rfind("STOP", 0), 0u) << out;
        EXPECT_NE(
            out.find("INPUT14.TXT, item " + testutil::beef_item("INPUT14.TXT", "dprfrep") + " (dprfrep): the value -5"),
            std::string::npos)
            << out;
    }
    {
        // the systems that rear their own heifers read it with the heifers
        auto run = calendar();
        run->r.prodsys = 2;
        run->r.dprfrep = -1.0f;
        std::string out = run_stage(*run);
        EXPECT_EQ(out.rfind("STOP", 0), 0u) << out;
        EXPECT_NE(
            out.find("INPUT13.TXT, item " + testutil::beef_item("INPUT13.TXT", "dprfrep") + " (dprfrep): the value -1"),
            std::string::npos)
            << out;
    }
    {
        // Heifers that are never served in the first period and find no
        // natural service afterwards never conceive.
        auto run = calendar();
        run->r.aih = 0.0f;
        run->r.kcon2h = run->r.kcon3h = 0.0f;
        std::string out = run_stage(*run);
        EXPECT_EQ(out.rfind("STOP", 0), 0u) << out;
        EXPECT_NE(out.find("INPUT13.TXT, item " + testutil::beef_item("INPUT13.TXT", "aih")), std::string::npos) << out;
    }
    {
        // Bought pregnant, the heifers' conception does not enter the means.
        auto run = calendar();
        run->r.prodsys = 3;
        run->r.dprfrep = 60.0f;
        run->r.aih = 0.0f;
        run->r.kcon2h = run->r.kcon3h = 0.0f;
        EXPECT_EQ(run_stage(*run), "");
        EXPECT_EQ(run->r.davcal, run->r.davcalc);
        EXPECT_EQ(run->r.davmath, 0.0f);
    }
}
